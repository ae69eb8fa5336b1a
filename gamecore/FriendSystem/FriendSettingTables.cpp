// The friend system's tables in the game-data context.
#include "gamecore/GameSettingContext.h"
#include "gamecore/FriendSystem/InviteRewardSetting.h"

namespace GameCore {

void GameSettingContext::RegisterFriendTables(TableRegistry& tables) { tables.Add("InviteReward", InviteReward); }

}  // namespace GameCore
