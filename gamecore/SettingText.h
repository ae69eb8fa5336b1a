// The list columns of game-data rows: texts split at separator characters (empty pieces kept)
// and pieces read as numbers the way the rows read them (surrounding white space and a sign
// allowed; anything else, or a value out of range, is no number).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/System/Errors.h"

namespace GameCore::SettingText {

// Splits at every character of `separators`; n separators give n + 1 pieces.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);

std::optional<uint32_t> TryParseUInt32(std::string_view text);
std::optional<int32_t> TryParseInt32(std::string_view text);
// A decimal real in the invariant form: surrounding white space, a sign, "," group separators in
// the integer part, a fraction, an exponent, "Infinity" and "NaN". A magnitude past the float
// range is no number; one below it reads as zero.
std::optional<float> TryParseSingle(std::string_view text);

// The warning of ListOrEmpty, once for each file and error.
void LogUnreadList(std::string_view file, std::string_view error);

// An id list column: the text split at `separators`, each piece an unsigned number; an empty text
// is an empty list. A piece that is not a number throws Velmo::FormatException naming `what` (the
// row and column), the text and the piece.
std::vector<uint32_t> ParseUInt32List(std::string_view text, std::string_view separators, std::string_view what);

// A row's list column for a reader that goes on whatever the table holds: what `read` (the row's
// list property) gives, or an empty list when it throws Velmo::FormatException or
// Velmo::OverflowException for a text that is no list. Such a column is logged as a warning once,
// with the table's `file` and the error, which names the row, the column and its text.
template <class Read>
auto ListOrEmpty(std::string_view file, Read&& read) -> std::invoke_result_t<Read&> {
    try {
        return read();
    } catch (const Velmo::FormatException& e) {
        LogUnreadList(file, e.what());
    } catch (const Velmo::OverflowException& e) {
        LogUnreadList(file, e.what());
    }
    return {};
}

// The bad piece of an id list column, or none when every piece is a number; the ids go to `ids`.
std::optional<std::string_view> TryParseUInt32List(std::string_view text, std::string_view separators,
                                                   std::vector<uint32_t>& ids);

// An id list column parsed once when its row loads, so a battle reads the ids without parsing
// again. A column with a bad piece keeps the error and raises it at every read, as a parse would.
// The short lists of nearly every row are kept in the column itself, without an allocation.
class IdList {
public:
    // `what` names the row and column; it is called only for a bad column, which is also logged
    // as a warning with the table's `file`, as the row loads.
    template <typename What>
    void Parse(std::string_view text, std::string_view separators, What&& what, std::string_view file) {
        m_Count = 0;
        m_More.clear();
        m_Error.clear();
        if (text.empty()) return;
        if (std::optional<std::string_view> bad = ParseIds(text, separators)) {
            m_Count = 0;
            m_More.clear();
            m_Error = ErrorText(what(), text, *bad);
            LogBadColumn(file, m_Error);
        }
    }
    // Throws Velmo::FormatException for a column that had a bad piece.
    std::span<const uint32_t> Ids() const;
    // The message of a column with a bad piece.
    static std::string ErrorText(std::string_view what, std::string_view text, std::string_view piece);

private:
    // Appends the ids of a non-empty text; the bad piece, when there is one.
    std::optional<std::string_view> ParseIds(std::string_view text, std::string_view separators);
    void Add(uint32_t id);
    static void LogBadColumn(std::string_view file, const std::string& error);

    static constexpr size_t kInline = 4;
    uint32_t m_Inline[kInline] = {};
    size_t m_Count = 0;            // ids in m_Inline
    std::vector<uint32_t> m_More;  // a longer list, all its ids
    std::string m_Error;
};

}  // namespace GameCore::SettingText
