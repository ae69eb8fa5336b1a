// The bonuses and skills a hero gains from its favorability level.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "core/Collections/Dictionary.h"
#include "gamecore/HeroSystem/HeroEnums.h"
#include "gamecore/battle/Model/SkillInfo.h"

namespace GameCore {
class GameSettingContext;
}

namespace GameCore::BattleSystem::Model {

class FavorabilityBuffAttribute {
public:
    std::unordered_map<HeroSystem::FavorabilityBuffEffect, float> Buffs;
    // Granted skills by skill group, in the order they were granted.
    Velmo::Collections::Dictionary<uint32_t, SkillInfoPtr> Skills;

    // Every row of the hero's sub group that the favorability level has reached, in group order.
    void Initialize(const GameSettingContext& settings, uint32_t subGroupId, int32_t favorabilityLevel);
    // The summed bonus, 0 when none.
    float GetBuff(HeroSystem::FavorabilityBuffEffect effect) const;
};

}  // namespace GameCore::BattleSystem::Model
