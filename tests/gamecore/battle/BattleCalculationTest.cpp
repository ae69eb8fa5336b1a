// The battle formulas: damage, critical and evasion rolls and their draws, element counter
// tables, healing and gauge recovery, the choice of a single target, and the support NPC's hero
// record.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/System/GuidSource.h"
#include "core/Utilities/MersenneTwister.h"
#include "core/Utilities/Probability.h"
#include "gamecore/BattleSystem/BuffSetting.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "gamecore/battle/Model/BattleCalculation.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "gamecore/battle/Model/SaturatingMath.h"
#include "tests/gamecore/battle/BattleTestData.h"

namespace GameCore::BattleSystem::Model {
namespace {

using HeroSystem::Element;
using Testing::TestUnit;
using Velmo::Utilities::MersenneTwister;

// The row's address is what AddBuff receives in these tests, so each test keeps the returned
// pointer alive for as long as its units carry the buff. GroupId repeats the id, which puts rows
// with different ids in different groups.
std::shared_ptr<BuffSetting> BuffRow(uint32_t id, BuffEffect effect, float p1 = 0, int32_t p2 = 0) {
    auto row = std::make_shared<BuffSetting>();
    row->Id = id;
    row->GroupId = id;
    row->Effect = effect;
    row->Floor = 1;
    row->Parameter1 = p1;
    row->Parameter2 = p2;
    return row;
}

// The rate multiplies the attacker's attack and the flat part is left at 0 by the callers here, so
// expected damages follow from the rate alone.
SkillEffectInfo AttackEffect(float rate, int32_t flat = 0) {
    SkillEffectInfo effect;
    effect.Effect = SkillEffectEnum::ATTACK;
    effect.Target = SkillTargetEnum::ENEMY_ONE;
    effect.Parameter1 = rate;
    effect.Parameter2 = flat;
    return effect;
}

TEST(BattleCalculationTest, DamageWorkedValues) {
    auto violent = BuffRow(1, BuffEffect::VIOLENT);
    auto guard = BuffRow(2, BuffEffect::DAMAGE_DEC, 0, 5000);
    // With attack 1000 and rate 1.5 the raw hit is 1500, and defence 0.2 leaves 1500 * 0.8 = 1200.
    // Each violent side doubles that: 2400 for one, 4800 for both. Defence 1.5 would make the
    // factor negative and a reduction of 5000 would take 1200 below zero; both end at the floor of
    // 1.
    struct Case {
        const char* name;
        float def;
        bool attackerViolent, defenderViolent;
        const BuffSetting* defenderBuff;
        int64_t damage;
    } cases[] = {
        {"defence 0.2", 0.2f, false, false, nullptr, 1200},
        {"defence 1.5 stops all but 1", 1.5f, false, false, nullptr, 1},
        {"both violent", 0.2f, true, true, nullptr, 4800},
        {"attacker violent", 0.2f, true, false, nullptr, 2400},
        {"flat reduction past the damage", 0.2f, false, false, guard.get(), 1},
    };
    for (const Case& c : cases) {
        // Units are made anew for each row, so buffs from one row cannot leak into the next.
        TestUnit attacker(Testing::NoTables(), 1);
        attacker.Set(1000, 1000);
        TestUnit defender(Testing::NoTables(), 2);
        defender.Set(1000, 0, c.def);
        if (c.attackerViolent) attacker.AddBuff(Velmo::Guid(), violent.get(), 0, 0);
        if (c.defenderViolent) defender.AddBuff(Velmo::Guid(), violent.get(), 0, 0);
        if (c.defenderBuff) defender.AddBuff(Velmo::Guid(), c.defenderBuff, 0, 0);
        // Buffs are added first and recalculated afterwards, so that the unit's computed state
        // includes them before the damage is taken.
        attacker.ReCalculateBuff();
        defender.ReCalculateBuff();
        // The same seed starts every row, and DrawsMade is given that seed again to work out how
        // far the generator has moved.
        MersenneTwister seed(11);
        const int64_t damage =
            BattleCalculation::CalculateDamage(Testing::NoTables(), &seed, &attacker, &defender, SkillElementEnum::NONE,
                                               SkillTypeEnum::NORMAL, AttackEffect(1.5f), nullptr);
        EXPECT_EQ(damage, c.damage) << c.name;
        EXPECT_EQ(Testing::DrawsMade(seed, 11), 1) << c.name << ": the spread draws even at width 0";
    }
    // Without a defender the result is 0, not the floor of 1, and the generator is left untouched.
    MersenneTwister seed(11);
    TestUnit unit;
    EXPECT_EQ(BattleCalculation::CalculateDamage(Testing::NoTables(), &seed, &unit, nullptr, SkillElementEnum::NONE,
                                                 SkillTypeEnum::NORMAL, AttackEffect(1), nullptr),
              0);
    EXPECT_EQ(Testing::WordsDrawn(seed, 11), 0);
}

TEST(BattleCalculationTest, DamageSaturatesPastTheIntegerRange) {
    // Rates no table holds: the value stops at the ends of the range instead of wrapping, so a
    // flat reduction cannot turn the most negative value into the largest damage.
    auto guard = BuffRow(2, BuffEffect::DAMAGE_DEC, 0, 5000);
    // Attack 2000000000 times 3e30 is about 6e39, far beyond INT64_MAX at about 9.2e18. The value
    // is first held to the range and then reduced, hence INT64_MAX - 5000 in the second row. A
    // negative rate ends at the floor of 1 with or without the reduction.
    struct Case {
        float rate;
        bool reduced;
        int64_t damage;
    } cases[] = {{3e30f, false, INT64_MAX}, {3e30f, true, INT64_MAX - 5000}, {-3e30f, true, 1}, {-3e30f, false, 1}};
    for (const Case& c : cases) {
        TestUnit attacker(Testing::NoTables(), 1);
        attacker.Set(1, 2000000000);
        TestUnit defender(Testing::NoTables(), 2);
        defender.Set(1);
        if (c.reduced) defender.AddBuff(Velmo::Guid(), guard.get(), 0, 0);
        defender.ReCalculateBuff();
        MersenneTwister seed(1);
        EXPECT_EQ(BattleCalculation::CalculateDamage(Testing::NoTables(), &seed, &attacker, &defender,
                                                     SkillElementEnum::NONE, SkillTypeEnum::NORMAL,
                                                     AttackEffect(c.rate), nullptr),
                  c.damage)
            << c.rate << (c.reduced ? " reduced" : "");
    }
}

TEST(BattleCalculationTest, SumsAndGaugeSharesStopAtTheRange) {
    // Each row checks both operations on one pair. INT64_MIN with 5000 can be added normally but
    // not subtracted, so the difference stays at INT64_MIN; with -1 it is the sum that stays there
    // and the difference that moves up by one.
    struct Case {
        int64_t a, b, sum, difference;
    } cases[] = {
        {INT64_MAX, 1, INT64_MAX, INT64_MAX - 1},
        {INT64_MIN, 5000, INT64_MIN + 5000, INT64_MIN},
        {INT64_MIN, -1, INT64_MIN, INT64_MIN + 1},
        {100, 20, 120, 80},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(SaturatingSub(c.a, c.b), c.difference) << c.a << " - " << c.b;
    }
    // A hit hero's gauge share: 2000 of 10000 gives 100; a hit past the range still gives the
    // exact share rather than a wrapped one.
    EXPECT_EQ(SaturatingMulDiv(2000, 500, 10000), 100);
    // The product is 500 times the largest value, yet the quotient is small: INT64_MAX is twice
    // the divisor plus 1, so the result is 1000 and a fraction that is dropped. Holding the
    // product to the range before dividing would give 2 instead.
    EXPECT_EQ(SaturatingMulDiv(INT64_MAX, 500, INT64_MAX / 2), 1000);
    // Here the quotient itself does not fit, so the result stops at INT64_MAX.
    EXPECT_EQ(SaturatingMulDiv(INT64_MAX, 500, 1), INT64_MAX);
}

TEST(BattleCalculationTest, CritAndFleeDrawOnlyBetweenTheBounds) {
    // The number of draws matters as much as the answer, since one draw too many or too few shifts
    // every later roll taken from the same generator. A chance at or below 0, or at or above 1, is
    // settled without a draw.
    struct Case {
        float crit;
        int draws;
    } crits[] = {{0, 0}, {-0.5f, 0}, {1.0f, 0}, {1.5f, 0}, {0.999f, 1}, {0.001f, 1}};
    for (const Case& c : crits) {
        MersenneTwister seed(2);
        const bool hit = BattleCalculation::CalculateCrit(&seed, c.crit);
        EXPECT_EQ(Testing::DrawsMade(seed, 2), c.draws) << c.crit;
        // Only the settled chances have a known answer. For 0.999 and 0.001 the outcome hangs on
        // the roll, so the draw count alone is checked.
        if (c.draws == 0) {
            EXPECT_EQ(hit, c.crit >= 1) << c.crit;
        }
    }
    // The rows fit a hit chance of hit minus flee: 0.5 - 0.5 is 0 and 0 - 0.3 is below it, so both
    // are evaded; 1 - 0 and 2 - 0.5 reach 1 or more, so both land. None of them needs a roll.
    struct Flee {
        float hit, flee;
        int draws;
        bool evaded;
    } flees[] = {{0.5f, 0.5f, 0, true}, {1.0f, 0.0f, 0, false}, {2.0f, 0.5f, 0, false}, {0.0f, 0.3f, 0, true}};
    for (const Flee& c : flees) {
        MersenneTwister seed(2);
        EXPECT_EQ(BattleCalculation::CalculateFlee(&seed, c.hit, c.flee), c.evaded);
        EXPECT_EQ(Testing::DrawsMade(seed, 2), c.draws);
    }
    MersenneTwister seed(2);
    // 0.9 - 0.2 lies between the bounds, so this one does roll; its outcome is left unchecked.
    BattleCalculation::CalculateFlee(&seed, 0.9f, 0.2f);
    EXPECT_EQ(Testing::DrawsMade(seed, 2), 1);
}

TEST(BattleCalculationTest, ElementCounterTableBySide) {
    auto context = Testing::LoadContext();
    // The attacker's kind decides which table is read, so one side is a real BattleHero and the
    // other a plain TestUnit, both of them FIRE against the same WIND defender.
    BattleHero fireHero(*context, Testing::Hero(1, 1), {}, HeroSystem::Protocols::Structure::NowBattleStyle::StyleA);
    TestUnit fireMonster(*context, 2);
    fireMonster.SetElement(Element::FIRE);
    TestUnit wind(*context, 3);
    wind.SetElement(Element::WIND);
    // The heroes' table: fire on wind is 0.5; the monsters' table says 0.3 for water on fire only.
    EXPECT_EQ(BattleCalculation::GetElementCounterRate(*context, SkillElementEnum::HeroElement, &fireHero, &wind), 0.5f);
    // A skill with an element of its own uses that and not the hero's: WATER on WIND earns
    // nothing, although the hero is FIRE.
    EXPECT_EQ(BattleCalculation::GetElementCounterRate(*context, SkillElementEnum::WATER, &fireHero, &wind), 0.0f);
    const float monsterRate =
        BattleCalculation::GetElementCounterRate(*context, SkillElementEnum::HeroElement, &fireMonster, &wind);
    // The row is found by the defender's element and the column by the attacking one. Comparing
    // with the table itself keeps the check true if the number in it changes.
    EXPECT_EQ(monsterRate, context->MonsterElementCounter->Find(Element::WIND)->Fire);
    // A MONEY skill has no column to itself here and reads the None rate, whatever the hero's
    // element is.
    EXPECT_EQ(BattleCalculation::GetElementCounterRate(*context, SkillElementEnum::MONEY, &fireHero, &wind),
              context->ElementCounter->Find(Element::WIND)->None);
    EXPECT_EQ(BattleCalculation::GetAttackElement(SkillElementEnum::HeroElement, &fireHero), Element::FIRE);
}

TEST(BattleCalculationTest, SkillAddEffectRates) {
    TestUnit armored;
    armored.SetFeatures({HeroSystem::Feature::ARMOR});
    armored.SetElement(Element::WATER);
    // Two independent pairs share one record: Parameter1 is the rate for the feature in
    // Parameter2, and Parameter3 is the rate for the element chosen by Parameter4. The unit has
    // ARMOR and is WATER, so both pairs can apply to it.
    SkillAddEffectInfo info{SkillAddEffectEnum::ATTACK_ADD_EFFECT, 0.3f,
                            static_cast<int32_t>(HeroSystem::Feature::ARMOR), 0.2f, 98};
    EXPECT_EQ(BattleCalculation::GetFeatureAddDamageRate(&armored, &info), 0.3f);
    EXPECT_EQ(BattleCalculation::GetElementAddDamageRate(&armored, &info), 0.2f);
    // With 0x100 added the value still selects LIGHT, which does not match the WATER unit, so the
    // rate is 0.
    info.Parameter4 = 0x100 + static_cast<int32_t>(Element::LIGHT);
    EXPECT_EQ(BattleCalculation::GetElementAddDamageRate(&armored, &info), 0.0f) << "the low byte names the element";
    info.Parameter4 = 99;
    EXPECT_EQ(BattleCalculation::GetElementAddDamageRate(&armored, &info), 0.2f);
    // The parameters still match the unit, but without ATTACK_ADD_EFFECT they give no bonus.
    info.Effect = SkillAddEffectEnum::NONE;
    EXPECT_EQ(BattleCalculation::GetFeatureAddDamageRate(&armored, &info), 0.0f);
    EXPECT_EQ(BattleCalculation::GetElementAddDamageRate(&armored, nullptr), 0.0f);
}

TEST(BattleCalculationTest, HealingAndGauge) {
    auto curse = BuffRow(1, BuffEffect::CURSE);
    SkillEffectInfo heal;
    heal.Effect = SkillEffectEnum::RECOVER_HP;
    heal.Parameter2 = 100;
    TestUnit target;
    target.Set(1000);
    // A null healer is allowed and adds no rate of its own. Parameter3 is still 0 here and sets no
    // cap, so the flat 100 arrives whole.
    EXPECT_EQ(BattleCalculation::CalculateHPRecovery(nullptr, &target, heal), 100);

    auto context = Testing::LoadContext();
    BattleHero supporter(*context, Testing::Hero(1, 2), {}, HeroSystem::Protocols::Structure::NowBattleStyle::StyleA);
    supporter.InitializeStyleEffect();
    // An assert rather than an expectation, because the 120 below is 100 * 1.2 and means nothing
    // if the rate differs.
    ASSERT_EQ(supporter.HPRecoverRate(), 1.2f) << "Mira's support style";
    EXPECT_EQ(BattleCalculation::CalculateHPRecovery(&supporter, &target, heal), 120);

    heal.Parameter1 = 0.5f;
    heal.Parameter3 = 0.1f;
    // Half of the maximum 1000 plus the flat 100 makes 600; Parameter3 then limits it to 0.1 *
    // 1000 = 100.
    EXPECT_EQ(BattleCalculation::CalculateHPRecovery(nullptr, &target, heal), 100) << "600 held to a tenth of 1000";
    target.AddBuff(Velmo::Guid(), curse.get(), 0, 0);
    target.ReCalculateBuff();
    // The curse cancels the whole recovery, the flat part included.
    EXPECT_EQ(BattleCalculation::CalculateHPRecovery(nullptr, &target, heal), 0);
    TestUnit empty;
    // A unit that was never given a maximum recovers 0, even though the effect carries a flat 100.
    EXPECT_EQ(BattleCalculation::CalculateHPRecovery(nullptr, &empty, heal), 0);

    SkillEffectInfo gauge;
    gauge.Parameter1 = 0.1f;
    gauge.Parameter2 = 50;
    // 1000 * 0.1 + 50 = 150. From a base of 0 the answer is 0, so the flat 50 is not paid out
    // alone.
    EXPECT_EQ(BattleCalculation::CalculatePowerRecovery(1000, gauge), 150);
    EXPECT_EQ(BattleCalculation::CalculatePowerRecovery(0, gauge), 0);
}

// Owns the units of a test and hands out raw pointers. Each unit sits behind a unique_ptr, so
// those pointers stay valid when the vector grows.
class TargetTest : public ::testing::Test {
protected:
    // Ids count up from 1 in order of creation, which keeps the units of one test distinct. Equal
    // default hate gives each unit the same weight in a hate draw.
    TestUnit* Unit(int64_t maxHP, int64_t hp, int32_t hate = 100) {
        m_Units.push_back(std::make_unique<TestUnit>(Testing::NoTables(), static_cast<uint32_t>(m_Units.size() + 1)));
        TestUnit* unit = m_Units.back().get();
        unit->Set(maxHP);
        unit->HP(hp);
        unit->SetHate(hate);
        return unit;
    }
    std::vector<std::unique_ptr<TestUnit>> m_Units;
};

// Walks down the order of precedence: a living provoker, then ridicule, then the player's
// selection, then hate. The steps build on each other, since buffs added early stay on for the
// later checks.
TEST_F(TargetTest, ProvocationRidiculeSelectionAndHate) {
    auto ridicule = BuffRow(1, BuffEffect::RIDICULE, 1.0f);
    auto provoke = BuffRow(2, BuffEffect::PROVOCATIVE);
    TestUnit* attacker = Unit(100, 100);
    TestUnit* a = Unit(100, 100);
    TestUnit* b = Unit(100, 100);
    TestUnit* c = Unit(100, 100);
    std::vector<BattleUnit*> enemies = {a, b, c};
    const SkillEffectInfo info = AttackEffect(1);

    MersenneTwister seed(9);
    // No buffs: hate picks with one weighted draw; the selection wins over it.
    EXPECT_NE(BattleCalculation::FindTarget(&seed, attacker, nullptr, enemies, &info), nullptr);
    EXPECT_EQ(Testing::DrawsMade(seed, 9), 1);
    EXPECT_EQ(BattleCalculation::FindTarget(&seed, attacker, c, enemies, &info), c);
    // The count runs on from the call before, so 1 means that the selection itself drew nothing.
    EXPECT_EQ(Testing::DrawsMade(seed, 9), 1);

    // One sure ridicule overrides the selection without a further draw; it draws once itself.
    b->AddBuff(Velmo::Guid(), ridicule.get(), 0, 0);
    b->ReCalculateBuff();
    // A new generator for each step lets its draws be counted from zero.
    MersenneTwister one(9);
    EXPECT_EQ(BattleCalculation::FindTarget(&one, attacker, c, enemies, &info), b);
    // The ridicule chance is 1.0 and still costs a draw, unlike a critical chance of 1, which is
    // settled without one.
    EXPECT_EQ(Testing::DrawsMade(one, 9), 1);
    // Two: each draws, then Next(2) picks.
    a->AddBuff(Velmo::Guid(), ridicule.get(), 0, 0);
    a->ReCalculateBuff();
    MersenneTwister two(9);
    BattleUnit* picked = BattleCalculation::FindTarget(&two, attacker, c, enemies, &info);
    EXPECT_TRUE(picked == a || picked == b);
    // Two ridicule rolls and one pick between a and b make three.
    EXPECT_EQ(Testing::DrawsMade(two, 9), 3);

    // Provocation comes first and draws nothing; a dead provoker falls through.
    attacker->AddBuff(c->UniqueId(), provoke.get(), 0, 0);
    // The provocation was added under c's unique id, not the empty Guid used for the other buffs,
    // and that id leads to the target.
    attacker->ReCalculateBuff();
    MersenneTwister none(9);
    // The selection is a, and both a and b still carry ridicule, yet c wins.
    EXPECT_EQ(BattleCalculation::FindTarget(&none, attacker, a, enemies, &info), c);
    EXPECT_EQ(Testing::WordsDrawn(none, 9), 0);
    c->HP(0);
    EXPECT_EQ(BattleCalculation::FindProvocativeTarget(attacker, enemies), nullptr);

    // A single candidate is the answer whatever its state, with no draw.
    std::vector<BattleUnit*> single = {c};
    // At this point c has 0 HP and is returned all the same.
    EXPECT_EQ(BattleCalculation::FindTarget(&none, attacker, nullptr, single, &info), c);
    // With several candidates and no generator there is no target, and the null pointer must not
    // be used for a draw.
    EXPECT_EQ(BattleCalculation::FindTarget(nullptr, attacker, nullptr, enemies, &info), nullptr);
}

TEST_F(TargetTest, HateOfZeroGivesNoTargetAndNoDraw) {
    std::vector<BattleUnit*> enemies = {Unit(100, 100, 0), Unit(100, 100, 0)};
    MersenneTwister seed(4);
    // The weights add up to 0, so there is nothing to pick from: the result is null although both
    // units are alive, and the generator does not move.
    EXPECT_EQ(BattleCalculation::FindTargetWithHate(&seed, enemies), nullptr);
    EXPECT_EQ(Testing::WordsDrawn(seed, 4), 0);
}

TEST_F(TargetTest, Judges) {
    TestUnit* attacker = Unit(100, 100);
    TestUnit* first = Unit(100, 100);
    TestUnit* dead = Unit(100, 0);
    TestUnit* weak = Unit(1000, 100);
    // Only the dead unit must drop out under every judge. The three living ones all have 100 HP,
    // but that is 10 percent for weak and 100 percent for the others.
    std::vector<BattleUnit*> side = {first, dead, weak, attacker};
    using J = SkillTargetJudgeEnum;
    struct Case {
        J judge;
        int32_t parameter;
        std::vector<BattleUnit*> expected;
    } cases[] = {
        {J::POSITION, 1, {first}},
        {J::POSITION, 2, {first, weak}},
        {J::HP_LOWEST, 0, {first, weak, attacker}},
        {J::HP_PERCENT_HIGHEST, 0, {first, attacker}},
        {J::ZOL_LOWEST, 0, {first, weak, attacker}},
        {J::BUFF_EFFECT, static_cast<int32_t>(BuffEffect::ALL), {first, weak, attacker}},
        {J::NONE, 0, {first, weak, attacker}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BattleCalculation::FindTargetWithJudge(attacker, side, c.judge, c.parameter), c.expected)
            << static_cast<int>(c.judge) << " " << c.parameter;
    }
    std::vector<BattleUnit*> onlySelf = {dead, attacker};
    // Once the dead unit is passed over, the attacker is the first one left and may be its own
    // target.
    EXPECT_EQ(BattleCalculation::FindTargetWithJudge(attacker, onlySelf, J::POSITION, 1),
              std::vector<BattleUnit*>{attacker});
}

TEST_F(TargetTest, HealingGoesToTheMostHurtWithTheLargestMaximum) {
    TestUnit* a = Unit(1000, 500);
    TestUnit* b = Unit(2000, 500);
    TestUnit* c = Unit(600, 600);
    TestUnit healer(Testing::NoTables(), 99);
    std::vector<BattleUnit*> side = {a, b, c};
    MersenneTwister seed(6);
    // Both a and b stand at 500 HP, but b has the larger maximum and lacks 1500 against 500, so it
    // wins outright and no draw is needed.
    EXPECT_EQ(BattleCalculation::FindTargetWithSkillEffect(&seed, &healer, side, SkillEffectEnum::RECOVER_HP), b);
    EXPECT_EQ(Testing::WordsDrawn(seed, 6), 0);
    TestUnit* twin = Unit(2000, 500);
    std::vector<BattleUnit*> twins = {a, b, c, twin};
    // The twin ties with b exactly, and a single draw decides between them. The generator was
    // untouched until now, so the total is 1.
    BattleUnit* picked = BattleCalculation::FindTargetWithSkillEffect(&seed, &healer, twins, SkillEffectEnum::RECOVER_HP);
    EXPECT_TRUE(picked == b || picked == twin);
    EXPECT_EQ(Testing::DrawsMade(seed, 6), 1);
}

TEST(BattleCalculationTest, SupportNPCBecomesAHeroRecord) {
    auto context = Testing::LoadContext();
    // The fields are hero id, level and two skill levels. The first skill of a style gets level 1,
    // the second takes the 3 and the third takes the 2.
    StageSystem::SupportNPC npc{5, 5, 3, 2};
    auto record = BattleCalculation::SupportNPCToHeroData(*context, npc);
    EXPECT_EQ(record->HeroId, 5u);
    EXPECT_EQ(record->Level, 5);
    EXPECT_EQ(record->AccountId, Velmo::Guid());
    // The record belongs to no account but still gets an id of its own, so it can be told from
    // other units.
    EXPECT_NE(record->UniqueId, Velmo::Guid());
    std::vector<std::pair<uint32_t, int32_t>> skills;
    for (const auto& skill : record->Skills) skills.emplace_back(skill->SkillId, skill->Level);
    // Guide: 1001#1003#1007 and 1001#1005#1008.
    const std::vector<std::pair<uint32_t, int32_t>> expected = {{1001, 1}, {1003, 3}, {1007, 2}, {1005, 3}, {1008, 2}};
    // Skill 1001 stands in both styles and is listed once, in the place where it first appears;
    // 1005 and 1008 follow from the second style.
    EXPECT_EQ(skills, expected);

    // A hero id that the tables do not know still gives a record with the asked level, just
    // without skills.
    auto unknown = BattleCalculation::SupportNPCToHeroData(*context, StageSystem::SupportNPC{4242, 9, 1, 1});
    EXPECT_TRUE(unknown->Skills.empty());
    EXPECT_EQ(unknown->Level, 9);
}

TEST(BattleCalculationTest, InjectedSourcesMakeClientMadeIdsAndPicksReproducible) {
    auto context = Testing::LoadContext();
    uint32_t next = 0;
    // The source counts up, so the ids reveal the order in which they were asked for: the support
    // hero takes 1 and the monster 2.
    Velmo::SetNewGuidSource([&] { return Testing::Id(++next); });
    const Velmo::Guid npc =
        BattleCalculation::SupportNPCToHeroData(*context, StageSystem::SupportNPC{5, 1, 1, 1})->UniqueId;
    const Velmo::Guid monster = Protocols::Structure::CreateBattleMonster(501).UniqueId;
    // An empty function brings back the normal source. This must happen before the test returns,
    // because the lambda refers to the local counter.
    Velmo::SetNewGuidSource({});
    EXPECT_EQ(npc, Testing::Id(1));
    EXPECT_EQ(monster, Testing::Id(2));
    // Had the counting source still been in place, the next id would have been 3.
    EXPECT_NE(Velmo::Guid::NewGuid(), Testing::Id(3));

    Velmo::Utilities::MersenneTwister a(77);
    Velmo::Utilities::MersenneTwister b(77);
    // Probability keeps a pointer to the local generator, so it is set back to null once the pick
    // is made, before that generator goes out of scope.
    Velmo::Utilities::Probability::SetR(&a);
    const int32_t pick = Velmo::Utilities::Probability::GetRandomInt(1000);
    Velmo::Utilities::Probability::SetR(nullptr);
    // The second generator has the same seed, so the overload that takes a generator directly must
    // give the same pick as the injected one.
    EXPECT_EQ(pick, Velmo::Utilities::Probability::GetRandomInt(b, 1000));
}

}  // namespace
}  // namespace GameCore::BattleSystem::Model
