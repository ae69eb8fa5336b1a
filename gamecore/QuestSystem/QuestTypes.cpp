/*
 * Hands the quest system's enumerations and records to the serialization module, enumerations
 * through Add and records through AddRecords. The calls follow the same sequence as the list in
 * QuestTypeInfo.cpp, which is described there as known-type order.
 */
#include "gamecore/GameCoreModule.h"
#include "gamecore/QuestSystem/Protocols/QuestProtocols.h"
#include "gamecore/QuestSystem/Protocols/Structure/QuestData.h"
#include "gamecore/QuestSystem/QuestSetting.h"

namespace GameCore::QuestSystem {

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    using namespace Protocols;
    module.Add<Structure::QuestData::Status, Structure::QuestData::DailyActiveStep>();
    module.AddRecords<Structure::QuestData, Structure::GetItem>();
    module.AddRecords<C2M_GetQuestReward, C2M_GetAllQuestReward, C2M_GetDailyActiveReward, C2M_FinsihIntactDialog,
                      M2C_LoadQuest, M2C_GetQuestReward, M2C_GetAllQuestReward, M2C_GetDailyActiveReward,
                      M2C_FinsihIntactDialog>();
    module.Add<M2C_GetQuestReward::ResultType, M2C_GetAllQuestReward::ResultType, M2C_GetDailyActiveReward::ResultType,
               M2C_FinsihIntactDialog::ResultType>();
    // The table's enumerations go in ahead of QuestSetting, the record whose fields use them; a
    // new type needs its place in both lists.
    module.Add<PreQuestCondtion, QuestPlace, FinishType, AchievementType, AchievementLevel, QuestType>();
    module.AddRecords<QuestSetting>();
}

}  // namespace GameCore::QuestSystem
