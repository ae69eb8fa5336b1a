// Exact parsing of date-time texts against a custom format, with the invariant culture's
// separators ('/' for dates, ':' for times). Tables write dates this way, e.g. with the format
// "yyyy/MM/dd HH:mm:ss zz".
#pragma once

#include <optional>
#include <string_view>

#include "core/System/DateTime.h"

namespace Velmo {

struct ParsedDateTime {
    DateTime Value;                  // the clock value as written (kind unspecified)
    std::optional<TimeSpan> Offset;  // the zone offset, when the format has one
};

// Supported specifiers: yyyy, M, MM, d, dd, H, HH, m, mm, s, ss, f.. (1-7), z, zz, zzz; any other
// character must appear as written. Two-letter and longer numeric specifiers take exactly that
// many digits, one-letter ones one or two; z and zz take a sign and hours, zzz a sign, hours, ':'
// and minutes. None when the text does not match or names no valid date. Throws FormatException
// for a specifier letter outside the list (a fault of the format, not of the text).
std::optional<ParsedDateTime> TryParseExact(std::string_view text, std::string_view format);

// The general parse of a date and time without zone, as tables write them: year first, then month
// and day separated by '/', '-' or '.', optionally followed (after a blank or 'T') by H:mm, H:mm:ss
// or H:mm:ss.fffffff; white space around is ignored. The value keeps the unspecified kind (a
// local time for ToUniversalTime). None when the text is not such a date or names no valid date.
std::optional<DateTime> TryParse(std::string_view text);

}  // namespace Velmo
