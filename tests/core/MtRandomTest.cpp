// The older generator and its probability helpers: the reference words, one word per draw, and
// the same no-draw rules as the current helpers.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

#include "core/Utilities/MtRandom.h"
#include "core/Utilities/MtRandomProbability.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <random>
#include <vector>

using Velmo::Utilities::MtRandom;
using Velmo::Utilities::MtRandomProbability;

namespace {

constexpr std::int32_t kSeed = 5489;

int WordsConsumed(const std::function<void(MtRandom&)>& op) {
    MtRandom r(kSeed);
    op(r);
    // The word that follows op marks the position it left behind. Its index in the twin's stream
    // is the number of words op took, with -1 when it is not among the first 64.
    const std::uint32_t next = r.genrand_int32();
    MtRandom twin(kSeed);
    for (int k = 0; k < 64; ++k) {
        if (twin.genrand_int32() == next) {
            return k;
        }
    }
    return -1;
}

TEST(MtRandomTest, WordsMatchStdMt19937AndDeriveFromOneWord) {
    for (std::int32_t seed : {kSeed, -1, 0}) {
        // Three generators with one seed run side by side. They stay level with the reference only
        // because genrand_int32, Next and NextDouble each take one word per call.
        MtRandom words(seed);
        MtRandom ints(seed);
        MtRandom doubles(seed);
        EXPECT_EQ(words.Seed, seed);
        std::mt19937 reference(static_cast<std::uint32_t>(seed));
        for (int i = 0; i < 1500; ++i) {
            const std::uint32_t w = reference();
            ASSERT_EQ(words.genrand_int32(), w) << "seed " << seed << " word " << i;
            // Dropping the lowest bit leaves 31 bits, so the result is never negative. For the
            // first word, 3499211612 gives 1749605806.
            ASSERT_EQ(ints.Next(), static_cast<std::int32_t>(w >> 1));
            // Dividing by 2^32 keeps the result below 1, as the largest word is 2^32 - 1.
            ASSERT_EQ(doubles.NextDouble(), static_cast<double>(w) / 4294967296.0);
        }
    }
}

TEST(MtRandomTest, CopyContinuesWhereTheSourceStands) {
    MtRandom source(kSeed);
    // 700 words go beyond the first block of 624, so the copy must carry both the regenerated
    // state and the position in it.
    for (int i = 0; i < 700; ++i) {
        source.genrand_int32();
    }
    MtRandom copy(source);
    EXPECT_EQ(copy.Seed, kSeed);
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(copy.genrand_int32(), source.genrand_int32());
    }
    // Moves the copy one word ahead: it then returns word 712 while the source returns 711, which
    // they could not do with shared state.
    copy.genrand_int32();
    EXPECT_NE(copy.genrand_int32(), source.genrand_int32());
}

TEST(MtRandomTest, InclusiveRangeInEitherOrder) {
    MtRandom r(kSeed);
    std::array<int, 8> seen{};
    for (int i = 0; i < 800; ++i) {
        // Both bounds are included and may come in either order, so the 8 values from 3 to 10 are
        // possible for both calls.
        for (const auto v : {r.Next(10, 3), r.Next(3, 10)}) {
            ASSERT_GE(v, 3);
            ASSERT_LE(v, 10);
            ++seen[static_cast<std::size_t>(v - 3)];
        }
        // A negative bound counts by its magnitude: -6 gives 0 to 5.
        const auto n = r.Next(-6);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 6);
    }
    EXPECT_TRUE(std::ranges::all_of(seen, [](int count) { return count > 0; }));
}

struct WordCase {
    const char* name;
    std::function<void(MtRandom&)> op;
    int words;
};

