#include "gamecore/CharacterSystem/Protocols/CharacterProtocols.h"
#include "gamecore/GameCoreModule.h"

namespace GameCore::CharacterSystem {

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    using namespace Protocols;
    module.AddRecords<C2M_ClientLogin>();
}

}  // namespace GameCore::CharacterSystem
