// A skill as a unit holds it: its limits and cooldown, when a trigger fires for an event, the
// element it shows and the monster AI's conditions.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gamecore/battle/Model/SkillInfo.h"
#include "tests/gamecore/battle/BattleTestData.h"

namespace GameCore::BattleSystem::Model {
namespace {

using Testing::TestUnit;

// Builds the smallest row a trigger needs. SkillInfo is handed the raw pointer, so callers keep
// the returned shared_ptr in a local for as long as the skill is used. The default type is one
// that IsTrigger accepts.
std::shared_ptr<SkillSetting> Row(TriggerConditionEnum condition, int32_t p1 = 0, int32_t p2 = 0,
                                  SkillTypeEnum type = SkillTypeEnum::TRIGGET) {
    auto row = std::make_shared<SkillSetting>();
    row->Id = 1;
    row->GroupId = 1;
    row->Level = 1;
    row->SkillType = type;
    row->TriggerCondition = condition;
    row->TriggerParameter1 = p1;
    row->TriggerParameter2 = p2;
    return row;
}

// What the event number means depends on the condition: a round, an HP percentage, a skill, a kill
// count, or, for DEATH, nothing at all.
TEST(SkillInfoTest, TriggerConditionsForTheirEventNumbers) {
    using C = TriggerConditionEnum;
    // For HP_BETWEEN_PERCENT, p1 is the upper bound and p2 the lower, both inclusive: 60/20 fires
    // at 20 and 60 but not at 19 or 61. A zero p1 means no upper bound, so 0/30 still fires at
    // 100.
    struct Case {
        C condition;
        int32_t p1, p2;
        // BEFORE_ROUND fires on multiples of p1, so 3 gives rounds 3, 6 and 9, while 0 gives every
        // round. A zero p1 for AFTER_USE_SKILL accepts any skill. KILL_ENEMY_AMOUNT is a minimum,
        // so 2 also fires at 3.
        std::vector<int32_t> fires, silent;
    } cases[] = {
        {C::BEFORE_ROUND, 3, 0, {3, 6, 9}, {1, 2, 4, 5, 7, 8, 10}},
        {C::BEFORE_ROUND, 0, 0, {1, 2, 3, 4}, {}},
        {C::HP_BETWEEN_PERCENT, 50, 0, {50, 49, 1, 0}, {51, 100}},
        {C::HP_BETWEEN_PERCENT, 0, 30, {30, 31, 100}, {29, 0}},
        {C::HP_BETWEEN_PERCENT, 60, 20, {20, 60, 40}, {19, 61}},
        {C::AFTER_USE_SKILL, 0, 0, {1, 2}, {}},
        {C::AFTER_USE_SKILL, 2, 0, {2}, {1}},
        {C::KILL_ENEMY_AMOUNT, 2, 0, {2, 3}, {0, 1}},
        {C::DEATH, 7, 7, {0, 123}, {}},
    };
    for (const Case& c : cases) {
        auto row = Row(c.condition, c.p1, c.p2);
        // One skill answers all the numbers of its case, which works because asking IsTrigger does
        // not use the trigger up.
        SkillInfo skill(row.get());
        for (int32_t n : c.fires)
            EXPECT_TRUE(skill.IsTrigger(Testing::NoTables(), n)) << static_cast<int>(c.condition) << " at " << n;
        for (int32_t n : c.silent)
            EXPECT_FALSE(skill.IsTrigger(Testing::NoTables(), n)) << static_cast<int>(c.condition) << " at " << n;
    }
}

// Each condition that can block a trigger is switched on and off alone, starting from a skill that
// fires, so a failure points to one of them.
TEST(SkillInfoTest, TriggerNeedsARowTheRightTypeNoCooldownAndTimesLeft) {
    auto row = Row(TriggerConditionEnum::DEATH);
    row->TriggerTimes = 2;
    SkillInfo skill(row.get());
    EXPECT_TRUE(skill.IsTrigger(Testing::NoTables(), 0));
    // IsTrigger does not set this flag itself; whoever queues the skill sets it, and clearing it
    // lets the skill fire again.
    skill.IsTriggered = true;
    EXPECT_FALSE(skill.IsTrigger(Testing::NoTables(), 0)) << "queued already";
    skill.IsTriggered = false;
    skill.CooldownRound(1);
    EXPECT_FALSE(skill.IsTrigger(Testing::NoTables(), 0)) << "cooling down";
    skill.CooldownRound(0);
    // Payments are made by the caller. With a limit of 2, the first leaves 1 and the skill may
    // still fire; the second leaves none.
    skill.TriggerTimes(skill.TriggerTimes() - 1);
    EXPECT_TRUE(skill.HaveTriggerTimes());
    skill.TriggerTimes(skill.TriggerTimes() - 1);
    EXPECT_FALSE(skill.HaveTriggerTimes()) << "two payments of two";
    EXPECT_FALSE(skill.IsTrigger(Testing::NoTables(), 0));

    // This row keeps the default TriggerTimes, which means no limit, so five payments do not
    // exhaust it.
    auto unlimitedRow = Row(TriggerConditionEnum::DEATH);
    SkillInfo unlimited(unlimitedRow.get());
    for (int i = 0; i < 5; ++i) unlimited.TriggerTimes(unlimited.TriggerTimes() - 1);
    EXPECT_TRUE(unlimited.HaveTriggerTimes());

    for (SkillTypeEnum type :
         {SkillTypeEnum::NORMAL, SkillTypeEnum::INITIATIVE, SkillTypeEnum::UPANISHADS, SkillTypeEnum::BUFF}) {
        auto other = Row(TriggerConditionEnum::DEATH, 0, 0, type);
        EXPECT_FALSE(SkillInfo(other.get()).IsTrigger(Testing::NoTables(), 0)) << static_cast<int>(type);
    }
    // LINK is the other type that may fire through IsTrigger.
    auto link = Row(TriggerConditionEnum::DEATH, 0, 0, SkillTypeEnum::LINK);
    EXPECT_TRUE(SkillInfo(link.get()).IsTrigger(Testing::NoTables(), 0));
    // A skill without a row never fires. The cast gives the null argument the row pointer type.
    EXPECT_FALSE(SkillInfo(static_cast<const SkillSetting*>(nullptr)).IsTrigger(Testing::NoTables(), 0));
}

// For GET_BUFF the event number is a buff id, which has to be looked up in the context's buff
// table before its effect and group can be compared.
TEST(SkillInfoTest, BuffTriggersReadTheBuffRowOfTheEvent) {
    auto context = Testing::LoadContext();
    // 2101 is a NEGATIVE combustion of group 211; 2001 a POSITIVE defence buff of group 201.
    struct Case {
        // The effect may name one effect, a whole kind such as NEGATIVE, or ALL. With effect 0 the
        // group decides: 0/201 matches buff 2001 only. When both are zero nothing matches, unlike
        // the zero parameters of other conditions.
        int32_t effect, group;
        bool burnFires, defenceFires;
    } cases[] = {
        {static_cast<int32_t>(BuffEffect::COMBUSTION), 0, true, false},
        {static_cast<int32_t>(BuffEffect::NEGATIVE), 0, true, false},
        {static_cast<int32_t>(BuffEffect::ALL), 0, true, true},
        {0, 201, false, true},
        {0, 0, false, false},
    };
    for (const Case& c : cases) {
        auto row = Row(TriggerConditionEnum::GET_BUFF, c.effect, c.group);
        SkillInfo skill(row.get());
        EXPECT_EQ(skill.IsTrigger(*context, 2101), c.burnFires) << c.effect << "/" << c.group;
        EXPECT_EQ(skill.IsTrigger(*context, 2001), c.defenceFires) << c.effect << "/" << c.group;
        EXPECT_FALSE(skill.IsTrigger(*context, 4242)) << "no such buff";
        EXPECT_FALSE(skill.IsTrigger(Testing::NoTables(), 2101)) << "no buff table";
    }
}

// The end of a cooldown is an event and not a state: it is reported on the first check after the
// count reaches zero, and that check clears it.
TEST(SkillInfoTest, CooldownEndIsReportedOnce) {
    auto row = Row(TriggerConditionEnum::NONE, 0, 0, SkillTypeEnum::INITIATIVE);
    row->CooldownRound = 2;
    SkillInfo skill(row.get());
    // A skill that has never cooled down also stands at zero, but has no end to report.
    EXPECT_FALSE(skill.CheckSkillCooldownRoundEnd());
    // NeedCooldownRound comes from the row, so the count runs 2, 1, 0 and only the last step is
    // reported.
    skill.CooldownRound(skill.NeedCooldownRound);
    EXPECT_FALSE(skill.CheckSkillCooldownRoundEnd());
    skill.CooldownRound(1);
    EXPECT_FALSE(skill.CheckSkillCooldownRoundEnd());
    skill.CooldownRound(0);
    EXPECT_TRUE(skill.CheckSkillCooldownRoundEnd());
    EXPECT_FALSE(skill.CheckSkillCooldownRoundEnd());
    // Negative values are stored as zero.
    skill.CooldownRound(-3);
    EXPECT_EQ(skill.CooldownRound(), 0);
}

TEST(SkillInfoTest, ShownElement) {
    using E = HeroSystem::Element;
    // The hero's element is FIRE throughout. DEITY, HeroElement and MONEY fall back to it, while
    // DARK and LAND show themselves. NONE stays NONE and does not fall back.
    struct Case {
        SkillElementEnum element;
        E shown;
    } cases[] = {{SkillElementEnum::DEITY, E::FIRE},       {SkillElementEnum::NONE, E::NONE},
                 {SkillElementEnum::HeroElement, E::FIRE}, {SkillElementEnum::MONEY, E::FIRE},
                 {SkillElementEnum::DARK, E::DARK},        {SkillElementEnum::LAND, E::LAND}};
    for (const Case& c : cases) {
        auto row = Row(TriggerConditionEnum::NONE);
        row->Element = c.element;
        EXPECT_EQ(SkillInfo(row.get()).GetElement(E::FIRE), c.shown) << static_cast<int>(c.element);
    }
    // Without a row, the hero's element is shown.
    EXPECT_EQ(SkillInfo(static_cast<const SkillSetting*>(nullptr)).GetElement(E::WIND), E::WIND);
}

TEST(SkillInfoTest, MonsterAIConditions) {
    // Owns the units while the cases hold raw pointers. Growing the vector moves the unique_ptrs
    // but not the units, so earlier pointers stay valid.
    std::vector<std::unique_ptr<TestUnit>> owned;
    auto unit = [&](int64_t maxHP, int64_t hp) {
        owned.push_back(std::make_unique<TestUnit>(Testing::NoTables(), static_cast<uint32_t>(owned.size() + 1)));
        owned.back()->Set(maxHP);
        owned.back()->HP(hp);
        return owned.back().get();
    };
    BattleUnit* full = unit(1000, 1000);
    BattleUnit* half = unit(1000, 500);
    BattleUnit* dead = unit(1000, 0);
    using C = TriggerConditionEnum;
    // For UNIT_AMOUNT, p1 is the maximum and p2 the minimum, with a zero p1 meaning no maximum.
    // Dead units are counted: full, half and dead make three, which breaks 2/1 but satisfies 0/3.
    struct Case {
        C condition;
        // For HP_BETWEEN_PERCENT one living unit in range is enough: half stands at 50 percent, so
        // 50/0 holds and 49/0 does not. Dead units are skipped, or 30/0 would accept the one at 0
        // percent.
        int32_t p1, p2;
        std::vector<BattleUnit*> units;
        // KILL_ENEMY_AMOUNT gives the AI no reason to choose a skill. NONE accepts any list that
        // is not empty, even one holding only a dead unit.
        bool chosen;
    } cases[] = {
        {C::UNIT_AMOUNT, 2, 1, {full}, true},
        {C::UNIT_AMOUNT, 2, 1, {full, half}, true},
        {C::UNIT_AMOUNT, 2, 1, {full, half, dead}, false},
        {C::UNIT_AMOUNT, 0, 3, {full, half, dead}, true},
        {C::UNIT_AMOUNT, 0, 3, {full, half}, false},
        {C::HP_BETWEEN_PERCENT, 50, 0, {full, half}, true},
        {C::HP_BETWEEN_PERCENT, 49, 0, {full, half}, false},
        {C::HP_BETWEEN_PERCENT, 0, 60, {full, dead}, true},
        {C::HP_BETWEEN_PERCENT, 30, 0, {full, dead}, false},
        {C::KILL_ENEMY_AMOUNT, 0, 0, {dead}, false},
        {C::NONE, 0, 0, {dead}, true},
        {C::NONE, 0, 0, {}, false},
    };
    for (const Case& c : cases) {
        auto row = Row(c.condition, c.p1, c.p2, SkillTypeEnum::INITIATIVE);
        SkillInfo skill(row.get());
        EXPECT_EQ(skill.MonsterAIJudge(c.units), c.chosen)
            << static_cast<int>(c.condition) << " " << c.p1 << "/" << c.p2 << " over " << c.units.size();
    }

    auto watch = Row(C::SET_MONSTER_DEAD, 0, 0, SkillTypeEnum::INITIATIVE);
    // The id is text in the row. No living unit in the list matches 501, and an absent unit counts
    // as dead.
    watch->TriggerHeroGroupId = "501";
    SkillInfo skill(watch.get());
    std::vector<BattleUnit*> list = {full};
    EXPECT_TRUE(skill.MonsterAIJudge(list)) << "the watched id is not alive among them";
    // With no id given, the condition asks for the whole list to be dead, so one living unit is
    // enough to refuse it.
    auto anyoneRow = Row(C::SET_MONSTER_DEAD, 0, 0, SkillTypeEnum::INITIATIVE);
    SkillInfo anyone(anyoneRow.get());
    EXPECT_FALSE(anyone.MonsterAIJudge(list));
    std::vector<BattleUnit*> gone = {dead};
    EXPECT_TRUE(anyone.MonsterAIJudge(gone));
}

}  // namespace
}  // namespace GameCore::BattleSystem::Model
