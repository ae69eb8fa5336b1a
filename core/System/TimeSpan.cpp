/*
 * Turns duration text into a TimeSpan, reporting malformed text as nullopt instead of throwing.
 * TryParse trims the text, then moves a Cursor over it once from left to right without
 * backtracking; what follows the first number decides whether that number meant days or hours. The
 * parts are range-checked together at the end and summed as a magnitude, and the sign is applied
 * last.
 */
#include "core/System/TimeSpan.h"

#include <cctype>

namespace Velmo {
namespace {

class Cursor {
public:
    explicit Cursor(std::string_view text) : m_Text(text) {}
    bool AtEnd() const { return m_Pos >= m_Text.size(); }
    char Peek() const { return AtEnd() ? '\0' : m_Text[m_Pos]; }
    bool Accept(char c) {
        // Peek gives '\0' at the end as well as for a real NUL character, so AtEnd is what keeps
        // Accept('\0') from stepping past the text.
        if (Peek() != c || AtEnd()) return false;
        ++m_Pos;
        return true;
    }
    // Up to `maxDigits` decimal digits, at least one; `digits` receives how many were read.
    std::optional<int64_t> Number(size_t maxDigits, size_t* digits = nullptr) {
        size_t start = m_Pos;
        int64_t value = 0;
        while (!AtEnd() && m_Pos - start < maxDigits && std::isdigit(static_cast<unsigned char>(m_Text[m_Pos]))) {
            value = value * 10 + (m_Text[m_Pos] - '0');
            ++m_Pos;
        }
        if (m_Pos == start) return std::nullopt;
        if (digits) *digits = m_Pos - start;
        // A longer run of digits than the part allows is not this form.
        if (!AtEnd() && std::isdigit(static_cast<unsigned char>(m_Text[m_Pos]))) return std::nullopt;
        return value;
    }

private:
    std::string_view m_Text;
    size_t m_Pos = 0;
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

}  // namespace

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    constexpr int64_t kMaxDays = 10'675'199;  // the largest whole-day span that fits in ticks
    Cursor c(Trim(text));
    const bool negative = c.Accept('-');
    auto first = c.Number(8);
    if (!first) return std::nullopt;

    int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    if (c.AtEnd()) {
        days = *first;
    } else {
        // In "1.02:03" the dot makes 1 a day count. A colon must still follow the hours, so "1.5"
        // is rejected.
        if (c.Accept('.')) {
            days = *first;
            auto h = c.Number(2);
            if (!h) return std::nullopt;
            hours = *h;
        } else {
            if (*first > 99) return std::nullopt;
            hours = *first;
        }
        if (!c.Accept(':')) return std::nullopt;
        auto m = c.Number(2);
        if (!m) return std::nullopt;
        minutes = *m;
        if (c.Accept(':')) {
            auto s = c.Number(2);
            if (!s) return std::nullopt;
            seconds = *s;
            if (c.Accept('.')) {
                size_t digits = 0;
                auto f = c.Number(7, &digits);
                if (!f) return std::nullopt;
                fraction = *f;
                // Scales by the count of digits read, since the value alone loses leading zeros:
                // ".05" reads 5 with two digits, and five more zeros give 500000 ticks, or 50 ms.
                for (size_t i = digits; i < 7; ++i) fraction *= 10;
            }
        }
        if (!c.AtEnd()) return std::nullopt;
    }
    if (days > kMaxDays || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    int64_t ticks =
        days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond + fraction;
    // The sign covers the whole sum: "-1.02:00" is minus 26 hours.
    return TimeSpan(negative ? -ticks : ticks);
}

}  // namespace Velmo