TEST(MtRandomTest, WordsConsumedPerOperation) {
    const std::vector<std::int32_t> none;
    const std::vector<std::int32_t> zeros{0, 0};
    const std::vector<std::int32_t> weights{30, 70};
    // An empty span draws nothing, and neither do equal bounds, but Next(1) takes a word although
    // its result can only be 0. The full int range has 2^32 values, which wraps to a span of 0.
    // Weights that are absent or all zero take no word, even when a total of 100 is given.
    const std::vector<WordCase> cases{
        {"Next()", [](MtRandom& r) { r.Next(); }, 1},
        {"Next(0)", [](MtRandom& r) { r.Next(0); }, 0},
        {"Next(1)", [](MtRandom& r) { r.Next(1); }, 1},
        {"Next(5, 5)", [](MtRandom& r) { r.Next(5, 5); }, 0},
        {"Next(10, 3)", [](MtRandom& r) { r.Next(10, 3); }, 1},
        {"Next(INT_MIN, INT_MAX): span wraps to 0", [](MtRandom& r) { r.Next(INT_MIN, INT_MAX); }, 0},
        {"NextDouble()", [](MtRandom& r) { r.NextDouble(); }, 1},
        {"GetRandomInt(r)", [](MtRandom& r) { MtRandomProbability::GetRandomInt(r); }, 1},
        {"GetRandomInt(r, 0)", [](MtRandom& r) { MtRandomProbability::GetRandomInt(r, 0); }, 0},
        {"GetRandomInt(r, 1)", [](MtRandom& r) { MtRandomProbability::GetRandomInt(r, 1); }, 1},
        {"GetRandomInt(r, 4, 4)", [](MtRandom& r) { MtRandomProbability::GetRandomInt(r, 4, 4); }, 0},
        {"GetRandomInt(r, 7, 3)", [](MtRandom& r) { MtRandomProbability::GetRandomInt(r, 7, 3); }, 1},
        {"Prob100", [](MtRandom& r) { MtRandomProbability::Prob100(r, 10); }, 1},
        {"Prob1000", [](MtRandom& r) { MtRandomProbability::Prob1000(r, 10); }, 1},
        {"GetRandomFloat(r)", [](MtRandom& r) { MtRandomProbability::GetRandomFloat(r); }, 1},
        {"GetRandomFloat(r, a, b)", [](MtRandom& r) { MtRandomProbability::GetRandomFloat(r, 1.0f, 3.0f); }, 1},
        {"GetNormalDistribution",
         [](MtRandom& r) { MtRandomProbability::GetNormalDistribution(r, 0.0f, 2.0f, 1.0f, 4.0f); }, 1},
        {"weights {}", [&](MtRandom& r) { MtRandomProbability::CumulativeDistribution(r, none); }, 0},
        {"weights {0, 0}", [&](MtRandom& r) { MtRandomProbability::CumulativeDistribution(r, zeros, 100); }, 0},
        {"weights {30, 70}", [&](MtRandom& r) { MtRandomProbability::CumulativeDistribution(r, weights); }, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WordsConsumed(c.op), c.words) << c.name;
    }
}

TEST(MtRandomProbabilityTest, ValuesFollowTheFirstWord) {
    const std::uint32_t first = MtRandom(kSeed).genrand_int32();
    // With this seed w is 1749605806, the value a plain Next would return. The generator is
    // replaced before each later check so that they all start from this word.
    const auto w = static_cast<std::int32_t>(first >> 1);
    const float u = static_cast<float>(static_cast<double>(first) / 4294967296.0);
    MtRandom r(kSeed);
    // The reversed bounds are put in order, giving 5 values from 3: w % 5 is 1, so the result is
    // 4.
    EXPECT_EQ(MtRandomProbability::GetRandomInt(r, 7, 3), 3 + w % 5);
    r = MtRandom(kSeed);
    // The comparison is strict. w % 100 is 6, so a chance of 7 succeeds; below, w % 1000 is 806
    // and a chance of 806 fails.
    EXPECT_EQ(MtRandomProbability::Prob100(r, w % 100 + 1), true);
    r = MtRandom(kSeed);
    EXPECT_EQ(MtRandomProbability::Prob1000(r, w % 1000), false);
    r = MtRandom(kSeed);
    EXPECT_EQ(MtRandomProbability::GetRandomFloat(r), u);
    r = MtRandom(kSeed);
    // Repeats the scaling in single precision, because the comparison is exact and doing it in
    // double could round differently.
    const float span = 3.0f - 1.0f;
    const float scaled = span * u;
    EXPECT_EQ(MtRandomProbability::GetRandomFloat(r, 1.0f, 3.0f), scaled + 1.0f);
    r = MtRandom(kSeed);
    const std::vector<std::int32_t> weights{2000, 3000};
    const std::int32_t c = w % 10000;
    // The running sums are 2000 and 5000. Here c is 5806, past both, so the answer is 2, the
    // number of weights, meaning that none was hit.
    EXPECT_EQ(MtRandomProbability::CumulativeDistribution(r, weights, 10000), c < 2000 ? 0 : c < 5000 ? 1 : 2);
}

TEST(MtRandomProbabilityTest, NormalDistributionStaysInUnitRange) {
    MtRandom r(kSeed);
    for (int i = 0; i < 200; ++i) {
        // With a negative mean given and the remaining arguments left at their defaults, the
        // result must still lie between 0 and 1, both ends allowed.
        const float v = MtRandomProbability::GetNormalDistribution(r, -2.0f, 1.5f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

}  // namespace
