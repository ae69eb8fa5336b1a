/*
 * Turns the semicolon-separated id columns of a dialog row into numbers. Both accessors go through
 * RowIds, which leaves the splitting to ParseIds and adds the row, column and text to an error.
 */
#include "gamecore/DialogSetting.h"

#include <string>
#include <string_view>

#include "core/System/Errors.h"

namespace GameCore {
namespace {

std::vector<uint32_t> RowIds(const DialogSetting& row, const Velmo::String& column, const char* name) {
    // The two catches stay separate so that the caller still receives the same exception type.
    // Dereferencing column in them is valid, because ParseIds returns before it can throw when the
    // column is null.
    try {
        return DialogSetting::ParseIds(column);
    } catch (const Velmo::FormatException& e) {
        throw Velmo::FormatException("Dialog " + std::to_string(row.Id) + " " + name + " '" + *column + "': " + e.what());
    } catch (const Velmo::OverflowException& e) {
        throw Velmo::OverflowException("Dialog " + std::to_string(row.Id) + " " + name + " '" + *column +
                                       "': " + e.what());
    }
}

}  // namespace

std::vector<uint32_t> DialogSetting::DebutSameTimeDialogIds() const {
    return RowIds(*this, DebutAtSameTimeDialogInfo, "debut_at_same_time_dialog");
}

std::vector<uint32_t> DialogSetting::ExitSameTimeDialogIds() const {
    return RowIds(*this, ExitAtSameTimeDialogInfo, "exit_at_same_time_dialog");
}

std::vector<uint32_t> DialogSetting::ParseIds(const Velmo::String& column) {
    std::vector<uint32_t> ids;
    if (!column || column->empty()) return ids;
    std::string_view rest = *column;
    for (;;) {
        size_t cut = rest.find(';');
        // Without a further separator cut is npos, and substr then takes the whole remainder.
        // "12;7" yields 12, then 7; "12;" leaves an empty last piece, which is still converted and
        // throws.
        std::string_view piece = rest.substr(0, cut);
        // Only digits (and an optional sign) as the table's integer columns accept them.
        ids.push_back(static_cast<uint32_t>(Velmo::Settings::XmlConvert::ToUInt64(piece, UINT32_MAX, "System.UInt32")));
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    return ids;
}

}  // namespace GameCore
