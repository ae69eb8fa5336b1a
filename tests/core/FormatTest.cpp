/*
 * Pins down the text that Format produces for composite strings with items of the form
 * {index,width:format}. Most tests feed tables of format, argument and expected text through
 * Check, one table per kind of argument: integers, floating point, decimals, dates, time spans and
 * others. Alongside them, calls with malformed strings or unsupported format letters must throw
 * FormatException. A last table covers Utf16Length, which counts in the same UTF-16 units that the
 * padding cases here expect.
 */
#include "core/Text/Format.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/System/Errors.h"
#include "core/Text/Utf16.h"

namespace Velmo::Text {
namespace {

// One argument per row; formats that need several arguments are tested by calling Format directly.
struct Case {
    const char* format;
    FormatArg arg;
    const char* expected;
};

void Check(std::initializer_list<Case> cases) {
    // The format is printed on failure because the rows of a table share this one assertion and
    // its line number.
    for (const Case& c : cases) EXPECT_EQ(Format(c.format, c.arg), c.expected) << "format " << c.format;
}

TEST(FormatTest, CompositeItems) {
    EXPECT_EQ(Format("HeroPic/{0}/{1}.png", 1001, "02"), "HeroPic/1001/02.png");
    EXPECT_EQ(Format("HeroPic/{0}/{0}.png", 7), "HeroPic/7/7.png");
    EXPECT_EQ(Format("{0}{1}{2}", "a", std::string("b"), 'c'), "abc");
    EXPECT_EQ(Format("no items"), "no items");
    // Doubled braces print one brace and are matched from the left. In {{{0}}} the first two give
    // a literal brace, {0} is the item and the last two close the text, hence {7}.
    EXPECT_EQ(Format("{{0}} {{{0}}} }}", 7), "{0} {7} }");
    // Spaces are accepted after the index. With both a width and a format, the value is formatted
    // first and padded afterwards: 10 becomes 0A, then two spaces fill it to four.
    EXPECT_EQ(Format("{0 }|{0:X2}|{0,4:X2}", 10), "10|0A|  0A");
    // A positive width aligns right and a negative one aligns left.
    EXPECT_EQ(Format("[{0,5}][{0,-5}]", 42), "[   42][42   ]");
    EXPECT_EQ(Format("[{0,3}]", "\xC3\xA9"), "[  \xC3\xA9]");                 // é is one UTF-16 unit
    EXPECT_EQ(Format("[{0,3}]", "\xF0\x9F\x98\x80"), "[ \xF0\x9F\x98\x80]");  // a pair takes two
    // Braces are escaped inside the format part too, so the value is printed with the pattern {0}:
    // the braces are literal and the 0 is a digit place that takes the 5.
    EXPECT_EQ(Format("{0:{{0}}}", 5), "{5}");
    std::vector<FormatArg> list = {3, "x"};
    EXPECT_EQ(FormatArgs("string#{0} {1}", list), "string#3 x");
}

TEST(FormatTest, MalformedFormatsAreRejected) {
    const std::string bad = "Input string was not in a correct format.";
    const std::string index =
        "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
    // The cases run with a single argument, so 0 is the one valid index. A well-formed index that
    // is too large has its own message, while {-1} counts as a syntax error because an index has
    // no sign.
    struct {
        const char* format;
        std::string message;
    } cases[] = {
        {"{", bad},     {"{0", bad},    {"}", bad},     {"a}b", bad},  {"{x}", bad},   {"{ 0}", bad},     {"{0,}", bad},
        {"{0,-}", bad}, {"{0:F2", bad}, {"{0:{}", bad}, {"{-1}", bad}, {"{1}", index}, {"{0}{1}", index},
    };
    for (const auto& c : cases) {
        try {
            Format(c.format, 1);
            ADD_FAILURE() << c.format << " was accepted";
        } catch (const FormatException& e) {
            // The message is a std::string, so this compares text and not pointers.
            EXPECT_EQ(e.what(), c.message) << c.format;
        }
    }
    // Without arguments even index 0 is out of range.
    EXPECT_THROW(Format("{0}"), FormatException);
}

TEST(FormatTest, Integers) {
    // Hex output has the width of the argument's type: -1 gives eight digits as an int, sixteen as
    // int64_t and two as int8_t. In D3 the precision counts digits without the sign, so -5 becomes
    // -005. In custom patterns # prints nothing for a missing digit, so ###,### turns 0 into empty
    // text, and each trailing comma divides by a thousand: 0,, makes 1234567890 into 1234.56789
    // and rounds it to 1235. Sections separated by semicolons serve positive, negative and zero
    // values; an empty negative section falls back to the first one with a minus sign.
    Check({
        {"{0}", -42, "-42"},
        {"{0}", std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
        {"{0}", std::numeric_limits<uint64_t>::max(), "18446744073709551615"},
        {"{0}", uint8_t{200}, "200"},
        {"{0}", int8_t{-5}, "-5"},
        {"0x{0:X8}", uint32_t{0x3CA71B1C}, "0x3CA71B1C"},
        {"{0:X8}", 0x1F, "0000001F"},
        {"{0:X}", -1, "FFFFFFFF"},
        {"{0:X}", int64_t{-1}, "FFFFFFFFFFFFFFFF"},
        {"{0:X}", int8_t{-1}, "FF"},
        {"{0:x}", int16_t{-2}, "fffe"},
        {"{0:D3}", 5, "005"},
        {"{0:D3}", -5, "-005"},
        {"{0:D}", 12345, "12345"},
        {"{0:N0}", 1234567, "1,234,567"},
        {"{0:N}", -1234, "-1,234.00"},
        {"{0:F2}", 5, "5.00"},
        {"{0:P0}", 1, "100 %"},
        {"{0:E2}", 12345, "1.23E+004"},
        {"{0:G3}", 123456, "1.23E+05"},
        {"{0:G}", 100, "100"},
        {"{0:00}", 2, "02"},
        {"{0:00}", 18, "18"},
        {"{0:###,###}", 1234567, "1,234,567"},
        {"{0:###,###}", 1000, "1,000"},
        {"{0:###,###}", 999, "999"},
        {"{0:###,###}", 0, ""},
        {"{0:#,##0}", 0, "0"},
        {"{0:0,,}", 1234567890, "1235"},
        {"{0:0;(0);zero}", -5, "(5)"},
        {"{0:0;(0);zero}", 0, "zero"},
        {"{0:0;(0)}", 5, "5"},
        {"{0:0;}", -5, "-5"},
        {"{0:'#'0}", 5, "#5"},
        {"{0:\\#0}", 5, "#5"},
        {"{0:0.###E+0}", 12345, "1.235E+4"},
        {"{0:0E00}", 12345, "1E04"},
        {"(    +{0})", 300, "(    +300)"},
    });
    // A single letter, with or without a precision, is read as a standard format, so an unknown
    // one is an error and not literal text.
    EXPECT_THROW(Format("{0:Z}", 1), FormatException);
    EXPECT_THROW(Format("{0:Q2}", 1), FormatException);
}

TEST(FormatTest, FloatingPointRoundsHalfAwayFromZeroOnItsDecimalDigits) {
    // Without a format a double shows at most 15 significant digits and a float 7, so 0.1 + 0.2
    // prints 0.3, while R keeps the digits needed to read the same value back. Rounding works on
    // decimal digits and not on the binary value: 1.005 is stored slightly below its written form
    // but still gives 1.01. A result that rounds to zero loses its sign, and the section is chosen
    // after rounding, so -0.001 under 0.00;-0.00;zero takes the third one. Percent scales before
    // rounding: 0.005 is 0.5 percent and prints 1%. NaN and the infinities ignore the format.
    Check({
        {"{0}", 123.456, "123.456"},
        {"{0}", 0.1 + 0.2, "0.3"},
        {"{0}", 1.0 / 3, "0.333333333333333"},
        {"{0}", 1e15, "1E+15"},
        {"{0}", 1e14, "100000000000000"},
        {"{0}", 0.0001, "0.0001"},
        {"{0}", 0.00001, "1E-05"},
        {"{0}", -0.0, "0"},
        {"{0}", 1.1f, "1.1"},
        {"{0}", 0.1f, "0.1"},
        {"{0}", 16777216.0f, "1.677722E+07"},
        {"{0:R}", 0.1 + 0.2, "0.30000000000000004"},
        {"{0:R}", 0.1, "0.1"},
        {"{0:R}", 0.1f, "0.1"},
        {"{0:R}", 16777216.0f, "16777216"},
        {"{0:F2}", 0.125, "0.13"},
        {"{0:F2}", 1.005, "1.01"},
        {"{0:F0}", 2.5, "3"},
        {"{0:F0}", -2.5, "-3"},
        {"{0:F0}", 0.5, "1"},
        {"{0:F1}", 0.05, "0.1"},
        {"{0:F2}", -0.001, "0.00"},
        {"{0:F2}", 0.1f, "0.10"},
        {"{0:F3}", 1e-10, "0.000"},
        {"{0:N2}", -1234.5, "-1,234.50"},
        {"{0:N0}", 0.5, "1"},
        {"{0:P2}", 0.5, "50.00 %"},
        {"({0:P2})", 1.0 / 3, "(33.33 %)"},
        {"({0:P2})", 2.0 / 3, "(66.67 %)"},
        {"{0:P2}", 0.123455, "12.35 %"},
        {"{0:P2}", -0.25, "-25.00 %"},
        {"{0:P2}", 1.0f, "100.00 %"},
        {"{0:P2}", 12.3456, "1,234.56 %"},
        {"{0:E2}", 1234.5678, "1.23E+003"},
        {"{0:e3}", -0.00012345, "-1.235e-004"},
        {"{0:G3}", 0.0001234, "0.000123"},
        {"{0:#0.00%}", 0.0325, "3.25%"},
        {"{0:#0.00%}", 0.0, "0.00%"},
        {"{0:#0.##%}", 0.5, "50%"},
        {"{0:#0.##%}", 0.12345, "12.35%"},
        {"{0:0%}", 0.756, "76%"},
        {"{0:0%}", 0.005, "1%"},
        {"{0:0.0}", 2.25, "2.3"},
        {"{0:#,##0.00}", 1234.5, "1,234.50"},
        {"{0:0.00;-0.00;zero}", -0.001, "zero"},
        {"{0:0\xE2\x80\xB0}", 0.0125, "13\xE2\x80\xB0"},
        {"{0}", std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {"{0:F2}", std::numeric_limits<double>::infinity(), "Infinity"},
        {"{0:P2}", -std::numeric_limits<float>::infinity(), "-Infinity"},
    });
    // D and X are defined for integers alone, so both double and float refuse them.
    EXPECT_THROW(Format("{0:D2}", 1.5), FormatException);
    EXPECT_THROW(Format("{0:X}", 1.5f), FormatException);
}

TEST(FormatTest, DecimalsKeepTheirDigits) {
    // The first three arguments form a 96-bit integer, low 32 bits first, followed by the sign and
    // the number of decimal places: 150 with scale 2 is 1.50.
    Decimal oneFifty = Decimal::FromParts(150, 0, 0, false, 2);
    // The scale is part of the value: 1.50 keeps its last zero and a zero with scale 2 prints
    // 0.00. The largest value, 2^96 - 1, has 29 digits, more than a double could carry, so the
    // digits must not pass through floating point.
    Check({
        {"{0}", oneFifty, "1.50"},
        {"{0:F1}", oneFifty, "1.5"},
        {"{0:F3}", oneFifty, "1.500"},
        {"{0:0.##}", oneFifty, "1.5"},
        {"{0:N0}", Decimal::FromParts(25, 0, 0, true, 1), "-3"},
        {"{0:P1}", Decimal::FromParts(1255, 0, 0, false, 4), "12.6 %"},
        {"{0}", Decimal::FromParts(0, 0, 0, false, 2), "0.00"},
        {"{0}", Decimal::FromParts(0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, false, 0), "79228162514264337593543950335"},
    });
}

TEST(FormatTest, OtherValues) {
    // Ascending bytes make the storage order visible: the first three groups are little-endian, so
    // bytes 0 to 3 print as 03020100, while the last eight bytes print in order.
    Guid g(std::array<uint8_t, 16>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    // Null pointers and empty optionals give empty text but are still padded to the width; a
    // filled optional is formatted like the value in it. Booleans and strings ignore the format
    // part.
    Check({
        {"{0}", true, "True"},
        {"{0:X}", false, "False"},
        {"[{0}]", nullptr, "[]"},
        {"[{0}]", std::optional<int>(), "[]"},
        {"[{0,2}]", std::optional<int>(), "[  ]"},
        {"[{0:X2}]", std::optional<int>(255), "[FF]"},
        {"{0}", static_cast<const char*>(nullptr), ""},
        {"{0:F2}", "text", "text"},
        {"{0}", U'\u00E9', "\xC3\xA9"},
        {"{0}", g, "03020100-0504-0706-0809-0a0b0c0d0e0f"},
        {"{0:N}", g, "030201000504070608090a0b0c0d0e0f"},
        {"{0:B}", g, "{03020100-0504-0706-0809-0a0b0c0d0e0f}"},
        {"{0:P}", g, "(03020100-0504-0706-0809-0a0b0c0d0e0f)"},
        {"{0:X}", g, "{0x03020100,0x0504,0x0706,{0x08,0x09,0x0a,0x0b,0x0c,0x0d,0x0e,0x0f}}"},
    });
    // Unlike booleans and strings, a Guid checks its format letter.
    EXPECT_THROW(Format("{0:Q}", g), FormatException);
}

struct Named {
    std::string ToString() const { return "Named!"; }
};
enum class Colour { Red };
// Declared after the Format header, so a template there can find this function only through
// argument-dependent lookup in the namespace of Colour. Named covers the other way, a ToString
// member.
std::string ToString(Colour) { return "Red"; }

TEST(FormatTest, TypesWithTheirOwnTextForm) { EXPECT_EQ(Format("{0} {1}", Named{}, Colour::Red), "Named! Red"); }

TEST(FormatTest, DateTimes) {
    ScopedTimeOverride restore;
    // A fixed zone makes the expected texts independent of the machine. At +09:00 the local time
    // 03:04:05 on January 2 is 18:04:05 on January 1 in UTC, which is what the U row expects.
    TimeZoneInfo::SetLocal(TimeZoneInfo::Fixed(TimeSpan::FromHours(9)));
    // No kind is given here, so o adds no suffix and K prints nothing, though z still shows the
    // local offset. The UTC value below ends in Z and the local one in +09:00.
    DateTime t(2018, 1, 2, 3, 4, 5, 67);
    DateTime pm(2018, 11, 22, 15, 4, 0, 0, DateTimeKind::Utc);
    DateTime local(2018, 1, 2, 3, 4, 5, 0, DateTimeKind::Local);
    // A lone letter is a standard format, and % turns it into a custom one: d prints the whole
    // date, %d just the day. Fractions are cut and not rounded: 1234567 ticks are 0.1234567
    // seconds, and ff gives 12. F drops trailing zeros, and the point before it goes too when
    // nothing remains. The u format appends Z without converting the time, whereas U converts to
    // UTC.
    Check({
        {"{0:yyyy/MM/dd HH:mm:ss.fff}", t, "2018/01/02 03:04:05.067"},
        {"{0:yyyy/MM/dd HH:mm:ss}", t, "2018/01/02 03:04:05"},
        {"{0:yyyy/MM/dd HH : mm : ss}", t, "2018/01/02 03 : 04 : 05"},
        {"{0:yyyy/MM/dd(ddd)}", t, "2018/01/02(Tue)"},
        {"{0:yy/MM/dd}", t, "18/01/02"},
        {"{0:HH:mm}", pm, "15:04"},
        {"{0:h:mm tt}", pm, "3:04 PM"},
        {"{0:hh t}", t, "03 A"},
        {"{0:dddd, MMMM d}", t, "Tuesday, January 2"},
        {"{0:MMM dd, y yyy yyyyy}", t, "Jan 02, 18 2018 02018"},
        {"{0:ss.FFF}", t, "05.067"},
        {"{0:ss.FFF}", pm, "00"},
        {"{0:fffffff}", DateTime(1234567), "1234567"},
        {"{0:ff}", DateTime(1234567), "12"},
        {"{0:'at' HH\\h}", t, "at 03h"},
        {"{0:%d}", t, "2"},
        {"{0:%M}", t, "1"},
        {"{0:gg}", t, "A.D."},
        {"{0}", t, "01/02/2018 03:04:05"},
        {"{0:d}", t, "01/02/2018"},
        {"{0:D}", t, "Tuesday, 02 January 2018"},
        {"{0:g}", t, "01/02/2018 03:04"},
        {"{0:M}", t, "January 02"},
        {"{0:o}", pm, "2018-11-22T15:04:00.0000000Z"},
        {"{0:o}", local, "2018-01-02T03:04:05.0000000+09:00"},
        {"{0:o}", t, "2018-01-02T03:04:05.0670000"},
        {"{0:s}", t, "2018-01-02T03:04:05"},
        {"{0:u}", t, "2018-01-02 03:04:05Z"},
        {"{0:U}", local, "Monday, 01 January 2018 18:04:05"},
        {"{0:r}", pm, "Thu, 22 Nov 2018 15:04:00 GMT"},
        {"{0:t}", pm, "15:04"},
        {"{0:T}", pm, "15:04:00"},
        {"{0:y}", pm, "2018 November"},
        {"{0:yyyy/MM/dd HH:mm:ss zz}", pm, "2018/11/22 15:04:00 +00"},
        {"{0:yyyy/MM/dd HH:mm:ss zz}", local, "2018/01/02 03:04:05 +09"},
        {"{0:z|zzz|K}", t, "+9|+09:00|"},
        {"{0:yyyy/MM/dd}", DateTime::MinValue(), "0001/01/01"},
    });
    // In turn: an unknown letter, more fraction digits than the seven a tick provides, a % with
    // nothing after it, a backslash with no character to escape and a quote left open.
    for (const char* bad : {"{0:q}", "{0:ffffffff}", "{0:%}", "{0:HH\\}", "{0:'abc}"})
        EXPECT_THROW(Format(bad, t), FormatException) << bad;
}

TEST(FormatTest, TimeSpans) {
    TimeSpan full(1, 2, 3, 4, 5);
    // Five constructor arguments run from days to milliseconds, three are hours, minutes and
    // seconds. The default and c forms omit zero days and a zero fraction, g trims the fraction,
    // and G prints days and seven digits even when they are zero. Custom patterns carry no sign,
    // so minus 90 minutes under hh\:mm reads 01:30.
    Check({
        {"{0}", full, "1.02:03:04.0050000"},
        {"{0}", TimeSpan(0, 0, 5), "00:00:05"},
        {"{0}", -TimeSpan::FromMinutes(90), "-01:30:00"},
        {"{0:c}", TimeSpan::FromTicks(1), "00:00:00.0000001"},
        {"{0:g}", full, "1:2:03:04.005"},
        {"{0:g}", TimeSpan(0, 0, 5), "0:00:05"},
        {"{0:G}", TimeSpan(0, 0, 5), "0:00:00:05.0000000"},
        {"{0:hh\\:mm\\:ss}", TimeSpan(1, 2, 3), "01:02:03"},
        {"{0:mm':'ss}", TimeSpan(1, 2, 3), "02:03"},
        {"{0:d\\.hh}", full, "1.02"},
        {"{0:%h}", full, "2"},
        {"{0:ss\\.fff}", full, "04.005"},
        {"{0:ss\\.FFFF}", full, "04.005"},
        {"{0:hh\\:mm}", -TimeSpan::FromMinutes(90), "01:30"},
        {"{0:ddd}", full, "001"},
    });
    // Separators in a custom time span pattern must be escaped or quoted: hh:mm fails here, while
    // hh\:mm is accepted above.
    for (const char* bad : {"{0:hh:mm}", "{0:hhh}", "{0:x}", "{0:ffffffff}"})
        EXPECT_THROW(Format(bad, full), FormatException) << bad;
}

TEST(FormatTest, Utf16Lengths) {
    // Invalid input still has a length, counted as one unit for each replacement character. E6 97
    // is a valid start cut short and counts once. In ED A0 80 the second byte can't follow the
    // first, so the three bytes are replaced one by one.
    struct {
        std::string_view text;
        size_t units;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {"\xC3\xA9", 1},                  // é
        {"\xE6\x97\xA5\xE6\x9C\xAC", 2},  // two CJK characters
        {"\xF0\x9F\x98\x80", 2},          // outside the BMP: a surrogate pair
        {"\xFF", 1},                      // invalid byte
        {"\xE6\x97", 1},                  // truncated sequence: one replacement
        {"\xE6\x97"
         "a",
         2},
        {"\xC0\xAF", 2},          // overlong form: each byte replaced
        {"\xED\xA0\x80", 3},      // encoded surrogate
        {"\xF4\x90\x80\x80", 4},  // above U+10FFFF
    };
    for (const auto& c : cases) EXPECT_EQ(Utf16Length(c.text), c.units) << c.text;
}

}  // namespace
}  // namespace Velmo::Text
