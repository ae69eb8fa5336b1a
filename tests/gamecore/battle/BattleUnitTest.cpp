// The unit base: maximum HP and the HP clamp, the HP cost, round-end heals and damage over time,
// the buff hit test's draws, the death declaration, elements and the trigger filter.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Utilities/MersenneTwister.h"
#include "gamecore/BattleSystem/BuffSetting.h"
#include "tests/gamecore/battle/BattleTestData.h"

namespace GameCore::BattleSystem::Model {
namespace {

using Testing::TestUnit;
using Velmo::Utilities::MersenneTwister;

// Runs the rules of a single unit on TestUnit objects, whose base statistics are set by hand and
// need no loaded tables. Rows are handed over as plain pointers, so the test holds them in shared
// pointers while the unit uses them. Buffs go in through AddBuff, followed by ReCalculateBuff
// before the unit is asked for results. Where chance could play a part, a generator with a known
// seed is passed in and its use is counted afterwards. BuffRow makes the group equal to the id, so
// rows with different ids add up instead of replacing one another.
std::shared_ptr<BuffSetting> BuffRow(uint32_t id, BuffEffect effect, float p1, BuffType type = BuffType::POSITIVE) {
    auto row = std::make_shared<BuffSetting>();
    row->Id = id;
    row->GroupId = id;
    row->Effect = effect;
    row->Type = type;
    row->Floor = 1;
    row->Parameter1 = p1;
    return row;
}

TEST(BattleUnitTest, MaxHPAndTheHPClamp) {
    // The maximum is the base plus base times rate plus add: 1000 with 0.25 and 30 gives 1280. The
    // sum runs in float, so 16777217 becomes 16777216 and adding 1 changes nothing, while 16777219
    // rounds up to 16777220 before the 2 is added.
    struct Case {
        int64_t base;
        float rate;
        int64_t add;
        int64_t maxHP;
    } cases[] = {
        {1000, 0, 0, 1000},
        {1000, 0.25f, 30, 1280},
        {1000, 0.1f, 0, 1100},
        // Above 2^24 the float rounds before the truncation.
        {16777217, 0, 0, 16777216},
        {16777217, 0, 1, 16777216},
        {16777219, 0, 2, 16777222},
        {0, 0.5f, 0, 0},
    };
    for (const Case& c : cases) {
        TestUnit unit;
        // Set finishes with InitialHP, which fills the unit up to its maximum, so the bonus has to
        // be in place before it.
        unit.SetMaxHPBonus(c.rate, c.add);
        unit.Set(c.base);
        EXPECT_EQ(unit.MaxHP(), c.maxHP) << c.base << " x " << c.rate << " + " << c.add;
        EXPECT_EQ(unit.HP(), c.maxHP);
    }
    TestUnit unit;
    unit.Set(500);
    unit.HP(-5);
    EXPECT_EQ(unit.HP(), 0);
    EXPECT_FALSE(unit.IsAlive());
    unit.HP(900);
    EXPECT_EQ(unit.HP(), 500);
    unit.HP(125);
    EXPECT_FLOAT_EQ(unit.HPRate(), 0.25f);

    // With a maximum of 0 the rate is answered as 0 rather than by a division by zero, and a cost
    // of 0.9 of nothing is nothing, so the skill stays usable at 0 HP.
    TestUnit empty;
    empty.Set(0);
    EXPECT_EQ(empty.HP(), 0);
    EXPECT_EQ(empty.HPRate(), 0);
    auto costly = std::make_shared<SkillSetting>();
    costly->Id = 1;
    costly->CostHP = 0.9f;
    EXPECT_TRUE(empty.CanUseSkill(std::make_shared<SkillInfo>(costly.get()).get()));
}

// 0.3f is slightly above 0.3, so its exact product with 1000 is about 300.00001. In float it
// rounds to 300, which lets a unit with exactly 300 HP pay and leaves 700 of 1000; in double
// precision the 300 HP would fall just short.
TEST(BattleUnitTest, HPCostIsCheckedAndPaidInFloat) {
    auto row = std::make_shared<SkillSetting>();
    row->Id = 1;
    row->CostHP = 0.3f;
    auto skill = std::make_shared<SkillInfo>(row.get());
    TestUnit unit;
    unit.Set(1000);
    // The cost is a share of the maximum, not of the HP left: 299 of 1000 fails although 0.3 of
    // 299 would be affordable.
    unit.HP(300);
    EXPECT_TRUE(unit.CanUseSkill(skill.get()));
    unit.HP(299);
    EXPECT_FALSE(unit.CanUseSkill(skill.get()));
    unit.HP(1000);
    unit.UseSkillCost(skill);
    EXPECT_EQ(unit.HP(), 700);
}

TEST(BattleUnitTest, RoundEndHealsThenDamagesInOrderWithoutDraws) {
    auto sleep = BuffRow(1, BuffEffect::SLEEP, 0.1f);
    auto frozen = BuffRow(2, BuffEffect::FROZEN, 0.5f);
    auto poison = BuffRow(3, BuffEffect::POISON, 0.5f);
    auto curse = BuffRow(4, BuffEffect::CURSE, 0);
    auto vicious = BuffRow(5, BuffEffect::VICIOUS, 0.1f);
    using E = DamageInfo::EffectEnum;
    // The heal of sleep and the damage of vicious are shares of the maximum of 1000, so 0.1 gives
    // 100 at 500 or at 800 HP, while frozen and poison take their share of the HP held at that
    // moment. A curse suppresses the heal but not the damage: in the last row 800 loses 100 and
    // sleep leaves no record.
    struct Case {
        std::vector<const BuffSetting*> buffs;
        int64_t hp;
        std::vector<std::pair<E, int64_t>> records;
        int64_t hpAfter;
    } cases[] = {
        {{sleep.get()}, 500, {{E::RECOVER_HP, 100}}, 600},
        {{sleep.get(), curse.get()}, 500, {}, 500},
        // Frozen takes half of 800, then poison half of what is left.
        {{frozen.get(), poison.get()}, 800, {{E::FROZEN, 400}, {E::POISON, 200}}, 200},
        {{curse.get(), vicious.get(), sleep.get()}, 800, {{E::VICIOUS, 100}}, 700},
    };
    for (const Case& c : cases) {
        TestUnit unit;
        unit.Set(1000);
        unit.HP(c.hp);
        for (const BuffSetting* buff : c.buffs) unit.AddBuff(Velmo::Guid(), buff, 3, 0);
        unit.ReCalculateBuff();
        MersenneTwister seed(7);
        const MersenneTwister before = seed;
        std::vector<DamageInfoPtr> records = unit.RoundEnd(&seed);
        ASSERT_EQ(records.size(), c.records.size());
        for (size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i]->Effect, c.records[i].first);
            EXPECT_EQ(records[i]->Value, c.records[i].second);
            EXPECT_EQ(records[i]->Attacker, &unit);
            EXPECT_EQ(records[i]->Defender, &unit);
        }
        EXPECT_EQ(unit.HP(), c.hpAfter);
        // RoundEnd receives a generator but must leave its sequence untouched; a word used here
        // would shift the later random results of a battle with the same seed.
        EXPECT_EQ(Testing::WordsDrawn(seed, 7), 0);
        for (const BuffPtr& buff : unit.Buffs()) EXPECT_EQ(buff->Round(), 2) << "one round used";
    }
}

