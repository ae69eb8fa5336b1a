/*
 * Appends the login-gift types to the serialization module passed in, in the order of the list in
 * LoginGiftTypeInfo.cpp: the progress record and messages, the refresh result, then the table row.
 */
#include "gamecore/GameCoreModule.h"
#include "gamecore/LoginGiftSystem/LoginGiftSetting.h"
#include "gamecore/LoginGiftSystem/Protocols/LoginGiftProtocols.h"

namespace GameCore::LoginGiftSystem {

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    using namespace Protocols;
    module.AddRecords<Structure::LoginGiftData, M2C_LoadLoginGift, C2M_CrossDayRefreshLoginGift,
                      M2C_CrossDayRefreshLoginGift>();
    module.Add<M2C_CrossDayRefreshLoginGift::ResultType>();
    module.AddRecords<LoginGiftSetting>();
}

}  // namespace GameCore::LoginGiftSystem
