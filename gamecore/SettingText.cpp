/*
 * Parses the text of setting columns into numbers and id lists without throwing, except where the
 * caller asks for it. The integer parsers share ParseMagnitude, and the list functions share
 * ParsePieces, which reads simple numbers itself and passes the rest to TryParseUInt32. A list
 * parse returns the first bad piece, or nothing when all went well. IdList keeps a few ids inside
 * the object and moves to a vector when they no longer fit; a stored error surfaces only when its
 * ids are read.
 */
#include "gamecore/SettingText.h"

#include <charconv>
#include <limits>
#include <mutex>
#include <set>
#include <string>

#include "core/Loggers/Logger.h"
#include "core/System/Errors.h"

namespace GameCore::SettingText {

namespace {

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// A plain loop: the separator sets are one or two characters, and a search call per character
// of a list column costs more than the list's whole parse.
bool IsSeparator(std::string_view separators, char c) {
    for (char s : separators)
        if (c == s) return true;
    return false;
}

// Sign and magnitude of an integer text; false when it is not one or the magnitude passes limit.
bool ParseMagnitude(std::string_view text, uint64_t limit, bool& negative, uint64_t& magnitude) {
    size_t begin = 0, end = text.size();
    while (begin < end && IsWhiteSpace(text[begin])) ++begin;
    while (end > begin && IsWhiteSpace(text[end - 1])) --end;
    negative = false;
    // One sign at most is taken, so "+-5" fails at the digit check and a lone "-" has no digits
    // left.
    if (begin < end && (text[begin] == '+' || text[begin] == '-')) negative = text[begin++] == '-';
    if (begin == end) return false;
    magnitude = 0;
    for (size_t i = begin; i < end; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return false;
        // The limit is checked after each digit, so the value entering this line never exceeds it.
        // Both callers pass limits below 2^32, which keeps the product well inside 64 bits; a
        // limit near the 64-bit maximum could wrap around unnoticed.
        magnitude = magnitude * 10 + static_cast<uint64_t>(c - '0');
        if (magnitude > limit) return false;
    }
    return true;
}

}  // namespace

// There is at least one piece, even for an empty text, and empty pieces are kept: "1,,2" gives
// "1", "" and "2". The pieces are views, so the text must outlive them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!IsSeparator(separators, text[i])) continue;
        pieces.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::optional<uint32_t> TryParseUInt32(std::string_view text) {
    bool negative;
    uint64_t magnitude;
    if (!ParseMagnitude(text, std::numeric_limits<uint32_t>::max(), negative, magnitude)) return std::nullopt;
    // "-0" is accepted as 0, while "-5" is refused.
    if (negative && magnitude != 0) return std::nullopt;
    return static_cast<uint32_t>(magnitude);
}

std::optional<int32_t> TryParseInt32(std::string_view text) {
    bool negative;
    uint64_t magnitude;
    // The limit is 2147483648 because the negative side reaches one further than the positive; the
    // next check refuses that magnitude when there is no minus sign.
    if (!ParseMagnitude(text, uint64_t{1} << 31, negative, magnitude)) return std::nullopt;
    if (!negative && magnitude > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
    // The negation is done in 64 bits, since 2147483648 has no positive int32_t form.
    return negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude)) : static_cast<int32_t>(magnitude);
}

