#include "core/Utilities/DateTimePrecise.h"

#include <gtest/gtest.h>

namespace Velmo::Utilities {
namespace {

// The system clock and the stopwatch, both scripted in milliseconds.
class DateTimePreciseTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::SetUtcNowSource([this] { return base.AddMilliseconds(static_cast<double>(clockMs)); });
    }

    static constexpr int64_t Ms = TimeSpan::TicksPerMillisecond;
    const DateTime base{2024, 5, 1, 12, 0, 0, 0, DateTimeKind::Utc};
    int64_t clockMs = 0;
    int64_t stopwatchMs = 0;
    ScopedTimeOverride restoreClock;
    ScopedStopwatchOverride restoreStopwatch{[this] { return stopwatchMs * Ms; }};

    int64_t MsAfterBase(const DateTimeOffset& t) const { return (t.UtcDateTime() - base).Ticks() / Ms; }
};

TEST_F(DateTimePreciseTest, RunsTheStopwatchFromTheLastClockReading) {
    DateTimePrecise precise(1, 1);
    struct Step {
        int64_t clockMs, stopwatchMs, expectedMs;
    };
    const Step steps[] = {
        {0, 0, 0},
        // The clock lags behind the stopwatch: the stopwatch's finer time wins.
        {0, 300, 300},
        {250, 700, 700},
        // Exactly one second apart still counts as close.
        {0, 1000, 1000},
        // Past the sync interval the clock is read again and the stopwatch restarts from it.
        {1600, 1200, 1600},
        {1600, 1250, 1650},
        // The clock jumped: more than a second apart, so the clock's own reading is taken.
        {5000, 1400, 5000},
        // A stopwatch running backwards is never trusted.
        {1700, 1100, 1700},
    };
    for (const Step& s : steps) {
        clockMs = s.clockMs;
        stopwatchMs = s.stopwatchMs;
        const DateTimeOffset now = precise.GetUtcNowOffset();
        EXPECT_EQ(MsAfterBase(now), s.expectedMs) << s.clockMs << "/" << s.stopwatchMs;
        EXPECT_EQ(now.Offset(), TimeSpan());
    }
}

TEST_F(DateTimePreciseTest, SharedInstanceGivesUtcAndLocalForms) {
    TimeZoneInfo::SetLocal(TimeZoneInfo::Fixed(TimeSpan(9, 0, 0)));
    clockMs = 10'000;
    const DateTime utc = DateTimePrecise::UtcNow();
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    // The shared instance may have been made under another clock; only its clock fallback is sure.
    EXPECT_EQ(utc, base.AddMilliseconds(10'000));
    const DateTime local = DateTimePrecise::Now();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.Ticks() - utc.Ticks(), TimeSpan(9, 0, 0).Ticks());
    EXPECT_EQ(DateTimePrecise::NowOffset().Offset(), TimeSpan(9, 0, 0));
}

}  // namespace
}  // namespace Velmo::Utilities
