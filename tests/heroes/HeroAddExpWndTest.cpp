// The level-up tab: the items by experience, the walk through levels with its three cases and
// the cap, owned amounts bounding the feeding, tap and hold on the add button, the send with its
// reply, failure and time-out (also against the local game server), and the arrow change.
#include "heroes/HeroAddExpWnd.h"

#include <gtest/gtest.h>

#include "gamecore/ParameterDefine.h"
#include "tests/engine/LiveTree.h"
#include "tests/heroes/HeroPanelFixture.h"
#include "server/LocalGameServer.h"
#include "ui/Items/ItemInfoWnd.h"
#include "ui/Items/TreasureInfoWnd.h"
#include "ui/Kit/Subscriptions.h"

namespace Velmo::Testing {
namespace {

using GameCore::HeroSystem::RankType;
using GameCore::HeroSystem::Protocols::C2M_AddHeroExp;
using GameCore::HeroSystem::Protocols::M2C_AddHeroExp;
using GameCore::ItemSystem::ItemFeature;

// Feeds experience items to heroes through the level-up tab and compares the panel's preview, the
// requests it sends and the hero store. A test stocks items with Own, opens a hero, selects an
// item and feeds it by ClickAddExp or the scripted hand, then waits for the bar. Fed items gather
// in CostItems until a send takes them, and Reply answers in the server's place. NowHero holds the
// preview, while the store's record changes only with a successful reply. The last fixture takes
// the same road with a local game server.
constexpr uint32_t Hero = 101;

class HeroAddExpWndTest : public HeroPanelTest {
protected:
    // The port goes straight to the base fixture; the local-server fixture at the end passes its
    // server's port here.
    explicit HeroAddExpWndTest(int serverPort = 0) : HeroPanelTest(serverPort) {
        SetParameters({{GameCore::ParameterDefine::R_Hero_Max_Level, 5}});
        HeroRow(Hero, RankType::R);
        // A row holds the cost of reaching its level from the one below. A hero at level 2 with 50
        // experience therefore has 150 of level 3's 200 still to go.
        ExpRow(2, 100);
        ExpRow(3, 200);
        ExpRow(4, 300);
        ExpRow(5, 400);
        // By experience: 11 and 14 (equal, table order), 13, 12; 15 comes fifth and has no slot.
        ItemRow(11, ItemFeature::AddHeroExp, 50);
        ItemRow(12, ItemFeature::AddHeroExp, 300);
        ItemRow(13, ItemFeature::AddHeroExp, 100);
        ItemRow(14, ItemFeature::AddHeroExp, 50);
        ItemRow(15, ItemFeature::AddHeroExp, 1000);
        // Items 16 and 17 must stay off the list: one has another feature, the other gives no
        // experience.
        ItemRow(16, ItemFeature::NormalItem, 5000);
        ItemRow(17, ItemFeature::AddHeroExp, 0);
        Engine::SceneObject& level = m_Scene.createObject("HeroLevel", m_Canvas);
        m_Level = &level.addComponent<Engine::Label>();
        m_Tween = &level.addComponent<UI::TweenScale>();
        m_Panel = &Panel<HeroAddExpWnd>(BuildHeroAddExpWnd);
        m_Panel->CloseLevelMarkAction = [this] { ++m_MarkCloses; };
        m_Panel->CloseDialogAction = [this] { ++m_DialogCloses; };
        // The panel learns of a reply through this event, so without the subscription a send would
        // end only by its time-out.
        m_Events.Listen(HeroProtocolHandle::HeroAddExpAction, [this] { m_Panel->HeroAddExpCallback(); });
    }

