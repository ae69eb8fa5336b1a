// The expedition notifications: one per team (id team + 1000, up to 2000), at the expedition's
// finish on the server clock; a finished one is only cancelled; switching off cancels each.
#include "stages/ExploreManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

#include "app/GData.h"
#include "app/Platform/PlatformServices.h"
#include "platform/Device/LocalNotifications.h"

namespace Velmo::Testing {
namespace {

using Platform::LocalNotification;

// Checks how expeditions turn into local notifications, against a recorder that keeps what was
// scheduled and cancelled. This fixed moment is set as the server time, and each test expedition
// finishes at an offset from it, so expected delays are exact. Records go into a manager through
// UpdateExplore or LoadExplore, and SetAllExploreNotification then walks them.
const DateTime Now(2025, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc);

class ExploreManagerTest : public testing::Test {
protected:
    ExploreManagerTest() {
        GData::Install<ExploreManager>();
        GData::Reset();
        GData::SetServerTime(Now);
        Install();
    }
    // The empty services let go of the recorder, so a later test does not schedule into this
    // one's.
    ~ExploreManagerTest() override {
        PlatformServices::Install({});
        GData::Reset();
    }
    // Each call starts with a fresh recorder, which the table test uses to keep one case's cancels
    // out of the next.
    void Install() {
        m_Notifications = std::make_shared<Platform::RecordingNotifications>();
        PlatformServices services;
        services.Notifications = m_Notifications;
        PlatformServices::Install(services);
    }
    static std::shared_ptr<ExploreManager::ExploreData> Explore(int32_t team, TimeSpan untilFinish) {
        auto data = std::make_shared<ExploreManager::ExploreData>();
        data->UniqueId = Guid::NewGuid();
        data->Team = team;
        data->FinishTime = Now + untilFinish;
        return data;
    }
    static LocalNotification Expected(int id, TimeSpan delay) {
        LocalNotification n;
        n.Id = id;
        n.Delay = delay;
        n.Title = "string#2022";
        n.Message = "string#2023";
        return n;
    }

    std::shared_ptr<Platform::RecordingNotifications> m_Notifications;
};

TEST_F(ExploreManagerTest, EachRunningExpeditionIsScheduledAtItsFinishUnderItsTeamsId) {
    struct Case {
        const char* name;
        int32_t team;
        TimeSpan untilFinish;
        std::vector<int> cancels;
        std::optional<LocalNotification> scheduled;
    };
    // The id is the team plus 1000 and must lie within the range, so team 1000 gets 2000 and team
    // 1001 gets nothing, not even a cancel. Adding 1000 to INT_MAX would overflow an int, so the
    // team has to be checked before the sum. A delay of zero counts as finished.
    const Case cases[] = {
        {"running", 1, TimeSpan::FromMinutes(10), {1001}, Expected(1001, TimeSpan::FromMinutes(10))},
        {"finishing now", 2, TimeSpan::Zero(), {1002}, std::nullopt},
        {"finished", 3, TimeSpan::FromMinutes(-5), {1003}, std::nullopt},
        {"last id of the range", 1000, TimeSpan::FromSeconds(1), {2000}, Expected(2000, TimeSpan::FromSeconds(1))},
        {"past the range", 1001, TimeSpan::FromMinutes(10), {}, std::nullopt},
        {"a team number that would wrap", INT_MAX, TimeSpan::FromMinutes(10), {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Install();
        ExploreManager explores;
        explores.UpdateExplore(Explore(c.team, c.untilFinish));
        explores.SetAllExploreNotification(true);
        // A running expedition shows both a cancel and a schedule under one id. The cancel has to
        // come first, or it would remove the notification just set.
        EXPECT_EQ(m_Notifications->CancelCalls(), c.cancels);
        ASSERT_EQ(m_Notifications->Scheduled().size(), c.scheduled ? 1u : 0u);
        if (c.scheduled) {
            EXPECT_EQ(m_Notifications->Scheduled().begin()->second, *c.scheduled);
        }
    }
}

TEST_F(ExploreManagerTest, SwitchingOffCancelsEveryExpeditionAndLeavesOtherNotifications) {
    // Id 1 lies below the expedition ids and stands for another feature's notification; it makes
    // the count 3 beside the two teams.
    LocalNotification ap;
    ap.Id = 1;
    m_Notifications->Schedule(ap);
    ExploreManager& explores = GData::Get<ExploreManager>();
    explores.LoadExplore(std::vector{Explore(1, TimeSpan::FromMinutes(10)), Explore(2, TimeSpan::FromMinutes(20))});
    explores.SetAllExploreNotification(true);
    EXPECT_EQ(m_Notifications->Scheduled().size(), 3u);
    explores.SetAllExploreNotification(false);
    ASSERT_EQ(m_Notifications->Scheduled().size(), 1u);
    EXPECT_TRUE(m_Notifications->Find(1));
    // A single cancel and a missing record.
    explores.AddExploreNotification(Explore(1, TimeSpan::FromMinutes(1)));
    // This is a new record with another unique id and still cancels the first, because the
    // notification id depends on the team alone.
    explores.CancelExploreNotification(Explore(1, TimeSpan::FromMinutes(1)));
    // A null record is ignored in both directions, leaving just the unrelated notification.
    explores.AddExploreNotification(nullptr);
    explores.CancelExploreNotification(nullptr);
    EXPECT_EQ(m_Notifications->Scheduled().size(), 1u);
}

TEST_F(ExploreManagerTest, WithoutASchedulerNothingIsScheduled) {
    // With empty services there is no scheduler to call, and both switching on and switching off
    // must cope with that.
    PlatformServices::Install({});
    GData::Get<ExploreManager>().UpdateExplore(Explore(1, TimeSpan::FromMinutes(10)));
    EXPECT_NO_THROW(GData::Get<ExploreManager>().SetAllExploreNotification(true));
    EXPECT_NO_THROW(GData::Get<ExploreManager>().SetAllExploreNotification(false));
}

}  // namespace
}  // namespace Velmo::Testing
