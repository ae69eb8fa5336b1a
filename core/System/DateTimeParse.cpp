/*
 * Turns date-time texts into DateTime values in two ways: one led by a caller's format, the other
 * by a fixed year-first grammar. Both move a single cursor over the text, take their numbers
 * through the same digit reader and give up with none at the first mismatch. The fields are
 * range-checked together only after the whole text has been consumed, because the DateTime
 * constructor throws on an invalid date. Fractions of a second are gathered as ticks and added
 * last.
 */
#include "core/System/DateTimeParse.h"

#include <cctype>
#include <string>

#include "core/System/Errors.h"

namespace Velmo {
namespace {

// std::isdigit is undefined for negative values, so the cast keeps bytes above 127 valid where
// char is signed.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Reads between minDigits and maxDigits digits at text[pos].
std::optional<int> Digits(std::string_view text, size_t& pos, size_t minDigits, size_t maxDigits) {
    // Digits are taken greedily up to maxDigits: "123" read with a maximum of 2 yields 12 and
    // leaves the 3 to the caller. On failure pos may already have moved, so callers return at once
    // instead of trying another reading. No caller asks for more than 7 digits, which keeps the
    // value within an int.
    size_t start = pos;
    int value = 0;
    while (pos < text.size() && pos - start < maxDigits && IsDigit(text[pos])) value = value * 10 + (text[pos++] - '0');
    if (pos - start < minDigits) return std::nullopt;
    return value;
}

}  // namespace

// Consumes the format one run of equal characters at a time, each run matched at the text cursor.
// Fields the format leaves out keep their starting values, so "HH:mm" on "08:30" gives 0001-01-01
// 08:30. An unsupported specifier throws only when the walk reaches it; a text that fails earlier
// returns none first.
std::optional<ParsedDateTime> TryParseExact(std::string_view text, std::string_view format) {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int64_t fractionTicks = 0;
    std::optional<TimeSpan> offset;
    size_t pos = 0;
    for (size_t i = 0; i < format.size();) {
        const char f = format[i];
        size_t len = 1;
        while (i + len < format.size() && format[i + len] == f) ++len;
        auto number = [&](size_t width) { return len == 1 ? Digits(text, pos, 1, 2) : Digits(text, pos, width, width); };
        switch (f) {
        case 'y': {
            if (len != 4) throw FormatException("Unsupported date-time format specifier: " + std::string(len, f));
            auto v = Digits(text, pos, 4, 4);
            if (!v) return std::nullopt;
            year = *v;
            break;
        }
        case 'M':
        case 'd':
        case 'H':
        case 'm':
        case 's': {
            if (len > 2) throw FormatException("Unsupported date-time format specifier: " + std::string(len, f));
            auto v = number(2);
            if (!v) return std::nullopt;
            (f == 'M' ? month : f == 'd' ? day : f == 'H' ? hour : f == 'm' ? minute : second) = *v;
            break;
        }
        case 'f': {
            if (len > 7) throw FormatException("Unsupported date-time format specifier: " + std::string(len, f));
            auto v = Digits(text, pos, len, len);
            if (!v) return std::nullopt;
            // Scales the digits to 100-ns ticks: "fff" on "125" is multiplied by ten four times,
            // giving 1,250,000 ticks or 0.125 s.
            fractionTicks = *v;
            for (size_t k = len; k < 7; ++k) fractionTicks *= 10;
            break;
        }
        case 'z': {
            if (len > 3) throw FormatException("Unsupported date-time format specifier: " + std::string(len, f));
            if (pos >= text.size() || (text[pos] != '+' && text[pos] != '-')) return std::nullopt;
            const bool negative = text[pos++] == '-';
            auto h = len == 1 ? Digits(text, pos, 1, 2) : Digits(text, pos, 2, 2);
            if (!h || *h > 14) return std::nullopt;
            int minutes = 0;
            if (len == 3) {
                if (pos >= text.size() || text[pos] != ':') return std::nullopt;
                ++pos;
                auto m = Digits(text, pos, 2, 2);
                if (!m || *m > 59) return std::nullopt;
                minutes = *m;
            }
            // The sign is applied after hours and minutes are joined, so it covers both: "-03:30"
            // becomes 210 minutes, then minus 210.
            TimeSpan o = TimeSpan::FromMinutes(*h * 60 + minutes);
            offset = negative ? -o : o;
            break;
        }
        default:
            if (std::isalpha(static_cast<unsigned char>(f)))
                throw FormatException("Unsupported date-time format specifier: " + std::string(len, f));
            // Literal characters, '/' and ':' included (the invariant separators).
            for (size_t k = 0; k < len; ++k) {
                if (pos >= text.size() || text[pos] != f) return std::nullopt;
                ++pos;
            }
            break;
        }
        i += len;
    }
    if (pos != text.size()) return std::nullopt;
    // The month is tested before DaysInMonth is called with it, so the order matters. 2023/02/29
    // ends here, as that month has 28 days.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59)
        return std::nullopt;
    DateTime value(year, month, day, hour, minute, second);
    // The offset is handed back beside the clock value and not applied to it.
    return ParsedDateTime{value.AddTicks(fractionTicks), offset};
}

std::optional<DateTime> TryParse(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    size_t pos = 0;
    auto year = Digits(text, pos, 4, 4);
    if (!year || pos >= text.size()) return std::nullopt;
    // The first separator fixes the second one: "2024-01-05" passes, "2024-01/05" does not.
    const char sep = text[pos];
    if (sep != '/' && sep != '-' && sep != '.') return std::nullopt;
    ++pos;
    auto month = Digits(text, pos, 1, 2);
    if (!month || pos >= text.size() || text[pos] != sep) return std::nullopt;
    ++pos;
    auto day = Digits(text, pos, 1, 2);
    if (!day) return std::nullopt;
    int hour = 0, minute = 0, second = 0;
    int64_t fractionTicks = 0;
    // A text that ends after the day is complete and means midnight. Once anything follows, hours
    // and minutes are required.
    if (pos < text.size()) {
        if (text[pos] != 'T' && !isSpace(text[pos])) return std::nullopt;
        while (pos < text.size() && (text[pos] == 'T' || isSpace(text[pos]))) ++pos;
        auto h = Digits(text, pos, 1, 2);
        if (!h || pos >= text.size() || text[pos] != ':') return std::nullopt;
        ++pos;
        auto m = Digits(text, pos, 2, 2);
        if (!m) return std::nullopt;
        hour = *h;
        minute = *m;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            auto sec = Digits(text, pos, 2, 2);
            if (!sec) return std::nullopt;
            second = *sec;
            if (pos < text.size() && text[pos] == '.') {
                ++pos;
                // The start is kept because the number of digits read decides the scaling: ".5" is
                // one digit, so 5 is multiplied by ten six times to 5,000,000 ticks, half a
                // second.
                const size_t start = pos;
                auto f = Digits(text, pos, 1, 7);
                if (!f) return std::nullopt;
                fractionTicks = *f;
                for (size_t k = pos - start; k < 7; ++k) fractionTicks *= 10;
            }
        }
        // Whatever remains, such as a zone suffix or an eighth fraction digit, makes the whole
        // text fail.
        if (pos != text.size()) return std::nullopt;
    }
    if (*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > DateTime::DaysInMonth(*year, *month) ||
        hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return DateTime(*year, *month, *day, hour, minute, second).AddTicks(fractionTicks);
}

}  // namespace Velmo
