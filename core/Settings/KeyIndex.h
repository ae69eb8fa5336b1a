// The key index of the keyed and grouped tables: each key to the ordinal of its row or group,
// in one open-addressed array of slots. A table is filled once and then only read, so nothing is
// ever removed; taking a key costs no allocation of its own, as a node map's would.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <utility>

namespace Velmo::Settings {

template <class K>
class KeyIndex {
public:
    static constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

    size_t Count() const { return m_Count; }

    // Room for `count` keys in all without growing.
    void Reserve(size_t count) {
        size_t wanted = SlotsFor(count);
        if (wanted > m_Capacity) Rehash(wanted);
    }

    // The ordinal of `key`, or kNone.
    uint32_t Find(const K& key) const {
        if (m_Count == 0) return kNone;
        for (size_t i = Home(key);; i = (i + 1) & (m_Capacity - 1)) {
            const Slot& s = m_Slots[i];
            if (s.Ordinal == kNone) return kNone;
            if (s.Key == key) return s.Ordinal;
        }
    }

    // Files `key` under `ordinal` (not kNone) unless it is there already; returns the ordinal it
    // is filed under and whether it was added.
    std::pair<uint32_t, bool> TryAdd(const K& key, uint32_t ordinal) {
        if (SlotsFor(m_Count + 1) > m_Capacity) Rehash(SlotsFor(m_Count + 1));
        for (size_t i = Home(key);; i = (i + 1) & (m_Capacity - 1)) {
            Slot& s = m_Slots[i];
            if (s.Ordinal == kNone) {
                s.Key = key;
                s.Ordinal = ordinal;
                ++m_Count;
                return {ordinal, true};
            }
            if (s.Key == key) return {s.Ordinal, false};
        }
    }

    void Clear() {
        m_Slots.reset();
        m_Capacity = 0;
        m_Count = 0;
    }

private:
    struct Slot {
        K Key{};
        uint32_t Ordinal = kNone;
    };

    // At most half the slots taken, so that a look-up nearly always ends in a probe or two.
    static size_t SlotsFor(size_t count) { return count == 0 ? 0 : std::bit_ceil(std::max<size_t>(count * 2, 8)); }

    // Fibonacci hashing over the key's own hash: table keys are ids, often consecutive or
    // spaced evenly, which the multiplication spreads over the high bits.
    size_t Home(const K& key) const {
        uint64_t h = static_cast<uint64_t>(std::hash<K>{}(key)) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(h >> m_Shift);
    }

    void Rehash(size_t capacity) {
        std::unique_ptr<Slot[]> old = std::move(m_Slots);
        size_t oldCapacity = m_Capacity;
        m_Slots = std::make_unique<Slot[]>(capacity);
        m_Capacity = capacity;
        m_Shift = 64 - std::countr_zero(capacity);
        for (size_t o = 0; o < oldCapacity; ++o) {
            const Slot& s = old[o];
            if (s.Ordinal == kNone) continue;
            size_t i = Home(s.Key);
            while (m_Slots[i].Ordinal != kNone) i = (i + 1) & (capacity - 1);
            m_Slots[i] = s;
        }
    }

    std::unique_ptr<Slot[]> m_Slots;
    size_t m_Capacity = 0;  // a power of two, or 0
    int m_Shift = 64;
    size_t m_Count = 0;
};

}  // namespace Velmo::Settings
