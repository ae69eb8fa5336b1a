// Random decisions: integers in a range, percent and per-mille chances, floats in a range, weighted
// picks and a sinh-shaped float. The forms taking a generator are replayed by the server on the
// same seeded MersenneTwister, so each consumes exactly the draws it does here, in this order and
// precision. The forms without one draw from the shared presentation generator R().
#pragma once

#include "core/System/Errors.h"
#include "core/Utilities/Random.h"

#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <ranges>
#include <span>
#include <vector>

namespace Velmo::Utilities {

// Builds the next running value of a weighted pick from the previous one (0 before the first).
using Cumulativeter =
    std::function<std::int32_t(std::int32_t prevProb, std::int32_t currentIndex, std::int32_t currentProb)>;

namespace detail {

// The integer weighted pick shared by Probability and MtRandomProbability. drawBelow(total) makes
// the one draw, 0 .. total - 1; total is at least 1 when it is called.
template <typename DrawBelow>
std::int32_t WeightedPick(std::span<const std::int32_t> probs, std::int32_t divider, const Cumulativeter& cumulativeter,
                          DrawBelow&& drawBelow) {
    if (probs.empty()) {
        return -1;
    }
    if (!cumulativeter) {
        throw ArgumentNullException("cumulativeter");
    }
    // The running values of a short table stay on the stack; drop and draw tables are short.
    std::array<std::int32_t, 16> inlineRunning{};
    std::vector<std::int32_t> heapRunning;
    std::int32_t* values = inlineRunning.data();
    if (probs.size() + 1 > inlineRunning.size()) {
        heapRunning.resize(probs.size() + 1);
        values = heapRunning.data();
    }
    std::size_t count = 0;
    std::int32_t previous = 0;
    for (std::size_t i = 0; i < probs.size(); ++i) {
        previous = cumulativeter(previous, static_cast<std::int32_t>(i), probs[i]);
        values[count++] = previous;
    }
    if (previous < 1) {
        return -1;
    }
    // Room for "no pick": a draw landing here answers probs.size().
    if (previous < divider) {
        values[count++] = divider;
    }
    const std::span<const std::int32_t> running(values, count);
    const std::int32_t c = drawBelow(running.back());
    // No early exit: with falling running values several indexes match and the last one wins.
    std::int32_t result = -1;
    for (std::size_t i = 0; i < running.size(); ++i) {
        if (c < running[i] && (i == 0 || c >= running[i - 1])) {
            result = static_cast<std::int32_t>(i);
        }
    }
    return result;
}

}  // namespace detail

class Probability {
public:
    Probability() = delete;

    // The shared clock-seeded generator of the forms without one; main thread only.
    static Random& R();
    // Makes R() answer `source` (kept by the caller) until it is set again; null restores the
    // clock-seeded generator. Tests and a server's replay use it for reproducible client picks.
    static void SetR(Random* source);

    // r.Next().
    static std::int32_t GetRandomInt();
    static std::int32_t GetRandomInt(Random& r);
    // 0 for n = 0 without a draw; else r.Next() remainder n (n < 0 gives 0 .. -n - 1).
    static std::int32_t GetRandomInt(std::int32_t n);
    static std::int32_t GetRandomInt(Random& r, std::int32_t n);
    // Inclusive at both ends, bounds in either order; equal bounds answer lower without a draw.
    static std::int32_t GetRandomInt(std::int32_t lower, std::int32_t upper);
    static std::int32_t GetRandomInt(Random& r, std::int32_t lower, std::int32_t upper);

    // r.Next() remainder 100 (1000) below prob.
    static bool Prob100(std::int32_t prob);
    static bool Prob100(Random& r, std::int32_t prob);
    static bool Prob1000(std::int32_t prob);
    static bool Prob1000(Random& r, std::int32_t prob);

    // r.NextDouble() narrowed to float: 1.0 can come out.
    static float GetRandomFloat();
    static float GetRandomFloat(Random& r);
    // (b - a) * u + a, each step rounded to float.
    static float GetRandomFloat(float a, float b);
    static float GetRandomFloat(Random& r, float a, float b);

    // (sinh(x) - sinh(k)) / (sinh(K) - sinh(k)) for x uniform in k .. K; in [0, 1] for k < K.
    static float GetNormalDistribution(float k, float K);
    static float GetNormalDistribution(Random& r, float k, float K);
    // (b - a) * GetNormalDistribution(k, K) + a in float.
    static float GetNormalDistribution(float k, float K, float a, float b);
    static float GetNormalDistribution(Random& r, float k, float K, float a, float b);

    // Index of the picked weight; -1 for no weights or a total below 1 (no draw then); probs.size()
    // when the draw falls into the room a larger divider leaves.
    static std::int32_t CumulativeDistribution(std::span<const std::int32_t> probs);
    static std::int32_t CumulativeDistribution(Random& r, std::span<const std::int32_t> probs);
    static std::int32_t CumulativeDistribution(std::span<const std::int32_t> probs, std::int32_t divider);
    static std::int32_t CumulativeDistribution(Random& r, std::span<const std::int32_t> probs, std::int32_t divider);
    static std::int32_t CumulativeDistribution(std::span<const std::int32_t> probs, std::int32_t divider,
                                               const Cumulativeter& cumulativeter);
    static std::int32_t CumulativeDistribution(Random& r, std::span<const std::int32_t> probs, std::int32_t divider,
                                               const Cumulativeter& cumulativeter);

    // Picks one of targets weighted by getProb: index and target (pointing into targets) are set and
    // true returned, or index -1, target null and false for no targets or a total of 0 (no draw).
    // Draws random.Next(0, total), so a negative total fails with the generator's error. Unlike the
    // integer form, the first running value above the draw wins.
    template <std::ranges::forward_range Targets, typename GetProb>
    static bool CumulativeDistribution(Random& random, const Targets& targets, GetProb&& getProb, std::int32_t& index,
                                       const std::ranges::range_value_t<Targets>*& target) {
        index = -1;
        target = nullptr;
        if (std::ranges::empty(targets)) {
            return false;
        }
        std::vector<std::int32_t> running;
        std::uint32_t total = 0;
        for (const auto& element : targets) {
            total += static_cast<std::uint32_t>(static_cast<std::int32_t>(std::invoke(getProb, element)));
            running.push_back(static_cast<std::int32_t>(total));
        }
        if (total == 0) {
            return false;
        }
        const std::int32_t b = random.Next(0, static_cast<std::int32_t>(total));
        std::size_t picked = running.size() - 1;
        for (std::size_t i = 0; i < running.size(); ++i) {
            if (b < running[i]) {
                picked = i;
                break;
            }
        }
        auto it = std::ranges::begin(targets);
        std::advance(it, static_cast<std::ranges::range_difference_t<Targets>>(picked));
        index = static_cast<std::int32_t>(picked);
        target = &*it;
        return true;
    }

private:
    static const Cumulativeter& DefaultCumulativeter();
};

}  // namespace Velmo::Utilities
