// The sweep report: money first among the drops, cells reused and hidden from one report to the
// next, the uses left on the again button, the lock held while the level-up popup is up, the
// guild-raid question after it, and the item popups of a long press.
#include "stages/FastPassReport.h"

#include <gtest/gtest.h>

#include "app/Screens/WindowCreators.h"
#include "stages/FastPassOverlay.h"
#include "tests/stages/FatigueFixture.h"
#include "ui/Items/ItemObj.h"

namespace Velmo::Testing {
namespace {

using GameCore::BattleSystem::Protocols::Structure::DropItemData;
using Reply = FastPassReport::Reply;

// StageMoney is the item id the report uses for the money cell. It needs an item row of its own,
// like the two drops, for the cell to show it.
constexpr uint32_t Potion = 5301, Chest = 5401, StageMoney = 111;

// The report is reached through the overlay that owns it but opened directly with a made-up reply,
// so no request or animation comes before it. The fixture loads 3 uses of 5, and the overlay's
// actions count how often the flow ended and how often the raid question was put to the owner.
class FastPassReportTest : public FatigueFixture {
protected:
    FastPassReportTest() {
        Text(FastPassReport::AgainTextId, "again {0}/{1}");
        ItemRow(Potion, GameCore::ItemSystem::ItemFeature::NormalItem, 0);
        ItemRow(Chest, GameCore::ItemSystem::ItemFeature::RepeatTeasure, 0);
        ItemRow(StageMoney, GameCore::ItemSystem::ItemFeature::Money, 0);
        Load(Record(TimeSpan::Zero(), 0, 3));
        m_Network->startRoutine(FastPassOverlay::Create(*GData::MainCanvas, [this](FastPassOverlay& overlay) {
            overlay.EndAction = [this] { ++m_Ends; };
            overlay.AskJumpToCrusadeAction = [this] { ++m_Asks; };
            m_Overlay = &overlay;
        }));
        m_Clock.frames(4);
    }
    // The hook is static and outlives the test, while the lambda set in the level-up test refers
    // to a local counter. Clearing it here covers a test that leaves early on a failed assertion.
    ~FastPassReportTest() override { FastPassReport::NeedShowGuildCrusadeBattleTip = nullptr; }

    FastPassReport& Report() { return *m_Overlay->FastPassReport; }
    // Drops come two of each and bonus items one of each, in the order given. OldLevel 1 equals
    // the fixture's account level, so a report from this reply opens unlocked unless a test
    // changes one of the two.
    static std::shared_ptr<Reply> Sweep(uint32_t stageMoney, std::vector<uint32_t> drops,
                                        std::vector<uint32_t> bonus = {}) {
        auto reply = std::make_shared<Reply>();
        reply->StageId = 1203;
        reply->TotalMoney = 1500;
        reply->StageMoney = stageMoney;
        reply->AddCharacterExp = 36;
        reply->OldLevel = 1;
        for (uint32_t id : drops) reply->DropItems.push_back(std::make_shared<DropItemData>(id, 2));
        for (uint32_t id : bonus) reply->BonusItems.push_back(std::make_shared<DropItemData>(id, 1));
        return reply;
    }
    // Cells that are not in use stay in the parent as inactive children, so counting children is
    // not enough. The result keeps the child order, which is the order on screen that the tests
    // compare.
    static std::vector<ItemObj*> ShownCells(Engine::SceneObject& parent) {
        std::vector<ItemObj*> shown;
        for (size_t i = 0; i < parent.childCount(); ++i)
            if (parent.child(i).activeSelf()) shown.push_back(parent.child(i).getComponent<ItemObj>());
        return shown;
    }

    Engine::Ref<FastPassOverlay> m_Overlay;
    int m_Ends = 0, m_Asks = 0;
};

TEST_F(FastPassReportTest, StageMoneyComesFirstAndCellsAreReusedAndHidden) {
    FastPassReport& report = Report();
    report.Open(Sweep(500, {Potion, Chest}, {Potion}));
    ASSERT_TRUE(report.sceneObject().activeSelf());
    EXPECT_FALSE(report.Lock);
    // This is TotalMoney; the 500 of StageMoney shows only as the first cell among the drops.
    EXPECT_EQ(report.Money->text(), "+1500");
    EXPECT_EQ(report.ExpValue->text(), "+36");
    EXPECT_EQ(report.AgainBtnWord->text(), "again 3/5");
    auto drops = ShownCells(*report.DropItemParent);
    // One cell for the stage money and one for each of the two drops.
    ASSERT_EQ(drops.size(), 3u);
    EXPECT_EQ(drops[0]->ItemXml->Id, StageMoney);
    EXPECT_EQ(drops[1]->ItemXml->Id, Potion);
    EXPECT_EQ(drops[2]->ItemXml->Id, Chest);
    EXPECT_EQ(drops[0]->transform().localScale(), (Engine::Vector3{0.8f, 0.8f, 1.0f}));
    EXPECT_EQ(ShownCells(*report.BonusItemParent).size(), 1u);
    report.ClickEnd();
    EXPECT_EQ(m_Ends, 1);
    EXPECT_FALSE(report.sceneObject().activeSelf());

    // No stage money this time, so no money cell is put in front. The first cell, which showed
    // money before, now has to show the chest, and the two others are hidden.
    report.Open(Sweep(0, {Chest}));
    drops = ShownCells(*report.DropItemParent);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0]->ItemXml->Id, Chest);
    EXPECT_EQ(report.DropItemParent->childCount(), 3u) << "no cell made anew";
    EXPECT_TRUE(ShownCells(*report.BonusItemParent).empty());
}