TEST(BattleUnitTest, BuffHitTestDrawsOnlyBelowCertainty) {
    auto positive = BuffRow(1, BuffEffect::ATK_ADD, 0.1f);
    auto negative = BuffRow(2, BuffEffect::ATK_DEC, 0.1f, BuffType::NEGATIVE);
    using R = AddBuffInfo::AddResult;
    // The anti rate counts against negative buffs, so 0.5 leaves the positive row certain. For the
    // negative row, 0.2 against a certain hit leaves room for failure and costs one draw, and a
    // negativeHit of 0.2 makes up for it, so nothing is drawn.
    struct Case {
        const BuffSetting* row;
        float skillHit, negativeHit, anti;
        int draws;
    } cases[] = {
        {positive.get(), 1.0f, 0, 0.5f, 0}, {positive.get(), 0.5f, 0, 0, 1},       {negative.get(), 1.0f, 0, 0, 0},
        {negative.get(), 1.0f, 0, 0.2f, 1}, {negative.get(), 1.0f, 0.2f, 0.2f, 0},
    };
    for (const Case& c : cases) {
        TestUnit unit;
        unit.Set(100);
        unit.SetAntiNegativeBuff(c.anti);
        MersenneTwister seed(3);
        const R result = unit.CanAddBuff(&seed, c.skillHit, c.negativeHit, c.row);
        EXPECT_EQ(Testing::DrawsMade(seed, 3), c.draws) << c.skillHit << " " << c.anti;
        // Once a number is drawn the outcome depends on the seed, so the result is compared for
        // certain hits alone.
        if (c.draws == 0) {
            EXPECT_EQ(result, R::SUCCESS);
        }
        EXPECT_EQ(unit.CanAddBuff(nullptr, 0.0f, 0, c.row), R::SUCCESS) << "no generator, no test";
    }
    TestUnit unit;
    EXPECT_EQ(unit.CanAddBuff(nullptr, 1, 0, nullptr), R::FAIL);
}

