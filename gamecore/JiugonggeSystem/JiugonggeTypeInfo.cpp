// The one list of the messages, records, rows and enumerations of the jiugongge system, in known-type order:
// it defines each record's type description and appends the types to the game core's module.
#include "gamecore/GameCoreModule.h"
#include "gamecore/JiugonggeSystem/JiugonggeQuestSetting.h"
#include "gamecore/JiugonggeSystem/JiugonggeType.h"
#include "gamecore/JiugonggeSystem/Protocols/JiugonggeProtocols.h"
#include "gamecore/JiugonggeSystem/Protocols/Structure/JiugonggeQuest.h"
#include "gamecore/JiugonggeSystem/Protocols/Structure/JiugonggeReward.h"

namespace GameCore::JiugonggeSystem {

using namespace Protocols;

VELMO_DEFINE_TYPES(AddSerializableTypes, enum JiugonggeType, Structure::JiugonggeQuest, Structure::JiugonggeReward,
                   M2C_LoadJiugongge, C2M_UpdateJiugonggeQuest, M2C_UpdateJiugonggeQuest, C2M_GetJigonggeQuestReward,
                   M2C_GetJigonggeQuestReward, enum M2C_UpdateJiugonggeQuest::ResultType,
                   enum M2C_GetJigonggeQuestReward::ResultType, JiugonggeQuestSetting, JiugonggeRewardSetting)

}  // namespace GameCore::JiugonggeSystem
