// The stage system's tables in the game-data context.
#include "gamecore/GameSettingContext.h"
#include "gamecore/StageSystem/AreaStageSetting.h"
#include "gamecore/StageSystem/BattleBackgroundSetting.h"
#include "gamecore/StageSystem/StageSetting.h"

namespace GameCore {

void GameSettingContext::RegisterStageTables(TableRegistry& tables) {
    tables.Add("AreaStage", AreaStage);
    tables.Add("BattleBackground", BattleBackground);
    tables.Add("Stage", Stage);
}

}  // namespace GameCore
