/*
 * Converts between XML text and typed values: integers, reals, booleans, dates and enumeration
 * names. The number, boolean and date readers drop surrounding XML white space, then raise a
 * FormatException for a malformed text; a number of the right form that does not fit its type
 * raises an OverflowException instead. The writers produce text that the matching reader accepts.
 * Enumerations go through a table of value and name pairs, built once with a parallel list of keys
 * and searched in order in both directions.
 */
#include "core/Settings/XmlConvert.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace Velmo::Settings {
namespace {

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Keeps what follows the last '.' or '+', so "System.Int32" becomes "Int32"; a name with neither
// comes back whole. The result is a view into the argument.
std::string_view ShortTypeName(std::string_view fullName) {
    size_t cut = fullName.find_last_of(".+");
    return cut == std::string_view::npos ? fullName : fullName.substr(cut + 1);
}

[[noreturn]] void ThrowFormat() { throw FormatException("Input string was not in a correct format."); }
[[noreturn]] void ThrowOverflow(std::string_view typeName) {
    std::string_view name = ShortTypeName(typeName);
    const char* article = (name.starts_with("Int") || name.starts_with("UInt")) ? "an " : "a ";
    throw OverflowException("Value was either too large or too small for " + std::string(article) + std::string(name) +
                            ".");
}

// Sign and digits of an integer text; false when the text is not of that form.
bool SplitInteger(std::string_view text, bool& negative, std::string_view& digits) {
    // On success the digits are a non-empty view into the caller's text, leading zeros included. A
    // lone sign, or a space after the sign, makes the answer false and leaves `digits` unset.
    text = XmlConvert::Trim(text);
    negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    digits = text;
    return true;
}

// The magnitude of a digit string; false on overflow of 64 bits.
bool Magnitude(std::string_view digits, uint64_t& value) {
    value = 0;
    for (char c : digits) {
        uint64_t d = static_cast<uint64_t>(c - '0');
        // Tested before multiplying, because the product itself could wrap. With value
        // 1844674407370955161, a next digit 5 gives exactly that limit and passes, reaching
        // UINT64_MAX; a 6 lowers the limit by one and is refused.
        if (value > (UINT64_MAX - d) / 10) return false;
        value = value * 10 + d;
    }
    return true;
}

// The text of a real in the invariant form: digits with an optional point and exponent.
bool IsRealText(std::string_view t) {
    size_t i = 0, n = t.size();
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    size_t intDigits = 0, fracDigits = 0;
    while (i < n && t[i] >= '0' && t[i] <= '9') ++i, ++intDigits;
    if (i < n && t[i] == '.') {
        ++i;
        while (i < n && t[i] >= '0' && t[i] <= '9') ++i, ++fracDigits;
    }
    // One count covers both sides of the point, so "5." and ".5" pass while "." alone does not.
    if (intDigits + fracDigits == 0) return false;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < n && t[i] >= '0' && t[i] <= '9') ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    return i == n;
}

template <class F>
F ParseReal(std::string_view text, std::string_view typeName) {
    text = XmlConvert::Trim(text);
    // The special names are matched exactly, case included. Other spellings that from_chars would
    // take, such as "inf" or "nan", are stopped by the form check below.
    if (text == "INF") return std::numeric_limits<F>::infinity();
    if (text == "-INF") return -std::numeric_limits<F>::infinity();
    if (text == "NaN") return std::numeric_limits<F>::quiet_NaN();
    if (!IsRealText(text)) ThrowFormat();
    // from_chars accepts no leading '+', so the sign is taken off here and put back on the result,
    // which also keeps "-0" a negative zero. The form check guarantees that text[0] exists.
    bool negative = text[0] == '-';
    if (text[0] == '+' || text[0] == '-') text.remove_prefix(1);
    F value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Too small a magnitude reads as zero; too large a one is refused.
        long double probe = 0;
        // from_chars reports both directions with the same error, so the text is read again as
        // long double to tell them apart. For a float, "1e-50" probes below 1 and gives zero with
        // its sign kept, while "1e50" probes above 1 and overflows.
        auto wide = std::from_chars(text.data(), text.data() + text.size(), probe, std::chars_format::general);
        if (wide.ec != std::errc() || std::fabs(probe) >= 1.0L) ThrowOverflow(typeName);
        return negative ? -F(0) : F(0);
    }
    if (ec != std::errc() || end != text.data() + text.size()) ThrowFormat();
    return negative ? -value : value;
}

