/*
 * Appends the nine-grid system's types to the serialization module that the caller passes in.
 */
#include "gamecore/GameCoreModule.h"
#include "gamecore/JiugonggeSystem/JiugonggeQuestSetting.h"
#include "gamecore/JiugonggeSystem/JiugonggeType.h"
#include "gamecore/JiugonggeSystem/Protocols/JiugonggeProtocols.h"

namespace GameCore::JiugonggeSystem {

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    using namespace Protocols;
    // The calls follow the order of the list in JiugonggeTypeInfo.cpp; add a new type at the same
    // place in both.
    module.Add<JiugonggeType>();
    module.AddRecords<Structure::JiugonggeQuest, Structure::JiugonggeReward, M2C_LoadJiugongge,
                      C2M_UpdateJiugonggeQuest, M2C_UpdateJiugonggeQuest, C2M_GetJigonggeQuestReward,
                      M2C_GetJigonggeQuestReward>();
    module.Add<M2C_UpdateJiugonggeQuest::ResultType, M2C_GetJigonggeQuestReward::ResultType>();
    module.AddRecords<JiugonggeQuestSetting, JiugonggeRewardSetting>();
}

}  // namespace GameCore::JiugonggeSystem
