// The explicit-generator helpers are replayed by the server: each must make exactly its draws and
// combine them in float step by step. A scripted source pins the draw a case needs; a seeded
// MersenneTwister counts the words each helper takes.
#include "core/Utilities/Probability.h"

#include "core/System/Errors.h"
#include "core/Utilities/MersenneTwister.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <deque>
#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

using Velmo::Utilities::Cumulativeter;
using Velmo::Utilities::MersenneTwister;
using Velmo::Utilities::Probability;
using Velmo::Utilities::Random;

namespace {

// Answers Next() and NextDouble() from queues and records every draw.
class ScriptedRandom : public Random {
public:
    using Random::Next;

    // Both Next overloads take from this one queue, and the ranged one hands the value back
    // unchanged even when it lies outside the range. The object tests use that to answer Next(0,
    // 25) with 30.
    std::deque<std::int32_t> nexts;
    std::deque<double> doubles;
    // Holds the text of each call with its arguments, in order, so a test can tell plain Next()
    // from the ranged overload as well as count draws.
    std::vector<std::string> calls;

    std::int32_t Next() override {
        calls.emplace_back("Next()");
        return Pop(nexts);
    }
    std::int32_t Next(std::int32_t minValue, std::int32_t maxValue) override {
        calls.push_back("Next(" + std::to_string(minValue) + ", " + std::to_string(maxValue) + ")");
        return Pop(nexts);
    }
    double NextDouble() override {
        calls.emplace_back("NextDouble()");
        return Pop(doubles);
    }

private:
    // An empty queue records a test failure and yields a zero value instead of throwing, so the
    // helper under test runs on and the remaining checks still report.
    template <typename T>
    static T Pop(std::deque<T>& queue) {
        if (queue.empty()) {
            ADD_FAILURE() << "unscripted draw";
            return T{};
        }
        T v = queue.front();
        queue.pop_front();
        return v;
    }
};

// Every seeded test starts from this value. The negative-total test pins the first word it yields,
// so a new seed needs a new constant there.
constexpr std::int32_t kSeed = 5489;

// Finds how far op moved the generator without any counter inside it. The word that follows op is
// searched for in a fresh generator with the same seed, and its position is the number of words
// taken: after two words, the third one comes next and matches at k = 2.
int WordsConsumed(const std::function<void(MersenneTwister&)>& op) {
    MersenneTwister mt(kSeed);
    op(mt);
    const std::uint32_t next = mt.NextUInt32();
    MersenneTwister twin(kSeed);
    // Counts up to 63 can be found. The search relies on the word not occurring earlier in the
    // sequence, since an earlier equal word would give too small a count.
    for (int k = 0; k < 64; ++k) {
        if (twin.NextUInt32() == next) {
            return k;
        }
    }
    // No helper is expected to take -1 words, so a longer run shows up as a failed comparison in
    // the table.
    return -1;
}

struct WordCase {
    const char* name;
    std::function<void(MersenneTwister&)> op;
    // Raw 32-bit words, not draws: one Next() or NextDouble() accounts for two of them.
    int words;
};

// Word counts matter because one word too many or too few shifts every later result of a replayed
// sequence. The table therefore covers the inputs that skip the draw as well as those that make
// it.
TEST(ProbabilityTest, WordsConsumedPerHelper) {
    const std::vector<std::int32_t> none;
    const std::vector<std::int32_t> zeros{0, 0};
    // Sums to -5. It is used with a divider of 100, which shows that a positive divider does not
    // bring back the draw once the total is negative.
    const std::vector<std::int32_t> negativeTotal{5, -10};
    const std::vector<std::int32_t> weights{30, 70};
    const std::vector<int> noTargets;
    const std::vector<int> zeroTargets{0, 0};
    const std::vector<int> oneTarget{1};
    const std::vector<int> targets{3, 4};
    // Wraps the object form so that its output arguments can be dropped; only the generator's
    // position matters here.
    const auto pick = [](MersenneTwister& m, const std::vector<int>& t) {
        std::int32_t index = 0;
        const int* target = nullptr;
        Probability::CumulativeDistribution(
            m, t, [](int w) { return w; }, index, target);
    };
    // A result that is certain does not always save the draw: GetRandomInt(1) can only give 0 but
    // still takes two words, while a range size of 0 and equal bounds take none. The lambdas that
    // capture by reference use the vectors above, which must outlive this table.
    const std::vector<WordCase> cases{
        {"GetRandomInt()", [](MersenneTwister& m) { Probability::GetRandomInt(m); }, 2},
        {"GetRandomInt(0)", [](MersenneTwister& m) { Probability::GetRandomInt(m, 0); }, 0},
        {"GetRandomInt(1)", [](MersenneTwister& m) { Probability::GetRandomInt(m, 1); }, 2},
        {"GetRandomInt(-5)", [](MersenneTwister& m) { Probability::GetRandomInt(m, -5); }, 2},
        {"GetRandomInt(5, 5)", [](MersenneTwister& m) { Probability::GetRandomInt(m, 5, 5); }, 0},
        {"GetRandomInt(7, 3)", [](MersenneTwister& m) { Probability::GetRandomInt(m, 7, 3); }, 2},
        {"GetRandomInt(3, 4)", [](MersenneTwister& m) { Probability::GetRandomInt(m, 3, 4); }, 2},
        {"GetRandomInt(INT_MIN, INT_MAX): n wraps to 0",
         [](MersenneTwister& m) { Probability::GetRandomInt(m, INT_MIN, INT_MAX); }, 0},
        {"Prob100", [](MersenneTwister& m) { Probability::Prob100(m, 50); }, 2},
        {"Prob1000", [](MersenneTwister& m) { Probability::Prob1000(m, 500); }, 2},
        {"GetRandomFloat()", [](MersenneTwister& m) { Probability::GetRandomFloat(m); }, 2},
        {"GetRandomFloat(a, b)", [](MersenneTwister& m) { Probability::GetRandomFloat(m, 1.0f, 2.0f); }, 2},
        {"GetNormalDistribution(k, K)", [](MersenneTwister& m) { Probability::GetNormalDistribution(m, -1.0f, 1.0f); }, 2},
        {"GetNormalDistribution(k, K, a, b)",
         [](MersenneTwister& m) { Probability::GetNormalDistribution(m, -1.0f, 1.0f, 0.0f, 10.0f); }, 2},
        {"weights {}", [&](MersenneTwister& m) { Probability::CumulativeDistribution(m, none); }, 0},
        {"weights {0, 0}", [&](MersenneTwister& m) { Probability::CumulativeDistribution(m, zeros); }, 0},
        {"weights total -5", [&](MersenneTwister& m) { Probability::CumulativeDistribution(m, negativeTotal, 100); }, 0},
        {"weights {30, 70}", [&](MersenneTwister& m) { Probability::CumulativeDistribution(m, weights); }, 2},
        {"objects {}", [&](MersenneTwister& m) { pick(m, noTargets); }, 0},
        {"objects total 0", [&](MersenneTwister& m) { pick(m, zeroTargets); }, 0},
        // Next(0, 1) is Next(1): no word.
        {"objects total 1", [&](MersenneTwister& m) { pick(m, oneTarget); }, 0},
        {"objects {3, 4}", [&](MersenneTwister& m) { pick(m, targets); }, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WordsConsumed(c.op), c.words) << c.name;
    }
}

struct IntCase {
    const char* name;
    std::int32_t lower;
    std::int32_t upper;
    // The raw Next() value, before the helper reduces it to the range.
    std::int32_t draw;
    std::int32_t expected;
};

// The result is the smaller bound plus draw % n, where n is the size of the range. For (7, 3), n
// is 5, so a draw of 9 leaves 4 and gives 3 + 4 = 7. The extreme bounds pin what happens when n
// itself overflows 32 bits.
TEST(ProbabilityTest, GetRandomIntRangeIsInclusiveInEitherOrder) {
    const std::vector<IntCase> cases{
        {"(3, 7) low", 3, 7, 0, 3},
        {"(3, 7) high", 3, 7, 4, 7},
        {"(7, 3) high", 7, 3, 9, 7},
        {"(7, 3) wraps at n", 7, 3, 10, 3},
        {"(-2, 2)", -2, 2, 2147483646, -2 + 2147483646 % 5},
        // n = 2^31 + 1 wraps to -2147483647; the remainder keeps the dividend's sign.
        {"(INT_MIN, 0)", INT_MIN, 0, 2147483646, INT_MIN + 2147483646 % -2147483647},
        {"(0, INT_MAX): n wraps to INT_MIN", 0, INT_MAX, 2147483646, 2147483646},
    };
    for (const auto& c : cases) {
        ScriptedRandom r;
        r.nexts = {c.draw};
        EXPECT_EQ(Probability::GetRandomInt(r, c.lower, c.upper), c.expected) << c.name;
        // Exactly one unranged draw is allowed; a switch to Next(min, max) could return the same
        // number and still break the replay.
        EXPECT_EQ(r.calls, std::vector<std::string>{"Next()"}) << c.name;
    }
}

TEST(ProbabilityTest, GetRandomIntWithSeededGeneratorStaysInRange) {
    MersenneTwister mt(kSeed);
    std::vector<int> seen(5);
    for (int i = 0; i < 500; ++i) {
        const auto a = Probability::GetRandomInt(mt, 7, 3);
        const auto b = Probability::GetRandomInt(mt, 3, 7);
        // These assertions stop the test before a value outside 3 to 7 could turn into a bad index
        // into seen.
        ASSERT_GE(std::min(a, b), 3);
        ASSERT_LE(std::max(a, b), 7);
        ++seen[static_cast<std::size_t>(a - 3)];
        // The remainder takes the sign of the draw, not of n, so -4 behaves like 4: a draw of 7
        // gives 7 % -4 = 3.
        const auto n = Probability::GetRandomInt(mt, -4);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 4);
    }
    // Bounds alone would also pass for a helper stuck on one value, so each of the five results
    // must have come up.
    for (auto count : seen) {
        EXPECT_GT(count, 0);
    }
    EXPECT_EQ(Probability::GetRandomInt(mt, 5, 5), 5);
    EXPECT_EQ(Probability::GetRandomInt(mt, 0), 0);
}