template <class F>
std::string FormatReal(F value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    char buf[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same value, so
    // 0.1f gives "0.1". NaN and the infinities must be handled earlier, since its spellings for
    // them are not the ones ParseReal accepts.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, end);
}

// Reads exactly `count` digits at `i` and moves `i` past them; fewer digits are a format error.
// The value's range is left to the caller, and `count` must stay small enough for an int.
int Digits(std::string_view t, size_t& i, size_t count) {
    if (i + count > t.size()) ThrowFormat();
    int v = 0;
    for (size_t k = 0; k < count; ++k) {
        char c = t[i + k];
        if (c < '0' || c > '9') ThrowFormat();
        v = v * 10 + (c - '0');
    }
    i += count;
    return v;
}

void Expect(std::string_view t, size_t& i, char c) {
    if (i >= t.size() || t[i] != c) ThrowFormat();
    ++i;
}

}  // namespace

std::string_view XmlConvert::Trim(std::string_view text) {
    while (!text.empty() && IsXmlSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsXmlSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Runs of white space count as one separator, and leading or trailing ones add no empty item: " a
// b " gives "a" and "b". The items are views, so the text must outlive the list.
std::vector<std::string_view> XmlConvert::SplitList(std::string_view text) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsXmlSpace(text[i])) ++i;
        size_t start = i;
        while (i < text.size() && !IsXmlSpace(text[i])) ++i;
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

// The comparison is case-sensitive: "True" and an empty text are refused.
bool XmlConvert::ToBoolean(std::string_view text) {
    text = Trim(text);
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    throw FormatException("The string '" + std::string(text) + "' is not a valid Boolean value.");
}

// Expects min <= 0 <= max: the lower bound is tested only for texts with a minus sign, the upper
// one only for the rest.
int64_t XmlConvert::ToInt64(std::string_view text, int64_t min, int64_t max, std::string_view typeName) {
    if (uint64_t plain; XmlConvert::PlainDigits(text, plain)) {
        if (plain > static_cast<uint64_t>(max)) ThrowOverflow(typeName);
        return static_cast<int64_t>(plain);
    }
    bool negative;
    std::string_view digits;
    if (!SplitInteger(text, negative, digits)) ThrowFormat();
    uint64_t magnitude;
    if (!Magnitude(digits, magnitude)) ThrowOverflow(typeName);
    if (negative) {
        // Gets the magnitude of `min` without negating it directly, which would overflow for the
        // smallest int64. For min = -128 this is 127 + 1 = 128, so "-128" passes and "-129" does
        // not.
        if (magnitude > static_cast<uint64_t>(-(min + 1)) + 1) ThrowOverflow(typeName);
        // A magnitude of 2^63 does not fit int64, so one less is negated and the last one
        // subtracted afterwards. Zero is answered apart to keep magnitude - 1 from wrapping.
        return magnitude == 0 ? 0 : -static_cast<int64_t>(magnitude - 1) - 1;
    }
    if (magnitude > static_cast<uint64_t>(max)) ThrowOverflow(typeName);
    return static_cast<int64_t>(magnitude);
}

uint64_t XmlConvert::ToUInt64(std::string_view text, uint64_t max, std::string_view typeName) {
    if (uint64_t plain; XmlConvert::PlainDigits(text, plain)) {
        if (plain > max) ThrowOverflow(typeName);
        return plain;
    }
    bool negative;
    std::string_view digits;
    if (!SplitInteger(text, negative, digits)) ThrowFormat();
    uint64_t magnitude;
    if (!Magnitude(digits, magnitude)) ThrowOverflow(typeName);
    // "-0" is still zero; any other negative number is an overflow, not a format error.
    if (negative && magnitude != 0) ThrowOverflow(typeName);
    if (magnitude > max) ThrowOverflow(typeName);
    return magnitude;
}

// Parsed as float directly, not narrowed from double, so the decimal text is rounded only once.
float XmlConvert::ToSingle(std::string_view text) { return ParseReal<float>(text, "System.Single"); }
double XmlConvert::ToDouble(std::string_view text) { return ParseReal<double>(text, "System.Double"); }
std::string XmlConvert::FromSingle(float value) { return FormatReal(value); }
std::string XmlConvert::FromDouble(double value) { return FormatReal(value); }

// The date is required; a time, its seconds, their fraction and a zone are optional, and a zone
// may follow the date directly. `i` is the one reading position, moved on by Digits and Expect.
DateTime XmlConvert::ToDateTime(std::string_view text) {
    std::string_view t = Trim(text);
    size_t i = 0;
    try {
        int year = Digits(t, i, 4);
        Expect(t, i, '-');
        int month = Digits(t, i, 2);
        Expect(t, i, '-');
        int day = Digits(t, i, 2);
        int hour = 0, minute = 0, second = 0;
        int64_t fraction = 0;
        if (i < t.size() && t[i] == 'T') {
            ++i;
            hour = Digits(t, i, 2);
            Expect(t, i, ':');
            minute = Digits(t, i, 2);
            if (i < t.size() && t[i] == ':') {
                ++i;
                second = Digits(t, i, 2);
                if (i < t.size() && t[i] == '.') {
                    ++i;
                    size_t start = i;
                    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
                    size_t n = i - start;
                    if (n == 0 || n > 7) ThrowFormat();
                    // Scales the fraction to ticks of 100 ns by padding it to seven digits: ".5"
                    // becomes 5000000. More than seven digits are refused rather than rounded.
                    for (size_t k = 0; k < 7; ++k) fraction = fraction * 10 + (k < n ? t[start + k] - '0' : 0);
                }
            }
        }
        DateTimeKind kind = DateTimeKind::Unspecified;
        int64_t offsetTicks = 0;
        bool hasOffset = false;
        if (i < t.size() && t[i] == 'Z') {
            ++i;
            kind = DateTimeKind::Utc;
        } else if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            int sign = t[i] == '-' ? -1 : 1;
            ++i;
            int oh = Digits(t, i, 2);
            Expect(t, i, ':');
            int om = Digits(t, i, 2);
            if (oh > 14 || om > 59) ThrowFormat();
            // The sign covers hours and minutes together, so "-05:30" is minus five and a half
            // hours.
            offsetTicks = sign * (oh * TimeSpan::TicksPerHour + om * TimeSpan::TicksPerMinute);
            hasOffset = true;
        }
        if (i != t.size()) ThrowFormat();
        DateTime value = DateTime(year, month, day, hour, minute, second, 0, kind).AddTicks(fraction);
        // UTC is the written clock time less the offset: 12:00 with "+02:00" is 10:00 UTC. The
        // result is then in this machine's zone, and the offset from the text is not kept.
        if (hasOffset) value = DateTime(value.Ticks() - offsetTicks, DateTimeKind::Utc).ToLocalTime();
        return value;
    } catch (const ArgumentOutOfRangeException&) {
        // A part refused as out of range while the date is built or shifted is reported like any
        // malformed text.
        ThrowFormat();
    }
}

