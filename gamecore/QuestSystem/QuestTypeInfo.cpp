// The one list of the messages, records, rows and enumerations of the quest system, in known-type order:
// it defines each record's type description and appends the types to the game core's module.
#include "gamecore/GameCoreModule.h"
#include "gamecore/QuestSystem/Protocols/QuestProtocols.h"
#include "gamecore/QuestSystem/Protocols/Structure/QuestData.h"
#include "gamecore/QuestSystem/QuestSetting.h"

namespace GameCore::QuestSystem {

using namespace Protocols;

VELMO_DEFINE_TYPES(AddSerializableTypes, enum Structure::QuestData::Status, enum Structure::QuestData::DailyActiveStep,
                   Structure::QuestData, Structure::GetItem, C2M_GetQuestReward, C2M_GetAllQuestReward,
                   C2M_GetDailyActiveReward, C2M_FinsihIntactDialog, M2C_LoadQuest, M2C_GetQuestReward,
                   M2C_GetAllQuestReward, M2C_GetDailyActiveReward, M2C_FinsihIntactDialog,
                   enum M2C_GetQuestReward::ResultType, enum M2C_GetAllQuestReward::ResultType,
                   enum M2C_GetDailyActiveReward::ResultType, enum M2C_FinsihIntactDialog::ResultType,
                   enum PreQuestCondtion, enum QuestPlace, enum FinishType, enum AchievementType, enum AchievementLevel,
                   enum QuestType, QuestSetting)

}  // namespace GameCore::QuestSystem
