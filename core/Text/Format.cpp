/*
 * Expands composite format strings by copying literal text and replacing each brace item with the
 * text of an argument. FormatArgs parses an item's index, alignment and format text, then asks
 * that FormatArg for its text and pads the result. FormatArg::ToString picks the formatter by the
 * stored kind: numbers go to NumberFormatter, dates and spans to DateTimeFormatter, and Guids are
 * handled here. Any bad item throws, so no partial text is returned.
 */
#include "core/Text/Format.h"

#include "core/System/Errors.h"
#include "core/Text/DateTimeFormatter.h"
#include "core/Text/NumberFormatter.h"
#include "core/Text/Utf16.h"

namespace Velmo::Text {
namespace {

constexpr const char* kBadFormat = "Input string was not in a correct format.";
constexpr const char* kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
// Exclusive bound for index and alignment. The digit loops stop once it is reached, so the int
// holds at most 9999999 and cannot overflow however many digits follow.
constexpr int kLimit = 1'000'000;

// Encodes in one to four bytes by range: U+20AC takes the three-byte branch and gives E2 82 AC. It
// does no validation, so the caller must pass a valid code point.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Every form is cut from the hyphenated text of ToString, with groups of 8, 4, 4, 4 and 12 digits.
// The names are matched whole, in either case.
std::string FormatGuid(const Guid& g, std::string_view format) {
    std::string d = g.ToString();
    if (format.empty() || format == "D" || format == "d") return d;
    if (format == "N" || format == "n") {
        std::string n;
        for (char c : d)
            if (c != '-') n.push_back(c);
        return n;
    }
    if (format == "B" || format == "b") return "{" + d + "}";
    if (format == "P" || format == "p") return "(" + d + ")";
    if (format == "X" || format == "x") {
        std::string x = "{0x" + d.substr(0, 8) + ",0x" + d.substr(9, 4) + ",0x" + d.substr(14, 4) + ",{";
        // Joins the last two groups without their hyphen into 16 digits, which the loop writes as
        // eight separate bytes.
        std::string tail = d.substr(19, 4) + d.substr(24);
        for (size_t i = 0; i < 16; i += 2) x += (i ? ",0x" : "0x") + tail.substr(i, 2);
        return x + "}}";
    }
    throw FormatException(
        "Format String can be only \"D\", \"d\", \"N\", \"n\", \"P\", \"p\", \"B\", \"b\", \"X\" or \"x\".");
}

}  // namespace

FormatArg::FormatArg(char32_t c) {
    m_Kind = Kind::String;
    // Surrogates and values above 0x10FFFF have no UTF-8 form and become U+FFFD. This also covers
    // half of a surrogate pair arriving through the char16_t constructor.
    AppendUtf8(m_Text, c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) ? U'\uFFFD' : c);
}

// Each std::get relies on the constructors setting m_Kind and m_Value together; a mismatch would
// throw bad_variant_access. Null, Bool and String ignore the format.
std::string FormatArg::ToString(std::string_view format) const {
    using namespace NumberFormatter;
    switch (GetKind()) {
    case Kind::Null: return {};
    case Kind::Bool: return std::get<bool>(m_Value) ? "True" : "False";
    // The value was widened to 64 bits on construction, so m_Bits carries the original width that
    // hexadecimal output needs.
    case Kind::Int: return FormatSigned(std::get<int64_t>(m_Value), m_Bits, format);
    case Kind::UInt: return FormatUnsigned(std::get<uint64_t>(m_Value), m_Bits, format);
    case Kind::Float: return FormatFloat(std::get<float>(m_Value), format);
    case Kind::Double: return FormatDouble(std::get<double>(m_Value), format);
    case Kind::Decimal: return FormatDecimal(std::get<Decimal>(m_Value), format);
    case Kind::String: return m_Text;
    case Kind::DateTime: return DateTimeFormatter::FormatDateTime(std::get<DateTime>(m_Value), format);
    case Kind::TimeSpan: return DateTimeFormatter::FormatTimeSpan(std::get<TimeSpan>(m_Value), format);
    case Kind::Guid: return FormatGuid(std::get<Guid>(m_Value), format);
    }
    return {};
}

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    size_t pos = 0;
    const size_t len = format.size();
    while (pos < len) {
        char ch = format[pos++];
        if (ch == '}') {
            if (pos < len && format[pos] == '}') {
                ++pos;
                out.push_back('}');
                continue;
            }
            // A lone closing brace outside an item is an error; literal ones must be doubled.
            throw FormatException(kBadFormat);
        }
        if (ch != '{') {
            out.push_back(ch);
            continue;
        }
        if (pos < len && format[pos] == '{') {
            ++pos;
            out.push_back('{');
            continue;
        }

        // {index[,alignment][:format]}
        auto isDigit = [&](size_t p) { return p < len && format[p] >= '0' && format[p] <= '9'; };
        auto skipSpaces = [&] {
            while (pos < len && format[pos] == ' ') ++pos;
        };
        if (!isDigit(pos)) throw FormatException(kBadFormat);
        int index = 0;
        do {
            index = index * 10 + (format[pos++] - '0');
        } while (isDigit(pos) && index < kLimit);
        if (index >= kLimit) throw FormatException(kBadFormat);
        skipSpaces();
        bool leftJustify = false;
        int width = 0;
        if (pos < len && format[pos] == ',') {
            ++pos;
            skipSpaces();
            if (pos < len && format[pos] == '-') {
                leftJustify = true;
                ++pos;
            }
            if (!isDigit(pos)) throw FormatException(kBadFormat);
            do {
                width = width * 10 + (format[pos++] - '0');
            } while (isDigit(pos) && width < kLimit);
            if (width >= kLimit) throw FormatException(kBadFormat);
            skipSpaces();
        }
        std::string itemFormat;
        if (pos < len && format[pos] == ':') {
            ++pos;
            for (;;) {
                if (pos >= len) throw FormatException(kBadFormat);
                char c = format[pos++];
                // Doubled braces stand for one brace of the format text, and pairs are matched
                // from the left: "{0:yyyy}}}" has the format "yyyy}" and then closes.
                if (c == '{') {
                    if (pos < len && format[pos] == '{')
                        ++pos;
                    else
                        throw FormatException(kBadFormat);
                } else if (c == '}') {
                    if (pos < len && format[pos] == '}') {
                        ++pos;
                    } else {
                        // Steps back onto the closing brace so that the check after this block
                        // finds it, just as for an item without format text.
                        --pos;
                        break;
                    }
                }
                itemFormat.push_back(c);
            }
        }
        if (pos >= len || format[pos] != '}') throw FormatException(kBadFormat);
        ++pos;
        // Checked once the item has parsed, so a malformed item reports the format error even if
        // its index is also too large.
        if (static_cast<size_t>(index) >= args.size()) throw FormatException(kBadIndex);

        std::string text = args[static_cast<size_t>(index)].ToString(itemFormat);
        size_t units = width > 0 ? Utf16Length(text) : 0;
        // Alignment is a minimum width: "{0,5}" with "ab" adds three spaces, while longer text is
        // kept whole. The comparison keeps the unsigned subtraction from wrapping.
        size_t pad = static_cast<size_t>(width) > units ? static_cast<size_t>(width) - units : 0;
        if (!leftJustify) out.append(pad, ' ');
        out += text;
        if (leftJustify) out.append(pad, ' ');
    }
    return out;
}

}  // namespace Velmo::Text