std::string XmlConvert::FromDateTime(DateTime value) {
    char buf[48];
    // The part below a second is written only when non-zero, always as seven digits, which is the
    // most that ToDateTime accepts.
    int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond;
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", value.Year(), value.Month(), value.Day(),
                          value.Hour(), value.Minute(), value.Second());
    std::string out(buf, static_cast<size_t>(n));
    if (fraction != 0) {
        std::snprintf(buf, sizeof buf, ".%07lld", static_cast<long long>(fraction));
        out += buf;
    }
    if (value.Kind() == DateTimeKind::Utc) {
        out += 'Z';
    } else if (value.Kind() == DateTimeKind::Local) {
        // The offset is asked for this value's own ticks, not for the present moment, because a
        // zone's offset can change over the year.
        int64_t offset = TimeZoneInfo::Local()->GetUtcOffsetOfLocal(value.Ticks()).Ticks();
        // The sign is written separately, so the division works on the absolute value: -330
        // minutes gives 5 and 30, hence "-05:30".
        int64_t minutes = (offset < 0 ? -offset : offset) / TimeSpan::TicksPerMinute;
        std::snprintf(buf, sizeof buf, "%c%02lld:%02lld", offset < 0 ? '-' : '+', static_cast<long long>(minutes / 60),
                      static_cast<long long>(minutes % 60));
        out += buf;
    }
    return out;
}

