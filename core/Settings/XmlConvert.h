// Text conversions of the table columns: what an XML attribute (or a list element's text) means
// for a column of a given C++ type, and back. Enumerations are read by the XML texts they declare
// once, next to the type, with one of the VELMO_XML_ENUM macros below.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Serialization/Array.h"
#include "core/Serialization/TypeInfo.h"
#include "core/System/DateTime.h"
#include "core/System/Errors.h"

namespace Velmo::Settings {

// The XML texts of an enumeration's members, in declaration order. A member without a text can
// be neither read nor written; several texts may share a value (the first one is written).
class XmlEnumTexts {
public:
    XmlEnumTexts(Serialization::TypeGetter type, std::vector<std::pair<int64_t, std::string>> texts);

    std::string_view ShortName() const;
    // Throws FormatException "Instance validation error: 'x' is not a valid value for E."
    int64_t Parse(std::string_view text) const;
    // Throws InvalidOperationException for a value without text.
    const std::string& Format(int64_t value) const;

private:
    Serialization::TypeGetter m_Type;
    std::vector<std::pair<int64_t, std::string>> m_Texts;
    // Each text's length and first eight bytes, in the order of the texts: what a parse compares
    // first, in one small array.
    struct Key {
        uint64_t Prefix;
        uint64_t Length;
    };
    std::vector<Key> m_Keys;
};

namespace Detail {
// Members named as written, or by their decimal values.
XmlEnumTexts MakeEnumTexts(Serialization::TypeGetter type, std::vector<std::pair<int64_t, std::string>> texts);
std::vector<std::string> SplitMemberNames(std::string_view names);
}  // namespace Detail

// Conversions of the base column types. Numbers accept surrounding XML white space and a sign;
// overflow throws OverflowException, any other bad text FormatException.
struct XmlConvert {
    static bool ToBoolean(std::string_view text);
    static int64_t ToInt64(std::string_view text, int64_t min, int64_t max, std::string_view typeName);
    static uint64_t ToUInt64(std::string_view text, uint64_t max, std::string_view typeName);
    static float ToSingle(std::string_view text);
    static double ToDouble(std::string_view text);
    // ISO 8601: yyyy-MM-dd, optionally THH:mm[:ss[.fffffff]], optionally Z (UTC) or +hh:mm
    // (converted to local time); no suffix gives an unspecified kind.
    static DateTime ToDateTime(std::string_view text);

    static std::string FromBoolean(bool value) { return value ? "true" : "false"; }
    static std::string FromSingle(float value);
    static std::string FromDouble(double value);
    static std::string FromDateTime(DateTime value);

    // The common form of an integer, bare digits too few to overflow 64 bits, read in one pass;
    // false for any other text, which the conversions above read in full.
    static bool PlainDigits(std::string_view text, uint64_t& value) {
        if (text.empty() || text.size() > 18) return false;
        value = 0;
        for (char c : text) {
            auto d = static_cast<unsigned>(static_cast<unsigned char>(c) - '0');
            if (d > 9) return false;
            value = value * 10 + d;
        }
        return true;
    }

