// The seeded generator must match the reference MT19937 word for word and consume exactly the
// words each operation is known to take, or battles replayed by the server diverge.
#include "core/Utilities/MersenneTwister.h"

#include "core/System/Errors.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

using Velmo::Utilities::MersenneTwister;

namespace {

// The default seed of std::mt19937. Its first words, 3499211612, 581869302 and 3890346734, appear
// as literals throughout the tests below.
constexpr std::int32_t kReferenceSeed = 5489;

// How many words op took: the next word after it, located in a fresh twin's stream.
int WordsConsumed(const std::function<void(MersenneTwister&)>& op, std::int32_t seed = kReferenceSeed) {
    MersenneTwister mt(seed);
    op(mt);
    const std::uint32_t next = mt.NextUInt32();
    MersenneTwister twin(seed);
    // The index of the match is the count: if op took two words, the next one is the third of the
    // stream, found at k = 2. The search stops after 64 words, so a longer operation yields -1.
    // The twin must have the same seed or the streams would not line up.
    for (int k = 0; k < 64; ++k) {
        if (twin.NextUInt32() == next) {
            return k;
        }
    }
    return -1;
}

TEST(MersenneTwisterTest, ReferenceOutputsForSeed5489) {
    MersenneTwister mt(kReferenceSeed);
    const std::array<std::uint32_t, 5> expected{3499211612u, 581869302u, 3890346734u, 3586334585u, 545404204u};
    for (auto word : expected) {
        EXPECT_EQ(mt.NextUInt32(), word);
    }
}

TEST(MersenneTwisterTest, ReferenceOutputsForKeyArray) {
    // Seeding from an array mixes the state differently from seeding with one int, so it needs
    // expected words of its own.
    const std::vector<std::int32_t> key{0x123, 0x234, 0x345, 0x456};
    MersenneTwister mt(key);
    const std::array<std::uint32_t, 10> expected{1067595299u, 955945823u,  477289528u, 4107218783u, 4228976476u,
                                                 3344332714u, 3355579695u, 227628506u, 810200273u,  2591290167u};
    for (auto word : expected) {
        EXPECT_EQ(mt.NextUInt32(), word);
    }
}

TEST(MersenneTwisterTest, KeyLongerThanStateWrapsTheKeyIndex) {
    // A key longer than the state runs the first mixing loop past 624 and wraps i; the result must
    // still differ from the key cut to 624 elements.
    std::vector<std::int32_t> key(700);
    for (std::size_t i = 0; i < key.size(); ++i) {
        // The product is cut to its low 32 bits. Because the multiplier is odd, distinct indexes
        // give distinct elements, so the tail beyond 624 does not repeat earlier values.
        key[i] = static_cast<std::int32_t>(i * 2654435761u);
    }
    MersenneTwister full(key);
    MersenneTwister cut(std::span<const std::int32_t>(key).first(624));
    bool differs = false;
    for (int i = 0; i < 8; ++i) {
        // Once a difference is found, the short circuit stops drawing from both generators
        // together, so they never get out of step.
        differs = differs || full.NextUInt32() != cut.NextUInt32();
    }
    EXPECT_TRUE(differs);
}

// Seeds 0 and -1 and those crossing the sign bit read the int's bits as unsigned; 5000 words cross
// several block regenerations.
TEST(MersenneTwisterTest, RawWordsMatchStdMt19937) {
    const std::array<std::int32_t, 7> seeds{0, 1, kReferenceSeed, 19650218, INT_MAX, INT_MIN, -1};
    for (auto seed : seeds) {
        MersenneTwister mt(seed);
        std::mt19937 reference(static_cast<std::uint32_t>(seed));
        // A block holds 624 words and eight blocks make 4992, so 5000 words end just inside the
        // ninth.
        for (int i = 0; i < 5000; ++i) {
            const std::uint32_t expected = reference();
            ASSERT_EQ(mt.NextUInt32(), expected) << "seed " << seed << " word " << i;
        }
    }
}

TEST(MersenneTwisterTest, TenThousandthWordOfDefaultSeed) {
    MersenneTwister mt(kReferenceSeed);
    std::uint32_t word = 0;
    for (int i = 0; i < 10000; ++i) {
        word = mt.NextUInt32();
    }
    // The value that the C++ standard requires as the 10000th output of a default-constructed
    // std::mt19937.
    EXPECT_EQ(word, 4123659995u);
}

TEST(MersenneTwisterTest, NegativeSeedIsReadAsUnsigned) {
    MersenneTwister negative(-1);
    std::mt19937 allOnes(4294967295u);
    // 700 words pass the first 624-word block, so the regenerated state is compared too.
    for (int i = 0; i < 700; ++i) {
        ASSERT_EQ(negative.NextUInt32(), allOnes());
    }
}

TEST(MersenneTwisterTest, DoubleConstantsHaveTheirExactBits) {
    // The two factors are neighbouring doubles. The second is exactly 2^-53; the first is 1 /
    // (2^53 - 1) rounded, one unit in the last place higher. A decimal literal that lost a digit
    // could merge them.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(MersenneTwister::Inverse53BitsOf1s), 0x3CA0000000000001ull);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(MersenneTwister::InverseOnePlus53BitsOf1s), 0x3CA0000000000000ull);
    // The all-ones pair of NextDouble(true) gives exactly 1.
    const double allOnes = static_cast<double>(0x7FFFFFFu) * 67108864.0 + static_cast<double>(0x3FFFFFFu);
    EXPECT_EQ(allOnes * MersenneTwister::Inverse53BitsOf1s, 1.0);
    // The smaller factor gives 1 - 2^-53, which keeps the default NextDouble below 1.
    EXPECT_LT(allOnes * MersenneTwister::InverseOnePlus53BitsOf1s, 1.0);
}

TEST(MersenneTwisterTest, NextDoubleTakesHighPartFromFirstWord) {
    // The first word keeps its top 27 bits, weighted by 2^-27, and the second its top 26, weighted
    // by 2^-53. Swapping the words or the shifts would give a different value from the same two
    // draws.
    const double expected =
        std::ldexp(static_cast<double>(3499211612u >> 5), -27) + std::ldexp(static_cast<double>(581869302u >> 6), -53);
    MersenneTwister mt(kReferenceSeed);
    const double first = mt.NextDouble();
    EXPECT_EQ(first, expected);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(first), 0x3FEA1237688ABA7Bull);