// Each comparison uses a fresh generator with the same seed, so both sides see the first draw.
// Sharing one generator would compare different draws.
TEST(ProbabilityTest, GetRandomIntOfNIsRemainderOfNext) {
    const std::int32_t first = MersenneTwister(kSeed).Next();
    MersenneTwister mt(kSeed);
    EXPECT_EQ(Probability::GetRandomInt(mt, 1000), first % 1000);
    MersenneTwister again(kSeed);
    EXPECT_EQ(Probability::GetRandomInt(again), first);
}

TEST(ProbabilityTest, PercentAndPerMilleChances) {
    ScriptedRandom r;
    // Consumed one per call in the order below. The values above 100 and 1000 show that the
    // remainder is compared, not the draw: 149 % 100 is 49 and 1999 % 1000 is 999.
    r.nexts = {149, 150, 1999, 2000};
    EXPECT_TRUE(Probability::Prob100(r, 50));     // 49 < 50
    EXPECT_FALSE(Probability::Prob100(r, 50));    // 50
    EXPECT_FALSE(Probability::Prob1000(r, 999));  // 999
    EXPECT_FALSE(Probability::Prob1000(r, 0));    // 0 < 0 never
}

TEST(ProbabilityTest, GetRandomFloatNarrowsAndStepsInSinglePrecision) {
    ScriptedRandom r;
    // Within 2^-25 of 1 rounds to exactly 1.
    r.doubles = {1.0 - 0x1p-26, 0.2};
    // NextDouble() stays below 1, but narrowing to float can reach it, so the upper end is a
    // possible result.
    EXPECT_EQ(Probability::GetRandomFloat(r), 1.0f);
    // (b - a) * u + a with u = 0.2 narrowed first; evaluating in double would give 0x1.d70a3ep-2.
    EXPECT_EQ(Probability::GetRandomFloat(r, 0x1.99999ap-4f, 0x1.e66666p+0f), 0x1.d70a3cp-2f);
}

