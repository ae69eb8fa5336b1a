// What the turn sequencer hands the battle window to play: a unit, its skill and the target.
#pragma once

#include "core/System/Guid.h"
#include "gamecore/battle/Model/SkillInfo.h"

struct UseSkillParameter {
    Velmo::Guid Attacker{};
    GameCore::BattleSystem::Model::SkillInfoPtr Skill;
    Velmo::Guid Target{};
};
