// The quest page: each tab's title, which rows a tab lists, when a claim leaves the client (with
// the back key held until the reply or the time-out), claim-all, what a reward icon's long press
// shows, and the day's activity chests: their pictures, glows, the claim's candidates and its
// guard, the contents popup and broken chest tables.
#include "home/QuestWnd.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/home/QuestFixture.h"
#include "ui/Items/ItemInfoWnd.h"
#include "ui/Items/TreasureInfoWnd.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::QuestSystem::Protocols;

// Drives the quest page without the overlay around it. Tests click through its methods and read
// back its lists, pictures and sent messages.
class QuestWndTest : public QuestFixture {
protected:
    QuestWndTest() {
        Engine::SceneObject& root = m_Scene.createObject("QuestWnd", GData::MainCanvas.get());
        BuildQuestWnd(root);
        m_Wnd = root.getComponent<QuestWnd>();
        m_Wnd->BackAction = [this] { ++m_Backs; };
    }
    // The frame after SetData gives the page time to finish drawing before a test reads it.
    void Open(QuestWnd::TabType tab) {
        m_Wnd->SetData(tab);
        m_Clock.frames(1);
    }
    std::vector<uint32_t> Listed() const {
        std::vector<uint32_t> ids;
        // Keeps the page's own order, so comparisons check the sorting as well as which rows are
        // listed.
        for (const auto& row : m_Wnd->AllQuestXmls) ids.push_back(row->Id);
        return ids;
    }
    // A cell as the list fills it, with the record it read.
    QuestObj& Cell(std::shared_ptr<const QuestSetting> row, std::shared_ptr<QuestData> record = nullptr) {
        // Built by hand so that a click can be tested without the scroll list. A null record means
        // the server has sent nothing for this quest.
        QuestObj& cell = m_Scene.createObject("Cell").addComponent<QuestObj>();
        cell.QuestXml = std::move(row);
        cell.NowQuest = std::move(record);
        return cell;
    }
    std::vector<std::string> Chests() const {
        std::vector<std::string> names;
        // Index 0 is the first chest, while the claimed steps and the keys of Particles count from
        // 1.
        for (const auto& pic : m_Wnd->ActiveFirstStepPics) names.push_back(pic->spriteName());
        return names;
    }
    // Daily quests worth 10, 20 and 40 points and their chest row: thresholds 30, 60, 100.
    void DailyChests(std::vector<uint32_t> thresholds = {30, 60, 100}) {
        Add({2001, QuestPlace::Cycle, QuestType::StageFinishTimes, 1, 0, FinishType::DailyQuest, 0, 50, 10});
        Add({2002, QuestPlace::Cycle, QuestType::StageFinishTimes, 1, 0, FinishType::DailyQuest, 0, 50, 20});
        Add({2003, QuestPlace::Cycle, QuestType::StageFinishTimes, 1, 0, FinishType::DailyQuest, 0, 50, 40});
        // The chest row points to table 9001, which pairs the thresholds in order with the
        // contents rows 9002, 9003 and 9004.
        Add({2009, QuestPlace::Cycle, QuestType::DailyQuestActiveReward, 0, 9001, FinishType::DailyQuest, 0, 50, 30});
        Special(9001, std::move(thresholds), {9002, 9003, 9004});
        // The 100 is the size of one unit of this money: an amount of 5 is displayed as 500.
        Item(111, GameCore::ItemSystem::ItemFeature::Money, 100);
        Item(5101);
        for (uint32_t id : {9002u, 9003u, 9004u}) Special(id, {111, 5101}, {5, 2});
    }
    std::shared_ptr<QuestData> ChestRecord(std::initializer_list<int> claimedSteps, bool stale = false) {
        auto record = Record(2009, Status::RECEIVE, stale);
        // Steps are numbered from 1, so {1, 2} marks the first two chests as claimed. With stale
        // set, the same marks belong to an earlier day.
        for (int step : claimedSteps) record->SetDailyActive(static_cast<QuestData::DailyActiveStep>(step));
        return record;
    }

    // 70 points: the first two chests reached and unclaimed.
    void TwoChestsToClaim() {
        DailyChests();
        // The claims add up to 10 + 20 + 40 = 70, which passes 30 and 60 but not 100. No chest
        // record is added, so neither reached chest counts as claimed.
        for (uint32_t id : {2001u, 2002u, 2003u}) Have(Record(id, Status::FINISH));
        Open(QuestWnd::TabType::Circle);
    }
    void ChestReply(M2C_GetDailyActiveReward::ResultType result) {
        auto reply = std::make_shared<M2C_GetDailyActiveReward>();
        reply->Result = result;
        // Goes in as a received message, so the reply handling that ends or keeps the claim guard
        // runs too.
        Receive(reply);
    }

