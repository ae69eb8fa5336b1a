// A calendar date and time: 100-ns ticks since 0001-01-01 00:00:00 plus a kind (unspecified, UTC,
// local). The minimum value (tick 0) means "unset" throughout the system. Local conversions go
// through one replaceable local time zone, and "now" through one replaceable clock, so tests never
// depend on the machine's zone or wall clock.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/System/TimeSpan.h"

namespace Velmo {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek : uint8_t { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999LL;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    // Throws ArgumentOutOfRangeException for ticks outside [0, MaxTicks].
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws ArgumentOutOfRangeException for an invalid calendar date or time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.m_Ticks, kind); }
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr int64_t Ticks() const { return m_Ticks; }
    constexpr DateTimeKind Kind() const { return m_Kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(m_Ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(m_Ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(m_Ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(m_Ticks / TimeSpan::TicksPerMillisecond % 1000); }
    DayOfWeek GetDayOfWeek() const { return static_cast<DayOfWeek>((m_Ticks / TimeSpan::TicksPerDay + 1) % 7); }
    int DayOfYear() const;
    DateTime Date() const { return DateTime(m_Ticks - m_Ticks % TimeSpan::TicksPerDay, m_Kind); }
    TimeSpan TimeOfDay() const { return TimeSpan(m_Ticks % TimeSpan::TicksPerDay); }

    // Every Add keeps the kind and throws ArgumentOutOfRangeException past the calendar's range.
    DateTime AddTicks(int64_t ticks) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const { return AddMilliseconds(value * 1000.0); }
    DateTime AddMinutes(double value) const { return AddMilliseconds(value * 60'000.0); }
    DateTime AddHours(double value) const { return AddMilliseconds(value * 3'600'000.0); }
    DateTime AddDays(double value) const { return AddMilliseconds(value * 86'400'000.0); }
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    // Unspecified counts as local for ToUniversalTime and as UTC for ToLocalTime.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    // Comparison looks at the ticks only, whatever the kinds.
    constexpr bool operator==(const DateTime& o) const { return m_Ticks == o.m_Ticks; }
    constexpr auto operator<=>(const DateTime& o) const { return m_Ticks <=> o.m_Ticks; }

    // Days since 0001-01-01 of a calendar date; no range check.
    static int64_t DaysFromCivil(int year, int month, int day);

private:
    void Civil(int& year, int& month, int& day) const;

    int64_t m_Ticks = 0;
    DateTimeKind m_Kind = DateTimeKind::Unspecified;
};

// The local time zone used by ToLocalTime/ToUniversalTime and by the serializer's local times.
class TimeZoneInfo {
public:
    virtual ~TimeZoneInfo() = default;
    virtual TimeSpan GetUtcOffsetOfUtc(int64_t utcTicks) const = 0;
    virtual TimeSpan GetUtcOffsetOfLocal(int64_t localTicks) const = 0;

    static std::shared_ptr<const TimeZoneInfo> Local();
    static void SetLocal(std::shared_ptr<const TimeZoneInfo> zone);  // null restores the machine's zone
    static std::shared_ptr<const TimeZoneInfo> Fixed(TimeSpan offset);
    static std::shared_ptr<const TimeZoneInfo> System();
};

// The source of DateTime::UtcNow. Tests replace it with a scripted clock.
class Clock {
public:
    using Source = std::function<DateTime()>;
    static void SetUtcNowSource(Source source);  // empty restores the system clock
    static DateTime SystemUtcNow();
};

// Restores the local zone and the clock when a test ends.
class ScopedTimeOverride {
public:
    ScopedTimeOverride() : m_Zone(TimeZoneInfo::Local()) {}
    ~ScopedTimeOverride() {
        TimeZoneInfo::SetLocal(m_Zone);
        Clock::SetUtcNowSource({});
    }
    ScopedTimeOverride(const ScopedTimeOverride&) = delete;
    ScopedTimeOverride& operator=(const ScopedTimeOverride&) = delete;

private:
    std::shared_ptr<const TimeZoneInfo> m_Zone;
};

}  // namespace Velmo
