/*
 * Turns the gap between the server clock and a login time into one localized phrase, choosing the
 * largest unit with at least one whole count.
 */
#include "app/Stores/LoginTimeText.h"

#include "app/GData.h"
#include "core/System/TimeSpan.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"

std::string LoginTimeText(Velmo::DateTime loginTime) {
    using Text = GameCore::GameSettingContextExtensions;
    const int64_t elapsed = GData::ServerTime().Ticks() - loginTime.Ticks();
    const auto& settings = GData::Settings();
    // Counts truncate toward zero, so a login ahead of the server time reads 0 seconds.
    const int64_t days = elapsed / Velmo::TimeSpan::TicksPerDay;
    const int64_t hours = elapsed / Velmo::TimeSpan::TicksPerHour;
    const int64_t minutes = elapsed / Velmo::TimeSpan::TicksPerMinute;
    const int64_t seconds = elapsed > 0 ? elapsed / Velmo::TimeSpan::TicksPerSecond : 0;
    // Units are tried from largest to smallest: 90 minutes gives hours = 1 and reads as 1 hour,
    // the other 30 minutes being dropped.
    if (days >= 1) return Text::Format(settings, 3231, days);
    if (hours >= 1) return Text::Format(settings, 3206, hours);
    if (minutes >= 1) return Text::Format(settings, 3207, minutes);
    return Text::Format(settings, 3230, seconds);
}