    QuestWnd* m_Wnd = nullptr;
    int m_Backs = 0;
};

TEST_F(QuestWndTest, EachTabShowsItsTitlePictureAndText) {
    struct Case {
        QuestWnd::TabType tab;
        const char* picture;
        uint32_t text;
    };
    for (const Case& c :
         {Case{QuestWnd::TabType::Normal, "NormalTitle", 3501}, Case{QuestWnd::TabType::Circle, "DailyTitle", 3502},
          Case{QuestWnd::TabType::Activity, "ActivityTitle", 3503}, Case{QuestWnd::TabType::Crash, "CrashTitle", 3504}}) {
        // The text row is added before the tab opens, because the title is read while the page is
        // being drawn.
        Text(c.text, "Title" + std::to_string(c.text));
        Open(c.tab);
        EXPECT_EQ(m_Wnd->TitlePic->spriteName(), c.picture);
        EXPECT_EQ(m_Wnd->Title->text(), "Title" + std::to_string(c.text));
    }
    EXPECT_EQ(m_Wnd->Scroller->cellSize.y, 112.0f);
}

TEST_F(QuestWndTest, ATabListsClaimableRowsFirstAndHidesClaimedOnesAndLockedSteps) {
    Add({1, QuestPlace::Normal, QuestType::PlayerLevel, 9});
    Add({2, QuestPlace::Normal, QuestType::PlayerLevel, 1});
    Add({3, QuestPlace::Normal, QuestType::PlayerLevel, 1});                                      // claimed
    // The final true keeps a claimed row on the list, which is the one difference from row 3.
    Add({4, QuestPlace::Normal, QuestType::PlayerLevel, 1, 0, FinishType::Once, 0, 0, 0, true});  // claimed, shown
    Add({5, QuestPlace::Normal, QuestType::PlayerLevel, 9, 0, FinishType::Once, 1});  // previous not claimed
    Add({6, QuestPlace::Normal, QuestType::PlayerLevel, 9, 0, FinishType::Once, 3});  // previous claimed
    Have(Record(1, Status::RECEIVE));
    Have(Record(3, Status::FINISH));
    Have(Record(4, Status::FINISH));
    Open(QuestWnd::TabType::Normal);
    // Row 2 leads because its level is reached. Row 1 is in progress, row 4 is claimed but kept,
    // and row 6 is unlocked by the claim of row 3. Row 3 is hidden as claimed, and row 5 waits for
    // row 1.
    EXPECT_EQ(Listed(), (std::vector<uint32_t>{2, 1, 4, 6}));
    EXPECT_FALSE(m_Wnd->NoQuestWord->activeSelf());
    EXPECT_TRUE(m_Wnd->NormalMark->activeSelf());

    Open(QuestWnd::TabType::Crash);
    EXPECT_EQ(Listed(), (std::vector<uint32_t>{2, 1, 4, 6})) << "a tab without rows keeps the list shown";
    // This tab does have a row, but it is claimed and hidden. That empties the list and shows the
    // notice, unlike a tab with no rows at all, which leaves the old list standing.
    Add({70, QuestPlace::Activity, QuestType::StageFinishTimes});
    Have(Record(70, Status::FINISH));
    m_Wnd->ClickTabBtn(static_cast<int>(QuestWnd::TabType::Activity));
    EXPECT_EQ(Listed(), std::vector<uint32_t>{});
    EXPECT_TRUE(m_Wnd->NoQuestWord->activeSelf());
}

