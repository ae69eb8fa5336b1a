// Recording a battle's decisions and replaying them on a fresh model: the units orders name, the
// hero positions of a swap, the steps each order replays, the rule for used trigger skills, and a
// set-up whose records list a skill group or a monster twice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gamecore/battle/Model/BattleModel.h"
#include "tests/gamecore/battle/BattleTestData.h"
#include "tests/support/BattleDriver.h"

namespace GameCore::BattleSystem::Model {
namespace {

using Protocols::Structure::BattleOrder;
using Protocols::Structure::OrderUnit;
using Testing::Data;
using Testing::Id;
using OrderType = BattleOrder::OrderType;
using UnitType = OrderUnit::UnitTypeEnum;

// Records decisions on a live model as orders, which name units by position instead of by id, and
// plays them on a second model built from the same data. Positions are worked out against the
// line-up at the moment of recording, so an order is recorded before its action is carried out.
// CalculateBattleOrder replays one order, VerifyOrder a list on a model already built, and
// VerifyBattle builds a model for itself. The comparison is made on the hero map, the field slots,
// the queue of trigger skills and the result.
std::vector<uint8_t> Positions(const Velmo::Array<OrderUnitPtr>& units) {
    std::vector<uint8_t> out;
    for (const OrderUnitPtr& unit : units) out.push_back(unit->Position);
    return out;
}

// Lists heroes in map order, reserves included, so it shows a changed order even when the field
// looks the same.
std::vector<Velmo::Guid> MapOrder(const BattleModel& model) {
    std::vector<Velmo::Guid> out;
    for (BattleHero* hero : model.AllHeros()) out.push_back(hero->UniqueId());
    return out;
}

// An empty slot adds an empty id instead of being skipped, so that the index in the result remains
// the slot number.
std::vector<Velmo::Guid> Field(const BattleModel& model) {
    std::vector<Velmo::Guid> out;
    for (int32_t slot = 0; slot < 3; ++slot)
        out.push_back(model.GetActivityHero(slot) ? model.GetActivityHero(slot)->UniqueId() : Velmo::Guid());
    return out;
}

TEST(BattleOrdersTest, OrderUnitsNameFieldSlots) {
    auto context = Testing::LoadContext();
    BattleModel model(*context, Data(1, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}, {{501, 502}}), {});
    // The wave is initialized first because the cases below read monsters from the field.
    model.WaveInitialize();
    // Slots count from 0, so the second hero has position 1. An empty id and a reserve hero both
    // give type NONE with position 0, which is also a real slot: the type must be checked before
    // the position is used.
    struct Case {
        Velmo::Guid id;
        UnitType type;
        uint8_t position;
    } cases[] = {
        {Velmo::Guid(), UnitType::NONE, 0},
        {Id(2), UnitType::HERO, 1},
        {model.GetActivityMonster(1)->UniqueId(), UnitType::MONSTER, 1},
        {Id(4), UnitType::NONE, 0},  // in reserve
    };
    for (const Case& c : cases) {
        const OrderUnitPtr unit = model.GetBattleOrderUnit(c.id);
        EXPECT_EQ(unit->UnitType, c.type);
        EXPECT_EQ(unit->Position, c.position);
        // Only units that were found are turned back, to show that slot and id lead to each other.
        if (c.type != UnitType::NONE) {
            EXPECT_EQ(model.GetBattleUnit(unit.get())->UniqueId(), c.id);
        }
    }
    // Position 3 has no monster in this wave of two, and the lookup answers null, as it does for a
    // null unit.
    const OrderUnit beyond(UnitType::MONSTER, 3);
    EXPECT_EQ(model.GetBattleUnit(&beyond), nullptr);
    EXPECT_EQ(model.GetBattleUnit(static_cast<const OrderUnit*>(nullptr)), nullptr);

