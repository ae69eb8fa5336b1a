// Storage for the objects one battle check makes: units, skills, buffs, records. While a
// BattleArenaScope stands on a thread, MakeBattleShared places each object in that scope's arena,
// which hands out memory from a few large blocks and frees it all at once; without a scope it is
// make_shared. Every object shares ownership of the arena, so records a caller keeps after the
// check stay valid.
#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <utility>

namespace GameCore::BattleSystem::Model {

using BattleArenaPtr = std::shared_ptr<std::pmr::memory_resource>;

template <class T>
class BattleArenaAllocator {
public:
    using value_type = T;
    explicit BattleArenaAllocator(BattleArenaPtr arena) : m_Arena(std::move(arena)) {}
    template <class U>
    BattleArenaAllocator(const BattleArenaAllocator<U>& other) : m_Arena(other.Arena()) {}

    T* allocate(std::size_t n) { return static_cast<T*>(m_Arena->allocate(n * sizeof(T), alignof(T))); }
    void deallocate(T* p, std::size_t n) { m_Arena->deallocate(p, n * sizeof(T), alignof(T)); }
    const BattleArenaPtr& Arena() const { return m_Arena; }
    friend bool operator==(const BattleArenaAllocator& a, const BattleArenaAllocator& b) { return a.m_Arena == b.m_Arena; }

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