TEST_F(QuestWndTest, AClaimLeavesOnlyWhenTheRecordOrTheClientsCheckAllowsIt) {
    struct Case {
        const char* name;
        std::shared_ptr<QuestData> record;
        QuestType type;
        int32_t num;
        bool sent;
    };
    // The refused records use a level of 1, which the client's own check would pass, so the
    // refusal must come from the record. The accepted records use a counter, which the client
    // cannot check without a record, so the permission must come from there as well.
    const Case cases[] = {
        {"current COMPLETE", Record(1, Status::COMPLETE), QuestType::StageFinishTimes, 1, true},
        {"stale FINISH", Record(1, Status::FINISH, true), QuestType::StageFinishTimes, 1, true},
        {"stale COMPLETE", Record(1, Status::COMPLETE, true), QuestType::PlayerLevel, 1, false},
        {"current FINISH", Record(1, Status::FINISH), QuestType::PlayerLevel, 1, false},
        {"RECEIVE", Record(1, Status::RECEIVE), QuestType::PlayerLevel, 1, false},
        {"no record, level reached", nullptr, QuestType::PlayerLevel, 5, true},
        {"no record, a counter", nullptr, QuestType::StageFinishTimes, 1, false},
        {"no record, an item without row", nullptr, QuestType::ItemNum, 3, true},
    };
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Row 1 is added anew for each case with another type. The settings, the indexes built
        // over them and the quest records are therefore all reset first, or a case would see the
        // row or record of the one before.
        GData::Settings().Quest = nullptr;
        GameCore::GameSettingContext::IndexesInUse().Clear();
        Quests().LoadQuest(c.record ? std::vector{c.record} : std::vector<std::shared_ptr<QuestData>>{});
        // No item 9999 is ever added, which makes this the item condition whose item has no row.
        Add({1, QuestPlace::Normal, c.type, c.num, c.type == QuestType::ItemNum ? 9999u : 0u, FinishType::DayRefresh});
        Open(QuestWnd::TabType::Normal);
        // The cell wants a shared pointer while Find gives a plain one, so ownership is taken from
        // the row itself.
        m_Wnd->ClickQuestObj(&Cell(GData::Settings().Quest->Find(1)->shared_from_this(), c.record));
        if (c.sent) ++sent;
        // Sent returns all messages of the test so far, so the count runs on through the cases: a
        // refused case must leave it unchanged.
        ASSERT_EQ(Sent<C2M_GetQuestReward>().size(), sent);
        // Ends the claim as a reply would. Otherwise IsClickObj would stay set after a sent case
        // and block the next click.
        m_Wnd->RefreshSendPorotocol();
        EXPECT_FALSE(m_Wnd->IsClickObj);
    }
}

TEST_F(QuestWndTest, ADailyCountQuestIsSentOnceThreeOtherDayQuestsWereClaimedToday) {
    for (uint32_t id : {11u, 12u, 13u, 14u})
        Add({id, QuestPlace::Cycle, QuestType::StageFinishTimes, 1, 0, FinishType::DayRefresh});
    // The 3 is the number of other day quests that must be claimed today. There is no record for
    // row 20, so the client counts them itself.
    auto count = Add({20, QuestPlace::Cycle, QuestType::DayQuestFinishAmount, 3, 0, FinishType::DayRefresh});
    Have(Record(11, Status::FINISH));
    Have(Record(12, Status::FINISH));
    Have(Record(13, Status::FINISH, true));  // yesterday's
    QuestObj& cell = Cell(count);
    m_Wnd->ClickQuestObj(&cell);
    // Rows 11 and 12 make two. Row 13 was claimed yesterday and does not count, so 2 of 3 sends
    // nothing.
    EXPECT_TRUE(Sent<C2M_GetQuestReward>().empty());
    Have(Record(14, Status::FINISH));
    // The same cell can be clicked again without any release, since the first click sent nothing
    // and so started no claim.
    m_Wnd->ClickQuestObj(&cell);
    ASSERT_EQ(Sent<C2M_GetQuestReward>().size(), 1u);
    EXPECT_EQ(Sent<C2M_GetQuestReward>()[0]->QuestId, 20u);
}

TEST_F(QuestWndTest, TheBackKeyIsHeldDuringASingleClaimUntilTheReplyOrTheTimeOut) {
    auto row = Add({1});
    Open(QuestWnd::TabType::Normal);
    QuestObj& cell = Cell(row);
    m_Wnd->ClickQuestObj(&cell);
    EXPECT_TRUE(m_Escape->Locked());
    EXPECT_TRUE(m_Wnd->IsSendProtocol());
    m_Wnd->ClickQuestObj(&cell);
    EXPECT_EQ(Sent<C2M_GetQuestReward>().size(), 1u) << "one claim at a time";
    // One second past the limit, so the time-out has surely run. It must free both the key and the
    // guard, or the page would stay stuck after a lost reply.
    m_Clock.advance(Kit::ReplyTimeoutSecs + 1.0f);
    EXPECT_FALSE(m_Escape->Locked());
    EXPECT_FALSE(m_Wnd->IsSendProtocol());

    // A new claim after the time-out has to take the lock again, which shows that the first one
    // was fully released.
    m_Wnd->ClickQuestObj(&cell);
    ASSERT_TRUE(m_Escape->Locked());
    auto refused = std::make_shared<M2C_GetQuestReward>();
    // A refusal ends the claim just as a success does, and adds an alert to tell the player.
    refused->Result = M2C_GetQuestReward::ResultType::AlreadyReport;
    refused->QuestId = 1;
    Receive(refused);
    EXPECT_FALSE(m_Escape->Locked());
    EXPECT_FALSE(m_Wnd->IsSendProtocol());
    // Comparing the whole list also shows that the earlier time-out put no entry in it.
    EXPECT_EQ(m_Alerts, std::vector<uint32_t>{3517});
}

