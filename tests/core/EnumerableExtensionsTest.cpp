/*
 * These tests cover helpers that visit, search, slice and shuffle standard containers. Most cases
 * compare a result with a hand-worked table, including windows that lie partly or wholly outside
 * the list. Shuffling is made repeatable by a scripted random source, which also shows how many
 * draws were used.
 */
#include "core/Utilities/EnumerableExtensions.h"

#include <gtest/gtest.h>

#include <deque>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace Velmo::Utilities {
namespace {

TEST(EnumerableExtensionsTest, ForEachVisitsInOrderAndRefusesAGrowingVector) {
    std::vector<int> v{1, 2, 3};
    std::vector<int> seen;
    EnumerableExtensions::ForEach(v, [&](int x) { seen.push_back(x); });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));

    EXPECT_THROW(EnumerableExtensions::ForEach(v,
                                               [&](int x) {
                                                   // The append happens at the second element and is
                                                   // refused, but it is not undone: the vector keeps
                                                   // its 9. The next check shows that shrinking is
                                                   // refused as well.
                                                   if (x == 2) v.push_back(9);
                                               }),
                 InvalidOperationException);
    EXPECT_THROW(EnumerableExtensions::ForEach(v, [&](int) { v.pop_back(); }), InvalidOperationException);

    // Other indexable lists re-read their count each step, so appended elements are visited too.
    std::deque<int> d{1, 2};
    seen.clear();
    EnumerableExtensions::ForEach(d, [&](int x) {
        seen.push_back(x);
        // Only 1 and 2 append, adding 3 and 4, so the walk reaches an end.
        if (x < 3) d.push_back(x + 2);
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));

    std::list<std::string> l{"a", "b"};
    std::string joined;
    // Elements are handed over by reference, so the change stays in the list.
    EnumerableExtensions::ForEach(l, [&](std::string& s) {
        s += "!";
        joined += s;
    });
    EXPECT_EQ(joined, "a!b!");
    EXPECT_EQ(l.front(), "a!");

    int calls = 0;
    EXPECT_THROW(EnumerableExtensions::ForEach(l,
                                               [&](const std::string&) {
                                                   ++calls;
                                                   throw std::runtime_error("x");
                                               }),
                 std::runtime_error);
    // An exception from the callback passes through and ends the walk at the first element.
    EXPECT_EQ(calls, 1);
}

TEST(EnumerableExtensionsTest, ForEachToMapsInOrder) {
    const std::list<int> l{3, 1, 2};
    EXPECT_EQ(EnumerableExtensions::ForEachTo(l, [](int x) { return std::to_string(x * 10); }),
              (std::vector<std::string>{"30", "10", "20"}));
}

TEST(EnumerableExtensionsTest, GetOrCreateStoresOnceAndReturnsTheSameValue) {
    std::unordered_map<int, std::vector<int>> dict;
    // The missing key gets an empty vector, and the returned reference points into the dictionary.
    // The push through it is therefore visible at the next lookup.
    auto& first = EnumerableExtensions::GetOrCreate(dict, 7);
    EXPECT_TRUE(first.empty());
    first.push_back(1);
    auto& second = EnumerableExtensions::GetOrCreate(dict, 7);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second, std::vector<int>{1});
    EXPECT_EQ(dict.size(), 1u);

    std::map<std::string, std::shared_ptr<int>> held{{"a", std::make_shared<int>(4)}};
    // An existing entry is returned as it is, not replaced by a new empty pointer.
    EXPECT_EQ(*EnumerableExtensions::GetOrCreate(held, std::string("a")), 4);
}

