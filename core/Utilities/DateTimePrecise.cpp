#include "core/Utilities/DateTimePrecise.h"

namespace Velmo::Utilities {

DateTimePrecise::DateTimePrecise(double syncSeconds, double divergentSeconds)
    : _syncSeconds(syncSeconds), _divergentSeconds(divergentSeconds), _baseTime(DateTime::UtcNow()) {
    _stopwatch.Start();
}

DateTimeOffset DateTimePrecise::GetUtcNowOffset() {
    const DateTime now = DateTime::UtcNow();
    std::lock_guard lock(_lock);
    if (_stopwatch.Elapsed().TotalSeconds() > _syncSeconds) {
        _baseTime = DateTime::UtcNow();
        _stopwatch.Restart();
    }
    const TimeSpan elapsed = _stopwatch.Elapsed();
    if (elapsed >= TimeSpan()) {
        const int64_t precise = _baseTime.Ticks() + elapsed.Ticks();
        const double apart = static_cast<double>(precise - now.Ticks()) / TicksInOneSecond;
        if (apart <= _divergentSeconds && -apart <= _divergentSeconds && precise <= DateTime::MaxTicks)
            return DateTimeOffset::FromUtc(DateTime(precise, DateTimeKind::Utc));
    }
    return DateTimeOffset::FromUtc(now);
}

DateTimeOffset DateTimePrecise::UtcNowOffset() {
    static DateTimePrecise instance(1, 1);
    return instance.GetUtcNowOffset();
}

}  // namespace Velmo::Utilities
