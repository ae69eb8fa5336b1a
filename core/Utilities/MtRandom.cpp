// The older MT19937 generator: the reference one-word seeding and generation, with its own integer
// and double derivations (one word each).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

#include "core/Utilities/MtRandom.h"

#include <chrono>

namespace Velmo::Utilities {

// Produces a repeatable number stream from a block of 624 words and an index into it. Construction
// always ends in init_genrand, here with the low 32 bits of a millisecond count. Each result then
// comes from genrand_int32, which renews the whole block once its words are used up and tempers
// the next one.
MtRandom::MtRandom()
    : MtRandom(static_cast<std::int32_t>(static_cast<std::uint32_t>(
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
              .count()))) {}

// Seed is only a record: drawing reads mt and mti, so assigning Seed later does not reseed.
MtRandom::MtRandom(std::int32_t seed) : Seed(seed) { init_genrand(static_cast<std::uint32_t>(seed)); }

void MtRandom::init_genrand(std::uint32_t s) {
    mt[0] = s;
    // The member itself is the loop counter, so it ends at N and the next draw generates a fresh
    // block.
    for (mti = 1; mti < N; ++mti) {
        const std::uint32_t prev = mt[static_cast<std::size_t>(mti - 1)];
        mt[static_cast<std::size_t>(mti)] = 1812433253u * (prev ^ (prev >> 30)) + static_cast<std::uint32_t>(mti);
    }
}

std::uint32_t MtRandom::genrand_int32() {
    if (mti >= N) {
        if (mti == N + 1) {
            init_genrand(5489u);
        }
        constexpr std::size_t n = N;
        constexpr std::size_t m = M;
        std::size_t k = 0;
        for (; k < n - m; ++k) {
            const std::uint32_t y = (mt[k] & UPPER_MASK) | (mt[k + 1] & LOWER_MASK);
            mt[k] = mt[k + m] ^ (y >> 1) ^ mag01[y & 1u];
        }
        // These words combine with ones already renewed by the loop above, so the order of the
        // loops matters.
        for (; k < n - 1; ++k) {
            const std::uint32_t y = (mt[k] & UPPER_MASK) | (mt[k + 1] & LOWER_MASK);
            mt[k] = mt[k + m - n] ^ (y >> 1) ^ mag01[y & 1u];
        }
        const std::uint32_t y = (mt[n - 1] & UPPER_MASK) | (mt[0] & LOWER_MASK);
        mt[n - 1] = mt[m - 1] ^ (y >> 1) ^ mag01[y & 1u];
        mti = 0;
    }
    std::uint32_t y = mt[static_cast<std::size_t>(mti++)];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

// Drops the lowest bit to stay non-negative: 0xFFFFFFFF becomes 2147483647.
std::int32_t MtRandom::Next() { return static_cast<std::int32_t>(genrand_int32() >> 1); }

std::int32_t MtRandom::Next(std::int32_t n) {
    if (n == 0) {
        return 0;
    }
    // Never INT32_MIN % -1: the dividend is non-negative.
    return Next() % n;
}

std::int32_t MtRandom::Next(std::int32_t lower, std::int32_t upper) {
    if (lower == upper) {
        return lower;
    }
    const std::int32_t smaller = lower < upper ? lower : upper;
    const std::int32_t larger = lower < upper ? upper : lower;
    // The + 1 makes the upper bound reachable: bounds 5 and 2 give span 4, so 2 to 5. The full
    // 32-bit range wraps span to 0, and Next(0) then yields the smaller bound without a draw.
    const auto span =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(larger) - static_cast<std::uint32_t>(smaller) + 1u);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(smaller) + static_cast<std::uint32_t>(Next(span)));
}

double MtRandom::NextDouble() { return static_cast<double>(genrand_int32()) * (1.0 / 4294967296.0); }

}  // namespace Velmo::Utilities

#pragma GCC diagnostic pop
