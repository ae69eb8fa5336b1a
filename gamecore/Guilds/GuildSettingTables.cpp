// The guild raid's tables in the game-data context.
#include "gamecore/GameSettingContext.h"

namespace GameCore {

void GameSettingContext::RegisterGuildTables(TableRegistry& tables) {
    tables.Add("CrusadeReward", CrusadeReward);
    tables.Add("CrusadeStage", CrusadeStage);
}

}  // namespace GameCore
