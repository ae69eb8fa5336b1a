// Reads the version and, for time-based identifiers, the creation time out of a Guid. The server
// issues time-based identifiers for heroes, items and guild messages, and lists of them are sorted
// by the time embedded in them.
#pragma once

#include <cstdint>

#include "core/System/DateTime.h"
#include "core/System/DateTimeOffset.h"
#include "core/System/Guid.h"

namespace Velmo::Utilities {

enum class GuidVersion : uint8_t { TimeBased = 1, Reserved = 2, NameBased = 3, Random = 4 };

class GuidExtensions {
public:
    GuidExtensions() = delete;

    // Positions in the 16-byte form, whose first three fields are stored little-endian.
    static constexpr int ByteArraySize = 16;
    static constexpr int TimestampByte = 0;
    static constexpr int VersionByte = 7;
    static constexpr int VersionByteMask = 0x0F;
    static constexpr int VersionByteShift = 4;
    static constexpr int VariantByte = 8;
    static constexpr int VariantByteMask = 0x3F;
    static constexpr int VariantByteShift = 0x80;
    static constexpr int GuidClockSequenceByte = 8;
    static constexpr int NodeByte = 10;

    // Ticks of 1582-10-15 00:00 UTC, where the 60-bit timestamp of a time-based identifier starts.
    static const int64_t GregorianCalendarStartTicks;

    // Byte 7's upper four bits; values outside the named members come through unchanged.
    static GuidVersion GetUuidVersion(const Guid& guid);

    // The creation time with offset zero for a time-based identifier; false and the default value
    // otherwise.
    static bool TryGetDateTimeOffset(const Guid& guid, DateTimeOffset& dateTimeOffset);
    // Throws FormatException "This guid not time based." for any other version.
    static DateTimeOffset GetDateTimeOffset(const Guid& guid);
    // The creation time as read on a UTC clock, kind unspecified.
    static DateTime GetDateTime(const Guid& guid);
    static DateTime GetUtcDateTime(const Guid& guid);
    static DateTime GetLocalDateTime(const Guid& guid);
    // false and the minimum date for an identifier that is not time-based.
    static bool TryGetDateTime(const Guid& guid, DateTime& dateTime);
};

}  // namespace Velmo::Utilities
