// Clock-seeded base generator (splitmix64). Only its range contracts matter, never its sequence.
#include "core/Utilities/Random.h"

#include "core/System/Errors.h"

#include <atomic>
#include <chrono>
#include <string>

namespace Velmo::Utilities {

namespace {

// The count is advanced atomically, so generators may be created from several threads at once.
std::uint64_t ClockSeed() {
    // Generators created within the same clock tick must still differ.
    static std::atomic<std::uint64_t> created{0};
    const auto ticks = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    // Multiplying by an odd constant maps distinct counts to distinct 64-bit values, so two
    // generators made in the same tick get different seeds.
    return ticks ^ (created.fetch_add(1, std::memory_order_relaxed) * 0x9E3779B97F4A7C15ull);
}

}  // namespace

Random::Random() : _state(ClockSeed()) {}

double Random::Sample() {
    _state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = _state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Keeps the top 53 bits, as many as a double holds exactly, and scales them by 2^-53. The
    // largest result is 1 - 2^-53, so 1.0 cannot come out.
    return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
}

std::int32_t Random::Next() { return static_cast<std::int32_t>(Sample() * 2147483647.0); }

std::int32_t Random::Next(std::int32_t maxValue) {
    if (maxValue < 0) {
        throw ArgumentOutOfRangeException("maxValue must not be negative, got " + std::to_string(maxValue), "maxValue");
    }
    return static_cast<std::int32_t>(Sample() * maxValue);
}

std::int32_t Random::Next(std::int32_t minValue, std::int32_t maxValue) {
    if (minValue > maxValue) {
        throw ArgumentOutOfRangeException("minValue " + std::to_string(minValue) +
                                              " must not be greater than maxValue " + std::to_string(maxValue),
                                          "minValue");
    }
    // Formed in 64 bits because the full int span, 4294967295, does not fit in 32.
    const auto range = static_cast<std::int64_t>(maxValue) - minValue;
    // The offset is truncated before minValue is added: for -3 .. 0 a sample of 0.5 gives 1.5,
    // then 1, then -2. Adding first could reach the excluded 0, since -0.5 truncates to 0.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(Sample() * static_cast<double>(range)) + minValue);
}

void Random::NextBytes(std::span<std::uint8_t> buffer) {
    for (auto& b : buffer) {
        b = static_cast<std::uint8_t>(Sample() * 256.0);
    }
}

double Random::NextDouble() { return Sample(); }

}  // namespace Velmo::Utilities
