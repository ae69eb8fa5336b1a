// Storage for the rows of one table load: each row and its shared pointer's control block are cut
// from a few large blocks instead of taking two heap allocations of their own. Every row keeps its
// own shared pointer (and so its own count, and shared_from_this); the blocks go when the last
// row made here is gone.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace Velmo::Settings {

class RowArena {
public:
    // `expected` sizes the first block: about what the load will ask for.
    explicit RowArena(size_t expected);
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

// Hands out arena storage; giving it back is a no-op, the blocks go with the arena.
template <class T>
class RowArenaAllocator {
public:
    using value_type = T;

    explicit RowArenaAllocator(std::shared_ptr<RowArena> arena) : m_Arena(std::move(arena)) {}
    template <class U>
    RowArenaAllocator(const RowArenaAllocator<U>& other) : m_Arena(other.Arena()) {}

    T* allocate(size_t n) { return static_cast<T*>(m_Arena->Allocate(n * sizeof(T), alignof(T))); }
    void deallocate(T*, size_t) noexcept {}

    const std::shared_ptr<RowArena>& Arena() const { return m_Arena; }
    template <class U>
    bool operator==(const RowArenaAllocator<U>& other) const { return m_Arena == other.Arena(); }

private:
    std::shared_ptr<RowArena> m_Arena;
};

// A default-constructed row in the arena.
template <class Row>
std::shared_ptr<Row> MakeArenaRow(const std::shared_ptr<RowArena>& arena) {
    Row* row = ::new (arena->Allocate(sizeof(Row), alignof(Row))) Row();
    return std::shared_ptr<Row>(row, [](Row* r) { r->~Row(); }, RowArenaAllocator<Row>(arena));
}

}  // namespace Velmo::Settings
