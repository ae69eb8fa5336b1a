// The older, interface-less MT19937 generator. Kept only for the MtRandomProbability helpers; game
// features draw from MersenneTwister.
#pragma once

#include <array>
#include <cstdint>

namespace Velmo::Utilities {

class [[deprecated("This class is obsolete. Use Velmo.Utilities.MersenneTwister instead.")]] MtRandom {
public:
    static constexpr std::int32_t N = 624;
    static constexpr std::int32_t M = 397;
    static constexpr std::uint32_t UPPER_MASK = 0x80000000u;
    static constexpr std::uint32_t LOWER_MASK = 0x7FFFFFFFu;

    // Seeded from the milliseconds since the system started.
    MtRandom();
    explicit MtRandom(std::int32_t seed);
    // The copy continues exactly where r stands, independently of it.
    MtRandom(const MtRandom& r) = default;
    MtRandom& operator=(const MtRandom& r) = default;

    // 0 .. 2147483647, one word.
    std::int32_t Next();
    // 0 without a draw for n = 0, else Next() remainder n (never negative).
    std::int32_t Next(std::int32_t n);
    // Inclusive at both ends, bounds in either order; equal bounds answer lower without a draw.
    std::int32_t Next(std::int32_t lower, std::int32_t upper);
    // [0, 1) from one word.
    double NextDouble();

    void init_genrand(std::uint32_t s);
    std::uint32_t genrand_int32();

    // The seed the generator was built from, for inspection only.
    std::int32_t Seed = 0;

private:
    std::array<std::uint32_t, 2> mag01{0u, 0x9908B0DFu};
    std::array<std::uint32_t, N> mt{};
    // N + 1 means never seeded.
    std::int32_t mti = N + 1;
};

}  // namespace Velmo::Utilities