    MersenneTwister again(kReferenceSeed);
    // Next scales the double by 2147483647 and drops the fraction. The literal on the following
    // line pins the result without relying on the formula.
    EXPECT_EQ(again.Next(), static_cast<std::int32_t>(2147483647.0 * expected));
    EXPECT_EQ(MersenneTwister(kReferenceSeed).Next(), 1749605793);
}

TEST(MersenneTwisterTest, DoubleVariantsShareTheTwoWords) {
    const double high = static_cast<double>(3499211612u >> 5) * 67108864.0;
    const double pair = high + static_cast<double>(581869302u >> 6);
    EXPECT_EQ(MersenneTwister(kReferenceSeed).NextDouble(true), pair * MersenneTwister::Inverse53BitsOf1s);
    EXPECT_EQ(MersenneTwister(kReferenceSeed).NextDouble(false), MersenneTwister(kReferenceSeed).NextDouble());
    // The added 0.5 keeps the result above 0 even when both words contribute only zeros.
    EXPECT_EQ(MersenneTwister(kReferenceSeed).NextDoublePositive(), (pair + 0.5) * MersenneTwister::Inverse53BitsOf1s);
    EXPECT_EQ(MersenneTwister(kReferenceSeed).NextSingle(),
              static_cast<float>(MersenneTwister(kReferenceSeed).NextDouble()));
}

TEST(MersenneTwisterTest, NextUInt32OfFullRangeIsTheRawWord) {
    // 4294967295.0 / 4294967295 is exactly 1, so the word passes through unchanged.
    MersenneTwister mt(kReferenceSeed);
    EXPECT_EQ(mt.NextUInt32(0xFFFFFFFFu), 3499211612u);
    // The bound 0 leaves 0 as the only answer, yet a word is still drawn. The second word,
    // 581869302, is used up here, so the next call returns the third.
    EXPECT_EQ(mt.NextUInt32(0u), 0u);
    EXPECT_EQ(mt.NextUInt32(0u, 0xFFFFFFFFu), 3890346734u);
}

