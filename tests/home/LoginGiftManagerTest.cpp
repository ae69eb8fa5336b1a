// The login-gift store and its messages: when a running calendar is due for a cross-day refresh
// (its edges at the record's time, complete calendars, calendars without rows), what the home
// start-up does with granted calendars pending, the granted list from the login load and the
// refresh reply, and the refresh's refusals with their alerts, each passed on to the listeners.
#include "home/LoginGiftManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "equipment/ItemManager.h"
#include "gamecore/GameSettingContext.h"
#include "home/LoginGiftProtocolHandle.h"
#include "home/QuestManager.h"
#include "stages/TimeControlManager.h"
#include "tests/ui/TestUIHost.h"
#include "ui/Dialogs/AlertWnd.h"

namespace Velmo::Testing {
namespace {

using GameCore::LoginGiftSystem::LoginGiftSetting;
using GameCore::LoginGiftSystem::Protocols::M2C_CrossDayRefreshLoginGift;
using GameCore::LoginGiftSystem::Protocols::M2C_LoadLoginGift;
using GameCore::LoginGiftSystem::Protocols::Structure::LoginGiftData;
using Result = M2C_CrossDayRefreshLoginGift::ResultType;
using Step = LoginGiftManager::StartUpStep;

// The tests derive the server time and the records' times from this one instant, so the
// comparisons do not depend on the clock of the machine.
const DateTime Now(2026, 5, 4, 9, 0, 0);

// The login-gift table: each group with that many days, numbered from 1.
void Calendars(const std::map<uint32_t, int>& days) {
    // The table is replaced whole rather than added to, so a group left out of the map has no
    // rows. The due cases use that for group 5, which runs but is not in the table.
    auto table = std::make_shared<Settings::SettingGroup<uint32_t, LoginGiftSetting>>();
    std::vector<std::shared_ptr<LoginGiftSetting>> rows;
    for (const auto& [group, count] : days) {
        for (int day = 1; day <= count; ++day) {
            auto row = std::make_shared<LoginGiftSetting>();
            // Group 12, day 3 gets id 1203 and group 0, day 3 gets id 3. The ids stay distinct as
            // long as no group has more than 100 days.
            row->Id = group * 100 + static_cast<uint32_t>(day);
            row->GroupId = group;
            row->GetOrder = day;
            row->ItemXid = 5001;
            row->Amount = 1;
            rows.push_back(row);
        }
    }
    table->AddRange(rows);
    GData::Settings().LoginGift = table;
}

// The count is the number of days already received, and next is the moment from which the
// following day can be fetched.
std::shared_ptr<LoginGiftData> Record(uint32_t group, int32_t count, DateTime next) {
    auto record = std::make_shared<LoginGiftData>();
    record->GroupId = group;
    record->LoginGiftCount = count;
    record->LoginGiftTime = next;
    return record;
}

// The messages are built by hand and given straight to the protocol handle, so no network takes
// part. The effects are then read from the stores, the alert and the list of heard results.
class LoginGiftManagerTest : public KitTest {
protected:
    // The stores are installed once. The looping tests call Reset again and go on using them
    // without a new install, but they set the server time again themselves.
    LoginGiftManagerTest() {
        GData::Install<LoginGiftManager>();
        GData::Install<TimeControlManager>();
        GData::Install<ItemManager>();
        GData::Install<QuestManager>();
        GData::Reset();
        GData::SetServerTime(Now);
        // The action is a static member and the callback holds this fixture, so the subscription
        // id is kept for the destructor.
        m_Heard = LoginGiftProtocolHandle::CrossDayRefreshLoginGiftAction.Subscribe(
            [this](const M2C_CrossDayRefreshLoginGift& reply) { m_Replies.push_back(reply.Result); });
    }
    ~LoginGiftManagerTest() override {
        // Without this the static action would keep a callback into a destroyed fixture, and the
        // next reply handled in another test would call it.
        LoginGiftProtocolHandle::CrossDayRefreshLoginGiftAction.Unsubscribe(m_Heard);
        AlertWnd::Delete();
        GData::Reset();
    }

    static LoginGiftManager& Store() { return GData::Get<LoginGiftManager>(); }
    // Running calendars of these groups, in this order.
    static void Running(std::vector<uint32_t> groups) {
        // The calendars are handed over as one list in the given order. An empty list of groups
        // therefore stands for no running calendar at all.
        std::vector<TimeControlManager::TimeControlPtr> records;
        for (uint32_t group : groups) {
            auto record = std::make_shared<TimeControlManager::TimeControlData>();
            // The unique id differs from the group, 6012 for group 12, so code that took it for
            // the group would find no rows in the table.
            record->UniqueId = 6000 + group;
            record->ControlType = TimeControlManager::TimeControlType::LOGINGIFT_GROUP;
            record->Parameter = group;
            records.push_back(record);
        }
        GData::Get<TimeControlManager>().LoadDatas(records);
    }
    static std::string AlertText() {
        // An empty result covers both no alert and an alert without a text label, so a test can
        // compare with an empty string to say that nothing was shown.
        return AlertWnd::Instance && AlertWnd::Instance->CommentText ? AlertWnd::Instance->CommentText->text()
                                                                     : std::string();
    }