namespace {
// Packs up to eight leading bytes into one word. Shorter texts leave the rest zero, so a prefix
// identifies a text only together with its length.
uint64_t PrefixOf(std::string_view text) {
    uint64_t prefix = 0;
    std::memcpy(&prefix, text.data(), std::min<size_t>(text.size(), sizeof prefix));
    return prefix;
}
}  // namespace

XmlEnumTexts::XmlEnumTexts(Serialization::TypeGetter type, std::vector<std::pair<int64_t, std::string>> texts)
    : m_Type(type), m_Texts(std::move(texts)) {
    m_Keys.reserve(m_Texts.size());
    // Keys are in the order of m_Texts, and Parse uses one index for both. The loop reads the
    // member because the parameter has been moved from.
    for (const auto& [value, name] : m_Texts) m_Keys.push_back({PrefixOf(name), name.size()});
}

std::string_view XmlEnumTexts::ShortName() const { return ShortTypeName(m_Type().FullName); }

// Names of up to eight bytes are decided by prefix and length alone; longer ones also compare the
// remaining bytes. The text is not trimmed, and the first match wins.
int64_t XmlEnumTexts::Parse(std::string_view text) const {
    const uint64_t prefix = PrefixOf(text);
    for (size_t i = 0; i < m_Keys.size(); ++i)
        if (m_Keys[i].Prefix == prefix && m_Keys[i].Length == text.size() &&
            (text.size() <= sizeof prefix || std::memcmp(m_Texts[i].second.data() + sizeof prefix,
                                                         text.data() + sizeof prefix, text.size() - sizeof prefix) == 0))
            return m_Texts[i].first;
    throw FormatException("Instance validation error: '" + std::string(text) + "' is not a valid value for " +
                          std::string(ShortName()) + ".");
}

// Where several names share a value, the first in the table is written. The reference points into
// this table and lasts only as long as it does.
const std::string& XmlEnumTexts::Format(int64_t value) const {
    for (const auto& [v, name] : m_Texts)
        if (v == value) return name;
    throw InvalidOperationException("Instance validation error: '" + std::to_string(value) +
                                    "' is not a valid value for " + std::string(ShortName()) + ".");
}

namespace Detail {

XmlEnumTexts MakeEnumTexts(Serialization::TypeGetter type, std::vector<std::pair<int64_t, std::string>> texts) {
    return XmlEnumTexts(type, std::move(texts));
}

std::vector<std::string> SplitMemberNames(std::string_view names) {
    std::vector<std::string> out;
    size_t start = 0;
    // The bound is <= so that a name after the last comma is kept even when empty: "A,,B" gives
    // three names and an empty text gives one. With no comma left, start becomes size + 1 and the
    // loop ends.
    while (start <= names.size()) {
        size_t comma = names.find(',', start);
        if (comma == std::string_view::npos) comma = names.size();
        out.emplace_back(XmlConvert::Trim(names.substr(start, comma - start)));
        start = comma + 1;
    }
    return out;
}

}  // namespace Detail
}  // namespace Velmo::Settings
