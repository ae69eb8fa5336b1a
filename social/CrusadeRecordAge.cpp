/*
 * Turns the time since an update into one count of the largest unit that has been reached, and
 * formats it with that unit's text.
 */
#include "social/CrusadeRecordAge.h"

#include "ui/Items/ItemKit.h"

namespace CrusadeRecordAge {

Age Of(Velmo::DateTime now, Velmo::DateTime updateTime) {
    const int64_t ticks = (now - updateTime).Ticks();
    // Tenths of the unit, truncated: a unit counts once it reaches ten tenths.
    const auto tenths = [ticks](int64_t unit) {
        return static_cast<int64_t>(static_cast<double>(ticks) / static_cast<double>(unit) * 10.0);
    };
    const std::pair<uint32_t, int64_t> units[] = {{DaysTextId, Velmo::TimeSpan::TicksPerDay},
                                                  {HoursTextId, Velmo::TimeSpan::TicksPerHour},
                                                  {MinutesTextId, Velmo::TimeSpan::TicksPerMinute}};
    // Goes from largest to smallest. 90 minutes is 0 tenths of a day, then 15 tenths of an hour,
    // giving 1 hour.
    for (const auto& [text, unit] : units) {
        const int64_t t = tenths(unit);
        if (t > 9) return {text, t / 10};
    }
    const int64_t seconds = tenths(Velmo::TimeSpan::TicksPerSecond);
    // Under one second, or with an update time later than `now`, the count is 0 seconds.
    return {SecondsTextId, seconds > 9 ? seconds / 10 : 0};
}

std::string Text(Velmo::DateTime now, Velmo::DateTime updateTime) {
    const Age age = Of(now, updateTime);
    return ItemKit::Format(age.TextId, age.Count);
}

}  // namespace CrusadeRecordAge
