// Storage for the objects one battle check makes: units, skills, buffs, records. While a
// BattleArenaScope stands on a thread, MakeBattleShared places each object in that scope's arena,
// which hands out memory from a few large blocks and frees it all at once; without a scope it is
// make_shared. The arena lives while its scope or any object made in it does, so records a caller
// keeps after the check stay valid.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <memory_resource>
#include <utility>

namespace GameCore::BattleSystem::Model {

class BattleArena {
public:
    BattleArena(const BattleArena&) = delete;
    BattleArena& operator=(const BattleArena&) = delete;

    // Held by the caller until it calls Release.
    static BattleArena* Make();
    // Each allocation holds the arena until it is deallocated: one count per object, where an
    // owning allocator would count every copy the shared pointer's set-up makes of it.
    void* Allocate(std::size_t bytes, std::size_t alignment) {
        m_Holders.fetch_add(1, std::memory_order_relaxed);
        return m_Memory.allocate(bytes, alignment);
    }
    void Deallocate(void* p, std::size_t bytes, std::size_t alignment) {
        m_Memory.deallocate(p, bytes, alignment);
        Release();
    }
    // The last holder frees the arena.
    void Release() {
        if (m_Holders.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
    }

private:
    explicit BattleArena(std::size_t firstBlock) : m_Memory(firstBlock) {}
    ~BattleArena() = default;

    std::pmr::monotonic_buffer_resource m_Memory;
    std::atomic<std::size_t> m_Holders{1};
};

using BattleArenaPtr = BattleArena*;

template <class T>
class BattleArenaAllocator {
public:
    using value_type = T;
    explicit BattleArenaAllocator(BattleArenaPtr arena) : m_Arena(arena) {}
    template <class U>
    BattleArenaAllocator(const BattleArenaAllocator<U>& other) : m_Arena(other.Arena()) {}

    T* allocate(std::size_t n) { return static_cast<T*>(m_Arena->Allocate(n * sizeof(T), alignof(T))); }
    void deallocate(T* p, std::size_t n) { m_Arena->Deallocate(p, n * sizeof(T), alignof(T)); }
    BattleArenaPtr Arena() const { return m_Arena; }
    friend bool operator==(const BattleArenaAllocator& a, const BattleArenaAllocator& b) {
        return a.m_Arena == b.m_Arena;
    }

private:
    BattleArenaPtr m_Arena;
};

// Makes an arena for the current thread's battle objects until it goes; scopes nest.
class BattleArenaScope {
public:
    BattleArenaScope();
    ~BattleArenaScope();
    BattleArenaScope(const BattleArenaScope&) = delete;
    BattleArenaScope& operator=(const BattleArenaScope&) = delete;

    // The arena of the innermost scope on this thread, or null.
    static const BattleArenaPtr* Current();

private:
    BattleArenaPtr m_Arena;
    const BattleArenaPtr* m_Previous;
};

template <class T, class... Args>
std::shared_ptr<T> MakeBattleShared(Args&&... args) {
    if (const BattleArenaPtr* arena = BattleArenaScope::Current())
        return std::allocate_shared<T>(BattleArenaAllocator<T>(*arena), std::forward<Args>(args)...);
    return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace GameCore::BattleSystem::Model
