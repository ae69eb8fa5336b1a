// The paid-product system's tables in the game-data context.
#include "gamecore/GameSettingContext.h"
#include "gamecore/IAPSystem/IAPSetting.h"

namespace GameCore {

void GameSettingContext::RegisterIAPTables(TableRegistry& tables) { tables.Add("IAP", IAP); }

}  // namespace GameCore
