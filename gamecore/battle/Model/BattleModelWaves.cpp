// Waves, rounds, the action order and the queue of triggered skills.
#include <algorithm>
#include <utility>

#include "core/Utilities/Arithmetic.h"
#include "core/Utilities/Probability.h"
#include "gamecore/battle/Model/BattleArena.h"
#include "gamecore/battle/Model/BattleModel.h"

namespace GameCore::BattleSystem::Model {

using Velmo::Utilities::Probability;
using Velmo::Utilities::TruncateTo;

namespace {

// Negative when x is faster than y.
int Compare(const InitialActionInfo& x, const InitialActionInfo& y) {
    return y.Speed < x.Speed ? -1 : y.Speed > x.Speed ? 1 : 0;
}

// The quicksort whose handling of equal speeds the server's replay shares: the pivot is the middle
// element's value, equal elements are swapped across it, and both halves are sorted in turn.
void QuickSort(std::vector<InitialActionInfo>& list, int64_t lo0, int64_t hi0) {
    if (lo0 >= hi0) return;
    int64_t lo = lo0;
    int64_t hi = hi0;
    // A copy, because the swaps below may move the pivot element.
    const InitialActionInfo pivot = list[static_cast<size_t>(lo0 + (hi0 - lo0) / 2)];
    for (;;) {
        while (lo < hi0 && Compare(list[static_cast<size_t>(lo)], pivot) < 0) ++lo;
        while (hi > lo0 && Compare(pivot, list[static_cast<size_t>(hi)]) < 0) --hi;
        // The scans stop on equal speeds, so ties are swapped: two units A and B, both at speed
        // 100, come out as B, A. A stable or library sort could order them otherwise and change
        // who acts first.
        if (lo > hi) break;
        std::swap(list[static_cast<size_t>(lo)], list[static_cast<size_t>(hi)]);
        ++lo;
        --hi;
    }
    if (lo0 < hi) QuickSort(list, lo0, hi);
    if (lo < hi0) QuickSort(list, lo, hi0);
}

}  // namespace

void BattleModel::SortActionOrder(std::vector<InitialActionInfo>& list) {
    if (list.size() > 1) QuickSort(list, 0, static_cast<int64_t>(list.size()) - 1);
}

// Sets up the wave's monsters, returns the living units fastest first, or an empty list when
// makeOrder is false, and plays out the skills set off by the wave's start. The BEFORE_ROUND and
// CHANGE_STYLE triggers queued at the end are left for the caller. Round is not raised here, as it
// is in RoundInitialize.
std::vector<InitialActionInfo> BattleModel::WaveInitialize(bool makeOrder) {
    TriggerSkillInfos.clear();
    SetWaveMonsters();
    std::vector<InitialActionInfo> order;
    if (makeOrder) order.reserve(2 * kSlots);
    for (BattleHero* hero : m_ActivityHeros) {
        if (!hero || !hero->IsAlive()) continue;
        SetTriggerSkillInfo(TriggerConditionEnum::BEFORE_WAVE, hero, 0, nullptr);
        hero->Target = Velmo::Guid();
        if (makeOrder) order.emplace_back(hero, hero->Speed());
    }
    for (BattleMonster* monster : m_ActivityMonsters) {
        if (!monster || !monster->IsAlive()) continue;
        SetTriggerSkillInfo(TriggerConditionEnum::BEFORE_WAVE, monster, 0, nullptr);
        if (makeOrder) order.emplace_back(monster, monster->Speed());
    }
    // The order is fixed before the wave-start skills run, so speed changes they cause do not
    // alter it.
    SortActionOrder(order);

    // Skills set off by the wave's start act at once, without check or cost; those they set off in
    // turn join the same queue.
    while (!TriggerSkillInfos.empty()) {
        TriggerSkillInfoPtr trigger = GetNextTriggerSkill();
        if (!trigger) continue;
        UseSkillInfo info;
        info.Attacker = trigger->Unit;
        // The target is looked up by id only now, when the skill acts, not when it was queued.
        info.SelectTarget = FieldUnit(trigger->Target);
        UseSkillResultPtr result = CalculateUseSkill(trigger->Skill, info);
        if (!result) continue;
        AfterUseSkill(trigger->Unit, trigger->Skill, result->DamageInfos);
        // AfterUseSkill must be done first, since this may take the vector its span points to.
        ReuseRecordStorage(*result);
    }

    for (BattleHero* hero : m_ActivityHeros) {
        if (!hero) continue;
        SetTriggerSkillInfo(TriggerConditionEnum::BEFORE_ROUND, hero, Round, nullptr);
        SetTriggerSkillInfo(TriggerConditionEnum::CHANGE_STYLE, hero, 0, nullptr);
    }
    for (BattleMonster* monster : m_ActivityMonsters)
        if (monster) SetTriggerSkillInfo(TriggerConditionEnum::BEFORE_ROUND, monster, Round, nullptr);
    return order;
}

void BattleModel::SetWaveMonsters() {
    // Waves count from 1: NowWave 1 picks index 0. A number outside the list leaves the present
    // monsters where they are.
    if (NowWave - 1 < 0 || static_cast<size_t>(NowWave - 1) >= MonsterWaves.size()) return;
    m_Monsters.Clear();
    m_Monsters = MonsterWaves[static_cast<size_t>(NowWave - 1)].ToDictionary();
    // The slots hold raw pointers to monsters held by m_Monsters, so they must be refilled
    // whenever that map is replaced.
    m_ActivityMonsters.fill(nullptr);
    // A lone monster stands in slot 1; two or more fill the slots from 0.
    if (m_Monsters.size() == 1) {
        m_ActivityMonsters[1] = m_Monsters.begin()->second.get();
        return;
    }
    size_t slot = 0;
    for (const auto& [id, monster] : m_Monsters) {
        // Monsters beyond the last slot stay in m_Monsters but get no slot.
        if (slot >= m_ActivityMonsters.size()) break;
        m_ActivityMonsters[slot++] = monster.get();
    }
}

std::vector<InitialActionInfo> BattleModel::RoundInitialize(bool makeOrder) {
    // Raised first, so triggers get the new number: after round 1 they are checked against 2.
    // Unlike WaveInitialize, this leaves every queued skill to the caller.
    Round = Velmo::Utilities::WrapAdd(Round, 1);
    std::vector<InitialActionInfo> order;
    if (makeOrder) order.reserve(2 * kSlots);
    for (BattleHero* hero : m_ActivityHeros) {
        if (!hero || !hero->IsAlive()) continue;
        SetTriggerSkillInfo(TriggerConditionEnum::BEFORE_ROUND, hero, Round, nullptr);
        if (makeOrder) order.emplace_back(hero, hero->Speed());
    }
    for (BattleMonster* monster : m_ActivityMonsters) {
        if (!monster || !monster->IsAlive()) continue;
        SetTriggerSkillInfo(TriggerConditionEnum::BEFORE_ROUND, monster, Round, nullptr);
        if (makeOrder) order.emplace_back(monster, monster->Speed());
    }
    SortActionOrder(order);
    return order;
}

RoundEndInfo BattleModel::RoundEnd() {
    ChangeHeroCooldownTime(Velmo::Utilities::WrapSub(m_ChangeHeroCooldownTime, 1));
    RoundEndInfo info;
    ForEachFieldUnit([&](BattleUnit* unit) {
        for (DamageInfoPtr& record : unit->RoundEnd(BattleSeed())) info.BuffInfos.push_back(std::move(record));
        if (DamageInfoPtr declaration = unit->GetDeathDeclaration())
            info.DeathDeclarationInfos.push_back(std::move(declaration));
    });
    // Same order as in AfterUseSkill: releases, then recalculation, then the HP check, so the
    // percentages use current values.
    CheckReleaseBuff();
    ReCalculateBuff();
    HPBetweenPercentTriggerSkill();
    return info;
}

void BattleModel::WaveEnd() {
    // Round and wave move on together, so the next WaveInitialize loads the following wave;
    // triggers still waiting are dropped.
    Round = Velmo::Utilities::WrapAdd(Round, 1);
    NowWave = Velmo::Utilities::WrapAdd(NowWave, 1);
    TriggerSkillInfos.clear();
}

void BattleModel::SetTriggerSkillInfo(TriggerConditionEnum condition, BattleUnit* refer, int32_t parameter,
                                      const BattleUnit* attacker) {
    // Without a generator nothing is queued, since each trigger needs a roll.
    if (!refer || !m_BattleSeed) return;
    QueueTriggerSkills(TriggerCandidates(condition), condition, refer, parameter, attacker);
}

auto BattleModel::TriggerCandidates(TriggerConditionEnum condition) const -> FieldList {
    FieldList candidates;
    // The plain scan first: most units have no skill of the event's condition at all.
    ForEachFieldUnit([&](BattleUnit* unit) {
        // A unit for which DontActive holds sets off nothing, even when the event concerns itself.
        if (!unit->DontActive() && unit->HasTriggerSkillOf(condition)) candidates.push_back(unit);
    });
    return candidates;
}

void BattleModel::QueueTriggerSkills(const FieldList& candidates, TriggerConditionEnum condition, BattleUnit* refer,
                                     int32_t parameter, const BattleUnit* attacker) {
    if (!refer || !m_BattleSeed) return;
    for (BattleUnit* unit : candidates) {
        for (const SkillInfoPtr& skill : unit->GetTriggerSkill(condition, refer)) {
            if (!skill || !skill->IsTrigger(Context, parameter)) continue;
            // One number is drawn for each skill that passes IsTrigger, and none for the rest, so
            // moving this draw would shift all later rolls. A rate of 0.3 queues the skill at 0.25
            // and rejects it at 0.31.
            const float u = Probability::GetRandomFloat(*m_BattleSeed, 0.0f, 1.0f);
            if (u > skill->TriggerRate()) continue;
            // Marked when queued, not when used. The skill's owner becomes the user, while refer
            // is the unit the event happened to.
            skill->IsTriggered = true;
            TriggerSkillInfos.push_back(MakeBattleShared<TriggerSkillInfo>(unit, skill, refer, attacker, skill->Refer()));
        }
    }
}

TriggerSkillInfoPtr BattleModel::GetNextTriggerSkill() {
    if (TriggerSkillInfos.empty()) return nullptr;
    // The pointer is moved out before erase destroys its slot. Skills leave in the order they
    // came.
    TriggerSkillInfoPtr next = std::move(TriggerSkillInfos.front());
    TriggerSkillInfos.erase(TriggerSkillInfos.begin());
    return next;
}

void BattleModel::RemoveTriggerSkill(const Velmo::Guid& uniqueId) {
    std::erase_if(TriggerSkillInfos,
                  [&](const TriggerSkillInfoPtr& t) { return (t ? t->UniqueId() : Velmo::Guid()) == uniqueId; });
}

void BattleModel::AfterUseSkillTriggerSkill(BattleUnit* attacker, const SkillInfo* skill) {
    if (!attacker || !skill) return;
    // Other types, triggered skills among them, raise no AFTER_USE_SKILL event, so they cannot set
    // each other off endlessly through it.
    if (skill->SkillType() != SkillTypeEnum::INITIATIVE && skill->SkillType() != SkillTypeEnum::UPANISHADS) return;
    // Handed to IsTrigger as the parameter: 2 for a main target on the user's own side, 1 for the
    // enemy's.
    int32_t side;
    switch (skill->MainTarget()) {
    case SkillTargetEnum::SELF:
    case SkillTargetEnum::MY_ONE:
    case SkillTargetEnum::MY_ALL: side = 2; break;
    case SkillTargetEnum::ENEMY_ONE:
    case SkillTargetEnum::ENEMY_ALL: side = 1; break;
    default: return;
    }
    SetTriggerSkillInfo(TriggerConditionEnum::AFTER_USE_SKILL, attacker, side, nullptr);
}

void BattleModel::AfterHurtTriggerSkill(const DamageInfo& damage) {
    SetTriggerSkillInfo(TriggerConditionEnum::AFTER_BE_ATTACKED, damage.Defender, 0, damage.Attacker);
}

void BattleModel::CritTiggerSkill(std::span<const DamageInfoPtr> damages) {
    for (const DamageInfoPtr& damage : damages) {
        if (!damage || damage->Effect != DamageInfo::EffectEnum::ATTACK || !damage->IsCrit) continue;
        SetTriggerSkillInfo(TriggerConditionEnum::CRIT, damage->Attacker, 0, nullptr);
        // One event per call: a skill that crits three targets triggers once, for the attacker of
        // the first crit.
        return;
    }
}

void BattleModel::HPBetweenPercentTriggerSkill() {
    // Most fields hold no skill of this condition; then no unit's event can pass, and nothing
    // is drawn or queued, so the per-unit events are skipped.
    const FieldList candidates = TriggerCandidates(TriggerConditionEnum::HP_BETWEEN_PERCENT);
    if (candidates.empty()) return;
    ForEachFieldUnit([&](BattleUnit* unit) {
        if (!unit->IsAlive()) return;
        // Passed on as a whole number, cut downwards: 49.9 percent is checked as 49.
        const float percent = unit->HPRate() * 100.0f;
        QueueTriggerSkills(candidates, TriggerConditionEnum::HP_BETWEEN_PERCENT, unit, TruncateTo<int32_t>(percent),
                           nullptr);
    });
}

void BattleModel::KillEnemyAmountTriggerSkill(BattleUnit* unit) {
    if (unit) SetTriggerSkillInfo(TriggerConditionEnum::KILL_ENEMY_AMOUNT, unit, unit->KillEnemyAmount(), nullptr);
}

void BattleModel::HandleReleaseBuff(BattleUnit* unit, const Buff& buff) {
    // The buff's id is the parameter, which lets IsTrigger tell releases apart.
    SetTriggerSkillInfo(TriggerConditionEnum::RELEASE_BUFF, unit, static_cast<int32_t>(buff.Id()), nullptr);
}

}  // namespace GameCore::BattleSystem::Model