    void Open(const HeroPtr& hero) { m_Panel->SetData(hero, m_Level, m_Tween); }
    static const GameCore::ItemSystem::ItemSetting* Item(uint32_t id) { return GData::Settings().Item->Find(id); }
    void Select(uint32_t id) { m_Panel->ClickCostItemObj(Item(id)); }
    // Waits until the bar has caught up with the last feeding. A failed ASSERT leaves only this
    // helper, not the calling test, which goes on with its own checks.
    void Walk() {
        ASSERT_TRUE(m_Clock.runUntil([&] { return !m_Panel->WaitExpBar; }, 200));
    }
    std::string Text(std::string_view path) { return LabelAt(*m_Panel, path); }
    bool Shown(std::string_view path) { return ObjectAt(*m_Panel, path).activeSelf(); }
    bool ButtonOn() { return At<Engine::Button>(*m_Panel, "NeedItemArea/AddExpBtn").interactable(); }
    std::vector<std::pair<uint32_t, uint32_t>> Sent(size_t index = 0) {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        const auto sent = m_Client->SentOf<C2M_AddHeroExp>();
        // An index beyond the requests sent gives an empty list, so a missing request shows up as
        // a failed comparison and not as a bad access.
        if (index < sent.size())
            for (const auto& item : sent[index]->CostItems.Items()) out.emplace_back(item->ItemId, item->Amount);
        return out;
    }
    std::shared_ptr<M2C_AddHeroExp> Success(const HeroPtr& hero, int32_t level, int64_t exp) {
        auto reply = std::make_shared<M2C_AddHeroExp>();
        // A new record with the same ids, so the hero the test holds stays unchanged and can be
        // compared with what the store has after the reply.
        reply->UpdateHero = std::make_shared<HeroData>(hero->UniqueId, hero->AccountId, hero->HeroId);
        reply->UpdateHero->Level = level;
        reply->UpdateHero->Exp = exp;
        return reply;
    }

