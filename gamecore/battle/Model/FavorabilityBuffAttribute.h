// The bonuses and skills a hero gains from its favorability level.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/Collections/Dictionary.h"
#include "gamecore/HeroSystem/HeroEnums.h"
#include "gamecore/battle/Model/SkillInfo.h"

namespace GameCore {
class GameSettingContext;
}

namespace GameCore::BattleSystem::Model {

class FavorabilityBuffAttribute {
public:
    // Summed bonus by effect. Statistics read it on every use, so it is indexed, not hashed; an
    // effect past the named ones counts for nothing.
    static constexpr size_t kEffects = static_cast<size_t>(HeroSystem::FavorabilityBuffEffect::SKILL_GET) + 1;
    std::array<float, kEffects> Buffs{};
    // Granted skills by skill group, in the order they were granted.
    Velmo::Collections::Dictionary<uint32_t, SkillInfoPtr> Skills;

    // Every row of the hero's sub group that the favorability level has reached, in group order.
    void Initialize(const GameSettingContext& settings, uint32_t subGroupId, int32_t favorabilityLevel);
    // The summed bonus, 0 when none.
    float GetBuff(HeroSystem::FavorabilityBuffEffect effect) const {
        const auto i = static_cast<size_t>(effect);
        return i < kEffects ? Buffs[i] : 0.0f;
    }
};

}  // namespace GameCore::BattleSystem::Model
