// The seeded MT19937 generator shared with the game server. Battles and the scripted tutorial draw
// replay on the server from the same seed, so every derived value below must consume exactly the
// words it does here and combine them in exactly this arithmetic.
#pragma once

#include "core/Utilities/Random.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace Velmo::Utilities {

class MersenneTwister final : public Random {
public:
    static constexpr std::int32_t N = 624;
    static constexpr std::int32_t M = 397;
    static constexpr std::uint32_t MatrixA = 0x9908B0DFu;
    static constexpr std::uint32_t UpperMask = 0x80000000u;
    static constexpr std::uint32_t LowerMask = 0x7FFFFFFFu;
    static constexpr std::uint32_t TemperingMaskB = 0x9D2C5680u;
    static constexpr std::uint32_t TemperingMaskC = 0xEFC60000u;
    static constexpr double FiftyThreeBitsOf1s = 9007199254740991.0;
    static constexpr double Inverse53BitsOf1s = 1.0 / FiftyThreeBitsOf1s;
    static constexpr double OnePlus53BitsOf1s = 9007199254740992.0;
    static constexpr double InverseOnePlus53BitsOf1s = 1.0 / OnePlus53BitsOf1s;

    // Seeded from a clock-seeded base generator's Next().
    MersenneTwister();
    // The seed's 32 bits read as unsigned: -1 seeds 0xFFFFFFFF.
    explicit MersenneTwister(std::int32_t seed);
    // Reference key-array seeding. std::nullopt (a missing key) throws ArgumentNullException naming
    // "initKey"; an empty key throws std::out_of_range.
    explicit MersenneTwister(std::optional<std::span<const std::int32_t>> initKey);

    // 0 .. 2147483646.
    std::int32_t Next() override;
    // 0 .. maxValue - 1; 0 or 1 answer 0 without drawing; negative throws ArgumentOutOfRangeException.
    std::int32_t Next(std::int32_t maxValue) override;
    // minValue .. maxValue - 1; maxValue <= minValue throws ArgumentOutOfRangeException first.
    std::int32_t Next(std::int32_t minValue, std::int32_t maxValue) override;
    // One double draw (two words) per byte.
    void NextBytes(std::span<std::uint8_t> buffer) override;
    // [0, 1) from two words: 27 high bits of the first, then 26 high bits of the second.
    double NextDouble() override;

    virtual std::uint32_t NextUInt32();
    // 0 .. maxValue inclusive; maxValue only for the all-ones word.
    virtual std::uint32_t NextUInt32(std::uint32_t maxValue);
    // minValue .. maxValue inclusive; maxValue <= minValue throws ArgumentOutOfRangeException.
    virtual std::uint32_t NextUInt32(std::uint32_t minValue, std::uint32_t maxValue);

    // [0, 1] when includeOne, else NextDouble().
    double NextDouble(bool includeOne);
    // (0, 1).
    double NextDoublePositive();
    float NextSingle();
    float NextSingle(bool includeOne);
    float NextSinglePositive();

protected:
    std::uint32_t GenerateUInt32() {
        if (_mti >= N) {
            Regenerate();
        }
        std::uint32_t y = _mt[static_cast<std::size_t>(_mti++)];
        y ^= y >> 11;
        y ^= (y << 7) & TemperingMaskB;
        y ^= (y << 15) & TemperingMaskC;
        y ^= y >> 18;
        return y;
    }

private:
    void Init(std::uint32_t seed);
    void Init(std::span<const std::int32_t> key);
    void Regenerate();
    // The two words of a double draw, the first one drawn as the high part.
    double Draw53Bits();

    static constexpr std::array<std::uint32_t, 2> _mag01{0u, MatrixA};

    std::array<std::uint32_t, N> _mt{};
    std::int16_t _mti = N;
};

}  // namespace Velmo::Utilities
