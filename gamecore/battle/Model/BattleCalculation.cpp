/*
 * Computes what a skill does in battle: damage, critical hits, evasion, healing and gauge gain,
 * and which unit it strikes; it also builds the hero data of a support NPC. Nothing is kept
 * between calls, since units, settings and the random generator are passed in. Target choice first
 * honours forced targets and the player's selection, then narrows the side to candidates and draws
 * one, by hate or at random. Draws share the caller's generator, so adding, dropping or reordering
 * one shifts the later results of the same seed.
 */
#include "gamecore/battle/Model/BattleCalculation.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/System/Errors.h"
#include "core/Utilities/Arithmetic.h"
#include "core/Utilities/MersenneTwister.h"
#include "core/Utilities/Probability.h"
#include "gamecore/BattleSystem/BuffSetting.h"
#include "gamecore/BattleSystem/ElementCounterSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "gamecore/SettingText.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "gamecore/battle/Model/BattleMonster.h"
#include "gamecore/battle/Model/SaturatingMath.h"
#include "gamecore/battle/Model/UnitList.h"

namespace GameCore::BattleSystem::Model {

using HeroSystem::Element;
using Velmo::Utilities::MersenneTwister;
using Velmo::Utilities::Probability;
using Velmo::Utilities::TruncateTo;
using Velmo::Utilities::WrapSub;

namespace {

// Math.Max of two floats: NaN when either is NaN.
float MaxF(float a, float b) {
    // Comparisons with NaN are false, so a bare a > b ? a : b would lose a NaN held in a; a value
    // that differs from itself is NaN.
    if (a != a || b != b) return a != a ? a : b;
    return a > b ? a : b;
}

// The element value of a skill element (0 to 8 are the same numbers), keeping the low byte the
// way the element enumeration does.
Element ToElement(SkillElementEnum element) {
    // The cast to uint8_t drops the higher bits: 3 stays 3, while 257 would become 1.
    return static_cast<Element>(static_cast<uint8_t>(static_cast<int32_t>(element)));
}

bool IsFourElements(Element element) {
    return element == Element::LAND || element == Element::WATER || element == Element::FIRE || element == Element::WIND;
}

// Called at the point of a draw, so a method that settles its result earlier also works without a
// generator.
MersenneTwister& Require(MersenneTwister* seed) {
    if (!seed) throw Velmo::ArgumentNullException("seed");
    return *seed;
}

// Doubling for the violent buff, kept within the 64-bit range.
int64_t Double(int64_t value) {
    // Compares with half the limit before multiplying, because signed overflow is undefined; one
    // more than max / 2 already gives max.
    if (value > std::numeric_limits<int64_t>::max() / 2) return std::numeric_limits<int64_t>::max();
    if (value < std::numeric_limits<int64_t>::min() / 2) return std::numeric_limits<int64_t>::min();
    return value * 2;
}

bool Living(const BattleUnit* unit) { return unit && unit->HP() > 0; }

// Target lists are built many times a turn; a side of the field fits in a UnitList, which needs
// no heap, and longer spans (only callers outside a battle pass them) use vectors.
template <class List>
List LivingOf(std::span<BattleUnit* const> targets) {
    List out;
    for (BattleUnit* unit : targets)
        if (Living(unit)) out.push_back(unit);
    return out;
}

// The living units whose key equals the extreme key among them.
template <class List, class Key, class Better>
List Extreme(const List& units, Key key, Better better) {
    // The first pass finds the best key and the second collects every unit that has it, in the
    // given order. With HP 30, 10, 10 and "less", both units at 10 are returned, which leaves the
    // tie to a later draw.
    List out;
    if (units.empty()) return out;
    auto best = key(units.front());
    for (BattleUnit* unit : units)
        if (better(key(unit), best)) best = key(unit);
    for (BattleUnit* unit : units)
        if (key(unit) == best) out.push_back(unit);
    return out;
}

// Keeps the order of the units, which matters because later draws pick by index.
template <class List>
List Filter(const List& units, auto&& keep) {
    List out;
    for (BattleUnit* unit : units)
        if (keep(unit)) out.push_back(unit);
    return out;
}

}  // namespace

// ---- Damage ------------------------------------------------------------------------------------

int64_t BattleCalculation::CalculateDamage(const GameSettingContext& settings, MersenneTwister* seed,
                                           const BattleUnit* attacker, const BattleUnit* defender,
                                           SkillElementEnum skillElement, SkillTypeEnum skillType,
                                           const SkillEffectInfo& effect, const SkillAddEffectInfo* addeffect) {
    // A missing unit is the one case that yields 0; a computed hit yields at least 1.
    if (!attacker || !defender) return 0;
    const int32_t atk = attacker->Atk();
    const float typeRate = attacker->GetSkillTypeDamageRate(skillType);
    const float featureAdd = GetFeatureAddDamageRate(defender, addeffect);
    const float elementAdd = GetElementAddDamageRate(defender, addeffect);
    // The rates are added before they multiply the attack, so they do not compound: Parameter1 1.5
    // and a type rate of 0.5 make 2.0, and attack 200 with Parameter2 50 gives a base of 450.
    // Regrouping these float steps can change the last bits and with them the whole-number damage.
    float rate = effect.Parameter1 + typeRate;
    rate = rate + featureAdd;
    rate = rate + elementAdd;
    float base = static_cast<float>(atk) * rate;
    base = base + static_cast<float>(effect.Parameter2);
    // The table holds an offset from neutral: 0.25 becomes a factor of 1.25, and a missing row,
    // read as 0, leaves the damage unchanged.
    const float counter = GetElementCounterRate(settings, skillElement, attacker, defender) + 1.0f;

    // A random rate of 0.25 asks for a factor between 0.75 and 1.25. The generator is required
    // here even when the rate is 0.
    const float r = attacker->DamageRandomRate();
    const float spread = Probability::GetRandomFloat(Require(seed), 1.0f - r, r + 1.0f);

    // Each side's bonuses are matched against the other side: the attacker's against the
    // defender's features and element, the defender's against the attacker's features and the
    // element of the attack.
    float atkSide = attacker->BuffAtk() + attacker->GetFeatureDamageRate(defender->Features());
    atkSide = atkSide + attacker->GetElementDamageRate(defender->Element());
    // HeroElement stands for the attacker's own element; other skill elements are used as they
    // are.
    const Element e = skillElement == SkillElementEnum::HeroElement ? attacker->Element() : ToElement(skillElement);
    float defSide = defender->BuffDef() + defender->GetFeatureDefRate(attacker->Features());
    defSide = defSide + defender->GetElementDefRate(e);

    // Attack and defence rates cancel before they scale: 0.25 against 0.5 gives a factor of 0.75.
    // The floor at 0 matters in all three factors, since two negative ones would otherwise
    // multiply to a positive hit.
    const float buffFactor = MaxF((atkSide - defSide) + 1.0f, 0.0f);
    const float defFactor = MaxF(1.0f - defender->Def(), 0.0f);
    const float decFactor = MaxF(1.0f - defender->DamageDecRate(), 0.0f);

    float product = base * counter;
    product = product * spread;
    product = product * buffFactor;
    product = product * defFactor;
    product = product * decFactor;
    // The flat reduction comes off after all the rates but before the doubling, so doubling acts
    // on the reduced value: 400 less 50 is 350, then 700 with one violent unit and 1400 with two.
    int64_t value = SaturatingSub(TruncateTo<int64_t>(product), int64_t{defender->DamageDec()});
    if (attacker->Violent()) value = Double(value);
    if (defender->Violent()) value = Double(value);
    // However strong the defence, a hit costs at least 1.
    return value < 1 ? 1 : value;
}

// Chances at or beyond 0 and 1 are settled without a draw, so they leave the generator where it
// was and accept a null one.
bool BattleCalculation::CalculateCrit(MersenneTwister* seed, float crit) {
    if (crit <= 0) return false;
    if (crit >= 1) return true;
    return Probability::GetRandomFloat(Require(seed)) <= crit;
}

bool BattleCalculation::CalculateFlee(MersenneTwister* seed, float hitRate, float fleeRate) {
    // The difference is the chance to hit and true means the attack is evaded: hit 1.0 against
    // flee 0.25 leaves 0.75, and only a draw above that evades. As with crits, the certain cases
    // take no draw.
    const float d = hitRate - fleeRate;
    if (d <= 0) return true;
    if (d >= 1) return false;
    return Probability::GetRandomFloat(Require(seed)) > d;
}

// The row is found by the defender's element and the column by the attack's element. Heroes and
// other attackers use separate tables, so a change to one does not affect the other.
float BattleCalculation::GetElementCounterRate(const GameSettingContext& settings, SkillElementEnum element,
                                               const BattleUnit* attacker, const BattleUnit* defender) {
    if (!defender) return 0;
    const Element attack = GetAttackElement(element, attacker);
    if (IsHeroUnit(attacker)) {
        const ElementCounterSetting* row =
            settings.ElementCounter ? settings.ElementCounter->Find(defender->Element()) : nullptr;
        return row ? row->GetElementCounter(attack) : 0.0f;
    }
    const MonsterElementCounterSetting* row =
        settings.MonsterElementCounter ? settings.MonsterElementCounter->Find(defender->Element()) : nullptr;
    return row ? row->GetElementCounter(attack) : 0.0f;
}

// Only HeroElement depends on the attacker; without one it resolves to NONE.
Element BattleCalculation::GetAttackElement(SkillElementEnum element, const BattleUnit* attacker) {
    if (element != SkillElementEnum::HeroElement) return ToElement(element);
    return attacker ? attacker->Element() : Element::NONE;
}

// One ATTACK_ADD_EFFECT carries two independent bonuses: Parameter1 is the rate for the feature in
// Parameter2, and Parameter3 the rate for the element in Parameter4. CalculateDamage adds both, so
// a defender that matches both takes the sum.
float BattleCalculation::GetFeatureAddDamageRate(const BattleUnit* unit, const SkillAddEffectInfo* info) {
    if (!unit || !info || info->Effect != SkillAddEffectEnum::ATTACK_ADD_EFFECT) return 0;
    return unit->HaveFeature(static_cast<HeroSystem::Feature>(info->Parameter2)) ? info->Parameter1 : 0.0f;
}

float BattleCalculation::GetElementAddDamageRate(const BattleUnit* unit, const SkillAddEffectInfo* info) {
    if (!unit || !info || info->Effect != SkillAddEffectEnum::ATTACK_ADD_EFFECT) return 0;
    const Element wanted = static_cast<Element>(static_cast<uint8_t>(info->Parameter4));
    const Element own = unit->Element();
    bool match;
    // Two values of Element name groups rather than one element, so a plain comparison with the
    // unit's own element would miss them.
    if (wanted == Element::LAND_WATER_FIRE_WIND)
        match = IsFourElements(own);
    else if (wanted == Element::ALL)
        match = true;
    else
        match = own == wanted;
    return match ? info->Parameter3 : 0.0f;
}

// ---- Healing and gauge ---------------------------------------------------------------------

int64_t BattleCalculation::CalculateHPRecovery(const BattleUnit* attacker, const BattleUnit* target,
                                               const SkillEffectInfo& effect) {
    // A cursed unit gets no healing, whatever the effect's parameters are.
    if (!target || target->Curse()) return 0;
    const int64_t maxHP = target->MaxHP();
    if (maxHP < 1) return 0;
    const float m = static_cast<float>(maxHP);
    // Parameter3 sets a limit as a share of maximum HP, and Parameter1 and Parameter2 the healing
    // itself: with 1000 maximum HP, 0.5 gives a limit of 500, and 0.25 plus a flat 30 gives a base
    // of 280.
    const int64_t rateLimit = TruncateTo<int64_t>(m * effect.Parameter3);
    const float scaled = effect.Parameter1 * m;
    const int64_t base = TruncateTo<int64_t>(scaled + static_cast<float>(effect.Parameter2));
    const int64_t amount = BuffSetting::RecoverCalculation(rateLimit, effect.Parameter4, base);
    // The healer's rate multiplies the amount that RecoverCalculation returns, not the base;
    // without a healer the rate is 1.
    const float rate = attacker ? attacker->HPRecoverRate() : 1.0f;
    return TruncateTo<int64_t>(rate * static_cast<float>(amount));
}

int32_t BattleCalculation::CalculatePowerRecovery(int32_t maxPower, const SkillEffectInfo& effect) {
    if (maxPower < 1) return 0;
    // A maximum of 100 with Parameter1 0.25 and Parameter2 10 gives 35.
    const float scaled = static_cast<float>(maxPower) * effect.Parameter1;
    return TruncateTo<int32_t>(scaled + static_cast<float>(effect.Parameter2));
}

// ---- Targets -----------------------------------------------------------------------------------

BattleUnit* BattleCalculation::FindTarget(MersenneTwister* seed, const BattleUnit* attacker, BattleUnit* selectTarget,
                                          std::span<BattleUnit* const> targets, const SkillEffectInfo* info) {
    // The order of precedence is: a lone target, the provoker, a ridicule target, the selected
    // target, then a draw. Moving a step changes who is hit and also which draws are made.
    if (!seed || !attacker || !info || targets.empty()) return nullptr;
    // A single entry is returned as it stands, with no test for life and no draw.
    if (targets.size() == 1) return targets.front();
    BattleUnit* ridicule = nullptr;
    if (info->Target == SkillTargetEnum::ENEMY_ONE) {
        // Provocation and ridicule bind only skills aimed at one enemy, and there they override
        // the player's selection. Both are checked before selectTarget is looked at, so the
        // ridicule check uses the generator even when a target was selected.
        if (BattleUnit* provoker = FindProvocativeTarget(attacker, targets)) return provoker;
        ridicule = FindRidiculeTarget(seed, targets);
    }
    if (ridicule) return ridicule;
    if (selectTarget) return selectTarget;
    if (info->Target == SkillTargetEnum::ENEMY_ONE) {
        // Both branches apply the same Judge and differ only in the container, so a rule changed
        // in Judge holds for either size.
        if (targets.size() <= UnitList::Capacity()) {
            const UnitList candidates = Judge<UnitList>(attacker, targets, info->TargetJudge, info->TargetParameter);
            return FindTargetWithHate(seed, candidates);
        }
        const std::vector<BattleUnit*> candidates =
            FindTargetWithJudge(attacker, targets, info->TargetJudge, info->TargetParameter);
        return FindTargetWithHate(seed, candidates);
    }
    return FindTargetWithSkillEffect(seed, attacker, targets, info->Effect);
}

BattleUnit* BattleCalculation::FindProvocativeTarget(const BattleUnit* attacker, std::span<BattleUnit* const> targets) {
    if (!attacker) return nullptr;
    const BuffPtr buff = attacker->FindBuff(BuffEffect::PROVOCATIVE);
    // An empty id means the buff names no provoker. If the provoker is dead or not among the
    // targets, the result is null and FindTarget goes on to its next rule.
    if (!buff || buff->Attacker == Velmo::Guid()) return nullptr;
    for (BattleUnit* unit : targets)
        if (Living(unit) && unit->UniqueId() == buff->Attacker) return unit;
    return nullptr;
}

BattleUnit* BattleCalculation::FindRidiculeTarget(MersenneTwister* seed, std::span<BattleUnit* const> targets) {
    if (!seed) return nullptr;
    std::vector<BattleUnit*> candidates;
    // Dead units are skipped before the probability check, so they do not touch the generator; the
    // living ones are checked in field order, which the result for a given seed depends on.
    for (BattleUnit* unit : targets)
        if (Living(unit) && unit->EffectProbability(seed, BuffEffect::RIDICULE)) candidates.push_back(unit);
    if (candidates.empty()) return nullptr;
    // A sole candidate needs no further draw.
    if (candidates.size() == 1) return candidates.front();
    return candidates[static_cast<size_t>(seed->Next(static_cast<int32_t>(candidates.size())))];
}

std::vector<BattleUnit*> BattleCalculation::FindTargetWithJudge(const BattleUnit* attacker,
                                                                std::span<BattleUnit* const> targets,
                                                                SkillTargetJudgeEnum judge, int32_t parameter) {
    return Judge<std::vector<BattleUnit*>>(attacker, targets, judge, parameter);
}

template <class List>
List BattleCalculation::Judge(const BattleUnit* attacker, std::span<BattleUnit* const> targets,
                              SkillTargetJudgeEnum judge, int32_t parameter) {
    // With no choice to make, the input is returned unfiltered, so a lone dead unit passes through
    // here.
    if (targets.size() <= 1) {
        List all;
        for (BattleUnit* unit : targets) all.push_back(unit);
        return all;
    }
    const List living = LivingOf<List>(targets);
    const Velmo::Guid self = attacker ? attacker->UniqueId() : Velmo::Guid();
    auto greater = [](auto a, auto b) { return a > b; };
    auto less = [](auto a, auto b) { return a < b; };
    // The cast is valid only for heroes, which is why both ZOL cases filter by IsHeroUnit before
    // they use this key.
    auto zol = [](BattleUnit* u) { return static_cast<const BattleHero*>(u)->ZOL(); };
    List list;
    switch (judge) {
    case SkillTargetJudgeEnum::POSITION: {
        // Parameter counts from 1, so 1 means index 0. The subtraction is done in 64 bits so that
        // the smallest int32_t cannot overflow, and the index runs over all targets, dead ones
        // included, so a death does not shift the positions.
        const int64_t index = int64_t{parameter} - 1;
        if (index >= 0 && index < static_cast<int64_t>(targets.size()) && Living(targets[static_cast<size_t>(index)]))
            list.push_back(targets[static_cast<size_t>(index)]);
        // If the position is invalid or its unit is dead, the other living units come next, and
        // the attacker itself only when nobody else is left.
        if (list.empty()) list = Filter(living, [&](BattleUnit* u) { return u->UniqueId() != self; });
        if (list.empty()) list = Filter(living, [&](BattleUnit* u) { return u->UniqueId() == self; });
        break;
    }
    case SkillTargetJudgeEnum::ATK_HIGHEST:
        list = Extreme(
            living, [](BattleUnit* u) { return u->Atk(); }, greater);
        break;
    case SkillTargetJudgeEnum::ATK_LOWEST:
        list = Extreme(
            living, [](BattleUnit* u) { return u->Atk(); }, less);
        break;
    case SkillTargetJudgeEnum::ZOL_HIGHEST:
        list = Extreme(Filter(living, [](BattleUnit* u) { return IsHeroUnit(u); }), zol, greater);
        break;
    case SkillTargetJudgeEnum::ZOL_LOWEST:
        list = Extreme(Filter(living, [](BattleUnit* u) { return IsHeroUnit(u); }), zol, less);
        break;
    case SkillTargetJudgeEnum::HP_HIGHEST:
        list = Extreme(
            living, [](BattleUnit* u) { return u->HP(); }, greater);
        break;
    case SkillTargetJudgeEnum::HP_LOWEST:
        list = Extreme(
            living, [](BattleUnit* u) { return u->HP(); }, less);
        break;
    case SkillTargetJudgeEnum::HP_PERCENT_HIGHEST:
        list = Extreme(
            living, [](BattleUnit* u) { return u->HPRate(); }, greater);
        break;
    // The type of the cast picks the HaveBuff overload: BuffEffect looks for an effect, while
    // uint32_t in the group cases below looks for a buff group.
    case SkillTargetJudgeEnum::BUFF_EFFECT:
        list = Filter(living, [&](BattleUnit* u) { return u->HaveBuff(static_cast<BuffEffect>(parameter)); });
        break;
    case SkillTargetJudgeEnum::NOT_BUFF_EFFECT:
        list = Filter(living, [&](BattleUnit* u) { return !u->HaveBuff(static_cast<BuffEffect>(parameter)); });
        break;
    case SkillTargetJudgeEnum::BUFF_GROUP_ID:
        list = Filter(living, [&](BattleUnit* u) { return u->HaveBuff(static_cast<uint32_t>(parameter)); });
        break;
    case SkillTargetJudgeEnum::NOT_BUFF_GROUP_ID:
        list = Filter(living, [&](BattleUnit* u) { return !u->HaveBuff(static_cast<uint32_t>(parameter)); });
        break;
    case SkillTargetJudgeEnum::ELEMENT:
        list = Filter(living, [&](BattleUnit* u) {
            return u->IsSameElement(static_cast<Element>(static_cast<uint8_t>(parameter)));
        });
        break;
    case SkillTargetJudgeEnum::FEATURE:
        list = Filter(living, [&](BattleUnit* u) { return u->HaveFeature(static_cast<HeroSystem::Feature>(parameter)); });
        break;
    default: break;
    }
    // The judgement is a preference and not a strict filter: if no unit meets it, or it is
    // unknown, all living units are candidates. The list stays empty only when nobody lives.
    if (list.empty()) list = living;
    return list;
}

// Draws one unit with its Hate as the weight. An empty list gives null, and a single unit is
// returned without a draw or a generator.
BattleUnit* BattleCalculation::FindTargetWithHate(MersenneTwister* seed, std::span<BattleUnit* const> targets) {
    if (targets.empty()) return nullptr;
    if (targets.size() == 1) return targets.front();
    // The array on the stack spares a heap allocation for lists of up to twice the UnitList
    // capacity.
    std::array<int32_t, 2 * UnitList::Capacity()> held{};
    std::vector<int32_t> more;
    std::span<int32_t> weights(held.data(), targets.size() <= held.size() ? targets.size() : 0);
    if (targets.size() > held.size()) {
        more.resize(targets.size());
        // The span must be set after the resize, which gives the vector the storage it points to.
        weights = more;
    }
    // A null entry keeps its slot with weight 0, so that the drawn index still fits targets.
    for (size_t i = 0; i < targets.size(); ++i) weights[i] = targets[i] ? targets[i]->Hate() : 0;
    const int32_t index = Probability::CumulativeDistribution(Require(seed), weights);
    // An index outside the list counts as no choice and must not be used for access.
    if (index < 0 || static_cast<size_t>(index) >= targets.size()) return nullptr;
    return targets[static_cast<size_t>(index)];
}

// Settles the trivial sizes, then picks the container by size; the choice itself is made in
// TargetWithSkillEffect.
BattleUnit* BattleCalculation::FindTargetWithSkillEffect(MersenneTwister* seed, const BattleUnit* attacker,
                                                         std::span<BattleUnit* const> targets, SkillEffectEnum effect) {
    if (targets.empty()) return nullptr;
    if (targets.size() == 1) return targets.front();
    if (targets.size() <= UnitList::Capacity()) return TargetWithSkillEffect<UnitList>(seed, attacker, targets, effect);
    return TargetWithSkillEffect<std::vector<BattleUnit*>>(seed, attacker, targets, effect);
}

template <class List>
BattleUnit* BattleCalculation::TargetWithSkillEffect(MersenneTwister* seed, const BattleUnit* attacker,
                                                     std::span<BattleUnit* const> targets, SkillEffectEnum effect) {
    List units;
    // Only null entries are dropped; unlike in Judge, units at 0 HP stay in.
    for (BattleUnit* unit : targets)
        if (unit) units.push_back(unit);
    List candidates;
    auto less = [](auto a, auto b) { return a < b; };
    if (effect == SkillEffectEnum::RECOVER_ZOL) {
        // The side's own kind: an ally of a hero is a hero, an ally of a monster a monster.
        if (IsHeroUnit(attacker)) {
            // The filter to one kind has to come first, since the key casts to that kind: ZOL is
            // read from heroes and Point from monsters. The units with the lowest value stay, ties
            // included.
            candidates = Extreme(
                Filter(units, [](BattleUnit* u) { return IsHeroUnit(u); }),
                [](BattleUnit* u) { return static_cast<const BattleHero*>(u)->ZOL(); }, less);
        } else {
            candidates = Extreme(
                Filter(units, [](BattleUnit* u) { return IsMonsterUnit(u); }),
                [](BattleUnit* u) { return static_cast<const BattleMonster*>(u)->Point(); }, less);
        }
    } else if (effect == SkillEffectEnum::RECOVER_HP) {
        // min_element must not be dereferenced for an empty range.
        if (!units.empty()) {
            // The first of the weakest, as a stable sort would put it in front.
            const auto weakest = std::min_element(units.begin(), units.end(), [](BattleUnit* a, BattleUnit* b) {
                // At equal HP the larger maximum comes first, as that unit has lost more: 50 of
                // 200 goes before 50 of 100.
                if (a->HP() != b->HP()) return a->HP() < b->HP();
                return a->MaxHP() > b->MaxHP();
            });
            const int64_t hp = (*weakest)->HP();
            const int64_t maxHP = (*weakest)->MaxHP();
            // Units equal to the weakest in both values stay in, so the draw below decides between
            // them and not their place on the field.
            candidates = Filter(units, [&](BattleUnit* u) { return u->HP() == hp && u->MaxHP() == maxHP; });
        }
    } else {
        candidates = units;
    }
    return GetRandomTarget(seed, candidates);
}

// Takes a draw only for two or more units; with one, the generator stays untouched and may be
// null.
BattleUnit* BattleCalculation::GetRandomTarget(MersenneTwister* seed, std::span<BattleUnit* const> targets) {
    if (targets.empty()) return nullptr;
    if (targets.size() == 1) return targets.front();
    const int32_t index = Probability::GetRandomInt(Require(seed), static_cast<int32_t>(targets.size()));
    return targets[static_cast<size_t>(index)];
}

// ---- Support NPC -------------------------------------------------------------------------------

std::shared_ptr<HeroSystem::Protocols::Structure::HeroData>
BattleCalculation::SupportNPCToHeroData(const GameSettingContext& settings, const StageSystem::SupportNPC& npc) {
    using HeroSystem::Protocols::Structure::HeroData;
    using HeroSystem::Protocols::Structure::HeroSkill;
    // Each call makes a new id, so two conversions of the same NPC give heroes with different ids.
    auto hero = std::make_shared<HeroData>(Velmo::Guid::NewGuid(), Velmo::Guid(), npc.HeroId);
    hero->Level = npc.Level;
    const HeroSystem::HeroSetting* row = settings.Hero ? settings.Hero->Find(npc.HeroId) : nullptr;
    // Without a setting row the hero still has its id and level but no skills.
    if (!row) return hero;
    // Every skill starts at level 1, and that level stays unless the loop below raises it by type.
    for (uint32_t group : SettingText::ListOrEmpty("hero.xml", [row] { return row->GetAllSkills(); }))
        hero->Skills.push_back(std::make_shared<HeroSkill>(group, 1));
    for (const auto& skill : hero->Skills) {
        // SkillId holds the skill group here, and the row of its level 1 tells the type.
        // UPANISHADS and INITIATIVE skills take the NPC's two configured levels; other types, and
        // groups without such a row, stay at 1.
        const SkillSetting* first = SkillSetting::GetSetting(settings, skill->SkillId, 1);
        if (!first) continue;
        if (first->SkillType == SkillTypeEnum::UPANISHADS)
            skill->Level = npc.UpanishadsLevel;
        else if (first->SkillType == SkillTypeEnum::INITIATIVE)
            skill->Level = npc.SkillLevel;
    }
    return hero;
}

}  // namespace GameCore::BattleSystem::Model
