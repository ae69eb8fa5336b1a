/*
 * Decides whether a rule admits a moment: the dates, the daily window and the weekday must all
 * pass, and an unset limit is skipped. The weekday test also stands alone, and the list of
 * admitted days is built from it.
 */
#include "gamecore/TimeControlSystem/Protocols/Structure/TimeControlData.h"

#include <optional>

namespace GameCore::TimeControlSystem::Protocols::Structure {
namespace {

// A period limits the day only when it is a parsable, non-zero duration.
std::optional<Velmo::TimeSpan> Period(const Velmo::String& text) {
    if (!text || text->empty()) return std::nullopt;
    auto span = Velmo::TimeSpan::TryParse(*text);
    if (!span || *span == Velmo::TimeSpan::Zero()) return std::nullopt;
    return span;
}

}  // namespace

bool TimeControlData::IsOpen(Velmo::DateTime nowTime) const {
    // Starts are inclusive and ends exclusive: a window of 08:00 to 20:00 admits 08:00 and refuses
    // 20:00.
    if (StartTime.Year() != 1 && nowTime < StartTime) return false;
    if (EndTime.Year() != 1 && nowTime >= EndTime) return false;
    if (auto start = Period(StartPeriod); start && nowTime.TimeOfDay() < *start) return false;
    if (auto end = Period(EndPeriod); end && nowTime.TimeOfDay() >= *end) return false;
    return IsOpenDay(nowTime.GetDayOfWeek());
}

bool TimeControlData::IsOpenDay(Velmo::DayOfWeek day) const {
    uint32_t d = static_cast<uint32_t>(day);
    // DayOfWeek counts Sunday as 0 but OpenDays counts it as 7; without this step a rule with
    // OpenDays 7 would match no day.
    if (d == 0) d = 7;
    return OpenDays == 0 || OpenDays == d;
}

std::vector<Velmo::DayOfWeek> TimeControlData::GetOpenDays() const {
    std::vector<Velmo::DayOfWeek> days;
    for (int d = 0; d < 7; ++d)
        if (IsOpenDay(static_cast<Velmo::DayOfWeek>(d))) days.push_back(static_cast<Velmo::DayOfWeek>(d));
    return days;
}

}  // namespace GameCore::TimeControlSystem::Protocols::Structure