    Network::Protocols::ProtocolRouter<> m_Router;
    // The handle is built from the router, so the router has to be declared above it: members are
    // constructed in the order of their declaration.
    LoginGiftProtocolHandle m_Handle{m_Router};
    Platform::SubscriptionId m_Heard = 0;
    std::vector<Result> m_Replies;
};

TEST_F(LoginGiftManagerTest, ACalendarIsDueWithoutARecordOrOnceItsNextDaysTimeHasComeWithDaysLeft) {
    const DateTime next = Now.AddDays(1);
    struct Case {
        const char* name;
        std::vector<uint32_t> running;
        std::vector<std::shared_ptr<LoginGiftData>> records;
        DateTime at;
        bool due;
    };
    // The table has seven days for group 0 and three for group 12. With three days received the
    // boundary is inclusive: one tick before the time is too early, the exact time is due. With
    // all seven received no amount of waiting makes it due. The last case needs the check to go on
    // past the complete group 0 to group 12, which has one day of three.
    const Case cases[] = {
        {"no running calendar", {}, {}, Now, false},
        {"a running calendar without a record", {0}, {}, Now, true},
        {"one tick before the next day", {0}, {Record(0, 3, next)}, next.AddTicks(-1), false},
        {"at the next day", {0}, {Record(0, 3, next)}, next, true},
        {"after it", {0}, {Record(0, 3, next)}, next.AddDays(3), true},
        {"every day received, long after", {0}, {Record(0, 7, next)}, next.AddDays(30), false},
        {"a calendar whose group has no rows", {5}, {}, Now, false},
        {"the first complete, the second due", {0, 12}, {Record(0, 7, next), Record(12, 1, next)}, next, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Tables, running calendars and records live in GData and not in the fixture, so each case
        // has to start from a reset.
        GData::Reset();
        Calendars({{0, 7}, {12, 3}});
        Running(c.running);
        Store().LoadLoginGift(c.records);
        // The clock is moved after the records are in, so whether a day is due has to be worked
        // out at the check and not at the load.
        GData::SetServerTime(c.at);
        EXPECT_EQ(Store().CheckCrossDayRefresh(), c.due);
    }
}

TEST_F(LoginGiftManagerTest, GrantedCalendarsOpenTheWindowFirstUnlessATutorialRunsAndADueDayAsksOtherwise) {
    struct Case {
        const char* name;
        bool granted, due, tutorial;
        Step step;
    };
    // A pending window goes before a due refresh, and the refresh is not lost but waits. The
    // tutorial holds back only the window, so granted and due together then give the refresh, and
    // granted alone gives nothing.
    const Case cases[] = {
        {"granted and due", true, true, false, Step::OpenWindow},
        {"granted", true, false, false, Step::OpenWindow},
        {"due", false, true, false, Step::CrossDayRefresh},
        {"nothing", false, false, false, Step::None},
        {"granted and due, in the tutorial", true, true, true, Step::CrossDayRefresh},
        {"granted, in the tutorial", true, false, true, Step::None},
        {"due, in the tutorial", false, true, true, Step::CrossDayRefresh},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GData::Reset();
        GData::SetServerTime(Now);
        Calendars({{0, 7}, {12, 3}});
        Running({0, 12});
        // Group 0 has its next day tomorrow in each case, so group 12 alone decides whether
        // something is due: its time is either an hour ago or a day ahead, with one of three days
        // received.
        Store().LoadLoginGift(
            std::vector{Record(0, 3, Now.AddDays(1)), Record(12, 1, c.due ? Now.AddHours(-1) : Now.AddDays(1))});
        // This checks the arrangement itself. If the due flag did not hold here, the step compared
        // below would prove nothing.
        ASSERT_EQ(Store().CheckCrossDayRefresh(), c.due);
        // The granted group is the one that is not due, which keeps the two conditions independent
        // of each other.
        if (c.granted) Store().SetLogiGiftTarget(std::vector<uint32_t>{0});
        EXPECT_EQ(Store().StartUpLoginGiftStep(c.tutorial), c.step);
    }
}

TEST_F(LoginGiftManagerTest, TheLoginLoadGrantsItsTargetsAndTheWindowTakesThemOffOneByOne) {
    M2C_LoadLoginGift load;
    load.LoginGiftDatas.push_back(Record(0, 1, Now.AddDays(1)));
    // An empty entry among the records must be passed over without stopping the load: the targets
    // after it are still expected.
    load.LoginGiftDatas.push_back(nullptr);
    load.ChangeTargets = {0, 12};
    m_Handle.Handle(load);
    EXPECT_TRUE(Store().IsLoad);
    EXPECT_NE(Store().GetLoginGift(0), nullptr);
    EXPECT_EQ(Store().m_GetGiftTargets, (std::vector<uint32_t>{0, 12}));
    Store().RemoveTarget(12);
    EXPECT_EQ(Store().m_GetGiftTargets, std::vector<uint32_t>{0});
    // Removing a group that is no longer in the list is allowed and leaves the rest as it was.
    Store().RemoveTarget(12);
    EXPECT_EQ(Store().m_GetGiftTargets, std::vector<uint32_t>{0});
}

TEST_F(LoginGiftManagerTest, ARefreshReplacesTheTargetsWithItsGroupsAndAppliesItsRecords) {
    // Group 3 stands for an older grant. It must be gone after the reply, since the new groups
    // replace the list and are not appended to it.
    Store().SetLogiGiftTarget(std::vector<uint32_t>{3});
    Store().LoadLoginGift(Record(12, 1, Now));
    M2C_CrossDayRefreshLoginGift reply;
    reply.Result = Result::Success;
    // Group 12 already has a record, which goes from one day to two, while group 0 has none and is
    // added. The targets keep the order of the reply, 12 before 0, and are not sorted.
    reply.UpdateLoginGifts = {Record(12, 2, Now.AddDays(1)), Record(0, 4, Now.AddDays(1))};
    reply.UpdateItems.push_back(
        std::make_shared<GameCore::ItemSystem::Protocols::Structure::ItemData>(Guid::NewGuid(), Guid(), 5001, 3));
    auto quest = std::make_shared<GameCore::QuestSystem::Protocols::Structure::QuestData>();
    quest->QuestId = 77;
    reply.UpdateQuests.push_back(quest);
    reply.CoinData = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
    reply.CoinData->Money = 250;
    // One call has to spread the reply over the gift, item, quest and coin stores and then tell
    // the listeners; a success shows no alert.
    m_Handle.Handle(reply);
    EXPECT_EQ(Store().m_GetGiftTargets, (std::vector<uint32_t>{12, 0}));
    EXPECT_EQ(Store().GetLoginGift(12)->LoginGiftCount, 2);
    EXPECT_EQ(Store().GetLoginGift(0)->LoginGiftCount, 4);
    EXPECT_NE(GData::Get<ItemManager>().GetItem(5001u), nullptr);
    EXPECT_NE(GData::Get<QuestManager>().GetQuestData(77), nullptr);
    EXPECT_EQ(GData::CoinManager().Money(), 250u);
    EXPECT_EQ(m_Replies, std::vector<Result>{Result::Success});
    EXPECT_EQ(AlertText(), "");
}

TEST_F(LoginGiftManagerTest, ARefusedRefreshShowsItsTextChangesNothingAndIsStillPassedOn) {
    // The value 9 is no known result. It has no text and so no alert, but the listeners must hear
    // of it like the others.
    const std::pair<Result, std::optional<uint32_t>> cases[] = {
        {Result::DataError, 2709},         {Result::NoOpenLoginGift, 2710}, {Result::NoLoginGiftCanGet, 2711},
        {Result::LoginGiftXmlError, 2712}, {Result::ItemXmlError, 2713},    {static_cast<Result>(9), std::nullopt},
    };
    // A target is set beforehand so that a refusal which cleared or replaced the list would show.
    Store().SetLogiGiftTarget(std::vector<uint32_t>{0});
    for (const auto& [result, text] : cases) {
        SCOPED_TRACE(static_cast<int>(result));
        // The alert of the previous case is deleted and a frame of zero length is run, so the text
        // read below belongs to this case. The last case depends on it, as it expects no alert.
        AlertWnd::Delete();
        m_Scene.step(0.0f);
        m_Replies.clear();
        M2C_CrossDayRefreshLoginGift reply;
        reply.Result = result;
        // The refusal carries a record on purpose: it must be ignored, so group 12 still has none
        // afterwards.
        reply.UpdateLoginGifts = {Record(12, 2, Now)};
        m_Handle.Handle(reply);
        // The alert is recognised by its text id, so DataError has to read string#2709.
        EXPECT_EQ(AlertText(), text ? "string#" + std::to_string(*text) : std::string());
        EXPECT_EQ(m_Replies, std::vector<Result>{result});
        EXPECT_EQ(Store().m_GetGiftTargets, std::vector<uint32_t>{0});
        EXPECT_EQ(Store().GetLoginGift(12), nullptr);
    }
}

}  // namespace
}  // namespace Velmo::Testing