    Engine::Label* m_Level = nullptr;
    UI::TweenScale* m_Tween = nullptr;
    HeroAddExpWnd* m_Panel = nullptr;
    int m_MarkCloses = 0;
    int m_DialogCloses = 0;
    Kit::Subscriptions m_Events;
};

TEST_F(HeroAddExpWndTest, OpensWithTheFourSmallestItemsTheirRemainingCountsAndTheLevelsStats) {
    Own(11, 3);
    Own(13, 12000);
    Open(AddHero(Hero, 2, 50));

    EXPECT_EQ(Text("Info/NowLevel"), "2");
    EXPECT_EQ(Text("Info/NextLevel"), "3");
    EXPECT_EQ(Text("Info/NextLevelNeedExp"), "150");
    // 50 of the 200 that level 3 needs.
    EXPECT_FLOAT_EQ(At<Engine::Image>(*m_Panel, "Info/ExpBar").fillAmount(), 0.25f);
    EXPECT_EQ(m_Level->text(), "string#5294 FFFFFF,2,5");
    const char* gains[] = {"+50", "+50", "+100", "+300"};
    // The count on a slot stops at 9999, though 12000 are owned; unowned items keep their slot and
    // show 0.
    const char* counts[] = {"3", "0", "9999", "0"};
    const char* icons[] = {"i11", "i14", "i13", "i12"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const std::string slot = "NeedItemArea/CostItem" + std::to_string(i);
        EXPECT_TRUE(Shown(slot));
        EXPECT_EQ(Text(slot + "/ExpNum"), gains[i]);
        EXPECT_EQ(Text(slot + "/Num"), counts[i]);
        EXPECT_EQ(At<Engine::Image>(*m_Panel, slot + "/Icon").spriteName(), icons[i]);
    }
    // The list holds all five experience items, although only four have a slot. Item 14 comes
    // second because equal experience keeps the table's order.
    ASSERT_EQ(m_Panel->ExpItemXmls.size(), 5u);
    EXPECT_EQ(m_Panel->ExpItemXmls[1]->Id, 14u);
    EXPECT_TRUE(ButtonOn());
    EXPECT_EQ(m_MarkCloses, 0);
}

TEST_F(HeroAddExpWndTest, AHeroAtItsCapShowsTheNoticeAndCannotBeFed) {
    Own(11, 3);
    Open(AddHero(Hero, 5));

    EXPECT_FALSE(Shown("NeedItemArea"));
    EXPECT_TRUE(Shown("NeedItemAreaMax"));
    EXPECT_EQ(Text("Info/NowLevel"), "5");
    for (const char* next : {"Info/NextLevel", "Info/NextAtk", "Info/NextHP"}) EXPECT_EQ(Text(next), "-");
    EXPECT_FLOAT_EQ(At<Engine::Image>(*m_Panel, "Info/ExpBar").fillAmount(), 1.0f);
    EXPECT_EQ(Text("Info/NextLevelNeedExp"), "string#5261");
    EXPECT_FALSE(ButtonOn());
    EXPECT_EQ(ObjectAt(*m_Panel, "NeedItemArea/AddExpBtn/Text").transform().localPosition(), Engine::Vector3(-3, 5, 0));
    EXPECT_EQ(m_MarkCloses, 1);
    // Items are owned, so the refusal below comes from the cap alone.
    Select(11);
    EXPECT_FALSE(m_Panel->ClickAddExp());
}

TEST_F(HeroAddExpWndTest, TheWalkTakesLevelsByTheTableAndDropsWhatIsLeftAtTheCap) {
    struct Case {
        const char* name;
        int32_t level;
        int64_t exp;
        uint32_t item;
        int32_t toLevel;
        int64_t toExp;
        bool upLevel;
    };
    // Worked through the rows: level 1 with 50 plus item 12's 300 makes 350, which pays 100 and
    // 200 and leaves 50 at level 3. With item 15 it makes 1050, of which 1000 pay for levels 2 to
    // 5 and the last 50 are dropped. In the last case 150 pays 100 for level 2, and the 50 left
    // plus the item's 50 make 100.
    const Case cases[] = {
        {"inside the level", 2, 0, 13, 2, 100, false},
        {"exactly the rest", 1, 50, 11, 2, 0, true},
        {"two levels exactly", 1, 0, 12, 3, 0, true},
        {"over the rest, into the next level", 1, 50, 12, 3, 50, true},
        {"past the cap", 1, 50, 15, 5, 0, true},
        // The record already holds the level: the surplus carries over and the item is not spent on it.
        {"already enough", 1, 150, 11, 2, 100, false},
    };
    Own(11, 5);
    Own(12, 5);
    Own(13, 5);
    Own(15, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroPtr hero = AddHero(Hero, c.level, c.exp);
        Open(hero);
        // One panel serves every case, so the flag is cleared to make the check below speak for
        // this case alone.
        m_Panel->UpLevel = false;
        Select(c.item);
        ASSERT_TRUE(m_Panel->ClickAddExp());
        Walk();
        EXPECT_EQ(m_Panel->NowHero->Level, c.toLevel);
        EXPECT_EQ(m_Panel->NowHero->Exp, c.toExp);
        EXPECT_EQ(hero->Level, c.level);  // the store keeps what the server sent
        EXPECT_EQ(hero->Exp, c.exp);
        EXPECT_EQ(m_Panel->UpLevel, c.upLevel);
        // Items 11 and 12 are each used in two cases and still count 1, so Open starts with
        // nothing pending.
        EXPECT_EQ(m_Panel->PendingAmount(c.item), 1u);
        EXPECT_EQ(m_Level->text(), "string#5294 FFFFFF," + std::to_string(c.toLevel) + ",5");
    }
    EXPECT_EQ(m_DialogCloses, 6);
}

TEST_F(HeroAddExpWndTest, FeedingStopsAtTheOwnedAmountAndTheButtonGreysWhenNothingIsLeft) {
    Own(11, 3);
    Open(AddHero(Hero, 2));
    EXPECT_FALSE(m_Panel->ClickAddExp());  // nothing selected
    Select(11);
    EXPECT_TRUE(Shown("NeedItemArea/CostItem0/Select"));
    // Three items make 150 of level 3's 200, so no level is gained and the owned amount is the
    // only limit reached.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(m_Panel->ClickAddExp());
        Walk();
    }
    EXPECT_FALSE(m_Panel->ClickAddExp());
    // Repeated feeding of the same item adds to one entry, here with an amount of 3.
    EXPECT_EQ(m_Panel->CostItems.size(), 1u);
    EXPECT_EQ(m_Panel->PendingAmount(11), 3u);
    EXPECT_EQ(Text("NeedItemArea/CostItem0/Num"), "0");
    EXPECT_FALSE(ButtonOn());
    EXPECT_GE(m_MarkCloses, 1);
}

TEST_F(HeroAddExpWndTest, WithoutExperienceItemsNoSlotShowsAndTheButtonIsOff) {
    // Drops the items the fixture added, so that the plain item is the only one in the table.
    GData::Settings().Item.reset();
    ItemRow(16, ItemFeature::NormalItem, 5000);
    Open(AddHero(Hero, 2));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Shown("NeedItemArea/CostItem" + std::to_string(i)));
    EXPECT_FALSE(ButtonOn());
    // An empty list closes the level mark just as a capped hero does.
    EXPECT_EQ(m_MarkCloses, 1);
}

