// What carries one skill use through the battle model: the use's context (user, selected target,
// both sides, the single targets chosen so far) with its effect records, and one entry of the
// queue of triggered skills.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/System/Guid.h"
#include "gamecore/BattleSystem/SkillEffectInfo.h"
#include "gamecore/battle/Model/BattleArena.h"
#include "gamecore/battle/Model/DamageInfo.h"
#include "gamecore/battle/Model/SkillInfo.h"
#include "gamecore/battle/Model/UnitList.h"

namespace Velmo::Utilities {
class MersenneTwister;
}

namespace GameCore::BattleSystem::Model {

class BattleUnit;
class BattleMonster;

// The records of one skill use, in the order they were made, for the scene to play.
class UseSkillResult {
public:
    // Kept for the scene; no rule reads them.
    BattleMonster* TargetMonster = nullptr;
    int64_t TargetMonsterOldHP = 0;
    std::vector<DamageInfoPtr> DamageInfos;

    void AddDamage(DamageInfoPtr damage) { DamageInfos.push_back(std::move(damage)); }
    // The first record about that unit with that effect, or null.
    DamageInfoPtr FindSameUnitEffectInfo(const Velmo::Guid& uniqueId, DamageInfo::EffectEnum effect) const;
};

using UseSkillResultPtr = std::shared_ptr<UseSkillResult>;

class UseSkillInfo {
public:
    SkillTypeEnum SkillType = SkillTypeEnum::NONE;
    SkillElementEnum Element = SkillElementEnum::NONE;
    BattleUnit* Attacker = nullptr;
    BattleUnit* SelectTarget = nullptr;
    UnitList PartyMembers;
    UnitList EnemyMembers;
    BattleUnit* AssignPartyMember = nullptr;
    BattleUnit* AssignEnemyMember = nullptr;
    UseSkillResultPtr Result = MakeBattleShared<UseSkillResult>();
    // The selection stands on the other side from the user (true when nothing is selected).
    bool SelectTargetAndAttackerIsEnemy = true;

    // A missing user counts as a hero.
    bool AttackerIsHero() const;

    // The seed is not used.
    void Initialize(Velmo::Utilities::MersenneTwister* seed, SkillTypeEnum skillType, SkillElementEnum skillElement,
                    const UnitList& partys, const UnitList& enemys);
    // The units one effect reaches. A single target, once chosen for a side, stays for the rest
    // of the use; only its first choice may draw (inside target finding).
    UnitList FindTarget(Velmo::Utilities::MersenneTwister* seed, const SkillEffectInfo* effectInfo);
    void AddDamage(DamageInfoPtr damage) { Result->AddDamage(std::move(damage)); }
    DamageInfoPtr FindSameUnitEffectInfo(const Velmo::Guid& uniqueId, DamageInfo::EffectEnum effect) const {
        return Result->FindSameUnitEffectInfo(uniqueId, effect);
    }
};

// A skill that an event set off, waiting in the battle's trigger queue.
class TriggerSkillInfo {
public:
    // The units' ids are taken now (empty for a missing unit).
    TriggerSkillInfo(BattleUnit* unit, SkillInfoPtr skill, const BattleUnit* target, const BattleUnit* attacker,
                     TriggerReferEnum referType);

    BattleUnit* Unit = nullptr;
    SkillInfoPtr Skill;
    // The unit whose event set the skill off.
    Velmo::Guid Target;
    // The unit that caused the event.
    Velmo::Guid Attacker;
    TriggerReferEnum ReferType = TriggerReferEnum::NONE;

    Velmo::Guid UniqueId() const;
    bool IsHero() const;
    bool IsDeadSkill() const { return Skill && Skill->IsDeadSkill(); }
};

using TriggerSkillInfoPtr = std::shared_ptr<TriggerSkillInfo>;

}  // namespace GameCore::BattleSystem::Model
