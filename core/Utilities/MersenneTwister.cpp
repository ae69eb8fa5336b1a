// MT19937 seeding and block generation as in the 2002 reference code, and the integer, byte and
// floating-point values the game derives from its words.
#include "core/Utilities/MersenneTwister.h"

#include "core/System/Errors.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Velmo::Utilities {

namespace {

// Turns one 624-word state block into the numbers the generator hands out. A constructor fills the
// block and marks it spent; GenerateUInt32 refills it through Regenerate whenever the index
// reaches the end, and tempers one word per call. Signed integers and floating-point values are
// scaled from a 53-bit draw of two words, while unsigned values use a single word. All of them
// share the block and its index, so one extra or missing draw shifts every later result. Bounds
// that are refused throw before any word is taken.
[[noreturn]] void ThrowNotAbove(std::int64_t minValue, std::int64_t maxValue) {
    throw ArgumentOutOfRangeException("maxValue " + std::to_string(maxValue) + " must be greater than minValue " +
                                          std::to_string(minValue),
                                      "maxValue");
}

}  // namespace

MersenneTwister::MersenneTwister() : MersenneTwister(Random().Next()) {}

MersenneTwister::MersenneTwister(std::int32_t seed) { Init(static_cast<std::uint32_t>(seed)); }

MersenneTwister::MersenneTwister(std::optional<std::span<const std::int32_t>> initKey) {
    if (!initKey) {
        throw ArgumentNullException("initKey");
    }
    // Must be refused before Init, whose first mixing pass reads key[0].
    if (initKey->empty()) {
        throw std::out_of_range("initKey has no elements");
    }
    Init(*initKey);
}

void MersenneTwister::Init(std::uint32_t seed) {
    _mt[0] = seed;
    for (std::uint32_t i = 1; i < static_cast<std::uint32_t>(N); ++i) {
        const std::uint32_t prev = _mt[i - 1];
        // The product wraps modulo 2^32, as the recurrence needs: seed 1 puts 1812433253 * 1 + 1 =
        // 1812433254 in slot 1.
        _mt[i] = 1812433253u * (prev ^ (prev >> 30)) + i;
    }
    // Marks the block as spent, so the first draw runs Regenerate instead of tempering raw seed
    // words.
    _mti = N;
}

void MersenneTwister::Init(std::span<const std::int32_t> key) {
    Init(19650218u);
    const auto length = key.size();
    std::size_t i = 1;
    std::size_t j = 0;
    // Runs for the longer of state and key, so each state word is mixed and each key element used
    // at least once. A key of 3 elements is cycled 208 times.
    for (std::size_t k = std::max<std::size_t>(N, length); k > 0; --k) {
        const std::uint32_t prev = _mt[i - 1];
        _mt[i] = (_mt[i] ^ ((prev ^ (prev >> 30)) * 1664525u)) + static_cast<std::uint32_t>(key[j]) +
                 static_cast<std::uint32_t>(j);
        ++i;
        ++j;
        if (i >= static_cast<std::size_t>(N)) {
            // Slot 0 takes the last word, so the next pass, at i = 1, still chains from its
            // predecessor through _mt[i - 1].
            _mt[0] = _mt[N - 1];
            i = 1;
        }
        if (j >= length) {
            j = 0;
        }
    }
    // Carries on at the i the first loop left: 2 for a key of up to 624 elements, since 624 steps
    // from 1 wrap once and go one further.
    for (std::size_t k = N - 1; k > 0; --k) {
        const std::uint32_t prev = _mt[i - 1];
        _mt[i] = (_mt[i] ^ ((prev ^ (prev >> 30)) * 1566083941u)) - static_cast<std::uint32_t>(i);
        ++i;
        if (i >= static_cast<std::size_t>(N)) {
            _mt[0] = _mt[N - 1];
            i = 1;
        }
    }
    // A set top bit keeps the state from being all zero, which the twist could never leave.
    _mt[0] = 0x80000000u;
    _mti = N;
}

