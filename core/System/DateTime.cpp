/*
 * Represents a moment as a count of ticks since 0001-01-01 plus a kind, and converts between that
 * count, calendar fields, UTC and local time. DaysFromCivil turns a date into a day number and
 * Civil reverses it; the date accessors and month arithmetic build on this pair. Conversions
 * between UTC and local ask the process-wide zone for an offset, and the current time comes from a
 * replaceable source or else the system clock. Zone and source are shared globals, each behind its
 * own mutex.
 */
#include "core/System/DateTime.h"

#include <chrono>
#include <ctime>
#include <mutex>

#include "core/System/Errors.h"

namespace Velmo {
namespace {

// 719,162 days of 864,000,000,000 ticks each.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;  // 1970-01-01 in ticks

void CheckTicks(int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::MaxTicks)
        throw ArgumentOutOfRangeException("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.",
                                          "ticks");
}

class FixedZone final : public TimeZoneInfo {
public:
    explicit FixedZone(TimeSpan offset) : m_Offset(offset) {}
    TimeSpan GetUtcOffsetOfUtc(int64_t) const override { return m_Offset; }
    TimeSpan GetUtcOffsetOfLocal(int64_t) const override { return m_Offset; }

private:
    TimeSpan m_Offset;
};

// The machine's zone through the C library; outside time_t's comfortable range the offset of the
// nearest representable instant is used.
class SystemZone final : public TimeZoneInfo {
public:
    TimeSpan GetUtcOffsetOfUtc(int64_t utcTicks) const override {
        std::time_t t = ToTimeT(utcTicks);
        std::tm local{};
        // A failed lookup yields a default offset instead of an error.
        if (!localtime_r(&t, &local)) return TimeSpan();
        return TimeSpan::FromSeconds(local.tm_gmtoff);
    }
    TimeSpan GetUtcOffsetOfLocal(int64_t localTicks) const override {
        // First guess with the offset at the same wall time read as UTC, then refine once.
        TimeSpan guess = GetUtcOffsetOfUtc(localTicks);
        // The second lookup matters near a change of offset. If a zone goes from +1 to +2 at 01:00
        // UTC, local 01:30 read as UTC gives +2; taking that off lands on 23:30 UTC the day
        // before, where the right answer, +1, applies.
        return GetUtcOffsetOfUtc(localTicks - guess.Ticks());
    }

private:
    static std::time_t ToTimeT(int64_t ticks) {
        int64_t seconds = (ticks - kUnixEpochTicks) / TimeSpan::TicksPerSecond;
        constexpr int64_t kLimit = 253'402'300'799LL;  // 9999-12-31
        // Subtracting a guessed offset can push the ticks before year 1 or past year 9999, so both
        // ends are clamped before the C library sees them.
        if (seconds < -62'135'596'800LL) seconds = -62'135'596'800LL;
        if (seconds > kLimit) seconds = kLimit;
        return static_cast<std::time_t>(seconds);
    }
};

// Guards g_LocalZone, which stays null until Local() first needs it.
std::mutex g_ZoneLock;
std::shared_ptr<const TimeZoneInfo> g_LocalZone;
// Guards g_ClockSource; an empty source means the system clock.
std::mutex g_ClockLock;
Clock::Source g_ClockSource;

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : m_Ticks(ticks), m_Kind(kind) { CheckTicks(ticks); }

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : m_Kind(kind) {
    // The month is tested before DaysInMonth runs, because that call throws its own, different
    // error for a bad month.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        throw ArgumentOutOfRangeException("Year, Month, and Day parameters describe an un-representable DateTime.");
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw ArgumentOutOfRangeException("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    if (millisecond < 0 || millisecond > 999)
        throw ArgumentOutOfRangeException("Valid values are between 0 and 999, inclusive.", "millisecond");
    m_Ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
              minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
              millisecond * TimeSpan::TicksPerMillisecond;
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) throw ArgumentOutOfRangeException("Month must be between one and twelve.", "month");
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Does not validate: the month indexes a table, so callers must pass 1 to 12.
int64_t DateTime::DaysFromCivil(int year, int month, int day) {
    // Days from 0001-01-01 in the proleptic Gregorian calendar.
    int64_t y = year - 1;
    static constexpr int kBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    // The three quotients count the leap days of the completed years. For 1970-01-01, y is 1969:
    // 718,685 + 492 - 19 + 4 = 719,162.
    int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + kBefore[month - 1] + (day - 1);
    // The current year's own leap day counts only once February is over.
    if (month > 2 && IsLeapYear(year)) ++days;
    return days;
}

void DateTime::Civil(int& year, int& month, int& day) const {
    int64_t n = m_Ticks / TimeSpan::TicksPerDay;
    int64_t y400 = n / 146'097;
    n -= y400 * 146'097;
    int64_t y100 = n / 36'524;
    // The last day of a 400-year cycle would otherwise start a fifth century. For 2000-12-31 the
    // remainder is 146,096, which divides to 4; held at 3 it leaves 36,524 days, and the year
    // comes out as 2000, not 2001. The clamp on y1 does the same for the last day of a leap year.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36'524;
    int64_t y4 = n / 1'461;
    n -= y4 * 1'461;
    int64_t y1 = n / 365;
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    static constexpr int kBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
    bool leap = IsLeapYear(year);
    int m = 1;
    while (m < 12) {
        // kBefore[m] is the zero-based day on which month m + 1 starts, so the leap shift begins
        // at m = 2, for March.
        int next = kBefore[m] + (leap && m >= 2 ? 1 : 0);
        if (n < next) break;
        ++m;
    }
    month = m;
    day = static_cast<int>(n - (kBefore[m - 1] + (leap && m > 2 ? 1 : 0)) + 1);
}

int DateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}

int DateTime::DayOfYear() const {
    int y, m, d;
    Civil(y, m, d);
    return static_cast<int>(m_Ticks / TimeSpan::TicksPerDay - DaysFromCivil(y, 1, 1)) + 1;
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // The upper test subtracts from MaxTicks instead of adding, so a huge positive count is
    // rejected without overflowing.
    if ((ticks > 0 && m_Ticks > MaxTicks - ticks) || (ticks < 0 && m_Ticks < -ticks))
        throw ArgumentOutOfRangeException("The added or subtracted value results in an un-representable DateTime.",
                                          "value");
    return DateTime(m_Ticks + ticks, m_Kind);
}

DateTime DateTime::AddMilliseconds(double value) const {
    // Rounded to the nearest whole millisecond, half away from zero, as the system's runtime does.
    double rounded = value + (value >= 0 ? 0.5 : -0.5);
    constexpr double kMaxMillis = static_cast<double>(MaxTicks / TimeSpan::TicksPerMillisecond);
    // Written as a negated range so that NaN, which fails both comparisons, is rejected too. The
    // bound also keeps the multiplication below within 64 bits.
    if (!(rounded > -kMaxMillis && rounded < kMaxMillis))
        throw ArgumentOutOfRangeException("Value to add was out of range.", "value");
    return AddTicks(static_cast<int64_t>(rounded) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMonths(int months) const {
    if (months < -120'000 || months > 120'000)
        throw ArgumentOutOfRangeException("Months value must be between +/-120000.", "months");
    int y, m, d;
    Civil(y, m, d);
    // Months are counted from January of year 1, so year borrow needs no special case: January
    // 2024 minus one gives 24,275, which splits into 2023 and month 12.
    int total = (y - 1) * 12 + (m - 1) + months;
    if (total < 0 || total >= 9999 * 12)
        throw ArgumentOutOfRangeException("The added or subtracted value results in an un-representable DateTime.",
                                          "months");
    int ny = total / 12 + 1, nm = total % 12 + 1;
    // A day the target month lacks becomes its last day: January 31 plus one month is February 28
    // or 29.
    int nd = d > DaysInMonth(ny, nm) ? DaysInMonth(ny, nm) : d;
    return DateTime(DaysFromCivil(ny, nm, nd) * TimeSpan::TicksPerDay + m_Ticks % TimeSpan::TicksPerDay, m_Kind);
}

DateTime DateTime::ToUniversalTime() const {
    if (m_Kind == DateTimeKind::Utc) return *this;
    // Any kind other than Utc is treated as local time. Results beyond the range are clamped, not
    // thrown, so converting back near the limits may not restore the value.
    int64_t ticks = m_Ticks - TimeZoneInfo::Local()->GetUtcOffsetOfLocal(m_Ticks).Ticks();
    if (ticks < 0) ticks = 0;
    if (ticks > MaxTicks) ticks = MaxTicks;
    return DateTime(ticks, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (m_Kind == DateTimeKind::Local) return *this;
    int64_t ticks = m_Ticks + TimeZoneInfo::Local()->GetUtcOffsetOfUtc(m_Ticks).Ticks();
    if (ticks < 0) ticks = 0;
    if (ticks > MaxTicks) ticks = MaxTicks;
    return DateTime(ticks, DateTimeKind::Local);
}

DateTime DateTime::UtcNow() {
    {
        std::lock_guard lock(g_ClockLock);
        // The source runs while the lock is held, so it must not call UtcNow, Now or
        // SetUtcNowSource itself.
        if (g_ClockSource) return DateTime::SpecifyKind(g_ClockSource(), DateTimeKind::Utc);
    }
    return Clock::SystemUtcNow();
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime Clock::SystemUtcNow() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return DateTime(kUnixEpochTicks + ticks, DateTimeKind::Utc);
}

void Clock::SetUtcNowSource(Source source) {
    std::lock_guard lock(g_ClockLock);
    g_ClockSource = std::move(source);
}

std::shared_ptr<const TimeZoneInfo> TimeZoneInfo::Local() {
    std::lock_guard lock(g_ZoneLock);
    if (!g_LocalZone) g_LocalZone = System();
    return g_LocalZone;
}

void TimeZoneInfo::SetLocal(std::shared_ptr<const TimeZoneInfo> zone) {
    std::lock_guard lock(g_ZoneLock);
    // Passing null restores the system zone. Callers still holding the previous zone keep it alive
    // through their own pointer.
    g_LocalZone = zone ? std::move(zone) : System();
}

std::shared_ptr<const TimeZoneInfo> TimeZoneInfo::Fixed(TimeSpan offset) { return std::make_shared<FixedZone>(offset); }

std::shared_ptr<const TimeZoneInfo> TimeZoneInfo::System() {
    static const auto zone = std::make_shared<SystemZone>();
    return zone;
}

}  // namespace Velmo