    model.RecordBattleOrder(OrderType::USE_SKILL, Id(1), 100101, model.GetActivityMonster(0)->UniqueId());
    model.RecordBattleOrder(OrderType::CHANGE_STYLE, Id(3), 106);
    // A null order is not added, so the count below stays at two.
    model.AddOrder(nullptr);
    ASSERT_EQ(model.BattleOrders.size(), 2u);
    EXPECT_EQ(model.BattleOrders[0]->Parameter, 100101u);
    EXPECT_EQ(model.BattleOrders[0]->SelectTarget->UnitType, UnitType::MONSTER);
    EXPECT_EQ(model.BattleOrders[1]->Unit->Position, 2);
    EXPECT_EQ(model.BattleOrders[1]->Parameter, 106u);
}

TEST(BattleOrdersTest, SwapsAreRecordedAndReplayedByMapPosition) {
    auto context = Testing::LoadContext();
    // Both models share one set-up, so they start with the same heroes in the same order.
    const auto data = Data(1, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}, {{501}});
    BattleModel live(*context, data, {});
    BattleModel replay(*context, data, {});
    const Velmo::Guid a = Id(1), b = Id(2), c = Id(3), d = Id(4), none;
    struct Swap {
        std::vector<Velmo::Guid> activity, all;
        // Here positions count from 1 in the current map order and 0 means an empty slot, unlike
        // the field slots of the test above. With A, B, C, D in the map, the choice D, B, C
        // becomes 4, 2, 3.
        std::vector<uint8_t> activityPositions, allPositions;
    } swaps[] = {
        {{d, b, c}, {d, b, c, a}, {4, 2, 3}, {4, 2, 3, 1}},
        // Recorded against the new order D, B, C, A.
        {{a, none, c}, {a, b, c, d}, {4, 0, 3}, {4, 2, 3, 1}},
    };
    for (const Swap& swap : swaps) {
        // Recording comes before ChangeHero. After the change the map would already read D, B, C,
        // A, and the first swap would be written as 1, 2, 3, which replays as no swap at all.
        live.RecordBattleOrder(OrderType::CHANGE_HERO, swap.activity, swap.all);
        const BattleOrderPtr& order = live.BattleOrders.back();
        EXPECT_EQ(Positions(order->ActivtiyHeros), swap.activityPositions);
        EXPECT_EQ(Positions(order->AllHeros), swap.allPositions);
        live.ChangeHero(swap.activity, swap.all);
        replay.CalculateBattleOrder(order.get());
        EXPECT_EQ(MapOrder(replay), MapOrder(live));
        EXPECT_EQ(Field(replay), Field(live));
        EXPECT_EQ(Field(replay), swap.activity) << "an empty slot replays empty";
    }
    // The expected cooldown is held at 0 or above, so a negative setting counts as none.
    EXPECT_EQ(replay.ChangeHeroCooldownTime(), std::max(replay.ChangeHeroNeedCooldownTime, 0));
}

