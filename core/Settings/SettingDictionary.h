// The keyed table: rows by their unique Index, enumerated in the order they were added.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Settings/ISettingEntry.h"
#include "core/Settings/KeyIndex.h"
#include "core/System/Errors.h"

namespace Velmo::Settings {

inline constexpr const char* kDuplicateKeyMessage = "An element with the same key already exists in the dictionary.";

template <class K, class Row>
class SettingDictionary {
    static_assert(std::is_base_of_v<IIndexableSettingEntry<K>, Row>,
                  "rows of a SettingDictionary implement IIndexableSettingEntry of its key type");

public:
    using KeyType = K;
    using RowType = Row;
    using const_iterator = typename std::vector<std::shared_ptr<Row>>::const_iterator;

    int Count() const { return static_cast<int>(m_Rows.size()); }

    // Stores each row under its Index, walking the sequence once. A key already present stops the
    // walk with an ArgumentException; rows stored before it stay, the rest is not walked.
    template <class Range>
    void AddRange(Range&& rows) {
        if constexpr (requires { rows.SizeHint(); }) {
            m_Rows.reserve(m_Rows.size() + rows.SizeHint());
            m_Index.Reserve(m_Index.Count() + rows.SizeHint());
        }
        for (auto&& row : rows) {
            std::shared_ptr<Row> r = std::forward<decltype(row)>(row);
            if (!m_Index.TryAdd(r->Index(), static_cast<uint32_t>(m_Rows.size())).second)
                throw ArgumentException(kDuplicateKeyMessage);
            m_Rows.push_back(std::move(r));
        }
    }
    void Clear() {
        m_Index.Clear();
        m_Rows.clear();
    }

    // The row stored under `index`, or null.
    const Row* Find(const K& index) const {
        uint32_t at = m_Index.Find(index);
        return at == KeyIndex<K>::kNone ? nullptr : m_Rows[at].get();
    }
    bool TryFind(const K& index, const Row*& setting) const {
        setting = Find(index);
        return setting != nullptr;
    }
    bool Contains(const K& index) const { return m_Index.Find(index) != KeyIndex<K>::kNone; }

    const_iterator begin() const { return m_Rows.begin(); }
    const_iterator end() const { return m_Rows.end(); }

private:
    std::vector<std::shared_ptr<Row>> m_Rows;
    KeyIndex<K> m_Index;  // key to position in m_Rows
};

}  // namespace Velmo::Settings