void MersenneTwister::Regenerate() {
    constexpr std::size_t n = N;
    constexpr std::size_t m = M;
    std::size_t k = 0;
    for (; k < n - m; ++k) {
        const std::uint32_t y = (_mt[k] & UpperMask) | (_mt[k + 1] & LowerMask);
        _mt[k] = _mt[k + m] ^ (y >> 1) ^ _mag01[y & 1u];
    }
    // From k = 227 on, k + m would pass the end, so the index wraps to k - 227 and reads words
    // already renewed in this pass. The update must therefore run in place and in ascending order.
    for (; k < n - 1; ++k) {
        const std::uint32_t y = (_mt[k] & UpperMask) | (_mt[k + 1] & LowerMask);
        _mt[k] = _mt[k + m - n] ^ (y >> 1) ^ _mag01[y & 1u];
    }
    const std::uint32_t y = (_mt[n - 1] & UpperMask) | (_mt[0] & LowerMask);
    _mt[n - 1] = _mt[m - 1] ^ (y >> 1) ^ _mag01[y & 1u];
    _mti = 0;
}

double MersenneTwister::Draw53Bits() {
    // Two statements: the first word drawn must be the high part.
    const std::uint32_t a = GenerateUInt32() >> 5;
    const std::uint32_t b = GenerateUInt32() >> 6;
    // Shifts the 27-bit a up by 26 bits and fills the gap with b, giving an exact integer from 0
    // to 2^53 - 1.
    return static_cast<double>(a) * 67108864.0 + static_cast<double>(b);
}

std::uint32_t MersenneTwister::NextUInt32() { return GenerateUInt32(); }

std::uint32_t MersenneTwister::NextUInt32(std::uint32_t maxValue) {
    const double y = static_cast<double>(GenerateUInt32());
    if (maxValue == 0) {
        // y / (4294967295.0 / 0) is y / infinity: always 0, and the word is still consumed.
        return 0;
    }
    // With maxValue 10 the divisor is 429496729.5, so word 429496729 gives 0 and word 4294967295
    // gives 10.
    return static_cast<std::uint32_t>(y / (4294967295.0 / static_cast<double>(maxValue)));
}

std::uint32_t MersenneTwister::NextUInt32(std::uint32_t minValue, std::uint32_t maxValue) {
    if (maxValue <= minValue) {
        ThrowNotAbove(minValue, maxValue);
    }
    const double y = static_cast<double>(GenerateUInt32());
    return static_cast<std::uint32_t>(static_cast<double>(minValue) +
                                      y / (4294967295.0 / static_cast<double>(maxValue - minValue)));
}

std::int32_t MersenneTwister::Next() { return Next(2147483647); }

std::int32_t MersenneTwister::Next(std::int32_t maxValue) {
    if (maxValue < 0) {
        throw ArgumentOutOfRangeException("maxValue must not be negative, got " + std::to_string(maxValue), "maxValue");
    }
    // Only 0 is possible here, and no words are spent, so the stream position depends on the limit
    // passed.
    if (maxValue <= 1) {
        return 0;
    }
    // Scales and truncates rather than taking a remainder: maxValue 6 with a draw of 0.5 gives 3.
    return static_cast<std::int32_t>(static_cast<double>(maxValue) * NextDouble());
}

std::int32_t MersenneTwister::Next(std::int32_t minValue, std::int32_t maxValue) {
    if (maxValue <= minValue) {
        ThrowNotAbove(minValue, maxValue);
    }
    // A span above 2147483647 wraps negative and is refused by Next(maxValue).
    const auto span =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(maxValue) - static_cast<std::uint32_t>(minValue));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(minValue) + static_cast<std::uint32_t>(Next(span)));
}

void MersenneTwister::NextBytes(std::span<std::uint8_t> buffer) {
    for (auto& b : buffer) {
        b = static_cast<std::uint8_t>(Next(256));
    }
}

// Multiplies by 2^-53, so the largest draw, 2^53 - 1, stays just below 1.
double MersenneTwister::NextDouble() { return (Draw53Bits() + 0.0) * InverseOnePlus53BitsOf1s; }

double MersenneTwister::NextDouble(bool includeOne) {
    if (!includeOne) {
        return NextDouble();
    }
    return Draw53Bits() * Inverse53BitsOf1s;
}

double MersenneTwister::NextDoublePositive() { return (Draw53Bits() + 0.5) * Inverse53BitsOf1s; }

// Spends two words like the double it narrows, although a float keeps only 24 significant bits.
float MersenneTwister::NextSingle() { return static_cast<float>(NextDouble()); }

float MersenneTwister::NextSingle(bool includeOne) { return static_cast<float>(NextDouble(includeOne)); }

float MersenneTwister::NextSinglePositive() { return static_cast<float>(NextDoublePositive()); }

}  // namespace Velmo::Utilities
