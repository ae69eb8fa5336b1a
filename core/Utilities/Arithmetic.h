// Integer arithmetic the way the shared rules compute it: float-to-integer conversions truncate
// toward zero and saturate at the target's range (NaN gives 0) instead of reaching the language's
// undefined conversions, and signed sums, differences and products wrap around in two's
// complement, computed in unsigned arithmetic.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace Velmo::Utilities {

template <std::integral I, std::floating_point F>
constexpr I TruncateTo(F value) {
    if (value != value) return 0;
    if constexpr (std::is_signed_v<I>) {
        if (value <= static_cast<F>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
    } else {
        if (value <= F(-1)) return 0;
    }
    // 2^digits, exact in every floating type: the first value past the range.
    constexpr F past = static_cast<F>(std::numeric_limits<I>::max() / 2 + 1) * F(2);
    if (value >= past) return std::numeric_limits<I>::max();
    return static_cast<I>(value);
}

template <std::integral I>
constexpr I WrapAdd(I a, I b) {
    using U = std::make_unsigned_t<I>;
    return static_cast<I>(static_cast<U>(static_cast<U>(a) + static_cast<U>(b)));
}

template <std::integral I>
constexpr I WrapSub(I a, I b) {
    using U = std::make_unsigned_t<I>;
    return static_cast<I>(static_cast<U>(static_cast<U>(a) - static_cast<U>(b)));
}

template <std::integral I>
constexpr I WrapMul(I a, I b) {
    using U = std::make_unsigned_t<I>;
    // Promote narrow types past int so the unsigned product cannot overflow a signed int.
    using W = std::conditional_t<(sizeof(U) < sizeof(unsigned)), unsigned, U>;
    return static_cast<I>(static_cast<U>(static_cast<W>(static_cast<U>(a)) * static_cast<W>(static_cast<U>(b))));
}

}  // namespace Velmo::Utilities
