/*
 * Appends the action enumeration and then the message records to the module passed in, in the same
 * known-type order as the list in BackendApiTypeInfo.cpp.
 */
#include "gamecore/BackendApiSystem/Protocols/BackendApiProtocols.h"
#include "gamecore/GameCoreModule.h"

namespace GameCore::BackendApiSystem {

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    using namespace Protocols;
    module.Add<Structure::BackendApiActionType>();
    module.AddRecords<W2M_BackendApi, W2M_BackendAddGiftOneApi, W2M_BackendAddItemApi, W2M_BackendAddGiftAllApi,
                      W2M_BackendDeleteGiftApi, W2M_BackendDeleteSystemGiftApi, W2M_BackendAddHeroApi>();
}

}  // namespace GameCore::BackendApiSystem
