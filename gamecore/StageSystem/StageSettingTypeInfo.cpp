// The one definition of every stage-system row's type description (the messages and records are
// in StageTypeInfo.cpp); a row missing here fails to link (undefined StaticType / GetType).
#include "gamecore/StageSystem/AreaStageSetting.h"
#include "gamecore/StageSystem/BattleBackgroundSetting.h"
#include "gamecore/StageSystem/StageSetting.h"

namespace GameCore::StageSystem {

VELMO_DEFINE_RECORDS(
    StageSetting,
    AreaStageSetting,
    BattleBackgroundSetting)

}  // namespace GameCore::StageSystem
