// The value records a skill row offers to the battle rules: one of its four effects, its attack
// modifier, and one item needed to reach its level.
#pragma once

#include <cstdint>

#include "gamecore/BattleSystem/SkillEnums.h"

namespace GameCore::BattleSystem {

// One effect of a skill, from the A, B, C or D columns of its row.
struct SkillEffectInfo {
    SkillEffectEnum Effect = SkillEffectEnum::NONE;
    SkillTargetEnum Target = SkillTargetEnum::NONE;
    SkillTargetJudgeEnum TargetJudge = SkillTargetJudgeEnum::NONE;
    int32_t TargetParameter = 0;
    float Parameter1 = 0;
    int32_t Parameter2 = 0;
    float Parameter3 = 0;
    int32_t Parameter4 = 0;
    int32_t Parameter5 = 0;
};

// The extra damage modifier that a skill's attack effects carry.
struct SkillAddEffectInfo {
    SkillAddEffectEnum Effect = SkillAddEffectEnum::NONE;
    float Parameter1 = 0;
    int32_t Parameter2 = 0;
    float Parameter3 = 0;
    int32_t Parameter4 = 0;
};

struct LevelUpMaterial {
    uint32_t ItemId = 0;
    uint32_t Amount = 0;

    bool operator==(const LevelUpMaterial&) const = default;
};

}  // namespace GameCore::BattleSystem
