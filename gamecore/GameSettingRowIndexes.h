// The row indexes of one game-data context: the rows its load checks file by skill group, sub
// group, quest kind, material, raid or nine-grid group and area, beside the tables they come from.
// Rows that no context loads (built and checked by hand) go to the set in use instead.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/Guilds/CrusadeStageSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/ItemSystem/CrystalCombineSetting.h"
#include "gamecore/JiugonggeSystem/JiugonggeQuestSetting.h"
#include "gamecore/QuestSystem/QuestSetting.h"
#include "gamecore/StageSystem/StageSetting.h"

namespace GameCore {

struct GameSettingContext::RowIndexes {
    HeroSystem::HeroSetting::SubGroupIndex SubGroupHeros;
    QuestSystem::QuestSetting::RowIndex<QuestSystem::QuestType> QuestTypeGroups;
    QuestSystem::QuestSetting::RowIndex<QuestSystem::QuestPlace> QuestPlaceGroups;
    QuestSystem::QuestSetting::RowIndex<uint32_t> GroupsDatas;
    ItemSystem::CrystalCombineSetting::MaterialIndex CombineMaterials;
    Guilds::CrusadeRewardSetting::GroupIndex CrusadeRewardGroups;
    Guilds::CrusadeStageSetting::GroupIndex CrusadeStageGroups;
    JiugonggeSystem::JiugonggeQuestSetting::GroupIndex JiugonggeQuestGroups;
    JiugonggeSystem::JiugonggeRewardSetting::GroupIndex JiugonggeRewardGroups;
    BattleSystem::SkillSetting::GroupIndex GroupSkills;
    StageSystem::StageSetting::AreaIndex StagesOfAreaStage;

    void Clear() {
        SubGroupHeros.clear();
        QuestTypeGroups.Clear();
        QuestPlaceGroups.Clear();
        GroupsDatas.Clear();
        CombineMaterials.clear();
        CrusadeRewardGroups.clear();
        CrusadeStageGroups.clear();
        JiugonggeQuestGroups.clear();
        JiugonggeRewardGroups.clear();
        GroupSkills.clear();
        StagesOfAreaStage.clear();
    }
};

}  // namespace GameCore
