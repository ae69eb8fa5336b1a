/*
 * Checks when a time rule counts as open and which weekdays it lists. The first test builds rules
 * from a date range, a daily period and a weekday number, then asks IsOpen about fixed moments, so
 * no result depends on the clock. The second sets the weekday number alone and reads the list that
 * GetOpenDays makes from it. Both are tables of independent rows, and a failing row names itself
 * in the message.
 */
#include "gamecore/TimeControlSystem/Protocols/Structure/TimeControlData.h"

#include <gtest/gtest.h>

namespace GameCore::TimeControlSystem::Protocols::Structure {
namespace {

using Velmo::DateTime;
using Velmo::DayOfWeek;

DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return DateTime(y, mo, d, h, mi, s); }

// The periods are passed as text because their parsing is under test too: an unset string, an
// empty one and an unreadable one must all act as no limit.
TimeControlData Rule(DateTime start, DateTime end, Velmo::String startPeriod, Velmo::String endPeriod, uint32_t days) {
    TimeControlData d;
    d.StartTime = start;
    d.EndTime = end;
    d.StartPeriod = std::move(startPeriod);
    d.EndPeriod = std::move(endPeriod);
    d.OpenDays = days;
    return d;
}

TEST(TimeControlDataTest, IsOpen) {
    const DateTime none;
    const DateTime yearOne = At(1, 6, 1, 12);  // any value in year 1 means no limit
    // 2018-01-01 is a Monday.
    struct Case {
        const char* name;
        TimeControlData rule;
        DateTime now;
        bool open;
    };
    // Starts are inclusive and ends exclusive, for dates and daily periods alike: with 10:00:00 to
    // 22:00:00, 10:00:00 is open and 22:00:00 is closed. The half second in "0.10:30:00.5" still
    // counts, so 10:30:00 sharp comes too early. In the last row the Monday matches but the 2019
    // start has not come, so the rule stays closed.
    const Case cases[] = {
        {"no limits at all", Rule(none, none, {}, {}, 0), At(2018, 1, 1, 3), true},
        {"year-1 times are no limits", Rule(yearOne, yearOne, std::string(), std::string(), 0), At(2018, 1, 1), true},
        {"at the start", Rule(At(2018, 1, 1), none, {}, {}, 0), At(2018, 1, 1), true},
        {"before the start", Rule(At(2018, 1, 1), none, {}, {}, 0), At(2017, 12, 31, 23, 59, 59), false},
        {"at the end", Rule(none, At(2018, 1, 2), {}, {}, 0), At(2018, 1, 2), false},
        {"just before the end", Rule(none, At(2018, 1, 2), {}, {}, 0), At(2018, 1, 1, 23, 59, 59), true},
        {"at the daily start", Rule(none, none, "10:00:00", "22:00:00", 0), At(2018, 1, 1, 10), true},
        {"before the daily start", Rule(none, none, "10:00:00", "22:00:00", 0), At(2018, 1, 1, 9, 59, 59), false},
        {"at the daily end", Rule(none, none, "10:00:00", "22:00:00", 0), At(2018, 1, 1, 22), false},
        {"just before the daily end", Rule(none, none, "10:00:00", "22:00:00", 0), At(2018, 1, 1, 21, 59, 59), true},
        {"daily end 00:00:00 is no end", Rule(none, none, {}, "00:00:00", 0), At(2018, 1, 1, 23, 59), true},
        {"unparsable periods are no limits", Rule(none, none, "ten", "10:00:xx", 0), At(2018, 1, 1, 1), true},
        {"period with days and a fraction", Rule(none, none, "0.10:30:00.5", {}, 0), At(2018, 1, 1, 10, 30), false},
        {"a short period text", Rule(none, none, "10:30", {}, 0), At(2018, 1, 1, 10, 30), true},
        {"the open weekday", Rule(none, none, {}, {}, 1), At(2018, 1, 1, 12), true},
        {"another weekday", Rule(none, none, {}, {}, 1), At(2018, 1, 2, 12), false},
        {"Sunday is 7", Rule(none, none, {}, {}, 7), At(2018, 1, 7, 12), true},
        {"day 8 never opens", Rule(none, none, {}, {}, 8), At(2018, 1, 7, 12), false},
        {"the date is tested before the weekday", Rule(At(2019, 1, 1), none, {}, {}, 1), At(2018, 1, 1), false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.rule.IsOpen(c.now), c.open) << c.name;
}

TEST(TimeControlDataTest, OpenDays) {
    using D = DayOfWeek;
    struct Case {
        uint32_t openDays;
        std::vector<DayOfWeek> days;
    };
    // Zero stands for the whole week, listed from Sunday. Otherwise the number names one day, not
    // a set of bits: 3 is Wednesday alone, not Monday and Tuesday. Sunday is 7, and anything
    // larger gives an empty list.
    const Case cases[] = {
        {0, {D::Sunday, D::Monday, D::Tuesday, D::Wednesday, D::Thursday, D::Friday, D::Saturday}},
        {1, {D::Monday}},
        {3, {D::Wednesday}},
        {6, {D::Saturday}},
        {7, {D::Sunday}},
        {8, {}},
        {0xFFFFFFFFu, {}},
    };
    for (const auto& c : cases) {
        TimeControlData d;
        d.OpenDays = c.openDays;
        EXPECT_EQ(d.GetOpenDays(), c.days) << c.openDays;
    }
}

}  // namespace
}  // namespace GameCore::TimeControlSystem::Protocols::Structure
