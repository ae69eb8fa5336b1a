// The AP-full notification: id 1 at the moment AP is full on the server clock, cancelled when the
// switch is off or AP is already full, and rescheduled by the account's switch with every record.
#include "stages/FatigueManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/GData.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "platform/Device/LocalNotifications.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/stages/FatigueFixture.h"
#include "tests/support/LogCapture.h"

namespace Velmo::Testing {
namespace {

using GameCore::FatigueSystem::FatigueBase::FatigueRecord;
using Platform::LocalNotification;

const DateTime Now(2025, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc);

class FatigueManagerTest : public testing::Test {
protected:
    FatigueManagerTest() {
        GData::Install<FatigueManager>();
        GData::Reset();
        GData::SetServerTime(Now);
        Install();
    }
    ~FatigueManagerTest() override {
        PlatformServices::Install({});
        GData::Reset();
    }
    void Install() {
        m_Notifications = std::make_shared<Platform::RecordingNotifications>();
        PlatformServices services;
        services.Preferences = m_Preferences;
        services.Notifications = m_Notifications;
        PlatformServices::Install(services);
    }
    static std::shared_ptr<FatigueRecord> Record(TimeSpan untilFull) {
        auto data = std::make_shared<FatigueRecord>();
        data->APTime = Now + untilFull;
        return data;
    }
    static LocalNotification Expected(TimeSpan delay) {
        LocalNotification n;
        n.Id = 1;
        n.Delay = delay;
        n.Title = "string#2020";
        n.Message = "string#2021";
        return n;
    }

    LogCapture m_Log;  // the load reports the missing recovery parameter
    std::shared_ptr<Platform::MemoryPreferences> m_Preferences = std::make_shared<Platform::MemoryPreferences>();
    std::shared_ptr<Platform::RecordingNotifications> m_Notifications;
};

TEST_F(FatigueManagerTest, TheSwitchSchedulesUntilAPIsFullOrCancels) {
    struct Case {
        const char* name;
        bool isOpen;
        std::optional<TimeSpan> untilFull;  // nothing: no record yet
        std::vector<int> cancels;
        std::optional<LocalNotification> scheduled;
    };
    const Case cases[] = {
        {"on, recovering", true, TimeSpan::FromMinutes(30), {1}, Expected(TimeSpan::FromMinutes(30))},
        {"on, full now", true, TimeSpan::Zero(), {1}, std::nullopt},
        {"on, full before", true, TimeSpan::FromMinutes(-1), {1}, std::nullopt},
        {"on, no record", true, std::nullopt, {}, std::nullopt},
        {"off, recovering", false, TimeSpan::FromMinutes(30), {1}, std::nullopt},
        {"off, no record", false, std::nullopt, {1}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FatigueManager fatigue(GData::Settings());
        // The record goes in through the base so that only the switch below schedules.
        if (c.untilFull) fatigue.CharacterFatigueManagerBase::UpdateFatigueData(Record(*c.untilFull));
        Install();
        fatigue.SetAPNotification(c.isOpen);
        EXPECT_EQ(m_Notifications->CancelCalls(), c.cancels);
        ASSERT_EQ(m_Notifications->Scheduled().size(), c.scheduled ? 1u : 0u);
        if (c.scheduled) {
            EXPECT_EQ(*m_Notifications->Find(1), *c.scheduled);
        }
    }
}

TEST_F(FatigueManagerTest, EveryRecordAppliedReschedulesByTheAccountsSwitch) {
    FatigueManager& fatigue = GData::Get<FatigueManager>();
    // The load goes through the update; the switch is on by default.
    fatigue.LoadFatigueData(Record(TimeSpan::FromMinutes(30)));
    ASSERT_TRUE(m_Notifications->Find(1));
    EXPECT_EQ(m_Notifications->Find(1)->Delay, TimeSpan::FromMinutes(30));
    fatigue.UpdateFatigueData(Record(TimeSpan::FromMinutes(12)));
    EXPECT_EQ(m_Notifications->Find(1)->Delay, TimeSpan::FromMinutes(12));
    // A missing record keeps the held one, and its notification.
    fatigue.UpdateFatigueData(nullptr);
    EXPECT_EQ(m_Notifications->Find(1)->Delay, TimeSpan::FromMinutes(12));
    PlayerPrefsManager::SetAPNotification(false);
    fatigue.UpdateFatigueData(Record(TimeSpan::FromMinutes(40)));
    EXPECT_FALSE(m_Notifications->Find(1));
}

TEST_F(FatigueManagerTest, WithoutASchedulerTheRecordIsAppliedAndTheSwitchIsNotRead) {
    PlatformServices::Install({});  // no preferences either: reading the switch would throw
    GData::Get<FatigueManager>().UpdateFatigueData(Record(TimeSpan::FromMinutes(30)));
    EXPECT_EQ(GData::Get<FatigueManager>().Data()->APTime, Now + TimeSpan::FromMinutes(30));
    EXPECT_NO_THROW(GData::Get<FatigueManager>().SetAPNotification(true));
}

// The store over the hub's game data and the player's level: AP with its worked values, the AP
// test before a sortie and the fast-pass refresh time.
class FatigueStoreTest : public FatigueFixture {};

TEST_F(FatigueStoreTest, APAtTheServerTimeForThePlayersLevel) {
    struct Case {
        const char* name;
        TimeSpan untilFull;
        int32_t extraAP;
        int32_t ap;
    };
    const Case cases[] = {
        {"61 s to full misses one started point", TimeSpan::FromSeconds(61), 0, MaxAP - 1},
        {"exactly one point to full", TimeSpan::FromMinutes(3), 0, MaxAP - 1},
        {"one point and a tick", TimeSpan::FromMinutes(3) + TimeSpan(1), 0, MaxAP - 2},
        {"full in the past, extra on top", TimeSpan::FromMinutes(-5), 7, MaxAP + 7},
        {"far from full never goes below 0", TimeSpan::FromDays(2), 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(Record(c.untilFull, c.extraAP));
        const int32_t max = Fatigue().GetMaxAP(GData::Character().Level());
        ASSERT_EQ(max, MaxAP);
        EXPECT_EQ(Fatigue().GetAP(Now, max), c.ap);
        EXPECT_TRUE(Fatigue().APIsEnough(c.ap));
        EXPECT_FALSE(Fatigue().APIsEnough(c.ap + 1));
    }
}

TEST_F(FatigueStoreTest, FastPassRefreshTimeIsTheRecordsOrTheNextLocalDay) {
    EXPECT_EQ(Fatigue().FastPassRefreshTime(), GData::ServerLocalTime().Date().AddDays(1));
    Load(Record(TimeSpan::Zero(), 0, 2, TimeSpan::FromMinutes(42)));
    EXPECT_EQ(Fatigue().FastPassRefreshTime(), Now + TimeSpan::FromMinutes(42));
}

}  // namespace
}  // namespace Velmo::Testing