TEST(BattleUnitTest, ImmunityAnswersWithoutADrawAndSpendsAUse) {
    auto immune = BuffRow(1, BuffEffect::BUFF_IMMUNOLOGY, 0);
    // Parameter2 says what is blocked. NEGATIVE is a selector rather than one effect, so it covers
    // the ATK_DEC row through that row's type.
    immune->Parameter2 = static_cast<int32_t>(BuffEffect::NEGATIVE);
    immune->CostRule = CostTimingPoint::TRIGGER_SUCCESS;
    auto negative = BuffRow(2, BuffEffect::ATK_DEC, 0.1f, BuffType::NEGATIVE);
    TestUnit unit;
    unit.Set(100);
    unit.AddBuff(Velmo::Guid(), immune.get(), 0, 1);
    unit.ReCalculateBuff();
    MersenneTwister seed(3);
    EXPECT_EQ(unit.CanAddBuff(&seed, 0.5f, 0, negative.get()), AddBuffInfo::AddResult::BUFF_IMMUNOLOGY);
    EXPECT_EQ(Testing::WordsDrawn(seed, 3), 0);
    EXPECT_FALSE(unit.Buffs().front()->Valid()) << "its one use is spent";
}

TEST(BattleUnitTest, DeathDeclarationTakesTheRemainingHP) {
    auto doom = BuffRow(1, BuffEffect::DEATH_DECLARATION, 0, BuffType::NEGATIVE);
    TestUnit unit;
    unit.Set(5000);
    unit.HP(1234);
    unit.AddBuff(Velmo::Guid(), doom.get(), 1, 0);
    unit.ReCalculateBuff();
    EXPECT_EQ(unit.GetDeathDeclaration(), nullptr) << "still running";
    // The single round ends here. The buff has expired but stays in the collection until a
    // recalculation, which lets the declaration find it, so no ReCalculateBuff may come between
    // the two calls.
    unit.RoundEnd(nullptr);
    DamageInfoPtr record = unit.GetDeathDeclaration();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Effect, DamageInfo::EffectEnum::DEATH_DECLARATION);
    EXPECT_EQ(record->Value, 1234);
    EXPECT_EQ(unit.HP(), 0);
}

TEST(BattleUnitTest, SameElement) {
    using E = HeroSystem::Element;
    // LAND_WATER_FIRE_WIND stands for a set that holds WIND but not LIGHT, and ALL takes in even a
    // unit without an element. NONE matches NONE as a plain equal value.
    struct Case {
        E own, asked;
        bool same;
    } cases[] = {{E::LIGHT, E::LAND_WATER_FIRE_WIND, false},
                 {E::WIND, E::LAND_WATER_FIRE_WIND, true},
                 {E::NONE, E::ALL, true},
                 {E::FIRE, E::FIRE, true},
                 {E::FIRE, E::WATER, false},
                 {E::NONE, E::NONE, true}};
    for (const Case& c : cases) {
        TestUnit unit;
        unit.SetElement(c.own);
        EXPECT_EQ(unit.IsSameElement(c.asked), c.same) << static_cast<int>(c.own) << " as " << static_cast<int>(c.asked);
    }
}