TEST_F(HeroAddExpWndTest, ATapFeedsOneItemAndWithoutASelectionOnlyAlerts) {
    Own(13, 5);
    Open(AddHero(Hero, 2));
    Engine::SceneObject& button = ObjectAt(*m_Panel, "NeedItemArea/AddExpBtn");

    m_Hand.tap(button);
    EXPECT_EQ(AlertComment(), "string#3317");
    EXPECT_TRUE(m_Panel->CostItems.empty());
    AlertWnd::Delete();

    Select(13);
    m_Hand.tap(button);
    m_Clock.frames(40);
    EXPECT_EQ(m_Panel->PendingAmount(13), 1u);
    // Two taps but one sound: the tap without a selection plays none.
    EXPECT_EQ(m_Host.Sounds, std::vector<std::string>{"ClickButton"});
    EXPECT_FALSE(m_Panel->TapFeeding());
    // The item's 100 is half of what level 3 needs.
    EXPECT_TRUE(m_Client->SentOf<C2M_AddHeroExp>().empty());  // no level gained, nothing sent
}

TEST_F(HeroAddExpWndTest, HoldingFeedsAfterTheDelayAndReachingTheCapSendsBehindTheEffect) {
    Own(12, 5);
    // 100 of level 5's 400 are there, so a single item of 300 reaches the cap exactly. Of the five
    // owned only that one may go out, however long the button is held.
    HeroPtr hero = AddHero(Hero, 4, 100);
    Open(hero);
    Select(12);
    m_Hand.hold(ObjectAt(*m_Panel, "NeedItemArea/AddExpBtn"), 1.0);
    EXPECT_EQ(m_Host.Sounds, std::vector<std::string>{"DownButton"});
    ASSERT_TRUE(m_Clock.runUntil([&] { return !m_Client->SentOf<C2M_AddHeroExp>().empty(); }, 100));
    EXPECT_EQ(m_Panel->NowHero->Level, 5);
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint32_t, uint32_t>>{{12, 1}}));
    EXPECT_EQ(m_Client->SentOf<C2M_AddHeroExp>()[0]->HeroUniqueId, hero->UniqueId);
    EXPECT_TRUE(m_Panel->Sending());
    // While the request is on its way the selection moves to OldSelectItemID, from which the reply
    // restores it.
    EXPECT_EQ(m_Panel->SelectItemID, 0u);
    EXPECT_EQ(m_Panel->OldSelectItemID, 12u);
    // The send empties the pending list, so these items cannot go out a second time.
    EXPECT_TRUE(m_Panel->CostItems.empty());

    EXPECT_TRUE(Locked());
    EXPECT_TRUE(Shown("EffectMask"));
    EXPECT_EQ(ObjectAt(*m_Panel, "EffectPart").childCount(), 1u);
    // Long enough for the effect to end by itself, which must lift both the lock and the mask.
    m_Clock.advance(3.6f);
    EXPECT_FALSE(Locked());
    EXPECT_FALSE(Shown("EffectMask"));
    EXPECT_FALSE(m_Panel->IsPlayUpLevelAnimator);
    EXPECT_FALSE(m_Panel->HoldFeeding());
}

