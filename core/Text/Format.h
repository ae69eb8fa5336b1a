// Composite formatting with the system's format strings, in the invariant culture. Every text the
// client builds from a format ("Load '{0}' {1}/{2}", "0x{0:X8}", "({0:P2})", log lines with
// "{1:yyyy/MM/dd HH:mm:ss.fff}", table texts with placeholders) goes through here.
//
//   Velmo::Text::Format("Protocol: 0x{0:X8}", code)             -> "Protocol: 0x3CA71B1C"
//   Velmo::Text::Format("({0:P2})", 0.5)                         -> "(50.00 %)"
//   Velmo::Text::Format("[{0}]{1:yyyy/MM/dd HH:mm:ss.fff}", "Warning", time)
//   Velmo::Text::FormatArgs(text, args)                          -> the same over a run-time list
//   Velmo::Text::FormatValue(need, "###,###")                    -> one value, like value.ToString(format)
//
// Format items: "{index[,alignment][:format]}"; "{{" and "}}" stand for literal braces (also inside
// an item's format text). A positive alignment pads on the left, a negative one on the right,
// counted in UTF-16 units. A bad item or an index past the arguments throws FormatException.
//
// Arguments (FormatArg converts implicitly): integers of every width, float, double, Decimal,
// bool ("True"/"False"), char and strings (format text ignored), DateTime, TimeSpan, Guid,
// std::optional and nullptr (absent: empty text), and any type with a ToString() member or an
// ADL-visible ToString(value) function (enumerations need one: their member names are not known
// here).
//
// Numbers: standard formats D, E, F, G, N, P, R, X (upper or lower case, precision 0 to 99) and
// custom formats ("0", "#", ".", ",", "%", "‰", "E+0", quoted literals, "\" escapes, ";"
// sections). Invariant culture: "." decimal point, "," groups of three, "-" minus sign, percent
// as "n %" / "-n %", "NaN", "Infinity", "-Infinity".
// Rounding: a double is first reduced to 15 significant digits (a float to 7; "R" uses 15 or 17,
// 9 for a float, whichever round-trips; "G" above 15 and "E" above 14 use 17), a Decimal and an
// integer keep all their digits; then F, N, P, E, G and custom formats round half away from zero
// on those decimal digits (0.125 "F2" -> "0.13", 2.5 "F0" -> "3", 1.005 "F2" -> "1.01"). A value
// that rounds to zero is written without its minus sign. "G" (the default) writes the shortest
// digits and switches to "E+XX" when the exponent is at least the precision or below -5; a Decimal
// keeps its trailing zeros under the default format ("1.50"). X writes two's complement in the
// argument's own width (-1 as an int is FFFFFFFF).
//
// DateTime: standard formats d D f F g G M m O o R r s t T u U Y y (default G,
// "MM/dd/yyyy HH:mm:ss") and custom formats with d..dddd, M..MMMM, y..yyyyy, h, hh, H, HH, m, mm,
// s, ss, f..fffffff, F..FFFFFFF, t, tt, g, K, z, zz, zzz, ":" and "/" (invariant separators), quoted
// literals, "\" escapes and "%" for a single specifier. Fractions truncate. "z" forms give +00:00
// for UTC values and the local zone's offset (TimeZoneInfo::Local) otherwise.
// TimeSpan: "c" (default, [-][d.]hh:mm:ss[.fffffff]), "g", "G" and custom formats with d..dddddddd,
// h, hh, m, mm, s, ss, f.., F.., quoted literals and "\" escapes (any other character is an error).
// Guid: "D" (default), "N", "B", "P", lower-case hex.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "core/System/DateTime.h"
#include "core/System/Decimal.h"
#include "core/System/Guid.h"
#include "core/System/TimeSpan.h"

