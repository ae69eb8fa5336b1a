// The one definition of every quest record's type description; a record missing here fails
// to link (undefined StaticType / GetType).
#include "gamecore/QuestSystem/Protocols/QuestProtocols.h"
#include "gamecore/QuestSystem/QuestSetting.h"

namespace GameCore::QuestSystem {

VELMO_DEFINE_RECORDS(
    Protocols::Structure::QuestData,
    Protocols::Structure::GetItem,
    Protocols::C2M_GetQuestReward,
    Protocols::C2M_GetAllQuestReward,
    Protocols::C2M_GetDailyActiveReward,
    Protocols::C2M_FinsihIntactDialog,
    Protocols::M2C_LoadQuest,
    Protocols::M2C_GetQuestReward,
    Protocols::M2C_GetAllQuestReward,
    Protocols::M2C_GetDailyActiveReward,
    Protocols::M2C_FinsihIntactDialog,
    QuestSetting)

}  // namespace GameCore::QuestSystem
