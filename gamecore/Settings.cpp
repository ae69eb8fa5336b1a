/*
 * Works out refresh instants and calendar tests from plain date arithmetic, holding no state. The
 * weekly rules all rest on FirstDayOfWeek, so the refresh and IsSameWeek agree on where a week
 * begins. Parsing stands apart: it yields UTC, and the zero date is its one answer for text it
 * cannot use.
 */
#include "gamecore/Settings.h"

#include "core/System/DateTimeParse.h"
#include "core/System/Guid.h"

namespace GameCore {

using Velmo::DateTime;
using Velmo::TimeSpan;

DateTime Settings::GetNextDailyRefreshTime(DateTime time, TimeSpan timeSpan) {
    DateTime d = time.Date();
    if (time.TimeOfDay() >= timeSpan) d = d.AddDays(1);
    return d + timeSpan;
}

DateTime Settings::GetNextWeeklyRefreshTime(DateTime time, TimeSpan timeSpan) {
    DateTime s = FirstDayOfWeek(time);
    // Only the Sunday itself can still have its refresh ahead. With 05:00, Sunday 03:00 gives
    // 05:00 the same day, while Sunday 05:00 or any later day gives the next Sunday.
    if (time.Date() == s && time.TimeOfDay() < timeSpan) return s + timeSpan;
    return s.AddDays(7) + timeSpan;
}

DateTime Settings::GetNextMonthlyRefreshTime(DateTime time, TimeSpan timeSpan) {
    if (time.Day() == 1 && time.TimeOfDay() < timeSpan) return time.Date() + timeSpan;
    // Going back to day 1 before adding the month keeps short months from mattering: January 31
    // goes back 30 days to January 1, then on to February 1.
    return time.AddDays(-(time.Day() - 1)).Date().AddMonths(1) + timeSpan;
}

// Sunday counts as 0, so a Wednesday (3) goes back three days.
DateTime Settings::FirstDayOfWeek(DateTime time) { return time.AddDays(-static_cast<int>(time.GetDayOfWeek())).Date(); }

bool Settings::IsSameHour(DateTime timeA, DateTime timeB) {
    return IsSameDay(timeA, timeB) && timeA.Hour() == timeB.Hour();
}

bool Settings::IsSameDay(DateTime timeA, DateTime timeB) { return timeA.Date() == timeB.Date(); }

bool Settings::IsSameWeek(DateTime timeA, DateTime timeB) { return FirstDayOfWeek(timeA) == FirstDayOfWeek(timeB); }

bool Settings::IsSameMonth(DateTime timeA, DateTime timeB) {
    return timeA.Year() == timeB.Year() && timeA.Month() == timeB.Month();
}

DateTime Settings::ParseDateTimeToUtc(const Velmo::String& input, std::string_view format) {
    if (!input || input->empty()) return DateTime();
    auto parsed = Velmo::TryParseExact(*input, format);
    if (!parsed) return DateTime();
    // Without an offset in the text the value is read as the device's local time, as exact
    // parsing with adjustment to universal time does.
    const TimeSpan offset =
        parsed->Offset ? *parsed->Offset : Velmo::TimeZoneInfo::Local()->GetUtcOffsetOfLocal(parsed->Value.Ticks());
    const int64_t ticks = parsed->Value.Ticks() - offset.Ticks();
    // Taking off the offset can leave the range of dates: 05:00 on the first day of year 1 at +09
    // would be negative.
    if (ticks < 0 || ticks > DateTime::MaxTicks) return DateTime();
    return DateTime(ticks, Velmo::DateTimeKind::Utc);
}

std::string Settings::CreatUniqueIdForPlayer() {
    const auto bytes = Velmo::Guid::NewGuid().ToByteArray();
    std::string text;
    // Each byte adds one or two digits (207 gives "7", 45 gives "45"), so ten bytes make at least
    // the ten characters kept below.
    for (size_t i = 0; i < 10; ++i) text += std::to_string(bytes[i] % 100);
    return text.substr(0, 10);
}

double Settings::Lerp(double a, double b, float t) { return (b - a) * static_cast<double>(t) + a; }

}  // namespace GameCore