// Past the press's wait time each bar step covers a fifth of the level instead of a
// twenty-fifth, so more items go in while the button is held.
TEST_F(HeroAddExpWndTest, ALongHoldRunsTheBarFaster) {
    Own(11, 100);
    std::vector<uint32_t> fed;
    // A wait of 5 s is never reached in the 2 s hold, so that round stays slow; with 0 the bar is
    // fast from the start. Towards level 3's 200 a step covers 8 or 40, so an item of 50 takes
    // about seven steps or two.
    for (float wait : {5.0f, 0.0f}) {
        SCOPED_TRACE(wait);
        Open(AddHero(Hero, 2));
        m_Panel->PressWaitTime = wait;
        Select(11);
        m_Hand.hold(ObjectAt(*m_Panel, "NeedItemArea/AddExpBtn"), 2.0);
        fed.push_back(m_Panel->PendingAmount(11));
        m_Clock.frames(20);
    }
    // Without this check two rounds that fed nothing would pass the comparison below.
    EXPECT_GE(fed[0], 1u);
    EXPECT_GE(fed[1], 2 * fed[0]);
}

TEST_F(HeroAddExpWndTest, TheReplyRedrawsFromTheServersRecordAndKeepsTheSelection) {
    Own(11, 5);
    // 150 + 50 pays level 3 exactly, so the tap gains a level and the panel sends without being
    // told to.
    HeroPtr hero = AddHero(Hero, 2, 150);
    Open(hero);
    Select(11);
    m_Hand.tap(ObjectAt(*m_Panel, "NeedItemArea/AddExpBtn"));
    ASSERT_TRUE(m_Clock.runUntil([&] { return !m_Client->SentOf<C2M_AddHeroExp>().empty(); }, 100));
    EXPECT_EQ(m_Panel->NowHero->Level, 3);

    // The preview stands at level 3 with 0, so the reply's 10 shows which record is drawn: 300 -
    // 10 = 290 are left.
    Reply(Success(hero, 3, 10));
    EXPECT_FALSE(m_Panel->Sending());
    EXPECT_NE(m_Panel->NowHero, hero);  // the store's new record
    EXPECT_EQ(m_Panel->NowHero->Exp, 10);
    EXPECT_EQ(Text("Info/NextLevelNeedExp"), "290");
    // The selection set aside by the send is back, and the player can go on feeding the same item.
    EXPECT_EQ(m_Panel->SelectItemID, 11u);
    EXPECT_EQ(m_Panel->OldSelectItemID, 0u);
    EXPECT_TRUE(Shown("NeedItemArea/CostItem0/Select"));
    EXPECT_EQ(m_Tween->to, Engine::Vector3::one());
    // The effect runs on to its end; the reply does not cut it.
    EXPECT_TRUE(Locked());
    m_Panel->SkipEffect();
    EXPECT_FALSE(Locked());
}

