// The keyed table: rows by their unique Index, enumerated in the order they were added.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <unordered_map>
#include <vector>

#include "core/Settings/ISettingEntry.h"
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
            m_Index.reserve(m_Index.size() + rows.SizeHint());
        }
        for (auto&& row : rows) {
            std::shared_ptr<Row> r = std::forward<decltype(row)>(row);
            auto [it, inserted] = m_Index.try_emplace(r->Index(), r.get());
            if (!inserted) throw ArgumentException(kDuplicateKeyMessage);
            m_Rows.push_back(std::move(r));
        }
    }
    void Clear() {
        m_Index.clear();
        m_Rows.clear();
    }

    // The row stored under `index`, or null.
    const Row* Find(const K& index) const {
        auto it = m_Index.find(index);
        return it == m_Index.end() ? nullptr : it->second;
    }
    bool TryFind(const K& index, const Row*& setting) const {
        setting = Find(index);
        return setting != nullptr;
    }
    bool Contains(const K& index) const { return m_Index.contains(index); }

    const_iterator begin() const { return m_Rows.begin(); }
    const_iterator end() const { return m_Rows.end(); }

private:
    std::vector<std::shared_ptr<Row>> m_Rows;
    std::unordered_map<K, Row*> m_Index;
};

}  // namespace Velmo::Settings
