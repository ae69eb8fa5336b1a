// A hash map that enumerates like the system's dictionaries: in insertion order while nothing is
// removed; a removed entry's slot is reused by the next insertion (the most recently freed first),
// so an entry added after a removal takes the removed one's place in the enumeration. Replacing the
// value of a held key keeps its place.
#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Velmo::Collections {

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class Dictionary {
    struct Slot {
        std::optional<std::pair<K, V>> Entry;  // empty: on the free list
        size_t NextFree = 0;
    };

public:
    using value_type = std::pair<K, V>;

    template <bool Const>
    class Iter {
        using SlotVec = std::conditional_t<Const, const std::vector<Slot>, std::vector<Slot>>;

    public:
        using iterator_concept = std::forward_iterator_tag;
        using value_type = Dictionary::value_type;
        using reference = std::conditional_t<Const, const value_type&, value_type&>;
        using difference_type = std::ptrdiff_t;

        Iter() = default;
        Iter(SlotVec* slots, size_t i) : m_Slots(slots), m_I(i) { Skip(); }
        reference operator*() const { return *(*m_Slots)[m_I].Entry; }
        auto* operator->() const { return &*(*m_Slots)[m_I].Entry; }
        Iter& operator++() {
            ++m_I;
            Skip();
            return *this;
        }
        Iter operator++(int) {
            Iter old = *this;
            ++*this;
            return old;
        }
        bool operator==(const Iter& o) const { return m_I == o.m_I; }

    private:
        void Skip() {
            while (m_I < m_Slots->size() && !(*m_Slots)[m_I].Entry) ++m_I;
        }
        SlotVec* m_Slots = nullptr;
        size_t m_I = 0;
    };
    using iterator = Iter<false>;
    using const_iterator = Iter<true>;

    // A live view of the values: it reads the dictionary as it stands whenever it is walked.
    class ValuesView {
    public:
        class iterator {
        public:
            using iterator_concept = std::forward_iterator_tag;
            using value_type = V;
            using difference_type = std::ptrdiff_t;
            iterator() = default;
            explicit iterator(const_iterator it) : m_It(it) {}
            const V& operator*() const { return m_It->second; }
            const V* operator->() const { return &m_It->second; }
            iterator& operator++() {
                ++m_It;
                return *this;
            }
            iterator operator++(int) {
                iterator old = *this;
                ++m_It;
                return old;
            }
            bool operator==(const iterator& o) const { return m_It == o.m_It; }

        private:
            const_iterator m_It;
        };
        explicit ValuesView(const Dictionary* d) : m_D(d) {}
        iterator begin() const { return iterator(m_D->begin()); }
        iterator end() const { return iterator(m_D->end()); }
        size_t size() const { return m_D->size(); }

    private:
        const Dictionary* m_D;
    };

    size_t size() const { return m_Slots.size() - m_FreeCount; }
    bool empty() const { return size() == 0; }
    iterator begin() { return iterator(&m_Slots, 0); }
    iterator end() { return iterator(&m_Slots, m_Slots.size()); }
    const_iterator begin() const { return const_iterator(&m_Slots, 0); }
    const_iterator end() const { return const_iterator(&m_Slots, m_Slots.size()); }

    ValuesView Values() const { return ValuesView(this); }

    bool ContainsKey(const K& key) const { return Locate(key) != kNone; }
    V* Find(const K& key) {
        const size_t i = Locate(key);
        return i == kNone ? nullptr : &m_Slots[i].Entry->second;
    }
    const V* Find(const K& key) const {
        const size_t i = Locate(key);
        return i == kNone ? nullptr : &m_Slots[i].Entry->second;
    }

    // Insert, or replace the value of a held key in place.
    V& Set(const K& key, V value) {
        if (V* held = Find(key)) {
            *held = std::move(value);
            return *held;
        }
        size_t i;
        if (m_FreeCount > 0) {
            i = m_FreeList;
            m_FreeList = m_Slots[i].NextFree;
            --m_FreeCount;
        } else {
            i = m_Slots.size();
            // The first insertion makes room for a few, so a small map grows once.
            if (m_Slots.capacity() == 0) m_Slots.reserve(4);
            m_Slots.emplace_back();
        }
        m_Slots[i].Entry.emplace(key, std::move(value));
        if (!m_Index.empty()) {
            m_Index.emplace(key, i);
        } else if (size() > kLinearLimit) {
            for (size_t j = 0; j < m_Slots.size(); ++j)
                if (m_Slots[j].Entry) m_Index.emplace(m_Slots[j].Entry->first, j);
        }
        return m_Slots[i].Entry->second;
    }

    // False when the key was not held.
    bool Remove(const K& key) {
        const size_t i = Locate(key);
        if (i == kNone) return false;
        if (!m_Index.empty()) m_Index.erase(key);
        m_Slots[i].Entry.reset();
        m_Slots[i].NextFree = m_FreeList;
        m_FreeList = i;
        ++m_FreeCount;
        return true;
    }

    void Clear() {
        m_Slots.clear();
        m_Index.clear();
        m_FreeList = 0;
        m_FreeCount = 0;
    }

    void Reserve(size_t count) { m_Slots.reserve(count); }

private:
    // Up to this many entries a key is found by walking the slots: the battle's small maps then
    // need no hash index (and none of its allocations). Past it the index holds every entry.
    static constexpr size_t kLinearLimit = 8;
    static constexpr size_t kNone = static_cast<size_t>(-1);

    size_t Locate(const K& key) const {
        if (!m_Index.empty()) {
            auto it = m_Index.find(key);
            return it == m_Index.end() ? kNone : it->second;
        }
        for (size_t i = 0; i < m_Slots.size(); ++i)
            if (m_Slots[i].Entry && Eq{}(m_Slots[i].Entry->first, key)) return i;
        return kNone;
    }

    std::vector<Slot> m_Slots;
    // Empty while the dictionary is small.
    std::unordered_map<K, size_t, Hash, Eq> m_Index;
    size_t m_FreeList = 0;
    size_t m_FreeCount = 0;
};

}  // namespace Velmo::Collections
