// The one definition of every operator-action message's type description; a message missing here
// fails to link (undefined StaticType / GetType).
#include "gamecore/BackendApiSystem/Protocols/BackendApiProtocols.h"

namespace GameCore::BackendApiSystem::Protocols {

VELMO_DEFINE_RECORDS(
    W2M_BackendApi,
    W2M_BackendAddGiftOneApi,
    W2M_BackendAddItemApi,
    W2M_BackendAddGiftAllApi,
    W2M_BackendDeleteGiftApi,
    W2M_BackendDeleteSystemGiftApi,
    W2M_BackendAddHeroApi)

}  // namespace GameCore::BackendApiSystem::Protocols