TEST_F(QuestWndTest, ClaimAllSendsTheTabsPlaceWithoutHoldingTheKeyAndNothingForAnEmptyList) {
    // The tab needs a row of its own, because a tab without rows would keep the previous list.
    // Being claimed, this one is hidden and leaves the list empty.
    Add({70, QuestPlace::Activity, QuestType::StageFinishTimes});
    Have(Record(70, Status::FINISH));
    Open(QuestWnd::TabType::Activity);
    m_Wnd->ClickGetAllReward();
    EXPECT_TRUE(Sent<C2M_GetAllQuestReward>().empty());
    // Without a record this counter quest is listed but not claimable. Claim-all is sent all the
    // same: a list that is not empty is enough, and the server is left to decide.
    Add({2001, QuestPlace::Cycle, QuestType::StageFinishTimes});
    Open(QuestWnd::TabType::Circle);
    m_Wnd->ClickGetAllReward();
    ASSERT_EQ(Sent<C2M_GetAllQuestReward>().size(), 1u);
    // The message carries the place behind the tab, here 2 for the Circle tab, and not a list of
    // quest ids.
    EXPECT_EQ(Sent<C2M_GetAllQuestReward>()[0]->TargetType, 2);
    EXPECT_FALSE(m_Escape->Locked());
}

TEST_F(QuestWndTest, ALongPressOnARewardShowsTheItemItselfATreasureIncluded) {
    using GameCore::ItemSystem::ItemFeature;
    Item(5101);
    Item(6001, ItemFeature::RepeatTeasure, 9101);
    // Gives the treasure real contents, so the contents popup would have something to show if the
    // page chose it by mistake.
    Special(9101, {5101}, {1});
    Item(6002, ItemFeature::GetHero, 77);  // no hero row 77
    for (uint32_t id : {5101u, 6001u}) {
        m_Wnd->LongPressItem(GData::Settings().Item->Find(id));
        EXPECT_FALSE(GData::AlertCanvas->getComponentInChildren<TreasureInfoWnd>()) << id;
        auto* info = GData::AlertCanvas->getComponentInChildren<ItemInfoWnd>();
        ASSERT_TRUE(info) << id;
        EXPECT_EQ(info->ItemXml->Id, id);
        // Closed, and given a frame to disappear, so that the next pass finds its own popup and
        // the final child count starts from an empty canvas.
        info->CloseWnd();
        m_Clock.frames(1);
    }
    m_Wnd->LongPressItem(GData::Settings().Item->Find(6002));
    m_Clock.frames(2);
    EXPECT_EQ(GData::AlertCanvas->childCount(), 0u) << "a hero item without its hero shows nothing";
}

