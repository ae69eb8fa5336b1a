// A unit's buff collection: stacking and replacement inside a group, expiry, use counting, slot
// order, removal and the round-end amounts.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Utilities/MersenneTwister.h"
#include "gamecore/battle/Model/BuffAttribute.h"

namespace GameCore::BattleSystem::Model {
namespace {

using R = AddBuffInfo::AddResult;

// Exercises the buff collection through its public calls: buffs are added, run down by rounds,
// uses or stacks, removed, and read back as stacks, validity, slot order or amounts. Rows come
// from MakeRow and are passed as plain pointers, so a test keeps them alive while the collection
// uses them. An expired buff turns invalid at once but keeps its place until ReCalculateBuff
// rebuilds the collection, and several tests depend on that gap. The two caster ids show whether
// an add kept the held buff or replaced it.
struct Row {
    uint32_t id;
    uint32_t group;
    int32_t priority = 0;
    BuffEffect effect = BuffEffect::ATK_ADD;
    BuffType type = BuffType::POSITIVE;
    int32_t floor = 1;
    CostTimingPoint cost = CostTimingPoint::NONE;
    float p1 = 0;
    int32_t p2 = 0;
    float p3 = 0;
    int32_t p4 = 0;
};

// Callers name just the fields they need and the others keep Row's defaults: one stack, no cost
// rule, positive. The named fields must follow their order in Row, as the language requires of
// such initializers.
std::shared_ptr<BuffSetting> MakeRow(const Row& r) {
    auto row = std::make_shared<BuffSetting>();
    row->Id = r.id;
    row->GroupId = r.group;
    row->Priority = r.priority;
    row->Effect = r.effect;
    row->Type = r.type;
    row->Floor = r.floor;
    row->CostRule = r.cost;
    row->Parameter1 = r.p1;
    row->Parameter2 = r.p2;
    row->Parameter3 = r.p3;
    row->Parameter4 = r.p4;
    return row;
}

const Velmo::Guid kCaster = Velmo::Guid::Parse("11111111-1111-1111-1111-111111111111");
const Velmo::Guid kOther = Velmo::Guid::Parse("22222222-2222-2222-2222-222222222222");

// Lists the groups in slot order, which is what the slot tests compare; free slots do not show up.
std::vector<uint32_t> Groups(const BuffAttribute& attribute) {
    std::vector<uint32_t> groups;
    for (const BuffPtr& buff : attribute.Buffs()) groups.push_back(buff->GroupId());
    return groups;
}

TEST(BuffTest, StacksUpToTheRowsFloor) {
    // Adds past the floor give no further stack, so four applications at floor 3 give 3. A floor
    // of 0 or below counts as 1 and does not block the buff.
    struct Case {
        int32_t floor;
        int applies;
        int32_t stacks;
    } cases[] = {{3, 4, 3}, {3, 2, 2}, {0, 3, 1}, {-2, 2, 1}, {1, 1, 1}};
    for (const Case& c : cases) {
        auto row = MakeRow({.id = 1, .group = 7, .floor = c.floor});
        BuffAttribute attribute;
        for (int i = 0; i < c.applies; ++i) attribute.AddBuff(kCaster, row.get(), 2, 0);
        EXPECT_EQ(attribute.GetBuffFloor(7), c.stacks) << "floor " << c.floor << " applied " << c.applies;
        EXPECT_EQ(attribute.Buffs().size(), 1u);
    }
}

TEST(BuffTest, SameGroupRuleAndReplacement) {
    auto held = MakeRow({.id = 1, .group = 7, .priority = 5, .floor = 5});
    // The held row has two stacks when a case begins. The same row adds a third and keeps the
    // first caster; a replacement starts over at one stack with the new caster; a lower priority
    // changes nothing. CanAddBuff refuses equal priority although AddBuff would replace, so a
    // caller that wants this rule has to ask before adding.
    struct Case {
        const char* name;
        uint32_t id;
        int32_t priority;
        R check;
        uint32_t heldId;  // after a direct add
        int32_t stacks;
        bool newAttacker;
    } cases[] = {
        {"same row again", 1, 5, R::SUCCESS, 1, 3, false},
        {"higher priority", 2, 6, R::SUCCESS, 2, 1, true},
        {"equal priority", 3, 5, R::NO_EFFECT, 3, 1, true},  // only a direct add replaces it
        {"lower priority", 4, 4, R::NO_EFFECT, 1, 2, false},
    };
    for (const Case& c : cases) {
        BuffAttribute attribute;
        attribute.AddBuff(kCaster, held.get(), 3, 0);
        attribute.AddBuff(kCaster, held.get(), 3, 0);
        auto row = c.id == 1 ? held : MakeRow({.id = c.id, .group = 7, .priority = c.priority, .floor = 5});
        EXPECT_EQ(attribute.CanAddBuff(row.get()), c.check) << c.name;
        attribute.AddBuff(kOther, row.get(), 4, 2);
        BuffPtr buff = attribute.Buffs().at(0);
        EXPECT_EQ(buff->Id(), c.heldId) << c.name;
        EXPECT_EQ(buff->Floor(), c.stacks) << c.name;
        EXPECT_EQ(buff->Attacker, c.newAttacker ? kOther : kCaster) << c.name;
    }
    BuffAttribute empty;
    EXPECT_EQ(empty.CanAddBuff(held.get()), R::SUCCESS);
    EXPECT_EQ(empty.CanAddBuff(nullptr), R::FAIL);
}

TEST(BuffTest, ExpiredBuffBlocksItsGroupUntilRecalculation) {
    auto row = MakeRow({.id = 1, .group = 7});
    BuffAttribute attribute;
    attribute.AddBuff(kCaster, row.get(), 1, 0);
    attribute.DecBuffRound();
    ASSERT_FALSE(attribute.Buffs().at(0)->Valid());
    // A valid buff would accept its own row as a further add. Expired, it refuses it, so the group
    // stays blocked until the recalculation below clears it.
    EXPECT_EQ(attribute.CanAddBuff(row.get()), R::NO_EFFECT);
    EXPECT_EQ(attribute.GetRemoveBuffs().size(), 1u);
    attribute.ReCalculateBuff(1.0f);
    EXPECT_TRUE(attribute.Buffs().empty());
    EXPECT_TRUE(attribute.GetRemoveBuffs().empty());
    EXPECT_EQ(attribute.CanAddBuff(row.get()), R::SUCCESS);
}

TEST(BuffTest, ValidityByRoundsTimesStacksAndType) {
    // A starting count of 0 sets no limit, for rounds as for uses, so ten of either change
    // nothing, whereas -1 rounds is invalid from the start. A limited buff ends when its count
    // reaches 0: 2 rounds survive one pass but not two. Losing the single stack ends it too. The
    // resident buff stays valid although its round, its use and its stack are all gone.
    struct Case {
        const char* name;
        BuffType type;
        int32_t round, times;
        int roundsPassed;
        int usesReported;
        uint32_t floorTaken;
        bool valid;
    } cases[] = {
        {"no limits", BuffType::POSITIVE, 0, 0, 10, 10, 0, true},
        {"rounds run out", BuffType::POSITIVE, 2, 0, 2, 0, 0, false},
        {"rounds left", BuffType::POSITIVE, 2, 0, 1, 0, 0, true},
        {"uses run out", BuffType::NEGATIVE, 0, 1, 0, 1, 0, false},
        {"negative rounds given", BuffType::POSITIVE, -1, 0, 0, 0, 0, false},
        {"stacks taken", BuffType::POSITIVE, 0, 0, 0, 0, 1, false},
        {"resident outlives everything", BuffType::RESIDENT, 1, 1, 3, 3, 1, true},
    };
    for (const Case& c : cases) {
        auto row = MakeRow({.id = 1, .group = 7, .type = c.type, .cost = CostTimingPoint::DEFENSE});
        BuffAttribute attribute;
        attribute.AddBuff(kCaster, row.get(), c.round, c.times);
        for (int i = 0; i < c.roundsPassed; ++i) attribute.DecBuffRound();
        for (int i = 0; i < c.usesReported; ++i) attribute.DecBuffTimes(CostTimingPoint::DEFENSE, BuffEffect::NONE);
        attribute.DecBuffFloor(7, c.floorTaken);
        EXPECT_EQ(attribute.Buffs().at(0)->Valid(), c.valid) << c.name;
        EXPECT_EQ(attribute.HaveBuff(7u), c.valid) << c.name;
    }
}

TEST(BuffTest, UsesAreCountedByTheCostRule) {
    using P = CostTimingPoint;
    // ATK_OR_DEF answers to two moments, attack and defence. For TRIGGER_SUCCESS the effect
    // matters as well: it must be the buff's own, FLEE, or ALL.
    struct Case {
        P rule;
        P report;
        BuffEffect effect;
        bool counts;
    } cases[] = {
        {P::DEFENSE, P::DEFENSE, BuffEffect::NONE, true},
        {P::DEFENSE, P::ATTACK, BuffEffect::NONE, false},
        {P::ATK_OR_DEF, P::ATTACK, BuffEffect::NONE, true},
        {P::ATK_OR_DEF, P::DEFENSE, BuffEffect::NONE, true},
        {P::ATK_OR_DEF, P::NEG_BUFF_ATK, BuffEffect::NONE, false},
        {P::NEG_BUFF_DEF_FAIL, P::NEG_BUFF_DEF_FAIL, BuffEffect::NONE, true},
        {P::TRIGGER_SUCCESS, P::TRIGGER_SUCCESS, BuffEffect::FLEE, true},
        {P::TRIGGER_SUCCESS, P::TRIGGER_SUCCESS, BuffEffect::ALL, true},
        {P::TRIGGER_SUCCESS, P::TRIGGER_SUCCESS, BuffEffect::DAMAGE_NO_EFFECT, false},
        {P::TRIGGER_SUCCESS, P::DEFENSE, BuffEffect::FLEE, false},
        {P::NONE, P::DEFENSE, BuffEffect::NONE, false},
    };
    for (const Case& c : cases) {
        auto row = MakeRow({.id = 1, .group = 7, .effect = BuffEffect::FLEE, .cost = c.rule});
        BuffAttribute attribute;
        // Three uses, so a counted one leaves 2 and the buff stays valid either way.
        attribute.AddBuff(kCaster, row.get(), 0, 3);
        attribute.DecBuffTimes(c.report, c.effect);
        EXPECT_EQ(attribute.Buffs().at(0)->Times(), c.counts ? 2 : 3)
            << static_cast<int>(c.rule) << " reported " << static_cast<int>(c.report);
    }
}

TEST(BuffTest, NewGroupsTakeTheMostRecentlyFreedSlot) {
    std::vector<std::shared_ptr<BuffSetting>> rows;
    for (uint32_t group : {5u, 7u, 8u, 9u, 10u, 11u}) rows.push_back(MakeRow({.id = group, .group = group}));
    auto add = [&](BuffAttribute& a, uint32_t group) {
        for (auto& row : rows)
            if (row->GroupId == group) a.AddBuff(kCaster, row.get(), 0, 0);
    };
    BuffAttribute attribute;
    for (uint32_t g : {5u, 7u, 8u}) add(attribute, g);
    attribute.RemoveBuff(rows[1].get());
    // Group 9 takes the middle slot that group 7 left, not a new one at the end.
    add(attribute, 9);
    EXPECT_EQ(Groups(attribute), (std::vector<uint32_t>{5, 9, 8}));
    attribute.RemoveBuff(rows[0].get());  // frees the first slot, then the last
    attribute.RemoveBuff(rows[2].get());
    // The last slot was freed last, so 10 goes there and 11 gets the first: 11, 9, 10.
    add(attribute, 10);
    add(attribute, 11);
    EXPECT_EQ(Groups(attribute), (std::vector<uint32_t>{11, 9, 10}));
    attribute.ReCalculateBuff(1.0f);  // rebuilt in slot order, with no free slots
    // No older free slot is left after the rebuild, so the one freed here, held by group 9, is
    // where group 7 goes.
    attribute.RemoveBuff(rows[3].get());
    add(attribute, 7);
    EXPECT_EQ(Groups(attribute), (std::vector<uint32_t>{11, 7, 10}));
}

TEST(BuffTest, RemoveBuffTakesMostRoundsFirstAndReusesTheLastFreedSlot) {
    auto neg = [](uint32_t id) { return MakeRow({.id = id, .group = id, .type = BuffType::NEGATIVE}); };
    std::vector<std::shared_ptr<BuffSetting>> rows = {neg(1), neg(2), neg(3), MakeRow({.id = 4, .group = 4})};
    // The buff with the most rounds goes first and ties keep slot order: with 3, 5 and 5 rounds
    // the negatives leave as 2, 3, 1. A number of 0 sets no limit, and one above the supply takes
    // what there is. Group 4 is found by its group although the effect is NONE.
    struct Case {
        const char* name;
        bool success;
        BuffEffect effect;
        uint32_t group;
        int32_t number;
        std::vector<uint32_t> removed;
    } cases[] = {
        {"one negative", true, BuffEffect::NEGATIVE, 0, 1, {2}},
        {"all negative", true, BuffEffect::NEGATIVE, 0, 0, {2, 3, 1}},
        {"more than there are", true, BuffEffect::NEGATIVE, 0, 9, {2, 3, 1}},
        {"by group", true, BuffEffect::NONE, 4, 0, {4}},
        {"everything", true, BuffEffect::ALL, 0, 2, {2, 3}},
        {"chance failed", false, BuffEffect::ALL, 0, 0, {}},
    };
    const int32_t rounds[] = {3, 5, 5, 1};
    for (const Case& c : cases) {
        BuffAttribute attribute;
        for (size_t i = 0; i < rows.size(); ++i) attribute.AddBuff(kCaster, rows[i].get(), rounds[i], 0);
        RemoveBuffInfo info{c.success, c.effect, c.group, c.number};
        std::vector<uint32_t> removed;
        for (const BuffPtr& buff : attribute.RemoveBuff(&info)) removed.push_back(buff->Id());
        EXPECT_EQ(removed, c.removed) << c.name;
    }
    BuffAttribute attribute;
    for (size_t i = 0; i < rows.size(); ++i) attribute.AddBuff(kCaster, rows[i].get(), rounds[i], 0);
    // The cast picks the overload, as a bare null would also fit the one that takes a row.
    EXPECT_TRUE(attribute.RemoveBuff(static_cast<const RemoveBuffInfo*>(nullptr)).empty());
    RemoveBuffInfo two{true, BuffEffect::NEGATIVE, 0, 2};
    attribute.RemoveBuff(&two);  // removes group 2, then 3: group 3's slot is taken first
    auto extra = MakeRow({.id = 9, .group = 9});
    attribute.AddBuff(kCaster, extra.get(), 0, 0);
    EXPECT_EQ(Groups(attribute), (std::vector<uint32_t>{1, 9, 4}));
}

TEST(BuffTest, RoundEndAmountsAndTheirLimit) {
    // The amount is the maximum times p1 plus p2, truncated, then cut to the smaller limit above
    // 0: p3 as a share of the maximum, p4 as a plain number. With 1000 HP, 100 is cut to 50 by a
    // p3 of 0.05, left alone by a p4 of 200, and cut to 70 when the limits are 200 and 70.
    struct Case {
        float p1;
        int32_t p2;
        float p3;
        int32_t p4;
        int64_t maxHP;
        int64_t amount;
    } cases[] = {
        {0.1f, 0, 0.05f, 0, 1000, 50},
        {0.1f, 0, 0.0f, 0, 1000, 100},
        {0.1f, 0, 0.0f, 200, 1000, 100},
        {0.1f, 0, 0.0f, 30, 1000, 30},
        {0.1f, 0, 0.2f, 70, 1000, 70},
        {0.1f, 25, 0.0f, 0, 1000, 125},
        {0.5f, 0, 0.0f, 0, 33, 16},
        // Past 2^24 the HP is rounded to float before the rate applies.
        {1.0f, 0, 0.0f, 0, 16777217, 16777216},
    };
    for (const Case& c : cases) {
        auto row =
            MakeRow({.id = 1, .group = 1, .effect = BuffEffect::POISON, .p1 = c.p1, .p2 = c.p2, .p3 = c.p3, .p4 = c.p4});
        EXPECT_EQ(row->DecHP(BuffEffect::POISON, c.maxHP), c.amount) << c.p1 << " " << c.p2 << " " << c.p3 << " " << c.p4;
        EXPECT_EQ(row->DecHP(BuffEffect::VICIOUS, c.maxHP), 0);
    }
    // The first two arguments are limits, ignored at 0 or below, and the third is the amount: (-5,
    // 3, 7) is held to 3 and (4, 9, 7) to 4.
    EXPECT_EQ(BuffSetting::RecoverCalculation(0, 0, 7), 7);
    EXPECT_EQ(BuffSetting::RecoverCalculation(-5, 3, 7), 3);
    EXPECT_EQ(BuffSetting::RecoverCalculation(4, 9, 7), 4);

    auto zol = MakeRow({.id = 2, .group = 2, .effect = BuffEffect::ZOL_RECOVER, .p1 = 0.1f, .p2 = 5});
    EXPECT_EQ(zol->ZOLRecover(1000), 105);
    auto notZol = MakeRow({.id = 3, .group = 3, .effect = BuffEffect::HP_RECOVER, .p1 = 0.1f});
    EXPECT_EQ(notZol->ZOLRecover(1000), 0);

    // The collection sums valid buffs only.
    auto heal = MakeRow({.id = 4, .group = 4, .effect = BuffEffect::HP_RECOVER, .p2 = 10});
    auto heal2 = MakeRow({.id = 5, .group = 5, .effect = BuffEffect::HP_RECOVER, .p2 = 7});
    BuffAttribute attribute;
    attribute.AddBuff(kCaster, heal.get(), 1, 0);
    attribute.AddBuff(kCaster, heal2.get(), 2, 0);
    EXPECT_EQ(attribute.HPRecover(BuffEffect::HP_RECOVER, 100), 17);
    // The first heal had one round and is now expired; it is left out at once, without a
    // recalculation, leaving the 7 of the second.
    attribute.DecBuffRound();
    EXPECT_EQ(attribute.HPRecover(BuffEffect::HP_RECOVER, 100), 7);
}

TEST(BuffTest, SelectorsOfSameBuff) {
    auto positive = MakeRow({.id = 1, .group = 3, .effect = BuffEffect::POISON});
    auto negative = MakeRow({.id = 2, .group = 4, .effect = BuffEffect::POISON, .type = BuffType::NEGATIVE});
    // An effect or a group is enough for a match: FROZEN with group 3 finds the positive POISON
    // row through its group. A group of 0 asks for none, so NONE with 0 matches nothing.
    struct Case {
        BuffEffect effect;
        uint32_t group;
        bool positive, negative;
    } cases[] = {
        {BuffEffect::NONE, 0, false, false},    {BuffEffect::ALL, 0, true, true},
        {BuffEffect::POSITIVE, 0, true, false}, {BuffEffect::NEGATIVE, 0, false, true},
        {BuffEffect::POISON, 0, true, true},    {BuffEffect::FROZEN, 0, false, false},
        {BuffEffect::NONE, 4, false, true},     {BuffEffect::FROZEN, 3, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(positive->IsSameBuff(c.effect, c.group), c.positive) << static_cast<int>(c.effect) << " " << c.group;
        EXPECT_EQ(negative->IsSameBuff(c.effect, c.group), c.negative) << static_cast<int>(c.effect) << " " << c.group;
    }
}

TEST(BuffTest, EffectProbabilityDrawsOncePerCandidateUntilOneSucceeds) {
    auto never = MakeRow({.id = 1, .group = 1, .effect = BuffEffect::RIDICULE, .p1 = 1e-9f});
    auto always = MakeRow({.id = 2, .group = 2, .effect = BuffEffect::RIDICULE, .p1 = 1.0f});
    auto noChance = MakeRow({.id = 3, .group = 3, .effect = BuffEffect::RIDICULE, .p1 = 0.0f});
    auto other = MakeRow({.id = 4, .group = 4, .effect = BuffEffect::FLEE, .p1 = 1.0f});
    BuffAttribute attribute;
    // The second add of the group-1 row finds its single stack full and makes no further
    // candidate. Candidates are tried in the order added; the row with chance 0 and the FLEE row
    // use no number.
    for (auto* row : {noChance.get(), other.get(), never.get(), always.get(), never.get()})
        attribute.AddBuff(kCaster, row, 0, 0);

    Velmo::Utilities::MersenneTwister seed(42), twin(42);
    BuffPtr fired = attribute.EffectProbability(&seed, BuffEffect::RIDICULE);
    ASSERT_NE(fired, nullptr);
    EXPECT_EQ(fired->Id(), 2u);
    twin.NextDouble();  // the group-1 buff drew and failed
    twin.NextDouble();  // the group-2 buff drew and succeeded
    // Equal next numbers show that the call used exactly two draws.
    EXPECT_EQ(seed.NextDouble(), twin.NextDouble());
    EXPECT_EQ(attribute.EffectProbability(&seed, BuffEffect::DEATH_EXEMPTION), nullptr);
}

TEST(BuffTest, BonusesCountExpiredBuffsAndDeathDeclarationLaunchesWhenExpired) {
    auto money = MakeRow({.id = 1, .group = 1, .effect = BuffEffect::MONEY, .p2 = 30});
    auto exp = MakeRow({.id = 2, .group = 2, .effect = BuffEffect::CHARACTER_EXP, .p2 = 5});
    auto death = MakeRow({.id = 3, .group = 3, .effect = BuffEffect::DEATH_DECLARATION, .type = BuffType::NEGATIVE});
    BuffAttribute attribute;
    attribute.AddBuff(kCaster, money.get(), 1, 0);
    attribute.AddBuff(kCaster, exp.get(), 0, 0);
    attribute.AddBuff(kCaster, death.get(), 2, 0);
    attribute.DecBuffRound();
    // The money buff expired with the round above but is still in the collection, and the bonus is
    // summed without regard to validity.
    EXPECT_EQ(attribute.MoneyAdd(), 30);
    EXPECT_EQ(attribute.CharacterExpAdd(), 5);
    EXPECT_FALSE(attribute.LaunchDeathDeclaration());
    // A second declaration keeps the running count of rounds.
    attribute.AddBuff(kOther, death.get(), 5, 0);
    // One of the two rounds was left, and the 5 offered by the second add did not extend it, so
    // this call ends the buff. A declaration launches on expiry, hence no recalculation
    // beforehand, which would drop it.
    attribute.DecBuffRound();
    EXPECT_TRUE(attribute.LaunchDeathDeclaration());
}

TEST(BuffTest, DeathClearKeepsValidResidentBuffsOnly) {
    auto resident = MakeRow({.id = 1, .group = 1, .effect = BuffEffect::HIT, .type = BuffType::RESIDENT});
    auto positive = MakeRow({.id = 2, .group = 2, .effect = BuffEffect::FLEE});
    BuffAttribute attribute;
    attribute.AddBuff(kCaster, positive.get(), 0, 0);
    attribute.AddBuff(kCaster, resident.get(), 0, 0);
    attribute.ReCalculateBuff(1.0f);
    ASSERT_TRUE(attribute.Flee);
    // The positive buff has no limits and is still valid, but goes because it is not resident. The
    // call also rebuilds the sums and records the rate it is given, so Flee is cleared without a
    // separate ReCalculateBuff.
    attribute.DeadClearBuff(0.0f);
    EXPECT_EQ(Groups(attribute), (std::vector<uint32_t>{1}));
    EXPECT_TRUE(attribute.Hit);
    EXPECT_FALSE(attribute.Flee);
    EXPECT_EQ(attribute.Buffs().at(0)->HPRateRecord, 0.0f);
}

}  // namespace
}  // namespace GameCore::BattleSystem::Model
