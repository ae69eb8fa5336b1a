/*
 * Keeps one buff's row and its counters of rounds, uses and stacks in step as it is created,
 * re-applied and spent. The setters clamp each counter, and Valid() reads them together with the
 * initial values, where 0 means no limit. CandAddSameGroupBuff only answers whether a row may be
 * added, while AddSameGroupBuff makes the change.
 */
#include "gamecore/battle/Model/Buff.h"

#include <algorithm>

namespace GameCore::BattleSystem::Model {

namespace {
const std::string& Text(const BuffSetting* row, Velmo::String BuffSetting::*member) {
    // Static, so the reference returned for a missing row outlives the call.
    static const std::string empty;
    return row ? Velmo::StrOrEmpty(row->*member) : empty;
}
}  // namespace

Buff::Buff(Velmo::Guid attacker, const BuffSetting* row, int32_t round, int32_t times) {
    if (!row) return;
    Xml = row;
    Attacker = attacker;
    InitialRound = round;
    InitialTimes = times;
    // A row Floor of 0 still allows one stack; the Floor setter clamps to this limit.
    FloorLimit = std::max(row->Floor, 1);
    Floor(1);
    Round(round);
    Times(times);
}

const std::string& Buff::Icon() const { return Text(Xml, &BuffSetting::Icon); }
const std::string& Buff::BuffName() const { return Text(Xml, &BuffSetting::Name); }
const std::string& Buff::BuffComment() const { return Text(Xml, &BuffSetting::Comment); }

AddBuffInfo::AddResult Buff::CandAddSameGroupBuff(const BuffSetting* row) const {
    using R = AddBuffInfo::AddResult;
    if (!row) return R::FAIL;
    if (!Valid()) return R::NO_EFFECT;
    if (row->Id == Xml->Id) return R::SUCCESS;
    if (row->Priority > Xml->Priority) return R::SUCCESS;
    return R::NO_EFFECT;
}

void Buff::AddSameGroupBuff(Velmo::Guid attacker, const BuffSetting* row, int32_t round, int32_t times) {
    if (!row) return;
    if (!Xml || row->Id != Xml->Id) {
        if (Xml && row->Priority < Xml->Priority) return;
        Attacker = attacker;
        Xml = row;
        FloorLimit = std::max(row->Floor, 1);
        // Cleared so that the shared increment at the end brings a replaced row to one stack.
        Floor(0);
    }
    // A death declaration keeps counting down the rounds it was first given.
    if (Xml->Effect != BuffEffect::DEATH_DECLARATION) {
        InitialRound = round;
        Round(round);
    }
    InitialTimes = times;
    Times(times);
    // Widened: the stack count may sit at INT32_MAX only if the row's floor does.
    Floor(static_cast<int32_t>(std::min<int64_t>(int64_t{m_Floor} + 1, FloorLimit)));
}

void Buff::DecTimes(CostTimingPoint point, BuffEffect effect) {
    if (!Xml) return;
    bool counts;
    switch (Xml->CostRule) {
    case CostTimingPoint::TRIGGER_SUCCESS:
        // Only this rule compares the effect; the others look at the point alone.
        counts = point == CostTimingPoint::TRIGGER_SUCCESS && Xml->IsSameEffect(effect);
        break;
    case CostTimingPoint::ATK_OR_DEF:
        counts = point == CostTimingPoint::DEFENSE || point == CostTimingPoint::ATTACK;
        break;
    default: counts = point == Xml->CostRule; break;
    }
    // An unlimited buff stays at 0 here and remains valid, because InitialTimes is 0.
    if (counts) Times(m_Times - 1);
}

bool Buff::EffectProbability(Velmo::Utilities::Random* seed, BuffEffect effect) const {
    // The seed is passed on only for a valid buff of this effect, so other buffs cannot advance
    // the random sequence.
    return Xml && Xml->Effect == effect && Valid() && Xml->EffectProbability(seed, effect);
}

bool Buff::CanRemoveBuff(BuffEffect effect, uint32_t groupId) const {
    return Valid() && Xml->IsSameBuff(effect, groupId);
}

bool Buff::IsBuffImmunology(const BuffSetting* row) const {
    if (!row || !Valid() || Xml->Effect != BuffEffect::BUFF_IMMUNOLOGY) return false;
    // On an immunity row, Parameter2 holds the blocked effect and Parameter4 the blocked group.
    return row->IsSameBuff(static_cast<BuffEffect>(Xml->Parameter2), static_cast<uint32_t>(Xml->Parameter4));
}

}  // namespace GameCore::BattleSystem::Model
