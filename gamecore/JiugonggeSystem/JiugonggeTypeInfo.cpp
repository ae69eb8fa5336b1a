// The one definition of every Jiugongge record's type description; a record missing here fails
// to link (undefined StaticType / GetType).
#include "gamecore/JiugonggeSystem/JiugonggeQuestSetting.h"
#include "gamecore/JiugonggeSystem/Protocols/JiugonggeProtocols.h"
#include "gamecore/JiugonggeSystem/Protocols/Structure/JiugonggeQuest.h"
#include "gamecore/JiugonggeSystem/Protocols/Structure/JiugonggeReward.h"

namespace GameCore::JiugonggeSystem {

VELMO_DEFINE_RECORDS(
    Protocols::Structure::JiugonggeQuest,
    Protocols::Structure::JiugonggeReward,
    Protocols::M2C_LoadJiugongge,
    Protocols::C2M_UpdateJiugonggeQuest,
    Protocols::M2C_UpdateJiugonggeQuest,
    Protocols::C2M_GetJigonggeQuestReward,
    Protocols::M2C_GetJigonggeQuestReward,
    JiugonggeQuestSetting,
    JiugonggeRewardSetting)

}  // namespace GameCore::JiugonggeSystem