// The sign is taken off first and the number is copied without its commas, because from_chars
// accepts neither a plus sign nor group separators. "1,234.5e1" becomes "1234.5e1" and gives
// 12345.
std::optional<float> TryParseSingle(std::string_view text) {
    size_t begin = 0, end = text.size();
    while (begin < end && IsWhiteSpace(text[begin])) ++begin;
    while (end > begin && IsWhiteSpace(text[end - 1])) --end;
    std::string_view t = text.substr(begin, end - begin);
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    if (t == "Infinity")
        return negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    if (t == "NaN") return std::numeric_limits<float>::quiet_NaN();
    // Digits, group separators before the point, a fraction, an exponent; at least one digit.
    std::string clean;
    size_t i = 0, digits = 0;
    // The spacing of the commas is not checked, and a comma is never a decimal point: "1,5" reads
    // as 15.
    while (i < t.size() && ((t[i] >= '0' && t[i] <= '9') || t[i] == ',')) {
        if (t[i] != ',') {
            clean += t[i];
            ++digits;
        }
        ++i;
    }
    if (i < t.size() && t[i] == '.') {
        clean += t[i++];
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            clean += t[i++];
            ++digits;
        }
    }
    // ".5" and "5." both pass, but "." or "," alone has no digit and fails.
    if (digits == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        clean += t[i++];
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) clean += t[i++];
        size_t exponentDigits = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            clean += t[i++];
            ++exponentDigits;
        }
        if (exponentDigits == 0) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    float value = 0;
    auto [last, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), value, std::chars_format::general);
    // from_chars reports too large and too small with the same code and leaves value unset, so the
    // wider type tells them apart: "1e-50" becomes 0, while "1e50" is refused. A text outside even
    // the range of long double is refused in both directions.
    if (ec == std::errc::result_out_of_range) {
        long double probe = 0;
        auto wide = std::from_chars(clean.data(), clean.data() + clean.size(), probe, std::chars_format::general);
        if (wide.ec != std::errc() || probe >= 1.0L) return std::nullopt;
        value = 0;
    } else if (ec != std::errc() || last != clean.data() + clean.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

namespace {

// Gives each piece's id to `add`, in order, up to a bad piece, which it returns.
template <class Separator, class Sink>
std::optional<std::string_view> ParsePieces(std::string_view text, Separator isSeparator, Sink& add) {
    const char* p = text.data();
    const char* end = p + text.size();
    for (;;) {
        // Plain digits are read as they are scanned; anything else (white space, a sign, a long
        // piece) is read again by the general parse.
        const char* start = p;
        uint32_t value = 0;
        bool plain = true;
        for (; p != end && !isSeparator(*p); ++p) {
            // Characters below '0' wrap to huge unsigned numbers, so one comparison catches
            // everything that is not a digit. The value may then be nonsense or wrap, but it is
            // dropped when plain is false or the piece is too long.
            auto digit = static_cast<uint32_t>(static_cast<unsigned char>(*p) - '0');
            if (digit > 9) plain = false;
            value = value * 10 + digit;
        }
        const std::string_view piece(start, static_cast<size_t>(p - start));
        if (plain && !piece.empty() && piece.size() <= 9) {
            add(value);  // nine digits always fit
        } else {
            // In "12, 7" the second piece has a space and is read here. An empty piece also
            // arrives here and fails, so "1,,2" adds 1 and returns an empty view.
            std::optional<uint32_t> id = TryParseUInt32(piece);
            if (!id) return piece;
            add(*id);
        }
        // The end is tested before stepping over the separator, so "1,2," has a third, empty piece
        // and is reported as bad after 1 and 2 were added.
        if (p == end) return std::nullopt;
        ++p;
    }
}

template <class Sink>
std::optional<std::string_view> ParseList(std::string_view text, std::string_view separators, Sink add) {
    // Nearly every list column has one separator character.
    if (separators.size() == 1)
        return ParsePieces(
            text, [s = separators[0]](char c) { return c == s; }, add);
    return ParsePieces(
        text, [separators](char c) { return IsSeparator(separators, c); }, add);
}

}  // namespace

// Ids are appended to what the vector already holds, and those before a bad piece stay in it. The
// returned view points into text. An empty text counts as an empty list, not as a bad piece.
std::optional<std::string_view> TryParseUInt32List(std::string_view text, std::string_view separators,
                                                   std::vector<uint32_t>& ids) {
    if (text.empty()) return std::nullopt;
    return ParseList(text, separators, [&ids](uint32_t id) { ids.push_back(id); });
}

// When a piece is bad, the ids read so far are lost with the exception.
std::vector<uint32_t> ParseUInt32List(std::string_view text, std::string_view separators, std::string_view what) {
    std::vector<uint32_t> ids;
    if (std::optional<std::string_view> bad = TryParseUInt32List(text, separators, ids))
        throw Velmo::FormatException(IdList::ErrorText(what, text, *bad));
    return ids;
}

void LogUnreadList(std::string_view file, std::string_view error) {
    // Shared by all callers for the life of the process, so the same file and error are logged
    // once however often the column is read.
    static std::mutex mutex;
    static std::set<std::string, std::less<>> logged;
    std::string key = std::string(file) + ": " + std::string(error);
    {
        // The lock covers only the set; it is released before the logger is called.
        std::lock_guard lock(mutex);
        if (!logged.insert(key).second) return;
    }
    Velmo::Loggers::Logger::Instance().Warning("{0} The list is read as empty.", key);
}

void IdList::LogBadColumn(std::string_view file, const std::string& error) {
    Velmo::Loggers::Logger::Instance().Warning("{0}: {1}", std::string(file), error);
}

// For what "ids", text "1,x" and piece "x" the result is: ids '1,x': 'x' is not an unsigned
// number.
std::string IdList::ErrorText(std::string_view what, std::string_view text, std::string_view piece) {
    std::string message(what);
    message.append(" '").append(text).append("': '").append(piece).append("' is not an unsigned number.");
    return message;
}

// Adds to the ids already present, and those before a bad piece remain. An empty text is a single
// empty piece here and is returned as bad.
std::optional<std::string_view> IdList::ParseIds(std::string_view text, std::string_view separators) {
    return ParseList(text, separators, [this](uint32_t id) { Add(id); });
}

void IdList::Add(uint32_t id) {
    // An empty m_More means the ids are still inline. After the move it holds all of them, the
    // first ones included, and the inline copies are no longer read.
    if (m_More.empty()) {
        if (m_Count < kInline) {
            m_Inline[m_Count++] = id;
            return;
        }
        // A fifth id: the list moves out of the column.
        m_More.reserve(kInline * 2);
        m_More.assign(m_Inline, m_Inline + kInline);
    }
    m_More.push_back(id);
}

// A stored error throws on each call, so a bad column fails where it is used. The span points into
// this object and must not be used after a further Add or once the list is gone.
std::span<const uint32_t> IdList::Ids() const {
    if (!m_Error.empty()) throw Velmo::FormatException(m_Error);
    if (!m_More.empty()) return m_More;
    return std::span<const uint32_t>(m_Inline, m_Count);
}

}  // namespace GameCore::SettingText
