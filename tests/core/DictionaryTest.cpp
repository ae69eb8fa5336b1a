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

}  // namespace
}  // namespace Velmo::Collections
