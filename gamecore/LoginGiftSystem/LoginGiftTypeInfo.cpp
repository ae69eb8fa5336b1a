// The one list of the messages, records, rows and enumerations of the login gift system, in known-type order:
// it defines each record's type description and appends the types to the game core's module.
#include "gamecore/GameCoreModule.h"
#include "gamecore/LoginGiftSystem/LoginGiftSetting.h"
#include "gamecore/LoginGiftSystem/Protocols/LoginGiftProtocols.h"

namespace GameCore::LoginGiftSystem {

using namespace Protocols;

VELMO_DEFINE_TYPES(AddSerializableTypes, Structure::LoginGiftData, M2C_LoadLoginGift, C2M_CrossDayRefreshLoginGift,
                   M2C_CrossDayRefreshLoginGift, enum M2C_CrossDayRefreshLoginGift::ResultType, LoginGiftSetting)

}  // namespace GameCore::LoginGiftSystem
