// The list table: rows in the order they were added.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Settings/ISettingEntry.h"

namespace Velmo::Settings {

template <class Row>
class SettingList {
    static_assert(std::is_base_of_v<ISettingEntry, Row>, "rows of a SettingList implement ISettingEntry");

public:
    using RowType = Row;
    using const_iterator = typename std::vector<std::shared_ptr<Row>>::const_iterator;

    int Count() const { return static_cast<int>(m_Rows.size()); }

    // Appends every row of the sequence, in order; never fails on content.
    template <class Range>
    void AddRange(Range&& rows) {
        if constexpr (requires { rows.SizeHint(); }) m_Rows.reserve(m_Rows.size() + rows.SizeHint());
        for (auto&& row : rows) m_Rows.push_back(std::forward<decltype(row)>(row));
    }
    void Clear() { m_Rows.clear(); }

    const_iterator begin() const { return m_Rows.begin(); }
    const_iterator end() const { return m_Rows.end(); }

private:
    std::vector<std::shared_ptr<Row>> m_Rows;
};

}  // namespace Velmo::Settings