struct DrawCase {
    const char* name;
    std::function<void(MersenneTwister&)> op;
    // Expected number of 32-bit words taken from the stream, not the number of values returned.
    int words;
};

TEST(MersenneTwisterTest, WordsConsumedPerOperation) {
    std::array<std::uint8_t, 3> three{};
    // The signed Next answers without drawing when only one result is possible, while NextUInt32
    // takes its word even for bound 0. Floating-point draws cost two words, also in single
    // precision, and NextBytes costs two per byte, so 3 bytes take 6.
    const std::vector<DrawCase> cases{
        {"NextUInt32()", [](MersenneTwister& m) { m.NextUInt32(); }, 1},
        {"NextUInt32(0)", [](MersenneTwister& m) { m.NextUInt32(0u); }, 1},
        {"NextUInt32(5)", [](MersenneTwister& m) { m.NextUInt32(5u); }, 1},
        {"NextUInt32(3, 9)", [](MersenneTwister& m) { m.NextUInt32(3u, 9u); }, 1},
        {"NextDouble()", [](MersenneTwister& m) { m.NextDouble(); }, 2},
        {"NextDouble(true)", [](MersenneTwister& m) { m.NextDouble(true); }, 2},
        {"NextDoublePositive()", [](MersenneTwister& m) { m.NextDoublePositive(); }, 2},
        {"NextSingle()", [](MersenneTwister& m) { m.NextSingle(); }, 2},
        {"NextSingle(true)", [](MersenneTwister& m) { m.NextSingle(true); }, 2},
        {"NextSinglePositive()", [](MersenneTwister& m) { m.NextSinglePositive(); }, 2},
        {"Next()", [](MersenneTwister& m) { m.Next(); }, 2},
        {"Next(0)", [](MersenneTwister& m) { m.Next(0); }, 0},
        {"Next(1)", [](MersenneTwister& m) { m.Next(1); }, 0},
        {"Next(2)", [](MersenneTwister& m) { m.Next(2); }, 2},
        {"Next(3, 4): span 1", [](MersenneTwister& m) { m.Next(3, 4); }, 0},
        {"Next(3, 5)", [](MersenneTwister& m) { m.Next(3, 5); }, 2},
        {"NextBytes(3)", [&three](MersenneTwister& m) { m.NextBytes(three); }, 6},
        {"NextBytes(0)", [](MersenneTwister& m) { m.NextBytes({}); }, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WordsConsumed(c.op), c.words) << c.name;
    }
}

TEST(MersenneTwisterTest, NoDrawBoundsAnswerWithoutTouchingTheSequence) {
    MersenneTwister mt(kReferenceSeed);
    EXPECT_EQ(mt.Next(0), 0);
    EXPECT_EQ(mt.Next(1), 0);
    EXPECT_EQ(mt.Next(3, 4), 3);
    // Matching the first double of a new generator proves that the three calls above took no
    // words.
    EXPECT_EQ(mt.NextDouble(), MersenneTwister(kReferenceSeed).NextDouble());
}

// The signed Next excludes its upper bound and the unsigned NextUInt32 includes it, hence the
// different upper checks. For Next(INT_MIN, -1) the span is -1 + 2147483648 = 2147483647, which
// just fits an int; one more would not.
TEST(MersenneTwisterTest, RangesStayWithinBoundsAndReachBoth) {
    MersenneTwister mt(kReferenceSeed);
    std::array<int, 10> seen{};
    for (int i = 0; i < 2000; ++i) {
        const auto v = mt.Next(-5, 5);
        ASSERT_GE(v, -5);
        ASSERT_LT(v, 5);
        // Shifts -5..4 onto the indexes 0..9, so the loop at the end can tell whether every value
        // came up.
        ++seen[static_cast<std::size_t>(v + 5)];
        const auto u = mt.NextUInt32(3u, 6u);
        ASSERT_GE(u, 3u);
        ASSERT_LE(u, 6u);
        const auto w = mt.NextUInt32(4u);
        ASSERT_LE(w, 4u);
        // Largest span that does not wrap.
        ASSERT_LT(mt.Next(INT_MIN, -1), 0);
    }
    for (auto count : seen) {
        EXPECT_GT(count, 0);
    }
}

