#include "gamecore/GameCoreModule.h"
#include "gamecore/SupportSystem/Protocols/Structure/SupportData.h"

namespace GameCore::SupportSystem {

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    module.AddRecords<Protocols::Structure::SupportData>();
}

}  // namespace GameCore::SupportSystem
