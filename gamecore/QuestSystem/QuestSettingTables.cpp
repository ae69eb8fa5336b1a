// The quest system's tables in the game-data context.
#include "gamecore/GameSettingContext.h"
#include "gamecore/QuestSystem/QuestSetting.h"

namespace GameCore {

void GameSettingContext::RegisterQuestTables(TableRegistry& tables) { tables.Add("Quest", Quest); }

}  // namespace GameCore