TEST(MersenneTwisterTest, NextBytesUsesLowByteOfNext256PerByte) {
    std::array<std::uint8_t, 3> buffer{};
    MersenneTwister mt(kReferenceSeed);
    mt.NextBytes(buffer);
    MersenneTwister twin(kReferenceSeed);
    for (auto b : buffer) {
        // The twin makes one Next(256) call per byte in the same order. Filling several bytes from
        // one draw would break this match and shift everything drawn afterwards.
        EXPECT_EQ(b, static_cast<std::uint8_t>(twin.Next(256)));
    }
}

struct FailureCase {
    const char* name;
    std::function<void(MersenneTwister&)> op;
    const char* paramName;
};

TEST(MersenneTwisterTest, BadBoundsFailBeforeDrawing) {
    // Equal bounds are refused by both two-argument forms, even though NextUInt32 includes its
    // upper bound. A signed span must fit an int: for (-2, INT_MAX) it is 2147483649, which wraps
    // to -2147483647, and for (INT_MIN, INT_MAX) it wraps to -1. The upper bound is the argument
    // named in all these cases.
    const std::vector<FailureCase> cases{
        {"Next(-1)", [](MersenneTwister& m) { m.Next(-1); }, "maxValue"},
        {"Next(INT_MIN)", [](MersenneTwister& m) { m.Next(INT_MIN); }, "maxValue"},
        {"Next(5, 5)", [](MersenneTwister& m) { m.Next(5, 5); }, "maxValue"},
        {"Next(6, 5)", [](MersenneTwister& m) { m.Next(6, 5); }, "maxValue"},
        {"Next(-2, INT_MAX): span wraps negative", [](MersenneTwister& m) { m.Next(-2, INT_MAX); }, "maxValue"},
        {"Next(INT_MIN, INT_MAX)", [](MersenneTwister& m) { m.Next(INT_MIN, INT_MAX); }, "maxValue"},
        {"NextUInt32(7, 7)", [](MersenneTwister& m) { m.NextUInt32(7u, 7u); }, "maxValue"},
        {"NextUInt32(8, 7)", [](MersenneTwister& m) { m.NextUInt32(8u, 7u); }, "maxValue"},
    };
    for (const auto& c : cases) {
        // A new generator per case keeps one failing case from shifting the stream for those after
        // it.
        MersenneTwister mt(kReferenceSeed);
        try {
            c.op(mt);
            ADD_FAILURE() << c.name << " did not fail";
        } catch (const Velmo::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), c.paramName) << c.name;
        }
        // The first word of the stream is still next, so the bounds were checked before drawing.
        EXPECT_EQ(mt.NextUInt32(), 3499211612u) << c.name << " consumed a word";
    }
}

TEST(MersenneTwisterTest, MissingOrEmptyKeyFails) {
    try {
        MersenneTwister mt(std::nullopt);
        FAIL() << "a missing key was accepted";
    } catch (const Velmo::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "initKey");
        EXPECT_STREQ(e.what(), "initKey");
    }
    const std::vector<std::int32_t> empty;
    // An empty key fails differently from a missing one. The braces matter: with parentheses the
    // statement would be read as declaring a variable named empty.
    EXPECT_THROW(MersenneTwister{empty}, std::out_of_range);
}

TEST(MersenneTwisterTest, CopiesContinueIndependently) {
    MersenneTwister mt(kReferenceSeed);
    mt.NextUInt32();
    MersenneTwister copy = mt;
    // Both objects stand after the first word and return the second. If they shared state, the
    // second call would return the third word.
    EXPECT_EQ(copy.NextUInt32(), 581869302u);
    EXPECT_EQ(mt.NextUInt32(), 581869302u);
}

}  // namespace
