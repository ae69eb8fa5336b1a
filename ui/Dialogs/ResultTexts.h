// The alert text of a reply's result code, from a handler's table of (result, text id) pairs.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

namespace ResultTexts {

using Table = std::initializer_list<std::pair<int, uint32_t>>;

// The text of `result` in `table`; none for a result the table does not name.
template <class Result>
std::optional<uint32_t> TextOf(Result result, Table table) {
    for (const auto& [value, text] : table)
        if (value == static_cast<int>(result)) return text;
    return std::nullopt;
}

}  // namespace ResultTexts
