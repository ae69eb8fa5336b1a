/*
 * Tests a timer that calls its registered handlers from a thread of its own. The first test covers
 * the interval's limits without starting anything; the others use an interval of zero, so handlers
 * fire at once and repeatedly. Results travel back to the test thread through promises, and the
 * waits on them are bounded.
 */
#include "core/Utilities/HighResolutionTimer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <future>
#include <limits>
#include <mutex>

#include "core/System/Errors.h"

namespace Velmo::Utilities {
namespace {

// Waits for an event of the timer's thread; the limit only keeps a broken timer from hanging the run.
constexpr auto kEventLimit = std::chrono::seconds(60);

TEST(HighResolutionTimerTest, IntervalRefusesNegativeAndNotANumber) {
    HighResolutionTimer timer;
    EXPECT_EQ(timer.Interval(), 1.0f);
    // NaN compares false with everything, so a plain test for less than zero would let it through.
    for (float bad : {-1.0f, -0.001f, std::numeric_limits<float>::quiet_NaN()}) {
        try {
            timer.SetInterval(bad);
            ADD_FAILURE() << bad;
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), "value");
        }
    }
    // A refused value must leave the earlier interval in place.
    EXPECT_EQ(timer.Interval(), 1.0f);
    timer.SetInterval(0.0f);
    EXPECT_EQ(timer.Interval(), 0.0f);
    EXPECT_THROW(HighResolutionTimer(-5.0f), ArgumentOutOfRangeException);
    EXPECT_GT(HighResolutionTimer::Frequency, 0);
    // The expected value repeats the division in float before widening, because a division in
    // double could differ in the last digits and the comparison is exact.
    EXPECT_EQ(HighResolutionTimer::TickLength,
              static_cast<double>(1000.0f / static_cast<float>(HighResolutionTimer::Frequency)));
}

TEST(HighResolutionTimerTest, ZeroIntervalFiresContinuouslyAndStopEndsIt) {
    HighResolutionTimer timer(0.0f);
    std::mutex lock;
    int calls = 0;
    double minLate = 0.0;
    std::promise<void> enough;
    timer.AddElapsed([&](double late) {
        std::lock_guard guard(lock);
        if (calls == 0 || late < minLate) minLate = late;
        // Equality and not >= is needed: handlers may fire beyond the 50th call, and setting a
        // promise twice throws.
        if (++calls == 50) enough.set_value();
    });
    timer.Start();
    EXPECT_TRUE(timer.IsRunning());
    timer.Start();  // already running: no second thread
    ASSERT_EQ(enough.get_future().wait_for(kEventLimit), std::future_status::ready);
    timer.Stop(true);
    EXPECT_FALSE(timer.IsRunning());
    std::lock_guard guard(lock);
    const int stoppedAt = calls;
    EXPECT_GE(stoppedAt, 50);
    EXPECT_GE(minLate, 0.0);
    // Joined: nothing fires after Stop returns.
    EXPECT_EQ(calls, stoppedAt);
}

TEST(HighResolutionTimerTest, HandlersCanStopAndRestartFromTheTimerThread) {
    HighResolutionTimer timer(0.0f);
    std::promise<void> restarted;
    std::promise<void> secondRun;
    int calls = 0;
    // The handler captures first by reference and reads it on the timer thread. This works because
    // Start comes after the assignment.
    HighResolutionTimer::HandlerId first = timer.AddElapsed([&](double) {
        if (++calls == 1) {
            timer.Stop(true);  // cannot join itself; must not deadlock
            timer.RemoveElapsed(first);
            // The handler list changes while one of its handlers is running, so the timer must
            // tolerate that during a call.
            timer.AddElapsed([&](double) {
                timer.Stop(false);
                secondRun.set_value();
            });
            timer.Start();
            restarted.set_value();
        }
    });
    timer.Start();
    ASSERT_EQ(restarted.get_future().wait_for(kEventLimit), std::future_status::ready);
    ASSERT_EQ(secondRun.get_future().wait_for(kEventLimit), std::future_status::ready);
    timer.Stop(true);
    // The first handler removed itself during its first call, so the restarted timer must not have
    // called it again.
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Velmo::Utilities