TEST(BattleOrdersTest, RefusedUsesReplayTheirEndOnlyWhenTheTurnIsSpent) {
    auto context = Testing::LoadContext();
    struct Case {
        bool frozen;
        bool coolingDown;
        bool turnSpent;
    } cases[] = {{true, false, true}, {false, true, false}};
    for (const Case& c : cases) {
        BattleModel model(*context, Data(1, {{1, 1}}, {{501, 502}}), {});
        model.WaveInitialize();
        // Skills queued by the start of the wave are dropped, so that only the order below is
        // played.
        model.TriggerSkillInfos.clear();
        BattleHero* aren = model.GetActivityHero(0);
        SkillInfoPtr blaze = aren->InitiativeSkills()[0];
        // Both cases refuse the skill, for different reasons: a frozen hero loses the turn, while
        // a skill still cooling down leaves the turn unspent.
        if (c.frozen) aren->AddBuff(Velmo::Guid(), static_cast<uint32_t>(2104), 1, 0);
        if (c.coolingDown) blaze->CooldownRound(1);
        aren->ReCalculateBuff();
        // This monster is put at 0 HP as a marker. It leaves slot 0 only if the replay runs the
        // end of the turn, and with no third monster in the wave nothing refills the slot.
        model.GetActivityMonster(0)->HP(0);
        // The order aims at the living monster in slot 1, whose full HP then shows that the
        // refused skill did nothing.
        BattleOrder order(OrderType::USE_SKILL, std::make_shared<OrderUnit>(UnitType::HERO, 0), blaze->Id(),
                          std::make_shared<OrderUnit>(UnitType::MONSTER, 1));
        model.CalculateBattleOrder(&order);
        EXPECT_EQ(model.GetActivityMonster(0) == nullptr, c.turnSpent)
            << "the death check runs only after a spent turn";
        EXPECT_EQ(model.GetActivityMonster(1)->HP(), model.GetActivityMonster(1)->MaxHP()) << "no effect either way";
    }
    // Orders that cannot be carried out are passed over: a null one, one of an unknown type, and
    // one from hero slot 2, which is empty with a single hero. The round stays at 1.
    BattleModel model(*context, Data(1, {{1, 1}}, {{501}}), {});
    model.CalculateBattleOrder(nullptr);
    BattleOrder unknown(static_cast<OrderType>(42));
    model.CalculateBattleOrder(&unknown);
    BattleOrder nobody(OrderType::USE_SKILL, std::make_shared<OrderUnit>(UnitType::HERO, 2), 100101, nullptr);
    model.CalculateBattleOrder(&nobody);
    EXPECT_EQ(model.Round, 1);
}

// A hero alone uses her death skill after a killing bite. The window took the skill off the queue
// before recording it; only a replay that does the same removes her from the field afterwards.
TEST(BattleOrdersTest, UsedTriggerRuleDecidesWhetherTheDeadLeaveTheField) {
    std::string monsters = GameCore::Testing::ReadBattleDataFile("monster.xml");
    const std::string slime = "atk=\"120\"";
    // The attack goes from 120 to 1000000 so that one normal attack kills. If the text is missing
    // from the fixture, replace gets an invalid position and throws.
    monsters.replace(monsters.find(slime), slime.size(), "atk=\"1000000\"");
    auto context = Testing::LoadContext({{"monster.xml", monsters}});
    const auto data = Data(3, {{1, 6}}, {{501}});

    BattleModel live(*context, data, {});
    // The start of the wave must be an order too: the replay models below never call
    // WaveInitialize themselves and would otherwise have no monster on the field.
    live.RecordBattleOrder(OrderType::WAVE_INITIALIZE);
    live.WaveInitialize();
    // Nothing is queued at this point, so the trigger skill found later comes from the kill.
    ASSERT_FALSE(live.HaveTriggerSkill());
    // A monster alone in its wave stands in slot 1, not slot 0.
    BattleMonster* ogre = live.GetActivityMonster(1);
    BattleHero* sela = live.GetActivityHero(0);
    live.RecordBattleOrder(OrderType::USE_SKILL, ogre->UniqueId(), ogre->NormalATK()->Id(), Velmo::Guid());
    // The live turn runs in a fixed order: record, check and pay, calculate the effect, then
    // TimeLineEnd with what the calculation returned.
    ASSERT_EQ(live.CanUseSkillAndCost(ogre, ogre->NormalATK()), BattleModel::CheckSkillResult::SUCCESS);
    live.TimeLineEnd(ogre, ogre->NormalATK(), live.CalculateUseSkill(ogre->NormalATK(), ogre->UniqueId(), Velmo::Guid()));
    ASSERT_EQ(sela->HP(), 0);
    // At 0 HP she still holds her slot, because her death skill is waiting in the queue.
    ASSERT_EQ(live.GetActivityHero(0), sela);
    TriggerSkillInfoPtr martyr = live.GetNextTriggerSkill();
    ASSERT_TRUE(martyr && martyr->IsDeadSkill());
    live.RecordBattleOrder(OrderType::USE_SKILL, sela->UniqueId(), martyr->Skill->Id(), martyr->Target);
    ASSERT_EQ(live.CanUseSkillAndCost(sela, martyr->Skill), BattleModel::CheckSkillResult::SUCCESS);
    live.TimeLineEnd(sela, martyr->Skill, live.CalculateUseSkill(martyr->Skill, sela->UniqueId(), martyr->Target));
    // With the queue empty, the second TimeLineEnd no longer has a reason to keep her: it clears
    // the slot and rules the battle lost.
    EXPECT_EQ(live.GetActivityHero(0), nullptr);
    EXPECT_EQ(live.Result, BattleModel::RulingResult::MONSTER_WIN);

    struct Case {
        UsedTriggerReplay rule;
        bool selaStays;
    } cases[] = {{UsedTriggerReplay::TakeOff, false}, {UsedTriggerReplay::KeepQueue, true}};
    // KeepQueue leaves the used skill in the queue, so the death check goes on waiting for it and
    // she stays. The result is the same under both rules; only the slot and the queue show the
    // difference.
    for (const Case& c : cases) {
        BattleModel replay(*context, data, {});
        replay.ReplayUsedTrigger = c.rule;
        replay.VerifyOrder(live.BattleOrders);
        EXPECT_EQ(replay.GetActivityHero(0) != nullptr, c.selaStays) << static_cast<int>(c.rule);
        EXPECT_EQ(replay.TriggerSkillInfos.size(), c.selaStays ? 1u : 0u);
        EXPECT_EQ(replay.Result, live.Result);
    }
    EXPECT_EQ(BattleModel::VerifyBattle(*context, data, {}, live.BattleOrders).Result,
              Structure::BattleEndResultType::LOSE);
}

