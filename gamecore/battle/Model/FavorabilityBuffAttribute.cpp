/*
 * Turns the favorability rows a hero has reached into summed bonuses and granted skills.
 * Initialize reads two effect pairs per row, one integer and one float; amounts are added to an
 * array indexed by effect, while skills go into a map by skill group. It adds to what is already
 * there, so it should run once per object.
 */
#include "gamecore/battle/Model/FavorabilityBuffAttribute.h"

#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/FavorabilityBuffSetting.h"
#include "gamecore/battle/Model/BattleArena.h"

namespace GameCore::BattleSystem::Model {

using HeroSystem::FavorabilityBuffEffect;

void FavorabilityBuffAttribute::Initialize(const GameSettingContext& settings, uint32_t subGroupId,
                                           int32_t favorabilityLevel) {
    if (!settings.FavorabilityBuff) return;
    const auto* rows = settings.FavorabilityBuff->Find(subGroupId);
    if (!rows) return;
    auto add = [this](FavorabilityBuffEffect effect, float value) {
        const auto i = static_cast<size_t>(effect);
        // An effect number outside the array is dropped here, which keeps unknown table values
        // from writing out of bounds.
        if (i < kEffects) Buffs[i] = Buffs[i] + value;
    };
    for (const auto& row : *rows) {
        if (row->FavorabilityLevel > favorabilityLevel) continue;
        if (row->EffectInt != FavorabilityBuffEffect::NONE) {
            // For this effect the integer is a skill's row id, not an amount.
            if (row->EffectInt == FavorabilityBuffEffect::SKILL_GET) {
                const SkillSetting* skill =
                    settings.Skill ? settings.Skill->Find(static_cast<uint32_t>(row->ParameterInt)) : nullptr;
                if (skill) Skills.Set(skill->GroupId, MakeBattleShared<SkillInfo>(skill));
            } else {
                add(row->EffectInt, static_cast<float>(row->ParameterInt));
            }
        }
        if (row->EffectFloat != FavorabilityBuffEffect::NONE && row->EffectFloat != FavorabilityBuffEffect::SKILL_GET)
            add(row->EffectFloat, row->ParameterFloat);
    }
}

}  // namespace GameCore::BattleSystem::Model
