// The system's 128-bit decimal number: a 96-bit magnitude, a scale of 0..28 and a sign. Kept in
// its four-word wire layout; arithmetic is not needed by the client, only exact transport and text.
#pragma once

#include <cstdint>
#include <string>

namespace Velmo {

struct Decimal {
    uint32_t Lo = 0, Mid = 0, Hi = 0;
    uint32_t Flags = 0;  // scale in bits 16..23, sign in bit 31

    constexpr Decimal() = default;
    constexpr Decimal(uint32_t lo, uint32_t mid, uint32_t hi, uint32_t flags)
        : Lo(lo), Mid(mid), Hi(hi), Flags(flags) {}
    // Throws ArgumentOutOfRangeException for a scale above 28.
    static Decimal FromParts(uint32_t lo, uint32_t mid, uint32_t hi, bool negative, uint8_t scale);
    static constexpr Decimal FromInt64(int64_t value) {
        uint64_t mag = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        return Decimal(static_cast<uint32_t>(mag), static_cast<uint32_t>(mag >> 32), 0, value < 0 ? 0x8000'0000u : 0u);
    }

    constexpr int Scale() const { return static_cast<int>((Flags >> 16) & 0xFF); }
    constexpr bool IsNegative() const { return (Flags & 0x8000'0000u) != 0; }
    double ToDouble() const;
    // Invariant text with every stored digit ("1.50" stays "1.50").
    std::string ToString() const;

    constexpr bool operator==(const Decimal&) const = default;  // representation equality
};

}  // namespace Velmo
