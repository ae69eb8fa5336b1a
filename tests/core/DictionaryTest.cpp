#include "core/Collections/Dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmo::Collections {
namespace {

std::vector<int> Keys(const Dictionary<int, std::string>& d) {
    std::vector<int> keys;
    for (const auto& [k, v] : d) keys.push_back(k);
    return keys;
}

TEST(DictionaryTest, EnumeratesInInsertionOrderAndReplacesInPlace) {
    Dictionary<int, std::string> d;
    d.Set(3, "c");
    d.Set(1, "a");
    d.Set(2, "b");
    d.Set(1, "A");
    EXPECT_EQ(Keys(d), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(*d.Find(1), "A");
    EXPECT_EQ(d.size(), 3u);
    EXPECT_EQ(d.Find(9), nullptr);
}

TEST(DictionaryTest, InsertionsReuseTheMostRecentlyFreedSlotFirst) {
    Dictionary<int, std::string> d;
    for (int k : {10, 20, 30, 40}) d.Set(k, "");
    EXPECT_TRUE(d.Remove(20));
    EXPECT_TRUE(d.Remove(40));
    EXPECT_FALSE(d.Remove(99));
    d.Set(50, "");  // takes 40's slot
    d.Set(60, "");  // takes 20's slot
    d.Set(70, "");  // appended
    EXPECT_EQ(Keys(d), (std::vector<int>{10, 60, 30, 50, 70}));
    EXPECT_EQ(d.size(), 5u);
    d.Clear();
    EXPECT_TRUE(d.empty());
    EXPECT_EQ(Keys(d), std::vector<int>{});
}

TEST(DictionaryTest, LookupsAgreeOnEitherSideOfTheHashIndex) {
    // Small dictionaries are searched by walking; a larger one builds its index on the fly, and
    // both must find, replace and remove the same entries in the same order.
    Dictionary<int, std::string> d;
    std::vector<int> expected;
    for (int k = 1; k <= 20; ++k) {
        d.Set(k * 7, std::to_string(k));
        expected.push_back(k * 7);
        ASSERT_EQ(Keys(d), expected) << k;
        for (int j = 1; j <= k; ++j) ASSERT_NE(d.Find(j * 7), nullptr) << k << " " << j;
        ASSERT_EQ(d.Find(k * 7 + 1), nullptr) << k;
    }
    for (int k : {14, 70, 140}) EXPECT_TRUE(d.Remove(k));
    EXPECT_FALSE(d.ContainsKey(70));
    d.Set(700, "x");  // takes 140's slot
    d.Set(7, "seven");
    EXPECT_EQ(*d.Find(7), "seven");
    EXPECT_EQ(*d.Find(700), "x");
    EXPECT_EQ(d.size(), 18u);
    EXPECT_EQ(Keys(d).back(), 700);

    Dictionary<int, std::string> copy = d;
    for (int k = 1; k <= 20; ++k) copy.Remove(k * 7);
    EXPECT_EQ(Keys(copy), std::vector<int>{700});
    EXPECT_TRUE(copy.ContainsKey(700));
    EXPECT_EQ(d.size(), 18u);
}

}  // namespace
}  // namespace Velmo::Collections