// The server's replay builds its model from the same set-up, so what the client drops of a doubled
// record the replay drops alike and comes to the same end.
TEST(BattleOrdersTest, ASetUpWithDoubledRecordsPlaysAndReplaysAlike) {
    auto context = Testing::LoadContext();
    // The set-up is changed before any model is built and then handed to both the driver and
    // VerifyBattle, so both read the same doubled records.
    auto data = Data(7, {{1, 1}, {2, 2}, {3, 3}}, {{501}, {502, 503}});
    using HeroSystem::Protocols::Structure::HeroSkill;
    auto& skills = data->Heros[0]->Hero->Skills;
    // Group 1004 comes first with 2 and then with 1. The expected skill 100402 shows that the
    // first record is kept; the later one would give 100401.
    skills.push_back(std::make_shared<HeroSkill>(1004, 2));
    skills.push_back(std::make_shared<HeroSkill>(1004, 1));
    auto& wave = data->Monsters[1]->Waves;
    wave.push_back(Testing::Monster(101, 504));  // the wave's first unique id again

    BattleSystem::Testing::BattleDriver driver(*context, data, {}, 5);
    const BattleModel::RulingResult ruling = driver.Play();
    ASSERT_NE(ruling, BattleModel::RulingResult::NONE);
    EXPECT_EQ(driver.Model().AllHeros()[0]->InitiativeSkills()[0]->Id(), 100402u);
    // Checked before the second wave is indexed. That wave was given three entries and must hold
    // two.
    ASSERT_EQ(driver.Model().MonsterWaves.size(), 2u);
    EXPECT_EQ(driver.Model().MonsterWaves[1].Monsters.size(), 2u);
    const auto rewards = driver.Rewards();
    const auto replayed = BattleModel::VerifyBattle(*context, data, {}, driver.Orders());
    // The replay is compared with what the live battle earned; for the drops only the number of
    // entries is compared.
    EXPECT_EQ(replayed.Result, rewards.Result);
    EXPECT_EQ(replayed.AddMoney, rewards.AddMoney);
    EXPECT_EQ(replayed.DropItems.size(), rewards.DropItems.size());
}

}  // namespace
}  // namespace GameCore::BattleSystem::Model
