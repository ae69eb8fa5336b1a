// The stage system's tables in the game-data context, and its row types and their enumerations
// in the game core's type list (for the snapshot).
#include "gamecore/GameSettingContext.h"
#include "gamecore/StageSystem/AreaStageSetting.h"
#include "gamecore/StageSystem/BattleBackgroundSetting.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "gamecore/StageSystem/StageTypes.h"

namespace GameCore {

void GameSettingContext::RegisterStageTables(TableRegistry& tables) {
    tables.Add("AreaStage", AreaStage);
    tables.Add("BattleBackground", BattleBackground);
    tables.Add("Stage", Stage);
}

}  // namespace GameCore

namespace GameCore::StageSystem {

void AddSettingTypes(Velmo::Serialization::TypeModule& module) {
    module.Add<StageType, AreaStageType, AreaStageDegree>();
    module.AddRecords<StageSetting, AreaStageSetting, BattleBackgroundSetting>();
}

}  // namespace GameCore::StageSystem
