// The calendar rules client and server agree on: the next daily, weekly and monthly refresh
// instants, same-hour/day/week/month tests, the start of a week, and the parsing of dated table
// texts into UTC. The rules work on wall-clock values: callers shift UTC by the game's TimeZone
// hours first and shift the result back. Every result keeps the kind of its input.
#pragma once

#include <string>
#include <string_view>

#include "core/Serialization/Array.h"
#include "core/System/DateTime.h"

namespace GameCore {

class Settings {
public:
    Settings() = delete;

    // The first instant at `timeSpan` after a midnight that is later than `time`; a time exactly
    // at the refresh instant gives the next day's.
    static Velmo::DateTime GetNextDailyRefreshTime(Velmo::DateTime time, Velmo::TimeSpan timeSpan);
    // Weeks start on Sunday 00:00.
    static Velmo::DateTime GetNextWeeklyRefreshTime(Velmo::DateTime time, Velmo::TimeSpan timeSpan);
    static Velmo::DateTime GetNextMonthlyRefreshTime(Velmo::DateTime time, Velmo::TimeSpan timeSpan);
    // 00:00 of the Sunday that starts the week of `time`.
    static Velmo::DateTime FirstDayOfWeek(Velmo::DateTime time);
    static bool IsSameHour(Velmo::DateTime timeA, Velmo::DateTime timeB);
    static bool IsSameDay(Velmo::DateTime timeA, Velmo::DateTime timeB);
    static bool IsSameWeek(Velmo::DateTime timeA, Velmo::DateTime timeB);
    static bool IsSameMonth(Velmo::DateTime timeA, Velmo::DateTime timeB);
    // The UTC instant `input` denotes, parsed exactly against `format` (which carries the zone
    // offset); the zero date for an empty or absent text and for one that does not match.
    static Velmo::DateTime ParseDateTimeToUtc(const Velmo::String& input, std::string_view format);
    // Ten decimal digits from a new random identifier.
    static std::string CreatUniqueIdForPlayer();
    static double Lerp(double a, double b, float t);
};

}  // namespace GameCore
