// Tests, sets and clears flag bits in 8-, 16- and 32-bit values, compared at the value's own width.
#pragma once

#include <concepts>
#include <cstdint>

namespace Velmo::Utilities {

template <typename T>
concept BitMaskValue = std::same_as<T, uint8_t> || std::same_as<T, uint16_t> || std::same_as<T, uint32_t>;

class BitMask {
public:
    BitMask() = delete;

    // True when every bit of mask is set; a mask of 0 is always present.
    template <BitMaskValue T>
    static constexpr bool HasFlag(T flags, std::type_identity_t<T> mask) {
        return static_cast<T>(flags & mask) == mask;
    }

    template <BitMaskValue T>
    static constexpr void ClearFlag(T& flags, std::type_identity_t<T> mask) {
        flags = static_cast<T>(flags & static_cast<T>(~mask));
    }

    template <BitMaskValue T>
    static constexpr void SetFlag(T& flags, std::type_identity_t<T> mask, bool set) {
        if (set)
            flags = static_cast<T>(flags | mask);
        else
            ClearFlag(flags, mask);
    }
};

}  // namespace Velmo::Utilities
