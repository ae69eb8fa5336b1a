#include "platform/Device/LocalNotifications.h"

#include <gtest/gtest.h>

namespace Velmo::Platform {
namespace {

TEST(RecordingNotificationsTest, SchedulingAnIdAgainReplacesItAndCancelForgetsIt) {
    RecordingNotifications notifications;
    notifications.Schedule({.Id = 1, .Delay = TimeSpan::FromMinutes(30), .Title = "AP"});
    notifications.Schedule({.Id = 1001, .Delay = TimeSpan::FromHours(2), .Title = "Explore"});
    notifications.Schedule({.Id = 1, .Delay = TimeSpan::FromMinutes(5), .Title = "AP again"});

    ASSERT_EQ(notifications.Scheduled().size(), 2u);
    ASSERT_NE(notifications.Find(1), nullptr);
    EXPECT_EQ(notifications.Find(1)->Title, "AP again");
    EXPECT_EQ(notifications.Find(1)->Delay, TimeSpan::FromMinutes(5));
    EXPECT_EQ(notifications.Find(1)->Channel, "default");

    notifications.Cancel(1);
    notifications.Cancel(7);
    EXPECT_EQ(notifications.Find(1), nullptr);
    EXPECT_NE(notifications.Find(1001), nullptr);
    EXPECT_EQ(notifications.CancelCalls(), (std::vector<int>{1, 7}));
}

TEST(RecordingNotificationsTest, ANegativeDelayIsRefusedAndKeepsTheEarlierOne) {
    RecordingNotifications notifications;
    notifications.Schedule({.Id = 1, .Delay = TimeSpan::FromSeconds(10)});
    EXPECT_THROW(notifications.Schedule({.Id = 1, .Delay = TimeSpan::FromTicks(-1)}), std::invalid_argument);
    ASSERT_NE(notifications.Find(1), nullptr);
    EXPECT_EQ(notifications.Find(1)->Delay, TimeSpan::FromSeconds(10));
    notifications.Schedule({.Id = 2, .Delay = TimeSpan::Zero()});
    EXPECT_NE(notifications.Find(2), nullptr);
}

}  // namespace
}  // namespace Velmo::Platform
