#include "core/Utilities/GuidExtensions.h"

#include "core/System/Errors.h"

namespace Velmo::Utilities {

const int64_t GuidExtensions::GregorianCalendarStartTicks = DateTime(1582, 10, 15, 0, 0, 0, 0, DateTimeKind::Utc).Ticks();

GuidVersion GuidExtensions::GetUuidVersion(const Guid& guid) {
    return static_cast<GuidVersion>(guid.ToByteArray()[VersionByte] >> VersionByteShift);
}

bool GuidExtensions::TryGetDateTimeOffset(const Guid& guid, DateTimeOffset& dateTimeOffset) {
    if (GetUuidVersion(guid) != GuidVersion::TimeBased) {
        dateTimeOffset = DateTimeOffset();
        return false;
    }
    auto bytes = guid.ToByteArray();
    bytes[VersionByte] &= VersionByteMask;
    uint64_t timestamp = 0;
    for (int i = 7; i >= TimestampByte; --i) timestamp = (timestamp << 8) | bytes[static_cast<size_t>(i)];
    // At most 2^60 - 1 intervals, so the sum always stays inside the calendar.
    dateTimeOffset = DateTimeOffset::FromUtc(
        DateTime(static_cast<int64_t>(timestamp) + GregorianCalendarStartTicks, DateTimeKind::Utc));
    return true;
}

DateTimeOffset GuidExtensions::GetDateTimeOffset(const Guid& guid) {
    DateTimeOffset result;
    if (!TryGetDateTimeOffset(guid, result)) throw FormatException("This guid not time based.");
    return result;
}

DateTime GuidExtensions::GetDateTime(const Guid& guid) { return GetDateTimeOffset(guid).ClockDateTime(); }

DateTime GuidExtensions::GetUtcDateTime(const Guid& guid) { return GetDateTimeOffset(guid).UtcDateTime(); }

DateTime GuidExtensions::GetLocalDateTime(const Guid& guid) { return GetDateTimeOffset(guid).LocalDateTime(); }

bool GuidExtensions::TryGetDateTime(const Guid& guid, DateTime& dateTime) {
    DateTimeOffset offset;
    if (!TryGetDateTimeOffset(guid, offset)) {
        dateTime = DateTime::MinValue();
        return false;
    }
    dateTime = offset.ClockDateTime();
    return true;
}

}  // namespace Velmo::Utilities
