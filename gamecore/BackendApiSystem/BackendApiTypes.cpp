#include "gamecore/BackendApiSystem/Protocols/BackendApiProtocols.h"
#include "gamecore/GameCoreModule.h"

namespace GameCore::BackendApiSystem {

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    using namespace Protocols;
    module.Add<Structure::BackendApiActionType>();
    module.AddRecords<W2M_BackendApi, W2M_BackendAddHeroApi>();
}

}  // namespace GameCore::BackendApiSystem