    // The XML list form: items separated by white space.
    static std::vector<std::string_view> SplitList(std::string_view text);
    static std::string_view Trim(std::string_view text);
};

template <class T>
inline constexpr bool IsXmlEnum = false;

// The conversion of one column type T (a base type, an enumeration with declared texts).
template <class T>
struct XmlValue {
    static T Parse(std::string_view text) {
        if constexpr (std::is_same_v<T, bool>) {
            return XmlConvert::ToBoolean(text);
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(VelmoXmlEnumOf(static_cast<T*>(nullptr)).Parse(text));  // found by ADL
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            if (uint64_t plain;
                XmlConvert::PlainDigits(text, plain) && plain <= static_cast<uint64_t>(std::numeric_limits<T>::max()))
                return static_cast<T>(plain);
            return static_cast<T>(XmlConvert::ToInt64(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(),
                                                      Serialization::TypeOf<T>().FullName));
        } else if constexpr (std::is_integral_v<T>) {
            if (uint64_t plain; XmlConvert::PlainDigits(text, plain) && plain <= std::numeric_limits<T>::max())
                return static_cast<T>(plain);
            return static_cast<T>(
                XmlConvert::ToUInt64(text, std::numeric_limits<T>::max(), Serialization::TypeOf<T>().FullName));
        } else if constexpr (std::is_same_v<T, float>) {
            return XmlConvert::ToSingle(text);
        } else if constexpr (std::is_same_v<T, double>) {
            return XmlConvert::ToDouble(text);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return std::string(text);
        } else if constexpr (std::is_same_v<T, Velmo::String>) {
            return Velmo::String(std::string(text));
        } else if constexpr (std::is_same_v<T, DateTime>) {
            return XmlConvert::ToDateTime(text);
        } else {
            static_assert(sizeof(T) == 0, "no XML conversion for this column type");
        }
    }