TEST_F(QuestWndTest, TheChestGuardHoldsUntilTheRewardPopupClosesAndEveryOtherRoadReleasesIt) {
    using R = M2C_GetDailyActiveReward::ResultType;
    TwoChestsToClaim();
    // One way for a chest claim to end: each must leave the guard released so that the next claim
    // can be sent.
    struct Road {
        const char* name;
        std::function<void()> end;
    };
    const Road roads[] = {
        {"the reward popup closing",
         [this] {
             // Success alone does not release the guard, because the reward popup is still
             // covering the page. The release comes from GetDailyActiveRewardCallBack, which runs
             // when that popup closes.
             ChestReply(R::Success);
             EXPECT_TRUE(m_Wnd->IsSendProtocol()) << "the popup is still up";
             m_Wnd->ClickBox();
             // The expected count of 1 holds because this road runs first, and its own claim is
             // the one message sent so far.
             EXPECT_EQ(Sent<C2M_GetDailyActiveReward>().size(), 1u) << "a tap under the popup sends nothing";
             m_Wnd->GetDailyActiveRewardCallBack();
         }},
        {"a refusal", [this] { ChestReply(R::AlreadyGet); }},
        {"the time-out", [this] { m_Clock.advance(Kit::ReplyTimeoutSecs + 1.0f); }},
        {"the page hidden under the popup",
         [this] {
             ChestReply(R::Success);
             // Hiding the page drops the guard even though the popup's closing call never arrives.
             // Without that, the chests would stay dead when the page is shown again.
             m_Wnd->sceneObject().setActive(false);
             m_Wnd->sceneObject().setActive(true);
         }},
    };
    size_t sent = 0;
    for (const Road& road : roads) {
        m_Wnd->ClickBox();
        // The replies bring no chest record, so the same chest stays claimable and every road can
        // start with a real claim. A guard left over from the road before would stop the count
        // from rising.
        ASSERT_EQ(Sent<C2M_GetDailyActiveReward>().size(), ++sent) << road.name;
        EXPECT_TRUE(m_Wnd->IsSendProtocol()) << road.name;
        road.end();
        EXPECT_FALSE(m_Wnd->IsSendProtocol()) << road.name;
    }
}

TEST_F(QuestWndTest, AChestRecordMissingAfterTheRewardLeavesTheChestsAsDrawn) {
    TwoChestsToClaim();
    ASSERT_EQ(m_Wnd->Particles.size(), 2u);
    m_Wnd->ClickBox();
    // The closing call comes while there is still no chest record. The guard must go, but the
    // pictures and glows have nothing new to be drawn from.
    m_Wnd->GetDailyActiveRewardCallBack();
    EXPECT_FALSE(m_Wnd->IsSendProtocol());
    EXPECT_EQ(Chests(), (std::vector<std::string>{"OpenBox_light", "OpenBox_light", "NormalBox"}));
    EXPECT_EQ(m_Wnd->Particles.size(), 2u) << "no record says a chest was claimed or a day has passed";
}

TEST_F(QuestWndTest, ChestsPastTheirThresholdOpenAndATapClaimsTheNextOne) {
    DailyChests();
    Have(Record(2001, Status::FINISH));
    Have(Record(2003, Status::FINISH));
    Have(Record(2002, Status::FINISH, true));  // yesterday's claim counts nothing
    Have(ChestRecord({1}));
    Text(3533, "{0} points");
    Open(QuestWnd::TabType::Circle);
    // 10 + 40 = 50, since yesterday's 20 is left out. That passes the first threshold of 30, whose
    // chest is already claimed, but not the second at 60.
    EXPECT_EQ(m_Wnd->NowActiveValue->text(), "50 points");
    EXPECT_EQ(Chests(), (std::vector<std::string>{"OpenBox_none", "NormalBox", "NormalBox"}));
    // Today's claim takes the place of the stale record and lifts the total to 70, so the second
    // chest opens when the page is drawn again.
    Have(Record(2002, Status::FINISH));  // 10 + 20 + 40
    Open(QuestWnd::TabType::Circle);
    EXPECT_TRUE(m_Wnd->DailyActivePart->activeSelf());
    EXPECT_EQ(Chests(), (std::vector<std::string>{"OpenBox_none", "OpenBox_light", "NormalBox"}));
    // The third threshold is 100, and so is the sum of the four rows' points, 10 + 20 + 40 + 30.
    // Either way the bar stands at 0.7.
    EXPECT_FLOAT_EQ(m_Wnd->ActiveBar->fillAmount(), 70.0f / 100.0f);
    EXPECT_EQ(m_Wnd->ActiveValues[2]->text(), "100");
    EXPECT_EQ(m_Wnd->Particles.size(), 1u);
    // The glows are keyed by chest number from 1. Chest 1 is claimed and chest 3 not reached, so
    // chest 2 alone glows.
    EXPECT_TRUE(m_Wnd->Particles.contains(2));

    m_Wnd->ClickBox();
    ASSERT_EQ(Sent<C2M_GetDailyActiveReward>().size(), 1u);
    // The new record must be in place before the closing call, which redraws the chests from it.
    // Chest 2 then changes to the empty picture and loses its glow.
    Have(ChestRecord({1, 2}));
    m_Wnd->GetDailyActiveRewardCallBack();
    EXPECT_EQ(Chests(), (std::vector<std::string>{"OpenBox_none", "OpenBox_none", "NormalBox"}));
    EXPECT_TRUE(m_Wnd->Particles.empty());
    EXPECT_FALSE(m_Wnd->IsSendProtocol());

    // Nothing is left to claim: two chests are taken and the third needs 100 points against 70.
    // The tap gives an alert, and the sent count stays at 1.
    m_Wnd->ClickBox();
    EXPECT_EQ(AlertText(), UIHost::GetString(3536));
    EXPECT_EQ(Sent<C2M_GetDailyActiveReward>().size(), 1u);
    m_Wnd->ClickTabBtn(static_cast<int>(QuestWnd::TabType::Normal));
    EXPECT_FALSE(m_Wnd->DailyActivePart->activeSelf());
}