TEST(EnumerableExtensionsTest, BinarySearchFindsOrGivesTheInsertionPoint) {
    const std::vector<int> list{10, 20, 30, 40, 50};
    struct Case {
        std::vector<int> list;
        int value, index, length, expected;
    };
    // A hit gives the index in the whole list; a miss gives the complement of the insertion point.
    // For example, 35 belongs before index 3, so the result is ~3, or -4. A window with a bad
    // start or no length gives the complement of the list's count, here ~5.
    const Case cases[] = {
        {{}, 5, 0, 0, -1},
        {{}, 5, 0, 3, -1},
        {list, 30, 0, 5, 2},
        {list, 10, 0, 5, 0},
        {list, 50, 0, 5, 4},
        {list, 5, 0, 5, ~0},
        {list, 35, 0, 5, ~3},
        {list, 60, 0, 5, ~5},
        // Searching only a window: a value outside it lands on the window's edge.
        {list, 10, 2, 2, ~2},
        {list, 50, 1, 2, ~3},
        {list, 40, 1, 100, 3},  // length shortened to the end
        {list, 30, 5, 1, ~5},   // index at the count
        {list, 30, -1, 3, ~5},
        {list, 30, 0, 0, ~5},
        {list, 30, 0, -2, ~5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EnumerableExtensions::BinarySearch(c.list, c.value, c.index, c.length), c.expected)
            << c.value << " @" << c.index << "+" << c.length;

    const std::vector<int> descending{50, 40, 30};
    // A positive result means the first value sorts after the second, so b - a orders from high to
    // low. 45 then belongs between 50 and 40, at index 1.
    const Comparer<int> reversed = [](const int& a, const int& b) { return b - a; };
    EXPECT_EQ(EnumerableExtensions::BinarySearch(descending, 40, 0, 3, reversed), 1);
    EXPECT_EQ(EnumerableExtensions::BinarySearch(descending, 45, 0, 3, reversed), ~1);
}

TEST(EnumerableExtensionsTest, RangeTakesKeysBetweenBothBoundsInclusive) {
    const std::map<int, std::string> m{{1, "one"}, {3, "three"}, {5, "five"}};
    struct Case {
        int lower, upper;
        std::vector<int> keys;
    };
    // Bounds need not be keys of the map: 2..4 finds 3. A lower bound above the upper one gives an
    // empty result, even for 4..2, where 3 lies between.
    const Case cases[] = {
        {2, 4, {3}}, {6, 9, {}},  {4, 2, {}},         {1, 5, {1, 3, 5}}, {0, 1, {1}},
        {3, 3, {3}}, {-5, 0, {}}, {0, 99, {1, 3, 5}}, {5, 1, {}},        {2, 2, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EnumerableExtensions::RangeKey(m, c.lower, c.upper), c.keys) << c.lower << ".." << c.upper;
        const auto values = EnumerableExtensions::RangeValue(m, c.lower, c.upper);
        const auto pairs = EnumerableExtensions::Range(m, c.lower, c.upper);
        ASSERT_EQ(values.size(), c.keys.size());
        ASSERT_EQ(pairs.size(), c.keys.size());
        for (size_t i = 0; i < c.keys.size(); ++i) {
            EXPECT_EQ(values[i], m.at(c.keys[i]));
            EXPECT_EQ(pairs[i], (std::pair<int, std::string>(c.keys[i], m.at(c.keys[i]))));
        }
    }
    // The map's own order decides which bound is lower.
    const std::map<int, int, std::greater<>> down{{5, 0}, {3, 0}, {1, 0}};
    // In a descending map 4 comes before 1, so 4..1 is the valid direction and 1..4 is empty.
    EXPECT_EQ(EnumerableExtensions::RangeKey(down, 4, 1), (std::vector<int>{3, 1}));
    EXPECT_TRUE(EnumerableExtensions::RangeKey(down, 1, 4).empty());
}

// Answers Next() from a script and counts the draws.
class ScriptedRandom final : public Random {
public:
    explicit ScriptedRandom(std::vector<int32_t> values) : m_Values(std::move(values)) {}
    // The checked access throws once the script runs out, so a draw too many fails the test
    // instead of reading past the end.
    int32_t Next() override { return m_Values.at(m_Draws++); }
    size_t Draws() const { return m_Draws; }

private:
    std::vector<int32_t> m_Values;
    size_t m_Draws = 0;
};

TEST(EnumerableExtensionsTest, ShuffleSwapsEachPositionWithOneDrawInOrder) {
    std::vector<char> list{'a', 'b', 'c', 'd'};
    // Each position swaps with the index given by its draw modulo the length: abcd becomes bacd,
    // then bcad, bcda and finally acdb. The last position draws too, which makes four draws.
    ScriptedRandom random({5, 2, 7, 0});  // remainders 1, 2, 3, 0
    EnumerableExtensions::Shuffle(list, 0, 4, random);
    EXPECT_EQ(random.Draws(), 4u);
    EXPECT_EQ(list, (std::vector<char>{'a', 'c', 'd', 'b'}));

    // A window keeps its draws and swaps inside itself.
    std::vector<char> longer{'a', 'b', 'c', 'd', 'e', 'f'};
    // Remainders count from the window's start at 2. Within "cde", position 0 swaps with 1 to give
    // "dce", position 1 stays, and position 2 swaps with 0 to give "ecd".
    ScriptedRandom windowed({1, 1, 0});
    EnumerableExtensions::Shuffle(longer, 2, 3, windowed);
    EXPECT_EQ(windowed.Draws(), 3u);
    EXPECT_EQ(longer, (std::vector<char>{'a', 'b', 'e', 'c', 'd', 'f'}));

    // An empty script proves that an empty window draws nothing and that bad arguments are refused
    // before the first draw. Start 4 with length 3 would end at 7, past the six elements.
    ScriptedRandom none({});
    EnumerableExtensions::Shuffle(longer, 3, 0, none);
    EXPECT_THROW(EnumerableExtensions::Shuffle(longer, 4, 3, none), ArgumentException);
    EXPECT_THROW(EnumerableExtensions::Shuffle(longer, -1, 2, none), ArgumentOutOfRangeException);
    EXPECT_THROW(EnumerableExtensions::Shuffle(longer, 0, -1, none), ArgumentOutOfRangeException);
    EXPECT_EQ(none.Draws(), 0u);
}

}  // namespace
}  // namespace Velmo::Utilities
