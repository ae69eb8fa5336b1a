// The nine-grid event's tables in the game-data context.
#include "gamecore/GameSettingContext.h"
#include "gamecore/JiugonggeSystem/JiugonggeQuestSetting.h"

namespace GameCore {

void GameSettingContext::RegisterJiugonggeTables(TableRegistry& tables) {
    tables.Add("JiugonggeQuest", JiugonggeQuest);
    tables.Add("JiugonggeReward", JiugonggeReward);
}

}  // namespace GameCore
