// The one list of the messages, records, rows and enumerations of the backend api system, in known-type order:
// it defines each record's type description and appends the types to the game core's module.
#include "gamecore/BackendApiSystem/Protocols/BackendApiProtocols.h"
#include "gamecore/GameCoreModule.h"

namespace GameCore::BackendApiSystem {

using namespace Protocols;

VELMO_DEFINE_TYPES(AddSerializableTypes, enum Structure::BackendApiActionType, W2M_BackendApi, W2M_BackendAddGiftOneApi,
                   W2M_BackendAddItemApi, W2M_BackendAddGiftAllApi, W2M_BackendDeleteGiftApi,
                   W2M_BackendDeleteSystemGiftApi, W2M_BackendAddHeroApi)

}  // namespace GameCore::BackendApiSystem
