// A signed duration in 100-ns ticks, the unit every time value of the system uses.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Velmo {

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : m_Ticks(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : m_Ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : m_Ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond +
                  milliseconds * TicksPerMillisecond) {}

    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // Whole units only: fractional spans are built from ticks, so no rounding rule is implied.
    static constexpr TimeSpan FromMilliseconds(int64_t v) { return TimeSpan(v * TicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(int64_t v) { return TimeSpan(v * TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(int64_t v) { return TimeSpan(v * TicksPerMinute); }
    static constexpr TimeSpan FromHours(int64_t v) { return TimeSpan(v * TicksPerHour); }
    static constexpr TimeSpan FromDays(int64_t v) { return TimeSpan(v * TicksPerDay); }
    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    // The duration text "[-][d.]hh:mm[:ss[.fraction]]" or a bare day count "[-]d", surrounded by
    // optional white space; none for anything else or a part out of range (hours 0-23, minutes and
    // seconds 0-59, up to seven fraction digits).
    static std::optional<TimeSpan> TryParse(std::string_view text);

    constexpr int64_t Ticks() const { return m_Ticks; }
    constexpr int Days() const { return static_cast<int>(m_Ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(m_Ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_Ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_Ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(m_Ticks / TicksPerMillisecond % 1000); }
    constexpr double TotalDays() const { return static_cast<double>(m_Ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(m_Ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(m_Ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(m_Ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(m_Ticks) / TicksPerMillisecond; }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(m_Ticks + o.m_Ticks); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(m_Ticks - o.m_Ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-m_Ticks); }
    constexpr TimeSpan& operator+=(TimeSpan o) {
        m_Ticks += o.m_Ticks;
        return *this;
    }
    constexpr TimeSpan& operator-=(TimeSpan o) {
        m_Ticks -= o.m_Ticks;
        return *this;
    }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t m_Ticks = 0;
};

}  // namespace Velmo