TEST_F(HeroAddExpWndTest, AFailedReplyAlertsAndATimeOutOnlyClearsTheFlag) {
    Own(11, 5);
    HeroPtr hero = AddHero(Hero, 2);
    Open(hero);
    Select(11);
    ASSERT_TRUE(m_Panel->ClickAddExp());
    Walk();
    m_Panel->SendAddHeroExp();
    ASSERT_EQ(m_Client->SentOf<C2M_AddHeroExp>().size(), 1u);
    // One request at a time; what is fed meanwhile waits for the next send.
    Select(11);
    ASSERT_TRUE(m_Panel->ClickAddExp());
    Walk();
    // The first request is still open, so this call sends nothing and leaves the new item pending.
    m_Panel->SendAddHeroExp();
    EXPECT_EQ(m_Client->SentOf<C2M_AddHeroExp>().size(), 1u);
    EXPECT_EQ(m_Panel->PendingAmount(11), 1u);

    auto failure = std::make_shared<M2C_AddHeroExp>();
    failure->Result = M2C_AddHeroExp::ResultType::ItemNumError;
    Reply(failure);
    EXPECT_EQ(m_Alerts, std::vector<uint32_t>{3324});
    EXPECT_EQ(m_MaskCloses, 1);
    EXPECT_FALSE(m_Panel->Sending());
    // Both feedings stay in the preview, 50 + 50, although the server refused the first.
    EXPECT_EQ(m_Panel->NowHero->Exp, 100);  // the panel keeps its preview

    m_Panel->SendAddHeroExp();
    ASSERT_EQ(m_Client->SentOf<C2M_AddHeroExp>().size(), 2u);
    // Only the item fed during the first request goes out; the refused one is not sent again.
    EXPECT_EQ(Sent(1), (std::vector<std::pair<uint32_t, uint32_t>>{{11, 1}}));
    // Takes the clock past the request's time-out. The sent items do not come back to the pending
    // list.
    m_Clock.advance(10.5f);
    EXPECT_FALSE(m_Panel->Sending());
    EXPECT_TRUE(m_Panel->CostItems.empty());
}

TEST_F(HeroAddExpWndTest, AnArrowChangeSendsWhatIsPendingAndTheReplyShowsTheNextHero) {
    Own(13, 5);
    HeroPtr first = AddHero(Hero, 2);
    HeroPtr second = AddHero(Hero, 4, 20);
    Open(first);
    m_Panel->ArrowChangeHero(second);  // nothing pending: nothing sent
    EXPECT_TRUE(m_Client->SentOf<C2M_AddHeroExp>().empty());
    EXPECT_EQ(m_Panel->NextHero, nullptr);

    // The arrow change has moved the panel on, so the first hero is opened again for the part that
    // sends.
    Open(first);
    Select(13);
    ASSERT_TRUE(m_Panel->ClickAddExp());
    // The bar is still running here, as Walk was not called. The change has to stop it and still
    // send the item already fed.
    m_Panel->ArrowChangeHero(second);
    EXPECT_FALSE(m_Panel->WaitExpBar);
    ASSERT_EQ(m_Client->SentOf<C2M_AddHeroExp>().size(), 1u);
    // The request must name the hero that was fed and not the one the arrow leads to.
    EXPECT_EQ(m_Client->SentOf<C2M_AddHeroExp>()[0]->HeroUniqueId, first->UniqueId);

    Reply(Success(first, 2, 100));
    // The reply is for the first hero, yet the panel now shows the second, with 400 - 20 = 380 to
    // go. The first hero's 100 still reach the store, as checked at the end.
    EXPECT_EQ(m_Panel->NowHero->UniqueId, second->UniqueId);
    EXPECT_EQ(m_Panel->NextHero, nullptr);
    EXPECT_EQ(Text("Info/NowLevel"), "4");
    EXPECT_EQ(Text("Info/NextLevelNeedExp"), "380");
    EXPECT_EQ(m_Panel->SelectItemID, 13u);
    EXPECT_EQ(GData::Get<HeroManager>().GetHero(first->UniqueId)->Exp, 100);
}

// A refused or lost request must not leave the preview in the store, where every window would
// show a level the server never granted.
TEST_F(HeroAddExpWndTest, AFailedOrLostRequestLeavesTheStoresRecordAsTheServerSentIt) {
    for (bool timeOut : {false, true}) {
        SCOPED_TRACE(timeOut ? "time-out" : "failed reply");
        Own(12, 5);
        HeroPtr hero = AddHero(Hero, 2, 80);
        Open(hero);
        Select(12);
        ASSERT_TRUE(m_Panel->ClickAddExp());
        Walk();
        // 80 + 300 = 380 pays 200 for level 3 and leaves 180. This is the preview that must not
        // show up in the store below.
        EXPECT_EQ(m_Panel->NowHero->Level, 3);
        EXPECT_EQ(m_Panel->NowHero->Exp, 180);
        ASSERT_TRUE(m_Panel->SendAddHeroExp());
        if (timeOut) {
            m_Clock.advance(10.5f);
        } else {
            auto failure = std::make_shared<M2C_AddHeroExp>();
            failure->Result = M2C_AddHeroExp::ResultType::DataError;
            Reply(failure);
        }
        EXPECT_FALSE(m_Panel->Sending());
        HeroPtr stored = GData::Get<HeroManager>().GetHero(hero->UniqueId);
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->Level, 2);
        EXPECT_EQ(stored->Exp, 80);
        // Ends an effect that may still be running, so the next round does not start under its
        // lock.
        m_Panel->SkipEffect();
    }
}