TEST_F(FastPassReportTest, ALevelUpHoldsTheReportUntilItsPopupClosesThenTheRaidQuestionComes) {
    auto account = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
    account->Level = 2;
    // The report compares the reply's OldLevel with the level held by the character store, so the
    // new level has to be there before it opens: 1 against 2 is a level-up.
    GData::Character().LoadAccountData(account);
    int asked = 0;
    FastPassReport::NeedShowGuildCrusadeBattleTip = [&asked](const FastPassReport::GuildCharacterData&) {
        ++asked;
        return true;
    };
    // The popup is the home feature's; the report opens it through the screen router's slot.
    struct Opened {
        Engine::SceneObject* Parent;
        int32_t OldLevel, NowLevel;
        std::function<void()> Closed;
    };
    std::vector<Opened> popups;
    // Declared after the list the slot's lambda writes to, so it is destroyed first: the slot is
    // cleared before the list goes, also when an assertion ends the test early.
    struct SlotReset {
        ~SlotReset() { WindowCreators::PlayerLvUp = nullptr; }
    } reset;
    WindowCreators::PlayerLvUp = [&popups](Engine::SceneObject& parent, int32_t oldLevel, int32_t nowLevel,
                                           std::function<void()> closed) {
        // The closing callback is kept and not run, which holds the popup open until the test
        // calls Closed itself.
        popups.push_back({&parent, oldLevel, nowLevel, std::move(closed)});
    };
    FastPassReport& report = Report();
    auto reply = Sweep(0, {Potion});
    // The raid question is put only when the reply carries a guild record, even if the hook would
    // say yes.
    reply->GuildCharacter = std::make_shared<FastPassReport::GuildCharacterData>();
    report.Open(reply);
    m_Clock.frames(1);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].Parent, &report.sceneObject());
    EXPECT_EQ(popups[0].OldLevel, 1);
    EXPECT_EQ(popups[0].NowLevel, 2);
    EXPECT_TRUE(report.Lock);
    // Both buttons must do nothing under the lock. Otherwise the report could close beneath its
    // own popup and the raid question would be lost.
    report.ClickEnd();
    report.ClickAgain();
    EXPECT_EQ(m_Ends, 0) << "locked while the popup is up";
    EXPECT_EQ(m_Asks, 0);
    // Closing the popup releases the lock first needed for the buttons, and then the hook is
    // asked; its true leads to the owner's action, once.
    popups[0].Closed();
    EXPECT_FALSE(report.Lock);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(m_Asks, 1);

    // The same level after the sweep: no popup, unlocked at once; no guild record, no question.
    FastPassReport::NeedShowGuildCrusadeBattleTip = nullptr;
    report.ClickEnd();
    m_Clock.frames(1);
    auto same = Sweep(0, {Potion});
    // Equal to the level loaded above, so the count of popups stays at the one from the first
    // report.
    same->OldLevel = 2;
    report.Open(same);
    m_Clock.frames(1);
    EXPECT_FALSE(report.Lock);
    EXPECT_EQ(popups.size(), 1u);
    EXPECT_EQ(m_Asks, 1);
}

TEST_F(FastPassReportTest, ALongPressOpensTheTreasureOrTheItemPopup) {
    FastPassReport& report = Report();
    report.Open(Sweep(0, {Potion, Chest}));
    const auto drops = ShownCells(*report.DropItemParent);
    ASSERT_EQ(drops.size(), 2u);
    // The item's feature picks the popup: the potion is a NormalItem and gets the plain one, the
    // chest a RepeatTeasure and gets the treasure one. With no stage money the cells are the drops
    // themselves, potion first.
    report.ClickItem(drops[0]);
    ASSERT_TRUE(report.Popups.ItemInfo);
    EXPECT_EQ(report.Popups.ItemInfo->ItemXml->Id, Potion);
    EXPECT_FALSE(report.Popups.TreasureInfo);
    report.ClickItem(drops[1]);
    ASSERT_TRUE(report.Popups.TreasureInfo);
    // The popup hangs on the alert canvas, not inside the report.
    EXPECT_EQ(report.Popups.TreasureInfo->sceneObject().parent(), GData::AlertCanvas.get());
    EXPECT_EQ(report.Popups.TreasureInfo->ItemXml->Id, Chest);
}

}  // namespace
}  // namespace Velmo::Testing