    // False: the value has no XML form (an absent string), the attribute is left out.
    static bool Format(const T& value, std::string& out) {
        if constexpr (std::is_same_v<T, bool>) {
            out = XmlConvert::FromBoolean(value);
        } else if constexpr (std::is_enum_v<T>) {
            out = VelmoXmlEnumOf(static_cast<T*>(nullptr)).Format(static_cast<int64_t>(value));
        } else if constexpr (std::is_integral_v<T>) {
            out = std::to_string(value);
        } else if constexpr (std::is_same_v<T, float>) {
            out = XmlConvert::FromSingle(value);
        } else if constexpr (std::is_same_v<T, double>) {
            out = XmlConvert::FromDouble(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            out = value;
        } else if constexpr (std::is_same_v<T, Velmo::String>) {
            if (!value) return false;
            out = *value;
        } else if constexpr (std::is_same_v<T, DateTime>) {
            out = XmlConvert::FromDateTime(value);
        } else {
            static_assert(sizeof(T) == 0, "no XML conversion for this column type");
        }
        return true;
    }
};

}  // namespace Velmo::Settings

// ---- Enumeration texts ----------------------------------------------------------------------------
// At namespace scope, in the enumeration's namespace, after its VELMO_ENUM:
//   VELMO_XML_ENUM(Solution, (NO, "否"), (YES, "是"))        explicit texts
//   VELMO_XML_ENUM_NAMES(HeroPos, NONE, LEFT, RIGHT)          each member's own name
//   VELMO_XML_ENUM_VALUES(ParameterDefine, MaxZOL, ...)       each member's decimal value
// Members left out have no text. Inside a class that encloses a nested enumeration use the
// VELMO_NESTED_XML_ENUM... forms. The getters are templates over the enumeration, as VELMO_ENUM's
// is: only a file that reads or writes the texts builds them.

#define VELMO_XML_ENUM_TEXT_ENTRY(E, pair) VELMO_XML_ENUM_TEXT_ENTRY_I(E, VELMO_XML_UNPAREN pair)
#define VELMO_XML_UNPAREN(...) __VA_ARGS__
#define VELMO_XML_ENUM_TEXT_ENTRY_I(E, ...) VELMO_XML_ENUM_TEXT_ENTRY_II(E, __VA_ARGS__)
#define VELMO_XML_ENUM_TEXT_ENTRY_II(E, member, text) {static_cast<int64_t>(E::member), std::string(text)},
#define VELMO_XML_ENUM_VALUE_ENTRY(E, member)                                                                          \
    {static_cast<int64_t>(E::member), std::to_string(static_cast<int64_t>(E::member))},
#define VELMO_XML_ENUM_NAME_VALUE(E, member) static_cast<int64_t>(E::member),

#define VELMO_XML_ENUM_BODY_TEXTS(E, ...)                                                                              \
    static const ::Velmo::Settings::XmlEnumTexts texts = ::Velmo::Settings::Detail::MakeEnumTexts(                     \
        &::Velmo::Serialization::TypeOf<E>, {VELMO_FOR_EACH(VELMO_XML_ENUM_TEXT_ENTRY, E, __VA_ARGS__)});              \
    return texts;
#define VELMO_XML_ENUM_BODY_VALUES(E, ...)                                                                             \
    static const ::Velmo::Settings::XmlEnumTexts texts = ::Velmo::Settings::Detail::MakeEnumTexts(                     \
        &::Velmo::Serialization::TypeOf<E>, {VELMO_FOR_EACH(VELMO_XML_ENUM_VALUE_ENTRY, E, __VA_ARGS__)});             \
    return texts;
#define VELMO_XML_ENUM_BODY_NAMES(E, ...)                                                                              \
    static const ::Velmo::Settings::XmlEnumTexts texts = [] {                                                          \
        const int64_t values[] = {VELMO_FOR_EACH(VELMO_XML_ENUM_NAME_VALUE, E, __VA_ARGS__)};                          \
        std::vector<std::string> names = ::Velmo::Settings::Detail::SplitMemberNames(#__VA_ARGS__);                    \
        std::vector<std::pair<int64_t, std::string>> pairs;                                                            \
        for (size_t i = 0; i < names.size(); ++i) pairs.emplace_back(values[i], std::move(names[i]));                  \
        return ::Velmo::Settings::Detail::MakeEnumTexts(&::Velmo::Serialization::TypeOf<E>, std::move(pairs));         \
    }();                                                                                                               \
    return texts;

#define VELMO_XML_ENUM(E, ...)                                                                                         \
    template <class VelmoE = E>                                                                                        \
    const ::Velmo::Settings::XmlEnumTexts& VelmoXmlEnumOf(E*, VelmoE* = nullptr) {                                     \
        VELMO_XML_ENUM_BODY_TEXTS(VelmoE, __VA_ARGS__)                                                                 \
    }
#define VELMO_XML_ENUM_VALUES(E, ...)                                                                                  \
    template <class VelmoE = E>                                                                                        \
    const ::Velmo::Settings::XmlEnumTexts& VelmoXmlEnumOf(E*, VelmoE* = nullptr) {                                     \
        VELMO_XML_ENUM_BODY_VALUES(VelmoE, __VA_ARGS__)                                                                \
    }
#define VELMO_XML_ENUM_NAMES(E, ...)                                                                                   \
    template <class VelmoE = E>                                                                                        \
    const ::Velmo::Settings::XmlEnumTexts& VelmoXmlEnumOf(E*, VelmoE* = nullptr) {                                     \
        VELMO_XML_ENUM_BODY_NAMES(VelmoE, __VA_ARGS__)                                                                 \
    }
#define VELMO_NESTED_XML_ENUM(E, ...)                                                                                  \
    template <class VelmoE = E>                                                                                        \
    friend const ::Velmo::Settings::XmlEnumTexts& VelmoXmlEnumOf(E*, VelmoE* = nullptr) {                              \
        VELMO_XML_ENUM_BODY_TEXTS(VelmoE, __VA_ARGS__)                                                                 \
    }
#define VELMO_NESTED_XML_ENUM_VALUES(E, ...)                                                                           \
    template <class VelmoE = E>                                                                                        \
    friend const ::Velmo::Settings::XmlEnumTexts& VelmoXmlEnumOf(E*, VelmoE* = nullptr) {                              \
        VELMO_XML_ENUM_BODY_VALUES(VelmoE, __VA_ARGS__)                                                                \
    }
#define VELMO_NESTED_XML_ENUM_NAMES(E, ...)                                                                            \
    template <class VelmoE = E>                                                                                        \
    friend const ::Velmo::Settings::XmlEnumTexts& VelmoXmlEnumOf(E*, VelmoE* = nullptr) {                              \
        VELMO_XML_ENUM_BODY_NAMES(VelmoE, __VA_ARGS__)                                                                 \
    }