// An arrow change that sends nothing must not leave the hero behind for a later reply to bring back.
TEST_F(HeroAddExpWndTest, AnArrowChangeThatSendsNothingLeavesNoHeroForALaterReply) {
    Own(13, 5);
    HeroPtr first = AddHero(Hero, 2);
    HeroPtr second = AddHero(Hero, 4, 20);
    Open(first);
    // Nothing is pending, so this only changes the hero shown. Had it kept the second hero as
    // NextHero, the reply below would switch to that hero.
    m_Panel->ArrowChangeHero(second);
    Open(first);
    Select(13);
    ASSERT_TRUE(m_Panel->ClickAddExp());
    Walk();
    ASSERT_TRUE(m_Panel->SendAddHeroExp());
    Reply(Success(first, 2, 100));
    // The reply stays with the hero that was fed.
    EXPECT_EQ(m_Panel->NowHero->UniqueId, first->UniqueId);
    EXPECT_EQ(Text("Info/NowLevel"), "2");
}

TEST_F(HeroAddExpWndTest, ALongPressOnASlotOpensTheItemPopupAndTreasuresTheirOwn) {
    Own(11, 1);
    Open(AddHero(Hero, 2));
    m_Hand.hold(ObjectAt(*m_Panel, "NeedItemArea/CostItem0"), 0.6);
    ItemInfoWnd* info = m_Host.Canvas->getComponentInChildren<ItemInfoWnd>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->ItemXml, Item(11));
    EXPECT_EQ(m_Panel->SelectItemID, 0u);  // a long press does not select

    ItemRow(40, ItemFeature::RepeatTeasure, 1);
    // Called directly because an item of this feature is not on the experience list and so has no
    // slot to press.
    m_Panel->LongPressCostItem(Item(40));
    TreasureInfoWnd* treasure = m_Host.Canvas->getComponentInChildren<TreasureInfoWnd>();
    ASSERT_NE(treasure, nullptr);
    EXPECT_EQ(treasure->ItemXml, Item(40));
}

TEST_F(HeroAddExpWndTest, HidingThePanelMidEffectLiftsTheBackKeyLock) {
    Own(11, 5);
    Open(AddHero(Hero, 2, 150));
    // 150 + 50 reaches level 3, which is what starts the effect.
    Select(11);
    m_Hand.tap(ObjectAt(*m_Panel, "NeedItemArea/AddExpBtn"));
    ASSERT_TRUE(m_Clock.runUntil([&] { return m_Panel->IsPlayUpLevelAnimator; }, 100));
    EXPECT_TRUE(Locked());
    // The effect cannot finish on a hidden panel, so hiding has to release the lock itself;
    // otherwise the back key would stay dead in the windows that follow.
    m_Panel->sceneObject().setActive(false);
    EXPECT_FALSE(Locked());
    EXPECT_FALSE(m_Panel->IsPlayUpLevelAnimator);
}

// The local game server, made before the panel fixture connects to it. Its account holds none of
// the 200-experience item that the client's store shows.
struct LocalServerFirst {
    static LocalGameServer::Options WithoutItem(uint32_t itemId) {
        LocalGameServer::Options options;
        // The client is given ten of this item while the account has none, so the panel lets the
        // player feed it and the server must refuse the request.
        std::erase_if(options.Account.Items, [&](const auto& item) { return item->ItemId == itemId; });
        return options;
    }
    LocalGameServer Server{WithoutItem(5102)};
};

