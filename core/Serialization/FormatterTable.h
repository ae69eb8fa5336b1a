// An insert-only hash table of formatters that readers search without a lock while one writer (who
// holds the resolver's lock) inserts. Slots are atomic and filled once; a full table is copied into
// a larger one that is published atomically, and the old tables stay alive until the end, so a
// reader holding one never sees freed memory.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/Serialization/IFormatter.h"

namespace Velmo::Serialization {

template <class Key, Key (*KeyOf)(const IFormatter&)>
class FormatterTable {
public:
    FormatterTable() { Publish(64); }

    const IFormatter* Find(Key key) const {
        const Table* t = m_Current.load(std::memory_order_acquire);
        for (size_t i = Hash(key) & t->Mask;; i = (i + 1) & t->Mask) {
            const IFormatter* f = t->Slots[i].load(std::memory_order_acquire);
            if (!f) return nullptr;
            if (KeyOf(*f) == key) return f;
        }
    }

    // The caller holds the writer lock and has checked that the key is not present.
    void Insert(const IFormatter* formatter) {
        Table* t = m_Tables.back().get();
        if ((m_Count + 1) * 2 > t->Mask + 1) t = Publish((t->Mask + 1) * 2, t);
        Place(*t, formatter);
        ++m_Count;
    }

private:
    struct Table {
        size_t Mask;
        std::unique_ptr<std::atomic<const IFormatter*>[]> Slots;
    };

    static size_t Hash(Key key) {
        uint64_t x;
        if constexpr (std::is_pointer_v<Key>)
            x = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(key));
        else
            x = static_cast<uint64_t>(key);
        x *= 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(x ^ (x >> 29));
    }

    static void Place(Table& t, const IFormatter* f) {
        size_t i = Hash(KeyOf(*f)) & t.Mask;
        while (t.Slots[i].load(std::memory_order_relaxed)) i = (i + 1) & t.Mask;
        t.Slots[i].store(f, std::memory_order_release);
    }

    Table* Publish(size_t capacity, const Table* from = nullptr) {
        auto t = std::make_unique<Table>();
        t->Mask = capacity - 1;
        t->Slots = std::make_unique<std::atomic<const IFormatter*>[]>(capacity);
        if (from)
            for (size_t i = 0; i <= from->Mask; ++i)
                if (const IFormatter* f = from->Slots[i].load(std::memory_order_relaxed)) Place(*t, f);
        Table* raw = t.get();
        m_Tables.push_back(std::move(t));
        m_Current.store(raw, std::memory_order_release);
        return raw;
    }

    std::atomic<const Table*> m_Current{nullptr};
    std::vector<std::unique_ptr<Table>> m_Tables;  // every table ever published; the last is current
    size_t m_Count = 0;
};

}  // namespace Velmo::Serialization