TEST(ProbabilityTest, NormalDistributionEndsAndSinglePrecisionQuotient) {
    ScriptedRandom r;
    // One value per call: the lower end, a value that narrows to 1, an inner point, and the lower
    // end again for the scaled form.
    r.doubles = {0.0, 1.0 - 0x1p-26, 0.9, 0.0};
    EXPECT_EQ(Probability::GetNormalDistribution(r, -1.0f, 1.0f), 0.0f);
    EXPECT_EQ(Probability::GetNormalDistribution(r, -1.0f, 1.0f), 1.0f);
    // The quotient of the two narrowed differences; a double quotient would give 0x1.c175eap-1.
    EXPECT_EQ(Probability::GetNormalDistribution(r, -1.0f, 1.0f), 0x1.c175e8p-1f);
    // The longer form maps the 0 to 1 result onto 2 to 5, so a draw at the lower end gives 2.
    EXPECT_EQ(Probability::GetNormalDistribution(r, -1.0f, 1.0f, 2.0f, 5.0f), 2.0f);
    EXPECT_EQ(r.calls.size(), 4u);

    MersenneTwister mt(kSeed);
    for (int i = 0; i < 200; ++i) {
        // Bounds that are not symmetric around 0 must still give a result from 0 to 1.
        const float v = Probability::GetNormalDistribution(mt, 0.5f, 3.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

struct PickCase {
    const char* name;
    std::vector<std::int32_t> weights;
    // Widens the drawn range when it exceeds the total; 0 adds nothing.
    std::int32_t divider;
    std::vector<std::int32_t> draws;  // one pick per scripted Next()
    // An index into weights, or the number of weights when the draw falls in the room the divider
    // adds.
    std::vector<std::int32_t> expected;
};

// The draw is reduced modulo the larger of total and divider. A weight matches when the result is
// at least the running value before it and below the one after it. With {30, 70}, 129 % 100 = 29
// lies in 0 to 29 and picks index 0; 30 starts the span of index 1.
TEST(ProbabilityTest, WeightedPickOfIntegers) {
    const std::vector<PickCase> cases{
        {"{30, 70}", {30, 70}, 0, {0, 29, 30, 99, 129}, {0, 0, 1, 1, 0}},
        {"divider leaves room for no pick", {2000, 3000}, 10000, {1999, 2000, 4999, 5000, 9999}, {0, 1, 1, 2, 2}},
        {"a zero weight is never picked", {0, 5}, 0, {0, 4}, {1, 1}},
        {"middle zero weight", {3, 0, 3}, 0, {2, 3, 5}, {0, 2, 2}},
        {"total above divider: no padding", {50}, 40, {49, 99}, {0, 0}},
        // Running values 10, 5, 25: 7 matches index 0 and index 2; the last match wins.
        {"falling running values", {10, -5, 20}, 0, {7, 12}, {2, 2}},
    };
    for (const auto& c : cases) {
        for (std::size_t i = 0; i < c.draws.size(); ++i) {
            ScriptedRandom r;
            r.nexts = {c.draws[i]};
            EXPECT_EQ(Probability::CumulativeDistribution(r, c.weights, c.divider), c.expected[i])
                << c.name << " draw " << c.draws[i];
            EXPECT_EQ(r.calls, std::vector<std::string>{"Next()"}) << c.name;
        }
    }
}

// A total of zero or less returns -1 before any draw, even with a divider of 10000. This differs
// from a draw that hits no weight, which returns the number of weights.
TEST(ProbabilityTest, WeightedPickWithoutAnyDraw) {
    const std::vector<std::pair<const char*, std::vector<std::int32_t>>> cases{
        {"empty", {}},
        {"{0, 0}", {0, 0}},
        {"negative total", {5, -10}},
        // The default sum wraps like the server's unchecked addition: INT_MAX + 1 is INT_MIN.
        {"wrapping total", {INT_MAX, 1}},
    };
    for (const auto& [name, weights] : cases) {
        ScriptedRandom r;
        EXPECT_EQ(Probability::CumulativeDistribution(r, weights, 10000), -1) << name;
        EXPECT_TRUE(r.calls.empty()) << name;
    }
}

TEST(ProbabilityTest, WeightedPickUsesTheGivenAccumulation) {
    // Records the callback's indexes to prove it runs once per weight, in ascending order.
    std::vector<std::int32_t> indexes;
    const Cumulativeter doubled = [&indexes](std::int32_t prev, std::int32_t index, std::int32_t prob) {
        indexes.push_back(index);
        return prev + 2 * prob;
    };
    ScriptedRandom r;
    r.nexts = {59};  // running 20, 60; 59 % 60
    const std::vector<std::int32_t> weights{10, 20};
    EXPECT_EQ(Probability::CumulativeDistribution(r, weights, 0, doubled), 1);
    EXPECT_EQ(indexes, (std::vector<std::int32_t>{0, 1}));

    ScriptedRandom unused;
    // An empty accumulation function is rejected before the generator is touched, so a failed call
    // does not shift the sequence.
    EXPECT_THROW(Probability::CumulativeDistribution(unused, weights, 0, Cumulativeter{}), Velmo::ArgumentNullException);
    EXPECT_TRUE(unused.calls.empty());
}

struct Target {
    std::string name;
    int weight;
};

TEST(ProbabilityTest, WeightedPickOfObjectsTakesTheFirstMatch) {
    const std::vector<Target> targets{{"a", 10}, {"b", -5}, {"c", 20}};
    const auto weightOf = [](const Target& t) { return t.weight; };
    // Running values 10, 5, 25: the first one above the draw wins, unlike the integer form.
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases{{0, 0}, {7, 0}, {10, 2}, {24, 2}, {30, 2}};
    // A draw of 10 is not below 10 or 5, so it goes on to 25 and index 2. The scripted 30 lies
    // above each running value and falls back to the last object.
    for (const auto& [draw, expected] : cases) {
        ScriptedRandom r;
        r.nexts = {draw};
        // Values that no successful pick leaves behind, so both outputs must have been written by
        // the call.
        std::int32_t index = -7;
        const Target* target = nullptr;
        EXPECT_TRUE(Probability::CumulativeDistribution(r, targets, weightOf, index, target));
        EXPECT_EQ(index, expected) << "draw " << draw;
        // The result points at the caller's own element rather than a copy, so it is usable only
        // while the container keeps that element.
        EXPECT_EQ(target, &targets[static_cast<std::size_t>(expected)]);
        EXPECT_EQ(r.calls, std::vector<std::string>{"Next(0, 25)"});
    }
}

// The sum decides, not the single weights: 4 and -4 cancel out and count as nothing to pick.
TEST(ProbabilityTest, WeightedPickOfObjectsWithNothingToPick) {
    const auto weightOf = [](const Target& t) { return t.weight; };
    const std::vector<std::pair<const char*, std::list<Target>>> cases{
        {"empty", {}},
        {"total 0", {{"a", 0}, {"b", 0}}},
        {"total 0 from +/-", {{"a", 4}, {"b", -4}}},
    };
    for (const auto& [name, targets] : cases) {
        ScriptedRandom r;
        std::int32_t index = 3;
        const Target* target = &targets.front();
        EXPECT_FALSE(Probability::CumulativeDistribution(r, targets, weightOf, index, target)) << name;
        // Both outputs are reset on failure, so a caller cannot go on with an earlier pick.
        EXPECT_EQ(index, -1) << name;
        EXPECT_EQ(target, nullptr) << name;
        EXPECT_TRUE(r.calls.empty()) << name;
    }
}

// The total of -2 is passed on as the upper bound of the ranged draw, which throws. The integer
// form returns -1 for such a total instead.
TEST(ProbabilityTest, WeightedPickOfObjectsWithNegativeTotalFailsInTheGenerator) {
    const std::vector<Target> targets{{"a", 3}, {"b", -5}};
    MersenneTwister mt(kSeed);
    std::int32_t index = 0;
    const Target* target = nullptr;
    EXPECT_THROW(Probability::CumulativeDistribution(
                     mt, targets, [](const Target& t) { return t.weight; }, index, target),
                 Velmo::ArgumentOutOfRangeException);
    // This is the first word the seed yields, so the throw came before any word was taken.
    EXPECT_EQ(mt.NextUInt32(), 3499211612u);
}

TEST(ProbabilityTest, WeightedPickOfObjectsFromSeededGenerator) {
    const std::list<Target> targets{{"a", 1}, {"b", 2}, {"c", 0}, {"d", 3}};
    MersenneTwister mt(kSeed);
    MersenneTwister twin(kSeed);
    for (int i = 0; i < 100; ++i) {
        std::int32_t index = -1;
        const Target* target = nullptr;
        ASSERT_TRUE(Probability::CumulativeDistribution(mt, targets, &Target::weight, index, target));
        // The weights sum to 6, so the twin makes the equivalent draw and stays in step with mt.
        // Values 0, 1 to 2 and 3 to 5 select indexes 0, 1 and 3; index 2 has weight 0 and no span.
        const std::int32_t b = twin.Next(6);
        const std::int32_t expected = b < 1 ? 0 : b < 3 ? 1 : 3;
        ASSERT_EQ(index, expected);
        ASSERT_EQ(target, &*std::next(targets.begin(), expected));
    }
}

// These forms take no generator, so their draws cannot be scripted and only the bounds are
// checked.
TEST(ProbabilityTest, SharedGeneratorFormsStayInRange) {
    for (int i = 0; i < 100; ++i) {
        const auto v = Probability::GetRandomInt(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 3);
        const float f = Probability::GetRandomFloat(2.0f, 4.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 4.0f);
        const std::vector<std::int32_t> weights{1, 1};
        // The total is 2 and the divider 4, so half of the range belongs to no weight and 2 is a
        // valid result.
        const auto pick = Probability::CumulativeDistribution(weights, 4);
        ASSERT_GE(pick, 0);
        ASSERT_LE(pick, 2);
    }
    EXPECT_EQ(Probability::GetRandomInt(0), 0);
    EXPECT_EQ(&Probability::R(), &Probability::R());
}

}  // namespace
