// 64-bit sums and differences of battle values that stop at the ends of the range. Values that
// big come only from data outside any real table (the shared rules leave them undefined); they
// must neither wrap into the opposite sign nor be undefined behaviour.
#pragma once

#include <cstdint>
#include <limits>

namespace GameCore::BattleSystem::Model {

inline int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

inline int64_t SaturatingSub(int64_t a, int64_t b) {
    int64_t difference;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// a x b / c in exact 128-bit arithmetic, held within the 64-bit range; c must not be 0.
inline int64_t SaturatingMulDiv(int64_t a, int64_t b, int64_t c) {
    const __int128 q = static_cast<__int128>(a) * b / c;
    if (q > std::numeric_limits<int64_t>::max()) return std::numeric_limits<int64_t>::max();
    if (q < std::numeric_limits<int64_t>::min()) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(q);
}

}  // namespace GameCore::BattleSystem::Model
