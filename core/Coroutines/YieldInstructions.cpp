/*
 * Builds the yieldable waits and their texts. The constructors check their arguments at once, so a
 * bad value throws where the wait is created and not at a later check by the scheduler.
 * DurationText serves both the time span wait and the routine descriptions.
 */
#include "core/Coroutines/YieldInstructions.h"

#include <cmath>
#include <cstdio>

#include "core/System/Errors.h"

namespace Velmo::Coroutines {

WaitToTime::WaitToTime(DateTime expire) {
    // An unspecified time cannot be placed on the UTC scale. Local times are converted, so the
    // stored instant does not depend on the time zone.
    if (expire.Kind() == DateTimeKind::Unspecified)
        throw ArgumentException("Not supported for Unspecified DateTime.", "expire");
    m_Expire = expire.Kind() == DateTimeKind::Local ? expire.ToUniversalTime() : expire;
}

std::string WaitToTime::ToString() const { return "WaitToTime(" + std::to_string(m_Expire.Ticks()) + ")"; }

WaitUntil::WaitUntil(std::function<bool()> predicate) : m_Predicate(std::move(predicate)) {
    // Tests the member because the parameter has been moved from. An empty function would
    // otherwise throw only when called.
    if (!m_Predicate) throw ArgumentNullException("predicate");
}

WaitWhile::WaitWhile(std::function<bool()> predicate) : m_Predicate(std::move(predicate)) {
    if (!m_Predicate) throw ArgumentNullException("predicate");
}

std::string WaitForTimeSpan::ToString() const { return "WaitForTimeSpan(" + DurationText(m_TimeSpan) + ")"; }

WaitForSeconds::WaitForSeconds(double seconds)
    : WaitForTimeSpan([seconds] {
          const double ticks = std::round(seconds * static_cast<double>(TimeSpan::TicksPerSecond));
          // The negated comparison also rejects NaN, for which every ordering test is false. The
          // bound lies just under the int64_t maximum of about 9.22e18, which keeps the cast below
          // defined.
          if (!(std::fabs(ticks) < 9.2e18))
              throw ArgumentOutOfRangeException("TimeSpan overflowed because the duration is too long.", "seconds");
          return TimeSpan(static_cast<int64_t>(ticks));
      }()) {}

// The day part appears only when it is not zero, and the fraction likewise: 93784 seconds give
// 1.02:03:04, and 5 seconds give 00:00:05.
std::string DurationText(TimeSpan span) {
    const int64_t ticks = span.Ticks();
    // Magnitude in unsigned arithmetic so that the most negative span has one too.
    uint64_t t = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    const uint64_t perSecond = TimeSpan::TicksPerSecond;
    const uint64_t days = t / TimeSpan::TicksPerDay;
    const uint64_t hours = t / TimeSpan::TicksPerHour % 24;
    const uint64_t minutes = t / TimeSpan::TicksPerMinute % 60;
    const uint64_t seconds = t / perSecond % 60;
    const uint64_t fraction = t % perSecond;
    char buffer[64];
    int n = 0;
    if (days > 0)
        n = std::snprintf(buffer, sizeof buffer, "%s%llu.%02llu:%02llu:%02llu", ticks < 0 ? "-" : "",
                          static_cast<unsigned long long>(days), static_cast<unsigned long long>(hours),
                          static_cast<unsigned long long>(minutes), static_cast<unsigned long long>(seconds));
    else
        n = std::snprintf(buffer, sizeof buffer, "%s%02llu:%02llu:%02llu", ticks < 0 ? "-" : "",
                          static_cast<unsigned long long>(hours), static_cast<unsigned long long>(minutes),
                          static_cast<unsigned long long>(seconds));
    // Copied out before the fraction reuses the buffer.
    std::string text(buffer, static_cast<size_t>(n));
    if (fraction > 0) {
        // Zero padding keeps the place value: a remainder of 500 ticks reads .0000500.
        std::snprintf(buffer, sizeof buffer, ".%07llu", static_cast<unsigned long long>(fraction));
        text += buffer;
    }
    return text;
}

}  // namespace Velmo::Coroutines
