/*
 * Writes DateTime and TimeSpan values as text under standard one-letter formats or custom
 * patterns. For a DateTime, a standard letter is first expanded to a custom pattern, so both kinds
 * of format end in FormatCustom. A TimeSpan has its standard forms written out directly in
 * FormatTimeSpan, and the remaining formats go to FormatTimeSpanCustom. Both custom formatters
 * scan the pattern once, take a run of the same letter as one specifier whose length picks the
 * form, and share the padding and quoting helpers. Bad formats throw FormatException.
 */
#include "core/Text/DateTimeFormatter.h"

#include <cstdint>

#include "core/System/Errors.h"

namespace Velmo::Text::DateTimeFormatter {
namespace {

constexpr const char* kBadFormat = "Input string was not in a correct format.";

// Indexed by the day-of-week value cast to int, so the order must match that enumeration, with
// Sunday at 0. The month tables are indexed by month minus one.
constexpr const char* kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kDayAbbrev[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kMonthAbbrev[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The width is a minimum: 7 at width 2 gives "07", while 2024 at width 2 stays "2024". Callers
// that want fewer digits must reduce the value first.
void AppendPadded(std::string& out, int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(static_cast<size_t>(width) - digits.size(), '0');
    out += digits;
}

// Length of the run of `c` starting at `i`.
int RunLength(std::string_view f, size_t i, char c) {
    int n = 0;
    while (i + static_cast<size_t>(n) < f.size() && f[i + static_cast<size_t>(n)] == c) ++n;
    return n;
}

// Copies a quoted literal starting after the opening quote at f[i - 1]; returns the index after
// the closing quote. A backslash inside escapes the next character.
size_t AppendQuoted(std::string& out, std::string_view f, size_t i, char quote) {
    while (i < f.size()) {
        char c = f[i++];
        if (c == quote) return i;
        if (c == '\\') {
            if (i >= f.size()) throw FormatException(kBadFormat);
            c = f[i++];
        }
        out.push_back(c);
    }
    // Reaching the end of the pattern without the closing quote is an error, not an implied close.
    throw FormatException(kBadFormat);
}

// The token length picks the form: an offset of minus five and a half hours gives "-5" for 1,
// "-05" for 2 and "-05:30" from 3 up. The sign is written first and the ticks made positive, so
// that the division and remainder below yield no negative parts.
void AppendOffset(std::string& out, TimeSpan offset, int tokenLength) {
    int64_t ticks = offset.Ticks();
    out.push_back(ticks < 0 ? '-' : '+');
    if (ticks < 0) ticks = -ticks;
    int64_t hours = ticks / TimeSpan::TicksPerHour;
    int64_t minutes = ticks / TimeSpan::TicksPerMinute % 60;
    if (tokenLength <= 1) {
        AppendPadded(out, hours, 1);
    } else {
        AppendPadded(out, hours, 2);
        if (tokenLength >= 3) {
            out.push_back(':');
            AppendPadded(out, minutes, 2);
        }
    }
}

// Any kind other than Utc is treated as local time, so a value of unspecified kind also gets the
// local zone's offset.
TimeSpan OffsetOf(const DateTime& value) {
    if (value.Kind() == DateTimeKind::Utc) return TimeSpan::Zero();
    return TimeZoneInfo::Local()->GetUtcOffsetOfLocal(value.Ticks());
}

// Appends the text of one specifier per pass. Each case leaves in len the number of pattern
// characters it used, and the step at the bottom of the loop moves past them; a case that sets i
// itself must continue instead.
std::string FormatCustom(const DateTime& t, std::string_view f) {
    std::string out;
    int64_t fraction = t.Ticks() % TimeSpan::TicksPerSecond;
    size_t i = 0;
    while (i < f.size()) {
        char c = f[i];
        int len = 1;
        switch (c) {
        case 'g':
            len = RunLength(f, i, c);
            out += "A.D.";
            break;
        case 'h': {
            len = RunLength(f, i, c);
            int h = t.Hour() % 12;
            // The 12-hour clock has no zero: hour 0 and hour 12 both show 12, and hour 13 shows 1.
            // Runs longer than two act like two.
            AppendPadded(out, h == 0 ? 12 : h, len == 1 ? 1 : 2);
            break;
        }
        case 'H':
            len = RunLength(f, i, c);
            AppendPadded(out, t.Hour(), len == 1 ? 1 : 2);
            break;
        case 'm':
            len = RunLength(f, i, c);
            AppendPadded(out, t.Minute(), len == 1 ? 1 : 2);
            break;
        case 's':
            len = RunLength(f, i, c);
            AppendPadded(out, t.Second(), len == 1 ? 1 : 2);
            break;
        case 'f':
        case 'F': {
            len = RunLength(f, i, c);
            if (len > 7) throw FormatException(kBadFormat);
            int64_t v = fraction;
            // Dropping digits truncates rather than rounds: with 1239999 ticks, "fff" divides four
            // times and gives 123. Padding to len then restores leading zeros, so 50000 ticks
            // under "fff" become "005".
            for (int k = len; k < 7; ++k) v /= 10;
            std::string digits;
            AppendPadded(digits, v, len);
            if (c == 'F') {
                while (!digits.empty() && digits.back() == '0') digits.pop_back();
                // An all-zero F fraction also drops the decimal point written just before it.
                if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
            }
            out += digits;
            break;
        }
        case 't':
            len = RunLength(f, i, c);
            out += len == 1 ? (t.Hour() < 12 ? "A" : "P") : (t.Hour() < 12 ? "AM" : "PM");
            break;
        case 'd':
            len = RunLength(f, i, c);
            // One or two letters give the number, three the abbreviated name, four or more the
            // full name. Months below follow the same rule.
            if (len <= 2)
                AppendPadded(out, t.Day(), len);
            else
                out += (len == 3 ? kDayAbbrev : kDayNames)[static_cast<int>(t.GetDayOfWeek())];
            break;
        case 'M':
            len = RunLength(f, i, c);
            if (len <= 2)
                AppendPadded(out, t.Month(), len);
            else
                out += (len == 3 ? kMonthAbbrev : kMonthNames)[t.Month() - 1];
            break;
        case 'y':
            len = RunLength(f, i, c);
            // Up to two letters keep only the last two digits of the year: 2005 is "5" under "y"
            // and "05" under "yy". Longer runs set a minimum width, so "yyyyy" gives "02005".
            if (len <= 2)
                AppendPadded(out, t.Year() % 100, len);
            else
                AppendPadded(out, t.Year(), len);
            break;
        case 'z':
            len = RunLength(f, i, c);
            AppendOffset(out, OffsetOf(t), len);
            break;
        case 'K':
            // Utc writes "Z" and Local a full offset such as "+02:00"; for any other kind K writes
            // nothing.
            if (t.Kind() == DateTimeKind::Utc)
                out.push_back('Z');
            else if (t.Kind() == DateTimeKind::Local)
                AppendOffset(out, OffsetOf(t), 3);
            break;
        case ':': out.push_back(':'); break;
        case '/': out.push_back('/'); break;
        case '\'':
        // AppendQuoted returns the index just past the closing quote, so continue skips the step
        // by len, which would swallow one more character.
        case '"': i = AppendQuoted(out, f, i + 1, c); continue;
        case '%':
            // "%d" is the custom day, not the standard short date.
            if (i + 1 >= f.size() || f[i + 1] == '%') throw FormatException(kBadFormat);
            // Only the one character after the percent sign is formatted here; later ones start
            // afresh. On the 5th, "%dd" therefore gives "55", not "05". Since "%%" is rejected
            // above, the recursion goes one level deep at most.
            out += FormatCustom(t, f.substr(i + 1, 1));
            len = 2;
            break;
        case '\\':
            if (i + 1 >= f.size()) throw FormatException(kBadFormat);
            out.push_back(f[i + 1]);
            len = 2;
            break;
        default: out.push_back(c); break;
        }
        i += static_cast<size_t>(len);
    }
    return out;
}

// The patterns are read by FormatCustom, so literal letters such as T, Z and GMT must stay in
// quotes or they could be taken as specifiers.
std::string_view StandardPattern(char c) {
    switch (c) {
    case 'd': return "MM/dd/yyyy";
    case 'D': return "dddd, dd MMMM yyyy";
    case 'f': return "dddd, dd MMMM yyyy HH:mm";
    case 'F': return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g': return "MM/dd/yyyy HH:mm";
    case 'G': return "MM/dd/yyyy HH:mm:ss";
    case 'm':
    case 'M': return "MMMM dd";
    case 'o':
    case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'r':
    case 'R': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't': return "HH:mm";
    case 'T': return "HH:mm:ss";
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'U': return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'y':
    case 'Y': return "yyyy MMMM";
    default: throw FormatException(kBadFormat);
    }
}

// Expects the ticks within one second, 0 to 9999999. With trim, 5000000 gives ".5" and 0 gives
// nothing at all, not even the point; without trim seven digits are written.
void AppendFraction(std::string& out, int64_t fraction, bool trim) {
    std::string digits;
    AppendPadded(digits, fraction, 7);
    if (trim)
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (!digits.empty()) out += "." + digits;
}

std::string FormatTimeSpanCustom(const TimeSpan& value, std::string_view f) {
    // Negating as unsigned also works for the smallest int64, whose magnitude has no signed
    // counterpart. Days take the whole quotient, and the other parts come from the remainder of
    // less than one day.
    int64_t ticks = value.Ticks();
    // The magnitude's parts; a custom format writes no sign.
    uint64_t mag = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    uint64_t days = mag / TimeSpan::TicksPerDay;
    uint64_t time = mag % TimeSpan::TicksPerDay;
    int hours = static_cast<int>(time / TimeSpan::TicksPerHour);
    int minutes = static_cast<int>(time / TimeSpan::TicksPerMinute % 60);
    int seconds = static_cast<int>(time / TimeSpan::TicksPerSecond % 60);
    int64_t fraction = static_cast<int64_t>(time % TimeSpan::TicksPerSecond);
    std::string out;
    size_t i = 0;
    while (i < f.size()) {
        char c = f[i];
        int len = 1;
        switch (c) {
        case 'd':
            len = RunLength(f, i, c);
            // Eight places hold the largest day count a tick value can reach, 10675199. Shorter
            // runs pad but never cut the number.
            if (len > 8) throw FormatException(kBadFormat);
            AppendPadded(out, static_cast<int64_t>(days), len);
            break;
        case 'h':
        case 'm':
        case 's':
            len = RunLength(f, i, c);
            if (len > 2) throw FormatException(kBadFormat);
            AppendPadded(out, c == 'h' ? hours : c == 'm' ? minutes : seconds, len);
            break;
        case 'f':
        case 'F': {
            len = RunLength(f, i, c);
            if (len > 7) throw FormatException(kBadFormat);
            int64_t v = fraction;
            for (int k = len; k < 7; ++k) v /= 10;
            std::string digits;
            AppendPadded(digits, v, len);
            if (c == 'F')
                while (!digits.empty() && digits.back() == '0') digits.pop_back();
            // Unlike the DateTime version, an F run that trims to nothing leaves any earlier point
            // in place, because a point can only come from a quoted or escaped literal here.
            out += digits;
            break;
        }
        case '\'':
        case '"': i = AppendQuoted(out, f, i + 1, c); continue;
        case '%':
            if (i + 1 >= f.size() || f[i + 1] == '%') throw FormatException(kBadFormat);
            out += FormatTimeSpanCustom(value, f.substr(i + 1, 1));
            len = 2;
            break;
        case '\\':
            if (i + 1 >= f.size()) throw FormatException(kBadFormat);
            out.push_back(f[i + 1]);
            len = 2;
            break;
        // Separators are not implied: "hh:mm" throws at the colon, and the pattern has to be
        // written as "hh\:mm" or "hh':'mm".
        default: throw FormatException(kBadFormat);
        }
        i += static_cast<size_t>(len);
    }
    return out;
}

}  // namespace

std::string FormatDateTime(const DateTime& value, std::string_view format) {
    // An empty format becomes "G" before the length test, so it takes the standard path.
    if (format.empty()) format = "G";
    if (format.size() == 1) {
        // Only "U" converts the value to UTC; the other letters print its fields as they stand,
        // including "u" and "r", whose patterns end in a literal Z or GMT.
        DateTime t = format[0] == 'U' ? value.ToUniversalTime() : value;
        return FormatCustom(t, StandardPattern(format[0]));
    }
    return FormatCustom(value, format);
}

// Handles the sign once for the standard forms by starting the text with it and building the rest
// from the magnitude, so minus 90 seconds is "-00:01:30" under "c".
std::string FormatTimeSpan(const TimeSpan& value, std::string_view format) {
    int64_t ticks = value.Ticks();
    uint64_t mag = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    uint64_t days = mag / TimeSpan::TicksPerDay;
    uint64_t time = mag % TimeSpan::TicksPerDay;
    int64_t hours = static_cast<int64_t>(time / TimeSpan::TicksPerHour);
    int64_t minutes = static_cast<int64_t>(time / TimeSpan::TicksPerMinute % 60);
    int64_t seconds = static_cast<int64_t>(time / TimeSpan::TicksPerSecond % 60);
    int64_t fraction = static_cast<int64_t>(time % TimeSpan::TicksPerSecond);
    std::string out = ticks < 0 ? "-" : "";
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        // Days and fraction appear only when nonzero: one day and two hours is "1.02:00:00".
        if (days) out += std::to_string(days) + ".";
        AppendPadded(out, hours, 2);
        out.push_back(':');
        AppendPadded(out, minutes, 2);
        out.push_back(':');
        AppendPadded(out, seconds, 2);
        if (fraction) AppendFraction(out, fraction, false);
        return out;
    }
    // The short form leaves the hour unpadded, parts the days with a colon and trims the fraction:
    // 1.5 seconds is "0:00:01.5".
    if (format == "g") {
        if (days) out += std::to_string(days) + ":";
        AppendPadded(out, hours, 1);
        out.push_back(':');
        AppendPadded(out, minutes, 2);
        out.push_back(':');
        AppendPadded(out, seconds, 2);
        AppendFraction(out, fraction, true);
        return out;
    }
    // The long form writes days and all seven fraction digits even when they are zero: 1.5 seconds
    // is "0:00:00:01.5000000".
    if (format == "G") {
        out += std::to_string(days) + ":";
        AppendPadded(out, hours, 2);
        out.push_back(':');
        AppendPadded(out, minutes, 2);
        out.push_back(':');
        AppendPadded(out, seconds, 2);
        AppendFraction(out, fraction, false);
        return out;
    }
    // A single letter is taken as a standard format only, so a lone custom specifier needs the
    // percent form, such as "%h".
    if (format.size() == 1) throw FormatException(kBadFormat);
    // The sign already placed in out is discarded here; a custom pattern yields the same text for
    // a span and its negative.
    return FormatTimeSpanCustom(value, format);
}

}  // namespace Velmo::Text::DateTimeFormatter
