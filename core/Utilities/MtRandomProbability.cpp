// Probability helpers over MtRandom: the same rules as Probability, one word per draw.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

#include "core/Utilities/MtRandomProbability.h"

#include <cmath>

namespace Velmo::Utilities {

// Turns words of a caller's MtRandom into integers, chances, floats and weighted picks. It keeps
// no generator of its own: each helper advances the r it is given, so the order of calls decides
// the results. The ranged and shaped forms build on the plain integer and float draws, and the
// shorter CumulativeDistribution forms fill in a divider of 0 and the default adder before
// reaching the full one.
const Cumulativeter& MtRandomProbability::DefaultCumulativeter() {
    static const Cumulativeter sum = [](std::int32_t prevProb, std::int32_t, std::int32_t currentProb) {
        // Adds as unsigned so that overflow wraps instead of being undefined: 2147483647 + 1
        // becomes -2147483648.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(prevProb) + static_cast<std::uint32_t>(currentProb));
    };
    return sum;
}

std::int32_t MtRandomProbability::GetRandomInt(MtRandom& r) {
    return static_cast<std::int32_t>(r.genrand_int32() >> 1);
}

std::int32_t MtRandomProbability::GetRandomInt(MtRandom& r, std::int32_t n) {
    if (n == 0) {
        return 0;
    }
    return GetRandomInt(r) % n;
}

std::int32_t MtRandomProbability::GetRandomInt(MtRandom& r, std::int32_t lower, std::int32_t upper) {
    if (lower == upper) {
        return lower;
    }
    const std::int32_t smaller = lower < upper ? lower : upper;
    const std::int32_t larger = lower < upper ? upper : lower;
    // Counts both ends, so 3 to 7 gives n = 5 and offsets 0 to 4. The full 32-bit range wraps n to
    // 0, which answers the smaller bound.
    const auto n =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(larger) - static_cast<std::uint32_t>(smaller) + 1u);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(smaller) + static_cast<std::uint32_t>(GetRandomInt(r, n)));
}

// With prob 30, remainders 0 to 29 succeed. A prob of 0 or less never does and 100 or more always
// does, yet a word is spent either way.
bool MtRandomProbability::Prob100(MtRandom& r, std::int32_t prob) { return GetRandomInt(r) % 100 < prob; }

bool MtRandomProbability::Prob1000(MtRandom& r, std::int32_t prob) { return GetRandomInt(r) % 1000 < prob; }

float MtRandomProbability::GetRandomFloat(MtRandom& r) {
    // Narrowing comes last and rounds to nearest, so the highest words give exactly 1.0f.
    return static_cast<float>(static_cast<double>(r.genrand_int32()) * (1.0 / 4294967296.0));
}

float MtRandomProbability::GetRandomFloat(MtRandom& r, float a, float b) {
    const float span = b - a;
    const float u = GetRandomFloat(r);
    const float scaled = span * u;
    return scaled + a;
}

float MtRandomProbability::GetNormalDistribution(MtRandom& r, float k, float K) {
    const double A = std::sinh(static_cast<double>(k));
    // x is uniform between k and K; the sinh curve then reshapes it to a 0 to 1 scale. With k = -2
    // and K = 2, x = 0 gives 0.5, and results crowd around that value because sinh is flattest at
    // 0. Equal k and K give 0 / 0, which is NaN.
    const float x = GetRandomFloat(r, k, K);
    const double B = std::sinh(static_cast<double>(x));
    const double C = std::sinh(static_cast<double>(K));
    const float numerator = static_cast<float>(B - A);
    const float denominator = static_cast<float>(C - A);
    return numerator / denominator;
}

float MtRandomProbability::GetNormalDistribution(MtRandom& r, float k, float K, float a, float b) {
    const float span = b - a;
    const float shaped = GetNormalDistribution(r, k, K);
    const float scaled = span * shaped;
    return scaled + a;
}

std::int32_t MtRandomProbability::CumulativeDistribution(MtRandom& r, std::span<const std::int32_t> nProb) {
    return CumulativeDistribution(r, nProb, 0, DefaultCumulativeter());
}

std::int32_t MtRandomProbability::CumulativeDistribution(MtRandom& r, std::span<const std::int32_t> nProb,
                                                         std::int32_t divider) {
    return CumulativeDistribution(r, nProb, divider, DefaultCumulativeter());
}

std::int32_t MtRandomProbability::CumulativeDistribution(MtRandom& r, std::span<const std::int32_t> nProb,
                                                         std::int32_t divider, const Cumulativeter& cumulativeter) {
    return detail::WeightedPick(nProb, divider, cumulativeter,
                                [&r](std::int32_t total) { return GetRandomInt(r, total); });
}

}  // namespace Velmo::Utilities

#pragma GCC diagnostic pop