TEST_F(QuestWndTest, ANewDaysStaleChestRecordClaimsNothing) {
    DailyChests();
    Have(Record(2003, Status::FINISH));
    Have(ChestRecord({1, 2}, true));
    Open(QuestWnd::TabType::Circle);
    // The 40 points pass 30 but not 60. The old record marks chest 1 as claimed, yet it is drawn
    // as open to claim because those marks belong to another day.
    EXPECT_EQ(Chests(), (std::vector<std::string>{"OpenBox_light", "NormalBox", "NormalBox"}));
    EXPECT_TRUE(m_Wnd->Particles.contains(1));
    m_Wnd->ClickBox();
    EXPECT_EQ(Sent<C2M_GetDailyActiveReward>().size(), 1u);
}

TEST_F(QuestWndTest, AThresholdOfZeroIsDrawnReachedButNeverClaimed) {
    DailyChests({0, 60, 100});
    Open(QuestWnd::TabType::Circle);
    // With no points earned, 0 still reaches a threshold of 0, so reaching includes equality.
    EXPECT_EQ(Chests(), (std::vector<std::string>{"OpenBox_light", "NormalBox", "NormalBox"}));
    m_Wnd->ClickBox();
    // The claim skips the zero threshold even though the chest looks open. The tap ends in a
    // different alert from the one shown when the reached chests are already claimed.
    EXPECT_EQ(AlertText(), UIHost::GetString(3544));
    EXPECT_TRUE(Sent<C2M_GetDailyActiveReward>().empty());
}

TEST_F(QuestWndTest, AShortChestTableAndNoPointsToEarnDrawWithoutFailing) {
    // The last value is the row's points. With 0 here and no other daily quest there is nothing to
    // earn, and the bar must still come out as 0.
    Add({2009, QuestPlace::Cycle, QuestType::DailyQuestActiveReward, 0, 9001, FinishType::DailyQuest, 0, 50, 0});
    Special(9001, {30}, {9002});
    Open(QuestWnd::TabType::Circle);
    EXPECT_TRUE(m_Wnd->DailyActivePart->activeSelf());
    EXPECT_EQ(m_Wnd->ActiveBar->fillAmount(), 0.0f);
    // Chest 1 has the one threshold in the table, and 0 points do not reach 30. The two chests
    // without a threshold are drawn as reached, like a threshold of zero.
    EXPECT_EQ(Chests(), (std::vector<std::string>{"NormalBox", "OpenBox_light", "OpenBox_light"}));
    // The table names a single contents row, so this press finds none for its chest and opens no
    // popup.
    m_Wnd->LongPressBox(2);
    EXPECT_FALSE(GData::AlertCanvas->getComponentInChildren<DailyRewardContent>());
}

TEST_F(QuestWndTest, TheContentsPopupSitsBelowItsChestAndCountsMoneyInItsUnit) {
    DailyChests();
    Open(QuestWnd::TabType::Circle);
    m_Wnd->LongPressBox(1);
    auto* popup = GData::AlertCanvas->getComponentInChildren<DailyRewardContent>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->transform().localPosition().y, -225.0f);
    std::vector<std::string> amounts;
    for (auto* cell : popup->ItemPart->getComponentsInChildren<ItemObj>()) amounts.push_back(cell->Amount->text());
    // The money amount is multiplied by its unit, 5 x 100 = 500, while the ordinary item shows its
    // plain amount of 2.
    EXPECT_EQ(amounts, (std::vector<std::string>{"500", "2"}));
    // The popup takes the back key for itself while it is open, so one press closes it.
    BackKey();
    EXPECT_FALSE(GData::AlertCanvas->getComponentInChildren<DailyRewardContent>());
}

}  // namespace
}  // namespace Velmo::Testing
