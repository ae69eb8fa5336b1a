// Probability helpers over any random source; the arithmetic here is what the server replays.
#include "core/Utilities/Probability.h"

#include <cmath>

namespace Velmo::Utilities {

namespace {
// Supplies chances, ranged numbers and weighted picks from a random source that is either passed
// in or looked up through R(). Forms without a source fetch it once and hand it on, so one call
// draws from one generator throughout. This pointer selects that default for the whole program,
// with null meaning the built-in generator. Draws go through Next() and NextDouble(), so the
// number of words a helper uses depends on the generator behind them.
Random* g_Source = nullptr;
}  // namespace

Random& Probability::R() {
    // Built once, on the first call, and kept, so successive default draws continue one sequence
    // instead of reseeding.
    static Random shared;
    return g_Source ? *g_Source : shared;
}

// Stores the pointer without taking ownership: the source must stay alive until another one is
// set. Passing null returns to the shared generator, which resumes where it stopped.
void Probability::SetR(Random* source) { g_Source = source; }

const Cumulativeter& Probability::DefaultCumulativeter() {
    // Wrapping sum, as the server's unchecked integer addition does.
    static const Cumulativeter sum = [](std::int32_t prevProb, std::int32_t, std::int32_t currentProb) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(prevProb) + static_cast<std::uint32_t>(currentProb));
    };
    return sum;
}

std::int32_t Probability::GetRandomInt() { return GetRandomInt(R()); }

std::int32_t Probability::GetRandomInt(Random& r) { return r.Next(); }

std::int32_t Probability::GetRandomInt(std::int32_t n) { return GetRandomInt(R(), n); }

// Takes a remainder of Next() and not Next(n), which MersenneTwister computes by scaling. For a
// draw of 0.5, Next() is 1073741823 and its remainder by 10 is 3, while Next(10) would give 5.
std::int32_t Probability::GetRandomInt(Random& r, std::int32_t n) {
    if (n == 0) {
        return 0;
    }
    // Next() is never negative, so this is never INT32_MIN % -1.
    return r.Next() % n;
}

std::int32_t Probability::GetRandomInt(std::int32_t lower, std::int32_t upper) {
    return GetRandomInt(R(), lower, upper);
}

std::int32_t Probability::GetRandomInt(Random& r, std::int32_t lower, std::int32_t upper) {
    if (lower == upper) {
        return lower;
    }
    // Ordering the bounds first lets callers pass them either way round: 7 and 3 become 3 to 7,
    // with n = 5.
    const std::int32_t smaller = lower < upper ? lower : upper;
    const std::int32_t larger = lower < upper ? upper : lower;
    // The full 32-bit range wraps n to 0: the smaller bound, without a draw.
    const auto n =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(larger) - static_cast<std::uint32_t>(smaller) + 1u);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(smaller) + static_cast<std::uint32_t>(GetRandomInt(r, n)));
}

bool Probability::Prob100(std::int32_t prob) { return Prob100(R(), prob); }

// Compares a remainder of 0 to 99, so prob 25 succeeds on 0 to 24. The draw happens even when prob
// makes the outcome certain, which keeps the stream position independent of prob.
bool Probability::Prob100(Random& r, std::int32_t prob) { return r.Next() % 100 < prob; }

bool Probability::Prob1000(std::int32_t prob) { return Prob1000(R(), prob); }

bool Probability::Prob1000(Random& r, std::int32_t prob) { return r.Next() % 1000 < prob; }

float Probability::GetRandomFloat() { return GetRandomFloat(R()); }

float Probability::GetRandomFloat(Random& r) { return static_cast<float>(r.NextDouble()); }

float Probability::GetRandomFloat(float a, float b) { return GetRandomFloat(R(), a, b); }

// Maps the draw linearly: a = 10, b = 20 and u = 0.25 give 2.5 + 10 = 12.5. Each step is held in a
// float, so changing the types or the order can change the last bits.
float Probability::GetRandomFloat(Random& r, float a, float b) {
    const float u = static_cast<float>(r.NextDouble());
    const float span = b - a;
    const float scaled = span * u;
    return scaled + a;
}

float Probability::GetNormalDistribution(float k, float K) { return GetNormalDistribution(R(), k, K); }

// Draws x evenly between k and K and returns how far sinh(x) lies from sinh(k) towards sinh(K).
// For k = 0, K = 2 and x = 1 that is about 1.175 / 3.627 = 0.324. The bounds must differ, or the
// division is 0 / 0 and gives NaN.
float Probability::GetNormalDistribution(Random& r, float k, float K) {
    const double A = std::sinh(static_cast<double>(k));
    const float x = GetRandomFloat(r, k, K);
    const double B = std::sinh(static_cast<double>(x));
    const double C = std::sinh(static_cast<double>(K));
    const float numerator = static_cast<float>(B - A);
    const float denominator = static_cast<float>(C - A);
    return numerator / denominator;
}

float Probability::GetNormalDistribution(float k, float K, float a, float b) {
    return GetNormalDistribution(R(), k, K, a, b);
}

// Stretches the shaped value over a to b: 0.5 with a = 10 and b = 20 gives 15. Here k and K set
// only the curve, not the range.
float Probability::GetNormalDistribution(Random& r, float k, float K, float a, float b) {
    const float span = b - a;
    const float shaped = GetNormalDistribution(r, k, K);
    const float scaled = span * shaped;
    return scaled + a;
}

std::int32_t Probability::CumulativeDistribution(std::span<const std::int32_t> probs) {
    return CumulativeDistribution(R(), probs, 0, DefaultCumulativeter());
}

std::int32_t Probability::CumulativeDistribution(Random& r, std::span<const std::int32_t> probs) {
    return CumulativeDistribution(r, probs, 0, DefaultCumulativeter());
}

std::int32_t Probability::CumulativeDistribution(std::span<const std::int32_t> probs, std::int32_t divider) {
    return CumulativeDistribution(R(), probs, divider, DefaultCumulativeter());
}

std::int32_t Probability::CumulativeDistribution(Random& r, std::span<const std::int32_t> probs, std::int32_t divider) {
    return CumulativeDistribution(r, probs, divider, DefaultCumulativeter());
}

std::int32_t Probability::CumulativeDistribution(std::span<const std::int32_t> probs, std::int32_t divider,
                                                 const Cumulativeter& cumulativeter) {
    return CumulativeDistribution(R(), probs, divider, cumulativeter);
}

std::int32_t Probability::CumulativeDistribution(Random& r, std::span<const std::int32_t> probs, std::int32_t divider,
                                                 const Cumulativeter& cumulativeter) {
    // The remainder is taken directly, without the zero check in GetRandomInt, so total must not
    // be 0 when this runs.
    return detail::WeightedPick(probs, divider, cumulativeter, [&r](std::int32_t total) { return r.Next() % total; });
}

}  // namespace Velmo::Utilities
