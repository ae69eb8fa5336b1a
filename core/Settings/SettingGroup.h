// The grouped table: rows gathered under their GroupKey; groups kept in the order they were
// added, rows within a group in the order they were read.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Settings/ISettingEntry.h"
#include "core/Settings/KeyIndex.h"
#include "core/Settings/SettingDictionary.h"
#include "core/System/Errors.h"

namespace Velmo::Settings {

template <class K, class Row>
class SettingGroup {
    static_assert(std::is_base_of_v<IGroupingSettingEntry<K>, Row>,
                  "rows of a SettingGroup implement IGroupingSettingEntry of its key type");

public:
    using KeyType = K;
    using RowType = Row;
    using Rows = std::vector<std::shared_ptr<Row>>;
    using Group = std::pair<K, const Rows*>;

    // The rows over all groups, not the number of groups.
    int Count() const { return m_Count; }
    const std::vector<K>& GroupIndexes() const { return m_Keys; }

    // Walks the whole sequence first and gathers it by key (groups in the order of their first
    // row); then stores each group, made at its final size. A key stored by an earlier call stops
    // with an ArgumentException; the groups stored before it stay.
    template <class Range>
    void AddRange(Range&& rows) {
        std::vector<std::shared_ptr<Row>> all;
        std::vector<uint32_t> groupOf;                // each row's position in `counted`
        std::vector<std::pair<K, uint32_t>> counted;  // each group's key and row count
        KeyIndex<K> where;
        if constexpr (requires { rows.SizeHint(); }) {
            where.Reserve(rows.SizeHint());
            all.reserve(rows.SizeHint());
            groupOf.reserve(rows.SizeHint());
        }
        for (auto&& row : rows) {
            std::shared_ptr<Row> r = std::forward<decltype(row)>(row);
            K key = r->GroupKey();
            auto [at, added] = where.TryAdd(key, static_cast<uint32_t>(counted.size()));
            if (added) counted.emplace_back(key, 0);
            ++counted[at].second;
            groupOf.push_back(at);
            all.push_back(std::move(r));
        }
        if (counted.empty()) return;
        // The groups of one call share one block, which keeps them where they are for as long
        // as the table holds them.
        auto block = std::make_unique<Rows[]>(counted.size());
        for (size_t g = 0; g < counted.size(); ++g) block[g].reserve(counted[g].second);
        for (size_t i = 0; i < all.size(); ++i) block[groupOf[i]].push_back(std::move(all[i]));
        m_Groups.Reserve(m_Groups.Count() + counted.size());
        m_Keys.reserve(m_Keys.size() + counted.size());
        m_Ordered.reserve(m_Ordered.size() + counted.size());
        Rows* stored = block.get();
        m_Blocks.push_back(std::move(block));
        for (size_t g = 0; g < counted.size(); ++g) {
            K key = counted[g].first;
            if (!m_Groups.TryAdd(key, static_cast<uint32_t>(m_Ordered.size())).second)
                throw ArgumentException(kDuplicateKeyMessage);
            m_Count += static_cast<int>(stored[g].size());
            m_Keys.push_back(key);
            m_Ordered.push_back(&stored[g]);
        }
    }
    void Clear() {
        m_Groups.Clear();
        m_Keys.clear();
        m_Ordered.clear();
        m_Blocks.clear();
        m_Count = 0;
    }

    // The rows of group `index`, or null.
    const Rows* Find(const K& index) const {
        uint32_t at = m_Groups.Find(index);
        return at == KeyIndex<K>::kNone ? nullptr : m_Ordered[at];
    }
    bool TryFindGroup(const K& index, const Rows*& settings) const {
        settings = Find(index);
        return settings != nullptr;
    }
    // One (key, rows) pair per group, in the order the groups were added.
    std::vector<Group> GetGroups() const {
        std::vector<Group> out;
        out.reserve(m_Keys.size());
        for (size_t i = 0; i < m_Keys.size(); ++i) out.emplace_back(m_Keys[i], m_Ordered[i]);
        return out;
    }

    // All rows, group after group.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::shared_ptr<Row>;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::shared_ptr<Row>*;
        using reference = const std::shared_ptr<Row>&;

        const_iterator() = default;
        const_iterator(const SettingGroup* owner, size_t group, size_t row)
            : m_Owner(owner), m_Group(group), m_Row(row) {
            Skip();
        }
        reference operator*() const { return (*Current())[m_Row]; }
        pointer operator->() const { return &(*Current())[m_Row]; }
        const_iterator& operator++() {
            ++m_Row;
            Skip();
            return *this;
        }
        const_iterator operator++(int) {
            auto copy = *this;
            ++*this;
            return copy;
        }
        bool operator==(const const_iterator& o) const { return m_Group == o.m_Group && m_Row == o.m_Row; }

    private:
        const Rows* Current() const { return m_Owner->m_Ordered[m_Group]; }
        void Skip() {
            while (m_Owner && m_Group < m_Owner->m_Keys.size() && m_Row >= Current()->size()) {
                ++m_Group;
                m_Row = 0;
            }
        }
        const SettingGroup* m_Owner = nullptr;
        size_t m_Group = 0;
        size_t m_Row = 0;
    };

    const_iterator begin() const { return const_iterator(this, 0, 0); }
    const_iterator end() const { return const_iterator(this, m_Keys.size(), 0); }

private:
    KeyIndex<K> m_Groups;  // key to position in m_Keys and m_Ordered
    std::vector<K> m_Keys;
    std::vector<const Rows*> m_Ordered;             // into m_Blocks
    std::vector<std::unique_ptr<Rows[]>> m_Blocks;  // the groups of each AddRange
    int m_Count = 0;
};

}  // namespace Velmo::Settings
