/*
 * Tests the daily counter of one stage record: whether a limit is reached, how a finished run
 * changes the count, and when the record is due for a refresh. The current time is passed to each
 * call, so the tests need no clock. A count older than the refresh time is treated as zero, and
 * the refresh time itself stays as it was.
 */
#include "gamecore/StageSystem/Protocols/Structure/StageData.h"

#include <gtest/gtest.h>

namespace GameCore::StageSystem::Protocols::Structure {
namespace {

using Velmo::DateTime;

// The refresh instant, a midnight, also serves as a current time: reaching it exactly counts as
// past.
const DateTime kRefresh(2018, 1, 2);
const DateTime kBefore(2018, 1, 1, 12);

StageData Stage(uint32_t dailyTimes) {
    StageData s(Velmo::Guid(), 101);
    s.DailyTimes = dailyTimes;
    s.RefreshTime = kRefresh;
    return s;
}

TEST(StageDataTest, OverLimitTimes) {
    struct Case {
        const char* name;
        uint32_t daily, limit;
        DateTime now;
        bool over;
    };
    const Case cases[] = {
        {"limit 0 is no limit", 99, 0, kBefore, false},
        {"below the limit", 2, 3, kBefore, false},
        {"at the limit", 3, 3, kBefore, true},
        {"past the refresh time", 99, 3, kRefresh, false},
    };
    for (const auto& c : cases) EXPECT_EQ(Stage(c.daily).OverLimitTimes(c.limit, c.now), c.over) << c.name;
}

TEST(StageDataTest, AddDailyTimes) {
    struct Case {
        const char* name;
        uint32_t daily;
        DateTime now;
        bool win;
        uint32_t expected;
    };
    // After the refresh the old count is cleared before the run is added, so a win turns 5 into 1,
    // not 6, and a loss leaves 0.
    const Case cases[] = {
        {"a win adds", 2, kBefore, true, 3},
        {"a loss changes nothing", 2, kBefore, false, 2},
        {"a win after the refresh starts again", 5, kRefresh, true, 1},
        {"a loss after the refresh clears", 5, kRefresh, false, 0},
    };
    for (const auto& c : cases) {
        StageData s = Stage(c.daily);
        s.AddDailyTimes(1, c.now, c.win);
        EXPECT_EQ(s.DailyTimes, c.expected) << c.name;
        // A loss moves the update time too, even when the count stays the same.
        EXPECT_EQ(s.UpdateTime, c.now) << c.name;
        EXPECT_EQ(s.RefreshTime, kRefresh) << c.name;  // only the server moves it
    }
}

// The stage refresh and the restore refresh have separate times, and each becomes due at its own
// instant.
TEST(StageDataTest, RefreshTests) {
    StageData s = Stage(0);
    s.RefreshRestoreTime = kRefresh;
    EXPECT_FALSE(s.NeedRefresh(kBefore));
    EXPECT_TRUE(s.NeedRefresh(kRefresh));
    EXPECT_FALSE(s.NeedRefreshRestore(kBefore));
    EXPECT_TRUE(s.NeedRefreshRestore(kRefresh));
    EXPECT_TRUE(StageData().NeedRefresh(kBefore));  // never refreshed
}

}  // namespace
}  // namespace GameCore::StageSystem::Protocols::Structure
