/*
 * Checks the calendar, parsing and number helpers of Settings against fixed tables of inputs and
 * results. The times are passed in as arguments, so the date cases do not depend on the clock of
 * the machine. Refresh times come out strictly later than the given time, weeks start on Sunday,
 * and text that does not fit its format gives a default DateTime instead of an exception. Ticks
 * and kind are compared separately in the refresh and parse tests, so a right instant with a wrong
 * kind still fails.
 */
#include "gamecore/Settings.h"

#include <gtest/gtest.h>

#include <cctype>

namespace GameCore {
namespace {

using Velmo::DateTime;
using Velmo::DateTimeKind;
using Velmo::TimeSpan;

// Builds a UTC time; parts left out are zero, so At(2018, 1, 1) is midnight.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime(y, mo, d, h, mi, s, 0, DateTimeKind::Utc);
}

// Picks which of the three refresh functions a case is run through.
enum class Rule { Daily, Weekly, Monthly };

// One call and its result. timeSpan is how long after midnight the refresh falls: with 05:00, a
// time of 04:59 gives 05:00 on the same day, while 05:00 exactly gives 05:00 on the next.
struct RefreshCase {
    const char* name;
    Rule rule;
    DateTime time;
    TimeSpan timeSpan;
    DateTime expected;
};

// 2018-01-01 is a Monday, 2018-01-06 a Saturday, 2018-01-07 a Sunday.
const RefreshCase kRefreshCases[] = {
    {"daily midnight at 00:00 exactly", Rule::Daily, At(2018, 1, 1), TimeSpan(), At(2018, 1, 2)},
    {"daily midnight late in the day", Rule::Daily, At(2018, 1, 1, 23, 59, 59), TimeSpan(), At(2018, 1, 2)},
    {"daily midnight on the last day of the year", Rule::Daily, At(2018, 12, 31, 12), TimeSpan(), At(2019, 1, 1)},
    {"daily 05:00 before it", Rule::Daily, At(2018, 1, 1, 4, 59), TimeSpan(5, 0, 0), At(2018, 1, 1, 5)},
    {"daily 05:00 exactly at it", Rule::Daily, At(2018, 1, 1, 5), TimeSpan(5, 0, 0), At(2018, 1, 2, 5)},
    {"weekly midnight from Saturday 23:59", Rule::Weekly, At(2018, 1, 6, 23, 59), TimeSpan(), At(2018, 1, 7)},
    {"weekly midnight from Sunday 00:00", Rule::Weekly, At(2018, 1, 7), TimeSpan(), At(2018, 1, 14)},
    {"weekly 05:00 from Sunday 04:00", Rule::Weekly, At(2018, 1, 7, 4), TimeSpan(5, 0, 0), At(2018, 1, 7, 5)},
    {"weekly 05:00 from Sunday 06:00", Rule::Weekly, At(2018, 1, 7, 6), TimeSpan(5, 0, 0), At(2018, 1, 14, 5)},
    {"weekly 05:00 from Monday 01:00", Rule::Weekly, At(2018, 1, 8, 1), TimeSpan(5, 0, 0), At(2018, 1, 14, 5)},
    {"monthly from 31 January 10:00", Rule::Monthly, At(2018, 1, 31, 10), TimeSpan(), At(2018, 2, 1)},
    {"monthly from 1 March 00:00", Rule::Monthly, At(2018, 3, 1), TimeSpan(), At(2018, 4, 1)},
    {"monthly 05:00 from 1 March 04:00", Rule::Monthly, At(2018, 3, 1, 4), TimeSpan(5, 0, 0), At(2018, 3, 1, 5)},
    {"monthly 05:00 from 1 March 05:00", Rule::Monthly, At(2018, 3, 1, 5), TimeSpan(5, 0, 0), At(2018, 4, 1, 5)},
    {"monthly across the year end", Rule::Monthly, At(2018, 12, 15, 8), TimeSpan(), At(2019, 1, 1)},
};

TEST(SettingsTest, NextRefreshTimes) {
    for (const auto& c : kRefreshCases) {
        // The weekly refresh falls on Sunday and the monthly one on the 1st, each shifted by
        // timeSpan. From Sunday 7 January 04:00 with a 05:00 refresh the result is an hour later,
        // but from 06:00 it is Sunday the 14th.
        DateTime got = c.rule == Rule::Daily    ? Settings::GetNextDailyRefreshTime(c.time, c.timeSpan)
                       : c.rule == Rule::Weekly ? Settings::GetNextWeeklyRefreshTime(c.time, c.timeSpan)
                                                : Settings::GetNextMonthlyRefreshTime(c.time, c.timeSpan);
        EXPECT_EQ(got.Ticks(), c.expected.Ticks()) << c.name;
        EXPECT_EQ(got.Kind(), c.time.Kind()) << c.name;
    }
}

// The cases above run on UTC input alone; here a Local time has to come back as Local from both
// the refresh and the week function.
TEST(SettingsTest, RefreshKeepsTheInputKind) {
    DateTime local = DateTime::SpecifyKind(At(2018, 1, 1, 3), DateTimeKind::Local);
    EXPECT_EQ(Settings::GetNextDailyRefreshTime(local, TimeSpan()).Kind(), DateTimeKind::Local);
    EXPECT_EQ(Settings::FirstDayOfWeek(local).Kind(), DateTimeKind::Local);
}

// 3 January 2018 is a Wednesday, so its week began on Sunday 31 December 2017, in another month
// and year. The time of day is dropped, as one second past midnight on a Sunday gives that
// Sunday's midnight.
TEST(SettingsTest, FirstDayOfWeekAndSameTests) {
    EXPECT_EQ(Settings::FirstDayOfWeek(At(2018, 1, 3, 15, 30)), At(2017, 12, 31));
    EXPECT_EQ(Settings::FirstDayOfWeek(At(2018, 1, 7, 0, 0, 1)), At(2018, 1, 7));

    struct Case {
        const char* name;
        DateTime a, b;
        bool hour, day, week, month;
    };
    // The flags are in the order hour, day, week, month. Each test compares the full period and
    // not just its number: 10:00 on two days is not the same hour, and January of two years is not
    // the same month. Saturday 23:00 and Sunday 01:00 lie two hours apart but in different weeks.
    const Case cases[] = {
        {"Saturday and the next Sunday", At(2018, 1, 6, 23), At(2018, 1, 7, 1), false, false, false, true},
        {"Sunday and the next Saturday", At(2018, 1, 7), At(2018, 1, 13, 23, 59), false, false, true, true},
        {"same hour, other minutes", At(2018, 1, 8, 10, 1), At(2018, 1, 8, 10, 59), true, true, true, true},
        {"same hour of another day", At(2018, 1, 8, 10), At(2018, 1, 9, 10), false, false, true, true},
        {"same month of another year", At(2018, 1, 8), At(2019, 1, 8), false, false, false, false},
        {"week across the month end", At(2018, 1, 31), At(2018, 2, 3), false, false, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Settings::IsSameHour(c.a, c.b), c.hour) << c.name;
        EXPECT_EQ(Settings::IsSameDay(c.a, c.b), c.day) << c.name;
        EXPECT_EQ(Settings::IsSameWeek(c.a, c.b), c.week) << c.name;
        EXPECT_EQ(Settings::IsSameMonth(c.a, c.b), c.month) << c.name;
    }
}

TEST(SettingsTest, ParseDateTimeToUtc) {
    // zz stands for a sign and two digits. The offset is subtracted to reach UTC, so midnight at
    // +09 becomes 15:00 on the day before.
    constexpr const char* kFormat = "yyyy/MM/dd HH:mm:ss zz";
    struct Case {
        const char* name;
        Velmo::String input;
        DateTime expected;
    };
    // The last case fits the format, but taking nine hours from the first midnight of year 1 would
    // go below zero ticks, so it gives the default as well.
    const Case cases[] = {
        {"table time in +09", "2018/01/01 00:00:00 +09", At(2017, 12, 31, 15)},
        {"table time in -05", "2018/01/01 00:00:00 -05", At(2018, 1, 1, 5)},
        {"table time in +00", "2018/06/15 12:34:56 +00", At(2018, 6, 15, 12, 34, 56)},
        {"empty text", std::string(), DateTime()},
        {"absent text", std::nullopt, DateTime()},
        {"offset without a sign", "2018/01/01 00:00:00 9", DateTime()},
        {"offset of one digit", "2018/01/01 00:00:00 +9", DateTime()},
        {"month of one digit", "2018/1/01 00:00:00 +09", DateTime()},
        {"no such day", "2018/02/30 00:00:00 +09", DateTime()},
        {"hour 24", "2018/01/01 24:00:00 +09", DateTime()},
        {"trailing text", "2018/01/01 00:00:00 +09 ", DateTime()},
        {"dashes for slashes", "2018-01-01 00:00:00 +09", DateTime()},
        {"before the first instant", "0001/01/01 00:00:00 +09", DateTime()},
    };
    for (const auto& c : cases) {
        DateTime got = Settings::ParseDateTimeToUtc(c.input, kFormat);
        EXPECT_EQ(got.Ticks(), c.expected.Ticks()) << c.name;
        // Zero ticks is the result for unusable text, and the kind of that default is not checked.
        if (got.Ticks() != 0) {
            EXPECT_EQ(got.Kind(), DateTimeKind::Utc) << c.name;
        }
    }
}

// As a double, 0.1f is slightly more than 0.1, so the exact result is a little above 1.0.
// Multiplying in float would round to 1.0, which the last check rules out.
TEST(SettingsTest, LerpWidensTToDouble) {
    EXPECT_EQ(Settings::Lerp(1.0, 3.0, 0.5f), 2.0);
    EXPECT_EQ(Settings::Lerp(0.0, 10.0, 0.1f), 10.0 * static_cast<double>(0.1f));
    EXPECT_NE(Settings::Lerp(0.0, 10.0, 0.1f), 1.0);
}

// The length has to be exactly ten, so a smaller number needs its leading zeros. Twenty ids are
// drawn because a single one could have the right length by luck.
TEST(SettingsTest, CreatUniqueIdForPlayerIsTenDigits) {
    for (int i = 0; i < 20; ++i) {
        std::string id = Settings::CreatUniqueIdForPlayer();
        ASSERT_EQ(id.size(), 10u);
        // isdigit is undefined for negative values, and a plain char may be signed, hence the
        // cast.
        for (char ch : id) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(ch))) << id;
    }
}

}  // namespace
}  // namespace GameCore
