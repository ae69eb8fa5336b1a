// The one definition of every login-gift record's type description; a record missing here fails
// to link (undefined StaticType / GetType).
#include "gamecore/LoginGiftSystem/LoginGiftSetting.h"
#include "gamecore/LoginGiftSystem/Protocols/LoginGiftProtocols.h"

namespace GameCore::LoginGiftSystem {

VELMO_DEFINE_RECORDS(
    Protocols::Structure::LoginGiftData,
    Protocols::M2C_LoadLoginGift,
    Protocols::C2M_CrossDayRefreshLoginGift,
    Protocols::M2C_CrossDayRefreshLoginGift,
    LoginGiftSetting)

}  // namespace GameCore::LoginGiftSystem
