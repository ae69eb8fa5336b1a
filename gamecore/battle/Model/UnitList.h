// A short list of units held in place: a side of the field (three slots) or the whole field (six).
// The battle builds these many times a turn, so they never touch the heap.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>

namespace GameCore::BattleSystem::Model {

class BattleUnit;

template <size_t Capacity_>
class FixedUnitList {
public:
    void push_back(BattleUnit* unit) {
        if (m_Size == Capacity_) throw std::length_error("more units than the field holds");
        m_Units[m_Size++] = unit;
    }
    BattleUnit* const* begin() const { return m_Units.data(); }
    BattleUnit* const* end() const { return m_Units.data() + m_Size; }
    size_t size() const { return m_Size; }
    static constexpr size_t Capacity() { return Capacity_; }
    bool empty() const { return m_Size == 0; }
    BattleUnit* operator[](size_t i) const { return m_Units[i]; }
    BattleUnit* front() const { return m_Units[0]; }
    operator std::span<BattleUnit* const>() const { return {m_Units.data(), m_Size}; }

private:
    std::array<BattleUnit*, Capacity_> m_Units{};
    size_t m_Size = 0;
};

// One side of the field.
using UnitList = FixedUnitList<3>;

}  // namespace GameCore::BattleSystem::Model
