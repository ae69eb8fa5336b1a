// The one list of the messages, records, rows and enumerations of the stage system, in known-type order:
// it defines each record's type description and appends the types to the game core's module.
#include "gamecore/GameCoreModule.h"
#include "gamecore/StageSystem/AreaStageSetting.h"
#include "gamecore/StageSystem/BattleBackgroundSetting.h"
#include "gamecore/StageSystem/Protocols/StageProtocols.h"
#include "gamecore/StageSystem/Protocols/Structure/StageData.h"
#include "gamecore/StageSystem/StageSetting.h"

namespace GameCore::StageSystem {

using namespace Protocols;

VELMO_DEFINE_TYPES(AddSerializableTypes, Structure::StageData, M2C_LoadStage, C2M_RestoreStageLimitTimes,
                   M2C_RestoreStageLimitTimes, enum M2C_RestoreStageLimitTimes::ResultType, enum StageType,
                   enum AreaStageType, enum AreaStageDegree, StageSetting, AreaStageSetting, BattleBackgroundSetting)

}  // namespace GameCore::StageSystem