// The order of the bases matters. They are constructed left to right, so the server is already
// running when the panel fixture asks for its port, and it is destroyed after that fixture.
class HeroAddExpWndLocalServerTest : public LocalServerFirst, public HeroAddExpWndTest {
protected:
    HeroAddExpWndLocalServerTest() : HeroAddExpWndTest(Server.Game().Port()) {
        HeroRow(1001, RankType::N);
        ItemRow(5102, ItemFeature::AddHeroExp, 200);
        Own(5102, 10);
        // The store gets its own copy, so a change to the client's record cannot reach the
        // fixture's list, where the test looks up the id.
        GData::Get<HeroManager>().UpdateHero(std::make_shared<HeroData>(*FixtureHeroes()[0]));
    }
    size_t Requests() {
        size_t count = 0;
        // Other messages also arrive at the server, so only the feeding requests are counted, over
        // the whole test and not per round.
        for (const auto& received : Server.Game().Received())
            count += dynamic_cast<C2M_AddHeroExp*>(received.get()) != nullptr;
        return count;
    }
};

// The same road with the local game server: its refusal, and then its silence until the time-out.
TEST_F(HeroAddExpWndLocalServerTest, ARefusalOrNoAnswerFromTheServerLeavesTheStoresRecordAsItSentIt) {
    const Guid id = FixtureHeroes()[0]->UniqueId;
    auto stored = [&] { return GData::Get<HeroManager>().GetHero(id); };
    ASSERT_NE(stored(), nullptr);
    ASSERT_EQ(stored()->Level, 3);
    Open(stored());
    // The panel keeps its preview across both: 200 of level 4's 300, then level 4 with 100 of 400.
    const struct {
        // In the first round 0 + 200 stays below the 300 for level 4. The second starts from that
        // preview: 200 + 200 = 400 pays 300 and leaves 100.
        bool silent;
        int32_t level;
        int64_t exp;
    } rounds[] = {{false, 3, 200}, {true, 4, 100}};
    for (const auto& [silent, level, exp] : rounds) {
        SCOPED_TRACE(silent ? "no answer" : "refused");
        // From here on the server takes requests in but answers with no steps, so only the
        // time-out can end the send.
        if (silent)
            Server.Game().SetScript(
                [](const Network::Protocols::ProtocolBase&) { return std::vector<LoopbackGameServer::Step>{}; });
        Select(5102);
        ASSERT_TRUE(m_Panel->ClickAddExp());
        Walk();
        EXPECT_EQ(m_Panel->NowHero->Level, level);
        EXPECT_EQ(m_Panel->NowHero->Exp, exp);
        ASSERT_TRUE(m_Panel->SendAddHeroExp());
        // The count runs on across the rounds, hence 2 in the second. Waiting for it proves that
        // the request arrived, so the silence is the server's and not a lost send.
        ASSERT_TRUE(StepUntil([&] { return Requests() == (silent ? 2u : 1u); }));
        if (silent) {
            m_Clock.advance(10.5f);
            // The list still holds the first round's entry, so a single 3324 means the time-out
            // raised no alert.
            EXPECT_EQ(m_Alerts, std::vector<uint32_t>{3324});  // the refusal's alone
        } else {
            // The refusal comes over the connection, so it has to be waited for before the flag is
            // checked.
            ASSERT_TRUE(StepUntil([&] { return !m_Alerts.empty(); }));
            EXPECT_EQ(m_Alerts, std::vector<uint32_t>{3324});
        }
        EXPECT_FALSE(m_Panel->Sending());
        ASSERT_NE(stored(), nullptr);
        EXPECT_EQ(stored()->Level, 3);
        EXPECT_EQ(stored()->Exp, 0);
        m_Panel->SkipEffect();
    }
    // The server's own account did not move either, so the store and the server still agree.
    EXPECT_EQ(Server.Account().Heroes[0]->Level, 3);
}

}  // namespace
}  // namespace Velmo::Testing
