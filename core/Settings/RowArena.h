// Storage for the rows of one load: each row and its shared pointer's control block are cut from
// a few large blocks instead of taking two heap allocations of their own. Every row keeps its own
// shared pointer (and so its own count, and shared_from_this); the blocks go when the last row
// made here is gone.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace Velmo::Settings {

class RowArena {
public:
    // `expected` sizes the first block: about what the load will ask for.
    explicit RowArena(size_t expected);
    // The first block given by the owner, which keeps it as long as the arena.
    RowArena(size_t expected, std::byte* first, size_t firstSize);
    // The size of the first block for `expected`.
    static size_t BlockSize(size_t expected);
    RowArena(const RowArena&) = delete;
    RowArena& operator=(const RowArena&) = delete;

    void* Allocate(size_t size, size_t align);
    // Sizes the blocks made from now on: about what the next rows will ask for.
    void Expect(size_t expected);

private:
    std::vector<std::unique_ptr<std::byte[]>> m_Blocks;
    std::byte* m_Next = nullptr;
    std::byte* m_End = nullptr;
    size_t m_BlockSize;
};

// An arena that counts the control blocks made in it itself, so that making a row takes no atomic
// step: the count is taken ahead in batches by the one thread that makes rows, and what is left
// of a batch is given back with the maker's own hold. Freeing a control block gives back one. The
// arena goes when the count reaches zero.
class CountedRowArena {
public:
    // The maker's hold: the arena stays while it lives, and only its holder makes rows.
    struct Release {
        void operator()(CountedRowArena* arena) const noexcept { arena->DropMaker(); }
    };
    using Hold = std::unique_ptr<CountedRowArena, Release>;
    // The arena and its first block are one allocation.
    static Hold Make(size_t expected) {
        size_t first = RowArena::BlockSize(expected);
        void* storage = ::operator new(sizeof(CountedRowArena) + first);
        return Hold(::new (storage)
                        CountedRowArena(expected, static_cast<std::byte*>(storage) + sizeof(CountedRowArena), first));
    }

    void Expect(size_t expected) { m_Arena.Expect(expected); }
    // Storage for one control block, counted.
    void* AllocateCounted(size_t size, size_t align) {
        void* p = m_Arena.Allocate(size, align);
        if (m_Taken == 0) {
            m_Count.fetch_add(kBatch, std::memory_order_relaxed);
            m_Taken = kBatch;
        }
        --m_Taken;
        return p;
    }
    void* Allocate(size_t size, size_t align) { return m_Arena.Allocate(size, align); }
    void DropOne() noexcept {
        if (m_Count.fetch_sub(1, std::memory_order_acq_rel) == 1) Destroy();
    }

private:
    static constexpr size_t kBatch = 4096;

    CountedRowArena(size_t expected, std::byte* first, size_t firstSize) : m_Arena(expected, first, firstSize) {}
    ~CountedRowArena() = default;
    void Destroy() noexcept {
        this->~CountedRowArena();
        ::operator delete(this);
    }
    void DropMaker() noexcept {
        size_t give = m_Taken + 1;
        m_Taken = 0;
        if (m_Count.fetch_sub(give, std::memory_order_acq_rel) == give) Destroy();
    }

    RowArena m_Arena;
    std::atomic<size_t> m_Count{1};
    size_t m_Taken = 0;  // taken into the count, not yet used; the maker's thread only
};

// Hands out a counted arena's storage for control blocks; giving one back drops its count.
template <class T>
class CountedRowArenaAllocator {
public:
    using value_type = T;

    explicit CountedRowArenaAllocator(CountedRowArena* arena) : m_Arena(arena) {}
    template <class U>
    CountedRowArenaAllocator(const CountedRowArenaAllocator<U>& other) : m_Arena(other.Arena()) {}

    T* allocate(size_t n) { return static_cast<T*>(m_Arena->AllocateCounted(n * sizeof(T), alignof(T))); }
    void deallocate(T*, size_t) noexcept { m_Arena->DropOne(); }

    CountedRowArena* Arena() const { return m_Arena; }
    template <class U>
    bool operator==(const CountedRowArenaAllocator<U>& other) const {
        return m_Arena == other.Arena();
    }

private:
    CountedRowArena* m_Arena;
};

// A default-constructed row in a counted arena; only the arena's maker calls this.
// The row and its control block are one piece of the arena.
template <class Row>
std::shared_ptr<Row> MakeArenaRow(CountedRowArena& arena) {
    return std::allocate_shared<Row>(CountedRowArenaAllocator<Row>(&arena));
}

}  // namespace Velmo::Settings
