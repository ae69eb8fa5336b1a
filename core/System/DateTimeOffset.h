// An instant as a clock reading plus its offset from UTC. Only what the utilities need: building
// one from a UTC instant, reading it back as UTC, as the bare clock value or in the local zone.
#pragma once

#include "core/System/DateTime.h"
#include "core/System/TimeSpan.h"

namespace Velmo {

class DateTimeOffset {
public:
    constexpr DateTimeOffset() = default;
    // clock is the reading at the given offset; its kind is dropped.
    DateTimeOffset(DateTime clock, TimeSpan offset)
        : m_Clock(DateTime::SpecifyKind(clock, DateTimeKind::Unspecified)), m_Offset(offset) {}

    // A UTC (or unspecified, read as UTC) instant with offset zero.
    static DateTimeOffset FromUtc(DateTime utc) { return DateTimeOffset(utc, TimeSpan()); }
    static DateTimeOffset UtcNow() { return FromUtc(DateTime::UtcNow()); }

    // The clock reading, kind unspecified.
    DateTime ClockDateTime() const { return m_Clock; }
    TimeSpan Offset() const { return m_Offset; }
    DateTime UtcDateTime() const { return DateTime(m_Clock.Ticks() - m_Offset.Ticks(), DateTimeKind::Utc); }
    // The same instant in the local zone, as a local date-time.
    DateTime LocalDateTime() const { return UtcDateTime().ToLocalTime(); }
    // The same instant re-expressed at the local zone's offset.
    DateTimeOffset ToLocalTime() const {
        const DateTime local = LocalDateTime();
        return DateTimeOffset(local, local - UtcDateTime());
    }

    DateTimeOffset Add(TimeSpan span) const { return DateTimeOffset(m_Clock.Add(span), m_Offset); }
    TimeSpan operator-(const DateTimeOffset& other) const { return UtcDateTime() - other.UtcDateTime(); }

    // Instants compare by their UTC value, whatever the offsets.
    bool operator==(const DateTimeOffset& o) const { return UtcDateTime() == o.UtcDateTime(); }
    auto operator<=>(const DateTimeOffset& o) const { return UtcDateTime() <=> o.UtcDateTime(); }

private:
    DateTime m_Clock;
    TimeSpan m_Offset;
};

}  // namespace Velmo