TEST(BattleUnitTest, TriggerFilterByReferAndLife) {
    using C = TriggerConditionEnum;
    using T = TriggerReferEnum;
    // AFTER_BE_ATTACKED needs a living owner, whereas DEATH and BEFORE_ROUND pass for a dead one.
    // MY_ALL accepts the owner's own event, though PARTY does not, and NONE lets another unit's
    // event through.
    struct Case {
        C condition;
        T refer;
        bool selfEvent;
        bool selfAlive;
        bool passes;
    } cases[] = {
        {C::DEATH, T::SELF, true, false, true},
        {C::AFTER_BE_ATTACKED, T::SELF, true, false, false},
        {C::AFTER_BE_ATTACKED, T::SELF, true, true, true},
        {C::AFTER_BE_ATTACKED, T::SELF, false, true, false},
        // Test units are nobody's party members: PARTY never passes, ENEMY does.
        {C::AFTER_BE_ATTACKED, T::PARTY, true, true, false},
        {C::AFTER_BE_ATTACKED, T::ENEMY, false, true, true},
        {C::AFTER_BE_ATTACKED, T::ENEMY, false, false, false},
        {C::DEATH, T::MY_ALL, true, false, true},
        {C::AFTER_BE_ATTACKED, T::MY_ALL, true, true, true},
        {C::AFTER_BE_ATTACKED, T::NONE, false, true, true},
        {C::BEFORE_ROUND, T::ENEMY, true, false, true},
        {C::BEFORE_ROUND, T::SELF, false, true, false},
    };
    for (const Case& c : cases) {
        auto row = std::make_shared<SkillSetting>();
        row->Id = 1;
        row->GroupId = 1;
        row->SkillType = SkillTypeEnum::TRIGGET;
        row->TriggerCondition = c.condition;
        row->TriggerRefer = c.refer;
        TestUnit self(Testing::NoTables(), 1);
        self.Set(100);
        if (!c.selfAlive) self.HP(0);
        TestUnit other(Testing::NoTables(), 2);
        other.Set(100);
        self.AddTriggerSkill(std::make_shared<SkillInfo>(row.get()));
        const BattleUnit* refer = c.selfEvent ? static_cast<BattleUnit*>(&self) : &other;
        EXPECT_EQ(self.GetTriggerSkill(c.condition, refer).ToVector().size(), c.passes ? 1u : 0u)
            << static_cast<int>(c.condition) << " refer " << static_cast<int>(c.refer) << " self event " << c.selfEvent
            << " alive " << c.selfAlive;
        // A skill must not answer to another condition: a DEATH row is asked with CRIT and the
        // others with DEATH.
        EXPECT_TRUE(self.GetTriggerSkill(c.condition == C::DEATH ? C::CRIT : C::DEATH, refer).ToVector().empty());
    }
}

TEST(BattleUnitTest, TriggerHeroListsLimitTheReferringUnit) {
    auto row = std::make_shared<SkillSetting>();
    row->Id = 1;
    row->GroupId = 1;
    row->SkillType = SkillTypeEnum::TRIGGET;
    row->TriggerCondition = TriggerConditionEnum::AFTER_BE_ATTACKED;
    // The list is split at the # sign, so this one allows 7 and 0, and the 0 matches the other
    // unit.
    row->TriggerHeroGroupId = "7#0";
    TestUnit self(Testing::NoTables(), 1);
    self.Set(100);
    self.AddTriggerSkill(std::make_shared<SkillInfo>(row.get()));
    TestUnit other(Testing::NoTables(), 2);
    other.Set(100);
    // A TRIGGET skill compares the unit row id (0 for a test unit).
    EXPECT_EQ(self.GetTriggerSkill(TriggerConditionEnum::AFTER_BE_ATTACKED, &other).ToVector().size(), 1u);
    // With 7 alone the other unit is refused. The new SkillInfo is built after this change, so
    // nothing read from the former list plays a part.
    row->TriggerHeroGroupId = "7";
    TestUnit limited(Testing::NoTables(), 3);
    limited.Set(100);
    limited.AddTriggerSkill(std::make_shared<SkillInfo>(row.get()));
    EXPECT_TRUE(limited.GetTriggerSkill(TriggerConditionEnum::AFTER_BE_ATTACKED, &other).ToVector().empty());
}

}  // namespace
}  // namespace GameCore::BattleSystem::Model
