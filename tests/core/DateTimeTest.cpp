/*
 * These tests fix the calendar arithmetic, time zone conversion and text forms of the basic value
 * types. Dates are built from fields and read back, moved by months or fractions, and converted
 * under an injected zone and clock so the results don't depend on the machine. Guid and Decimal
 * are checked against known texts, bytes and limits.
 */
#include "core/System/DateTime.h"

#include <gtest/gtest.h>

#include "core/System/Decimal.h"
#include "core/System/Errors.h"
#include "core/System/Guid.h"

namespace Velmo {
namespace {

TEST(DateTimeTest, CalendarFieldsRoundTrip) {
    struct Case {
        int y, mo, d, h, mi, s, ms;
        DayOfWeek dow;
        int dayOfYear;
    };
    // The rows sit on leap year edges. 2000 is a leap year, so 29 February is day 31 + 29 = 60;
    // 2100 is not, so 1 March is also day 31 + 28 + 1 = 60. The first and last rows lie on the
    // first and last days of the supported range.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday, 1},
        {1970, 1, 1, 0, 0, 0, 0, DayOfWeek::Thursday, 1},
        {2000, 2, 29, 23, 59, 59, 999, DayOfWeek::Tuesday, 60},
        {2018, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday, 1},
        {2100, 3, 1, 12, 30, 0, 0, DayOfWeek::Monday, 60},
        {2024, 12, 31, 0, 0, 0, 0, DayOfWeek::Tuesday, 366},
        {9999, 12, 31, 23, 59, 59, 999, DayOfWeek::Friday, 365},
    };
    for (const Case& c : cases) {
        DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.mo);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
        EXPECT_EQ(t.Millisecond(), c.ms);
        EXPECT_EQ(t.GetDayOfWeek(), c.dow) << c.y << "-" << c.mo << "-" << c.d;
        EXPECT_EQ(t.DayOfYear(), c.dayOfYear);
    }
    // Ticks are 100 ns units counted from 1 January of year 1: 719,162 days of 864,000,000,000
    // ticks each.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000LL);
}

TEST(DateTimeTest, InvalidDatesAndRangeAreRefused) {
    EXPECT_THROW(DateTime(2019, 2, 29), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(0, 1, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2019, 1, 1, 24), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(-1), ArgumentOutOfRangeException);
    // One tick beyond the maximum already throws; the value neither wraps nor saturates.
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue().AddDays(-1), ArgumentOutOfRangeException);
}

TEST(DateTimeTest, AddMonthsClampsTheDayAndMillisecondsRound) {
    // February 2020 has no day 31, so the day is cut to 29. In 2019 the same rule gives 28, with
    // the time of day kept.
    EXPECT_EQ(DateTime(2020, 1, 31).AddMonths(1), DateTime(2020, 2, 29));
    EXPECT_EQ(DateTime(2019, 3, 31, 5, 0, 0).AddMonths(-1), DateTime(2019, 2, 28, 5, 0, 0));
    EXPECT_EQ(DateTime(2019, 12, 15).AddYears(1), DateTime(2020, 12, 15));
    // Half a millisecond rounds up to a whole one, which is 10,000 ticks.
    EXPECT_EQ(DateTime(2019, 1, 1).AddMilliseconds(0.5).Ticks() - DateTime(2019, 1, 1).Ticks(), 10'000);
    EXPECT_EQ(DateTime(2019, 1, 1).AddHours(-1.5), DateTime(2018, 12, 31, 22, 30, 0));
}

TEST(DateTimeTest, LocalConversionsUseTheInjectedZone) {
    ScopedTimeOverride restore;
    TimeZoneInfo::SetLocal(TimeZoneInfo::Fixed(TimeSpan::FromHours(9)));
    DateTime utc(2018, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // Equality ignores the kind: a Local value equals an unspecified one with the same ticks. That
    // is why the kinds are checked separately.
    EXPECT_EQ(local, DateTime(2018, 1, 1, 9, 0, 0));
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    // Unspecified counts as local going to UTC and as UTC going to local.
    EXPECT_EQ(DateTime(2018, 1, 1, 9, 0, 0).ToUniversalTime(), utc);
    EXPECT_EQ(DateTime(2018, 1, 1).ToLocalTime(), local);

    // The source returns a time without a kind; UtcNow marks it as Utc, and Now adds the injected
    // nine hours, turning 1:02:03 into 10:02:03.
    Clock::SetUtcNowSource([] { return DateTime(2020, 5, 5, 1, 2, 3); });
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2020, 5, 5, 1, 2, 3));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2020, 5, 5, 10, 2, 3));
}

TEST(GuidTest, TextAndByteOrder) {
    Guid g = Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
    // The first three groups are stored with their lowest byte first, so 00112233 becomes 33 22 11
    // 00. The last eight bytes keep the order of the text.
    const std::array<uint8_t, 16> wire = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                                          0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
    EXPECT_EQ(g.ToByteArray(), wire);
    EXPECT_EQ(g.ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(Guid::Parse("{00112233-4455-6677-8899-AABBCCDDEEFF}"), g);
    EXPECT_EQ(Guid::Parse("00112233445566778899aabbccddeeff"), g);
    // The second text has the right length, but its first dash comes one place early; the third
    // ends in a letter that is no hex digit.
    for (const char* bad : {"", "0011223-34455-6677-8899-aabbccddeeff", "00112233-4455-6677-8899-aabbccddeefg"})
        EXPECT_FALSE(Guid::TryParse(bad)) << bad;
    EXPECT_THROW(Guid::Parse("nope"), FormatException);
    Guid n = Guid::NewGuid();
    EXPECT_NE(n, Guid::NewGuid());
    // Index 14 is the first digit of the third group, which holds the version; 4 means randomly
    // generated.
    EXPECT_EQ(n.ToString()[14], '4');
}

TEST(DecimalTest, TextKeepsScale) {
    struct Case {
        Decimal value;
        const char* text;
    };
    // The scale is the number of digits after the point and is kept as given: 150 with scale 2
    // prints 1.50, not 1.5, and 5 with scale 3 is padded to 0.005. The last row is the largest
    // 96-bit value.
    const Case cases[] = {
        {Decimal::FromParts(15, 0, 0, false, 1), "1.5"},
        {Decimal::FromParts(150, 0, 0, true, 2), "-1.50"},
        {Decimal::FromParts(5, 0, 0, false, 3), "0.005"},
        {Decimal::FromInt64(-42), "-42"},
        {Decimal::FromParts(0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, false, 0), "79228162514264337593543950335"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.ToString(), c.text);
    EXPECT_THROW(Decimal::FromParts(1, 0, 0, false, 29), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Velmo
