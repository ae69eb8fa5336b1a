// Parsing of duration texts and of exact date-time texts.
#include <gtest/gtest.h>

#include "core/System/DateTimeParse.h"
#include "core/System/Errors.h"
#include "core/System/TimeSpan.h"

namespace Velmo {
namespace {

TEST(TimeTextTest, TimeSpanTryParse) {
    struct Case {
        const char* text;
        std::optional<int64_t> ticks;
    };
    // A lone number means days, a dot sets days apart from hours, and a fraction has at most seven
    // digits because one tick is 0.0000001 s. 99999999 days would need about 8.6e19 ticks, more
    // than int64_t holds.
    const Case cases[] = {
        {"10:00:00", TimeSpan(10, 0, 0).Ticks()},
        {"10:30", TimeSpan(10, 30, 0).Ticks()},
        {"1:2:3", TimeSpan(1, 2, 3).Ticks()},
        {"1.02:03:04", TimeSpan(1, 2, 3, 4).Ticks()},
        {"00:00:01.5", TimeSpan::FromMilliseconds(1500).Ticks()},
        {"00:00:00.0000001", 1},
        {"-01:00:00", -TimeSpan::FromHours(1).Ticks()},
        {"  22:00:00 ", TimeSpan(22, 0, 0).Ticks()},
        {"3", TimeSpan::FromDays(3).Ticks()},
        {"00:00:00", 0},
        {"", std::nullopt},
        {"ten", std::nullopt},
        {"24:00:00", std::nullopt},
        {"10:60", std::nullopt},
        {"10:00:60", std::nullopt},
        {"10:00:00.12345678", std::nullopt},
        {"10:", std::nullopt},
        {"10:00:00x", std::nullopt},
        {"100:00", std::nullopt},
        {"99999999", std::nullopt},
    };
    for (const auto& c : cases) {
        auto got = TimeSpan::TryParse(c.text);
        // The assertion stops the test on a mismatch, so both optionals hold a value when they are
        // read below.
        ASSERT_EQ(got.has_value(), c.ticks.has_value()) << '"' << c.text << '"';
        if (got) {
            EXPECT_EQ(got->Ticks(), *c.ticks) << '"' << c.text << '"';
        }
    }
}

TEST(TimeTextTest, TryParseExact) {
    auto p = TryParseExact("2018/01/02 03:04:05 +09", "yyyy/MM/dd HH:mm:ss zz");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Value, DateTime(2018, 1, 2, 3, 4, 5));
    EXPECT_EQ(p->Offset, TimeSpan::FromHours(9));

    // One-letter fields accept a single digit, and ".25" becomes 250 ms. The minus sign covers the
    // minutes too: -09:30 is -570 minutes.
    p = TryParseExact("2018/1/2 3:04:05.25 -09:30", "yyyy/M/d H:mm:ss.ff zzz");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Value, DateTime(2018, 1, 2, 3, 4, 5, 250));
    EXPECT_EQ(p->Offset, -TimeSpan::FromMinutes(9 * 60 + 30));

    // A format without an offset field leaves Offset empty, not zero.
    p = TryParseExact("2018/01/02", "yyyy/MM/dd");
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->Offset);

    EXPECT_FALSE(TryParseExact("2018/01/02 +15", "yyyy/MM/dd zz"));  // offsets stop at 14 hours
    EXPECT_FALSE(TryParseExact("18/01/02", "yyyy/MM/dd"));
    // A format the parser doesn't support throws, while text that doesn't fit a supported format
    // gives an empty result.
    EXPECT_THROW(TryParseExact("Jan", "MMM"), FormatException);
}

}  // namespace
}  // namespace Velmo
