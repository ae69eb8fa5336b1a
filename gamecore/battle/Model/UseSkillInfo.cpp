/*
 * Resolves which units each effect of a skill use reaches and looks up the records made so far.
 * Attacker and SelectTarget must be set before Initialize, which stores both sides and works out
 * whether the selection is an opponent. FindTarget then runs once per effect and remembers its
 * single targets in AssignPartyMember and AssignEnemyMember, so the order of effects matters.
 * Queue entries for triggered skills are built here too.
 */
#include "gamecore/battle/Model/UseSkillInfo.h"

#include "gamecore/battle/Model/BattleCalculation.h"
#include "gamecore/battle/Model/BattleUnit.h"

namespace GameCore::BattleSystem::Model {

DamageInfoPtr UseSkillResult::FindSameUnitEffectInfo(const Velmo::Guid& uniqueId, DamageInfo::EffectEnum effect) const {
    for (const DamageInfoPtr& damage : DamageInfos)
        if (damage && damage->IsSameUnitEffectInfo(uniqueId, effect)) return damage;
    return nullptr;
}

bool UseSkillInfo::AttackerIsHero() const { return !Attacker || IsHeroUnit(Attacker); }

void UseSkillInfo::Initialize(Velmo::Utilities::MersenneTwister*, SkillTypeEnum skillType,
                              SkillElementEnum skillElement, const UnitList& partys, const UnitList& enemys) {
    SkillType = skillType;
    Element = skillElement;
    PartyMembers = partys;
    EnemyMembers = enemys;
    // Computed once, so changing Attacker or SelectTarget later leaves the flag stale and sends
    // the selection to the wrong side.
    SelectTargetAndAttackerIsEnemy = !SelectTarget || IsHeroUnit(SelectTarget) != AttackerIsHero();
}

UnitList UseSkillInfo::FindTarget(Velmo::Utilities::MersenneTwister* seed, const SkillEffectInfo* effectInfo) {
    UnitList targets;
    // A null seed gives no targets at all, even for effects that would not draw.
    if (!seed || !effectInfo) return targets;
    switch (effectInfo->Target) {
    case SkillTargetEnum::SELF:
        if (Attacker) {
            targets.push_back(Attacker);
            // Claims the party slot only when it is free, so a later MY_ONE effect also lands on
            // the user.
            if (!AssignPartyMember) AssignPartyMember = Attacker;
        }
        break;
    case SkillTargetEnum::MY_ONE:
        if (!AssignPartyMember) {
            // The selection is passed on only if it stands on the side being searched; otherwise
            // the finder gets null.
            BattleUnit* selected = SelectTargetAndAttackerIsEnemy ? nullptr : SelectTarget;
            AssignPartyMember = BattleCalculation::FindTarget(seed, Attacker, selected, PartyMembers, effectInfo);
        }
        if (AssignPartyMember) targets.push_back(AssignPartyMember);
        break;
    case SkillTargetEnum::ENEMY_ONE:
        if (!AssignEnemyMember) {
            BattleUnit* selected = SelectTargetAndAttackerIsEnemy ? SelectTarget : nullptr;
            AssignEnemyMember = BattleCalculation::FindTarget(seed, Attacker, selected, EnemyMembers, effectInfo);
        }
        if (AssignEnemyMember) targets.push_back(AssignEnemyMember);
        break;
    // Copies the side as given, without the HP filter that ENEMY_ALL applies.
    case SkillTargetEnum::MY_ALL: targets = PartyMembers; break;
    case SkillTargetEnum::ENEMY_ALL:
        for (BattleUnit* unit : EnemyMembers)
            if (unit && unit->HP() > 0) targets.push_back(unit);
        break;
    default: break;
    }
    return targets;
}

// Target and attacker are kept as ids, so the entry does not depend on their pointers while it
// waits; Unit stays a raw pointer and must outlive the entry.
TriggerSkillInfo::TriggerSkillInfo(BattleUnit* unit, SkillInfoPtr skill, const BattleUnit* target,
                                   const BattleUnit* attacker, TriggerReferEnum referType)
    : Unit(unit), Skill(std::move(skill)), Target(target ? target->UniqueId() : Velmo::Guid()),
      Attacker(attacker ? attacker->UniqueId() : Velmo::Guid()), ReferType(referType) {}

Velmo::Guid TriggerSkillInfo::UniqueId() const { return Unit ? Unit->UniqueId() : Velmo::Guid(); }

bool TriggerSkillInfo::IsHero() const { return IsHeroUnit(Unit); }

}  // namespace GameCore::BattleSystem::Model
