// A current time smoother than the system clock: a stopwatch runs from a recent clock reading,
// re-read every sync interval, and is trusted only while it stays near the clock.
#pragma once

#include <cstdint>
#include <mutex>

#include "core/System/DateTime.h"
#include "core/System/DateTimeOffset.h"
#include "core/Utilities/Stopwatch.h"

namespace Velmo::Utilities {

class DateTimePrecise {
public:
    static constexpr int64_t TicksInOneSecond = 10'000'000;

    // Re-reads the clock once the stopwatch passes syncSeconds; falls back to the clock when the
    // two differ by more than divergentSeconds. The shared instance uses 1 and 1.
    DateTimePrecise(double syncSeconds, double divergentSeconds);

    DateTimeOffset GetUtcNowOffset();

    static DateTimeOffset UtcNowOffset();
    static DateTime UtcNow() { return UtcNowOffset().UtcDateTime(); }
    static DateTimeOffset NowOffset() { return UtcNowOffset().ToLocalTime(); }
    static DateTime Now() { return UtcNowOffset().LocalDateTime(); }

private:
    double _syncSeconds;
    double _divergentSeconds;
    std::mutex _lock;
    Stopwatch _stopwatch;
    DateTime _baseTime;
};

}  // namespace Velmo::Utilities