namespace Velmo::Text {

namespace Detail {
template <class T>
concept HasMemberToString = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};
template <class T>
concept HasFreeToString = requires(const T& v) {
    { ToString(v) } -> std::convertible_to<std::string>;
};
// Outside FormatArg, so that its member ToString does not hide the argument's own function.
template <class T>
std::string CallFreeToString(const T& v) {
    return std::string(ToString(v));
}
template <class T>
concept CharType = std::same_as<T, char> || std::same_as<T, char8_t> || std::same_as<T, char16_t> ||
    std::same_as<T, char32_t> || std::same_as<T, wchar_t>;
}  // namespace Detail

// One argument of a composite format, held by value.
class FormatArg {
public:
    enum class Kind : uint8_t { Null, Bool, Int, UInt, Float, Double, Decimal, String, DateTime, TimeSpan, Guid };

    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(bool v) : m_Kind(Kind::Bool), m_Value(v) {}
    template <std::integral T>
    requires(!std::same_as<T, bool> && !Detail::CharType<T>) FormatArg(T v)
        : m_Bits(static_cast<uint8_t>(sizeof(T) * 8)) {
        if constexpr (std::is_signed_v<T>) {
            m_Kind = Kind::Int;
            m_Value = static_cast<int64_t>(v);
        } else {
            m_Kind = Kind::UInt;
            m_Value = static_cast<uint64_t>(v);
        }
    }
    FormatArg(char c) : m_Kind(Kind::String), m_Text(1, c) {}
    FormatArg(char16_t c) : FormatArg(static_cast<char32_t>(c)) {}
    FormatArg(char32_t c);
    FormatArg(float v) : m_Kind(Kind::Float), m_Value(v) {}
    FormatArg(double v) : m_Kind(Kind::Double), m_Value(v) {}
    FormatArg(const Decimal& v) : m_Kind(Kind::Decimal), m_Value(v) {}
    FormatArg(const char* s) {
        if (s) *this = FormatArg(std::string(s));
    }
    FormatArg(std::string_view s) : m_Kind(Kind::String), m_Text(s) {}
    FormatArg(const std::string& s) : m_Kind(Kind::String), m_Text(s) {}
    FormatArg(std::string&& s) : m_Kind(Kind::String), m_Text(std::move(s)) {}
    FormatArg(const DateTime& v) : m_Kind(Kind::DateTime), m_Value(v) {}
    FormatArg(const TimeSpan& v) : m_Kind(Kind::TimeSpan), m_Value(v) {}
    FormatArg(const Guid& v) : m_Kind(Kind::Guid), m_Value(v) {}
    template <class T>
    FormatArg(const std::optional<T>& v) {
        if (v) *this = FormatArg(*v);
    }
    template <class T>
    requires(Detail::HasMemberToString<T> && !std::same_as<T, Decimal> && !std::same_as<T, Guid>) FormatArg(const T& v)
        : m_Kind(Kind::String), m_Text(v.ToString()) {}
    template <class T>
    requires(Detail::HasFreeToString<T> && !Detail::HasMemberToString<T>) FormatArg(const T& v)
        : m_Kind(Kind::String), m_Text(Detail::CallFreeToString(v)) {}

    Kind GetKind() const { return m_Kind; }
    // Width in bits of an integer argument (8, 16, 32 or 64).
    int IntegerBits() const { return m_Bits; }

    // The argument's text under `format` (empty: its default form). Throws FormatException for a
    // format the argument's type does not accept.
    std::string ToString(std::string_view format = {}) const;

private:
    // Text lives outside the variant, which then holds only trivially copyable values.
    Kind m_Kind = Kind::Null;
    uint8_t m_Bits = 64;
    std::variant<std::monostate, bool, int64_t, uint64_t, float, double, Decimal, DateTime, TimeSpan, Guid> m_Value;
    std::string m_Text;
};

// Composite formatting over a run-time list of arguments.
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatArgs(format, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatArgs(format, list);
    }
}

// One value under one format, as the value's ToString(format) would give it.
inline std::string FormatValue(const FormatArg& value, std::string_view format = {}) { return value.ToString(format); }

}  // namespace Velmo::Text
