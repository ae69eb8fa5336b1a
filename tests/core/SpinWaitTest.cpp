/*
 * Drives the back-off rule through the static StepFor with chosen counts, then through SpinOnce on
 * an instance whose Count is preset.
 */
#include "core/Utilities/SpinWait.h"

#include <gtest/gtest.h>

#include <limits>

namespace Velmo::Utilities {
namespace {

TEST(SpinWaitTest, BackOffByCount) {
    struct Case {
        int32_t count;
        bool single;
        int32_t spins;
        int32_t sleepMs;
    };
    // Without the flag, spins are 4 << count up to count 10; from 11 on the step sleeps instead,
    // for 1 ms at 29 and 49.
    const Case cases[] = {
        {0, false, 4, -1},    {1, false, 8, -1},
        {9, false, 2048, -1}, {10, false, 4096, -1},
        {11, false, 0, 0},    {28, false, 0, 0},
        {29, false, 0, 1},    {30, false, 0, 0},
        {49, false, 0, 1},    {0, true, 0, 0},
        {9, true, 0, 0},      {19, true, 0, 0},
        {29, true, 0, 1},     {std::numeric_limits<int32_t>::max(), false, 0, 0},
    };
    for (const Case& c : cases) {
        const SpinWait::Step step = SpinWait::StepFor(c.count, c.single);
        EXPECT_EQ(step.spinIterations, c.spins) << c.count << (c.single ? " single" : "");
        EXPECT_EQ(step.sleepMilliseconds, c.sleepMs) << c.count << (c.single ? " single" : "");
    }
}

TEST(SpinWaitTest, CountWrapsBackToTen) {
    SpinWait wait;
    wait.SpinOnce();
    EXPECT_EQ(wait.Count, 1);
    // The step after INT32_MAX must not turn negative; it lands on 10.
    wait.Count = std::numeric_limits<int32_t>::max();
    wait.SpinOnce();
    EXPECT_EQ(wait.Count, 10);
}

}  // namespace
}  // namespace Velmo::Utilities
