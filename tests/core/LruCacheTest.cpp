/*
 * Checks a size-bounded least-recently-used cache through a subclass that overrides its hooks for
 * creating, sizing and removing entries. Tests put and get entries, then compare the log of
 * removals, the key order and the counters. Sizing goes through a replaceable function, so a test
 * can change what entries weigh while the cache already holds some.
 */
#include "core/Utilities/LruCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Velmo::Utilities {
namespace {

// One call of the removal hook. The flag is true when the bound or EviceAll pushed the entry out,
// and false for Remove or a replacing Put; newValue is filled only for the replacement.
struct Removal {
    bool evicted;
    std::string key;
    int oldValue;
    std::optional<int> newValue;
    bool operator==(const Removal&) const = default;
};

// Records removals, creates values for keys starting with "new" and sizes entries by a table.
class RecordingCache : public LruCache<std::string, int> {
public:
    using LruCache::LruCache;
    std::vector<Removal> removals;
    // With the default of 1 per entry, Size equals the number of entries. Tests that swap this
    // must keep it consistent with entries already admitted, unless the mismatch is what they
    // check.
    std::function<int32_t(const std::string&, int)> sizeOf = [](const std::string&, int) { return 1; };

protected:
    // The created value is the key's length, so "newer" gives 5. For other keys the empty result
    // lets Get report a plain miss.
    std::optional<int> Create(const std::string& key) override {
        if (key.rfind("new", 0) == 0) return static_cast<int>(key.size());
        return std::nullopt;
    }
    int32_t SizeOf(const std::string& key, const int& value) override { return sizeOf(key, value); }
    void EntryRemoved(bool evicted, const std::string& key, const int& oldValue,
                      const std::optional<int>& newValue) override {
        removals.push_back({evicted, key, oldValue, newValue});
    }
};

// Lists keys from least to most recently used, so the first one is next to be evicted.
std::vector<std::string> Keys(const RecordingCache& cache) {
    std::vector<std::string> keys;
    for (const auto& e : cache.LruList()) keys.push_back(e.Key);
    return keys;
}

TEST(LruCacheTest, EvictsTheLeastRecentlyUsed) {
    RecordingCache cache(2);
    cache.Put("a", 1);
    cache.Put("b", 2);
    // The hit moves "a" behind "b". Without it, "a" would be the oldest and would go when "c"
    // arrives.
    EXPECT_EQ(cache.Get("a"), 1);
    cache.Put("c", 3);
    EXPECT_EQ(cache.removals, (std::vector<Removal>{{true, "b", 2, std::nullopt}}));
    EXPECT_EQ(Keys(cache), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(cache.Get("b"), std::nullopt);
    EXPECT_EQ(cache.EvictionCount(), 1);
    EXPECT_EQ(cache.Size(), 2);

    // A miss that Create answers is cached as most recent and may evict in turn.
    EXPECT_EQ(cache.Get("newer"), 5);
    EXPECT_EQ(Keys(cache), (std::vector<std::string>{"c", "newer"}));
    // The earlier miss on "b" also asked Create but got nothing, so it is not counted.
    EXPECT_EQ(cache.CreateCount(), 1);
    EXPECT_EQ(cache.removals.back(), (Removal{true, "a", 1, std::nullopt}));
}

TEST(LruCacheTest, PutReplacesAndRemoveReportsTheOldValue) {
    RecordingCache cache(3);
    EXPECT_EQ(cache.Put("a", 1), std::nullopt);
    cache.Put("b", 2);
    // Replacing returns the old value, 1, and makes "a" the most recent, which puts "b" first in
    // the key order.
    EXPECT_EQ(cache.Put("a", 10), 1);
    EXPECT_EQ(Keys(cache), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(cache.Remove("b"), 2);
    // Removing an absent key returns nothing and does not call the hook, so the log below has two
    // entries rather than three.
    EXPECT_EQ(cache.Remove("b"), std::nullopt);
    EXPECT_EQ(cache.removals, (std::vector<Removal>{{false, "a", 1, 10}, {false, "b", 2, std::nullopt}}));
    EXPECT_EQ(cache.Size(), 1);
    // The replacing Put counts as well: "a", "b" and "a" again.
    EXPECT_EQ(cache.PutCount(), 3);
    EXPECT_EQ(cache.EvictionCount(), 0);
}

TEST(LruCacheTest, SizesBoundTheCache) {
    RecordingCache cache(5);
    cache.sizeOf = [](const std::string& key, int) { return static_cast<int32_t>(key.size()); };
    cache.Put("aaa", 1);
    cache.Put("bb", 2);
    // 3 + 2 sits exactly on the bound of 5 and evicts nothing. Adding "c" makes 6, so "aaa" goes
    // and 2 + 1 = 3 remains.
    EXPECT_EQ(cache.Size(), 5);
    cache.Put("c", 3);
    EXPECT_EQ(Keys(cache), (std::vector<std::string>{"bb", "c"}));
    EXPECT_EQ(cache.Size(), 3);
    // An entry larger than the bound evicts everything, itself last.
    cache.Put("dddddd", 4);
    EXPECT_TRUE(cache.LruList().empty());
    EXPECT_EQ(cache.Size(), 0);
    EXPECT_EQ(cache.removals.back(), (Removal{true, "dddddd", 4, std::nullopt}));

    cache.Put("aaa", 1);
    cache.Put("bb", 2);
    // The shrink trims at once: 3 + 2 = 5 is over 2, so "aaa" goes, and "bb" then fits exactly.
    cache.Resize(2);
    EXPECT_EQ(Keys(cache), (std::vector<std::string>{"bb"}));
}

TEST(LruCacheTest, ZeroSizedEntriesNeverEvictUntilEvictAll) {
    RecordingCache cache(1);
    cache.sizeOf = [](const std::string&, int) { return 0; };
    // The total stays 0 however many entries there are, so the bound of 1 is never exceeded.
    for (int i = 0; i < 10; ++i) cache.Put(std::to_string(i), i);
    EXPECT_EQ(cache.LruList().size(), 10u);
    EXPECT_TRUE(cache.removals.empty());
    // Clears the entries although Size is already 0, so the total cannot serve as the sign that
    // the cache is empty. Removals are reported oldest first, from "0" to "9".
    cache.EviceAll();
    EXPECT_TRUE(cache.LruList().empty());
    ASSERT_EQ(cache.removals.size(), 10u);
    EXPECT_EQ(cache.removals.front(), (Removal{true, "0", 0, std::nullopt}));
    EXPECT_EQ(cache.removals.back(), (Removal{true, "9", 9, std::nullopt}));
    EXPECT_EQ(cache.Get("0"), std::nullopt);
}

TEST(LruCacheTest, TextFormShowsCountersAndHitRate) {
    RecordingCache cache(4);
    // With no lookups yet the rate must come out as 0 instead of dividing by zero.
    EXPECT_EQ(cache.ToString(),
              "[LruCache: { PutCount = 0, EvictionCount = 0, CreateCount = 0, HitCount = 0, MissCount = 0, "
              "MaxSize = 4, Size = 0, hitRate = 0 }]");
    cache.Put("a", 1);
    cache.Get("a");
    cache.Get("a");
    cache.Get("a");
    cache.Get("zz");
    // 3 hits out of 4 lookups are shown as the whole percentage 75.
    EXPECT_EQ(cache.ToString(),
              "[LruCache: { PutCount = 1, EvictionCount = 0, CreateCount = 0, HitCount = 3, MissCount = 1, "
              "MaxSize = 4, Size = 1, hitRate = 75 }]");
}

TEST(LruCacheTest, RefusesBadBoundsSizesAndMissingArguments) {
    for (int32_t bad : {0, -1}) {
        try {
            RecordingCache cache(bad);
            ADD_FAILURE() << bad;
        } catch (const ArgumentException& e) {
            EXPECT_STREQ(e.what(), "maxSize <= 0");
            EXPECT_EQ(e.ParamName(), "maxSize");
        }
    }
    RecordingCache cache(3);
    // The bound is checked before it is stored, so a refused Resize leaves it at 3.
    EXPECT_THROW(cache.Resize(0), ArgumentException);
    EXPECT_EQ(cache.MaxSize(), 3);

    cache.Put("a", 1);
    cache.sizeOf = [](const std::string&, int) { return -1; };
    try {
        cache.Put("b", 2);
        ADD_FAILURE();
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "SizeOf result must > 0");
    }
    // The refused entry left nothing behind.
    cache.sizeOf = [](const std::string&, int) { return 1; };
    EXPECT_EQ(Keys(cache), std::vector<std::string>{"a"});

    // A size that grows after the entry was admitted leaves Size below zero on removal.
    int32_t next = 1;
    cache.sizeOf = [&](const std::string&, int) { return next; };
    cache.Put("b", 2);
    // Both entries were admitted at size 1, so the total is 2. Removing "b" subtracts its size as
    // reported now, 5, and leaves -3, which TrimToSize then refuses.
    next = 5;
    cache.Remove("b");
    try {
        cache.TrimToSize(3);
        ADD_FAILURE();
    } catch (const InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("RecordingCache.SizeOf() is reporting inconsistent results!"), std::string::npos)
            << e.what();
    }

    // Strings and ints cannot be null, so the null checks need a cache whose key and value are
    // pointers.
    LruCache<std::shared_ptr<int>, std::shared_ptr<int>> pointers(2);
    const auto one = std::make_shared<int>(1);
    EXPECT_THROW(pointers.Get(nullptr), ArgumentNullException);
    EXPECT_THROW(pointers.Remove(nullptr), ArgumentNullException);
    try {
        pointers.Put(one, nullptr);
        ADD_FAILURE();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "value");
    }
    // No previous value comes back, which shows that the refused Put above stored nothing under
    // this key.
    EXPECT_EQ(pointers.Put(one, one), std::nullopt);
    EXPECT_EQ(pointers.Get(one), one);
}

}  // namespace
}  // namespace Velmo::Utilities
