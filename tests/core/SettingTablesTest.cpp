/*
 * Exercises the in-memory setting tables: one keyed by a unique index, one that gathers rows under
 * a shared group key, and a plain list, together with the filter that drops rows failing their
 * load check. Rows are built in code, handed to AddRange and read back through Find, Count and
 * iteration. KeyedRow counts its load checks, which shows that the filter asks a row only when the
 * table's walk reaches it. The duplicate tests also look at the table after the throw, because
 * rows added before the offending one stay in it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Settings/SettingDictionary.h"
#include "core/Settings/SettingGroup.h"
#include "core/Settings/SettingIO.h"
#include "core/Settings/SettingList.h"

namespace {

using namespace Velmo::Settings;

// A row that counts its load checks, so a test can see which rows a table walked.
class KeyedRow : public IIndexableSettingEntry<uint32_t> {
public:
    uint32_t Id = 0;
    // Bookkeeping for the tests only, so it is left out of the record's field list below.
    int Checks = 0;
    KeyedRow() = default;
    explicit KeyedRow(uint32_t id) : Id(id) {}
    uint32_t Index() const override { return Id; }
    // Counts before answering, so a rejected row shows its check as well. Id 0 is the failing
    // value; tests that want a row dropped by the filter give it that id.
    bool OnLoadFinished() override {
        ++Checks;
        return Id != 0;
    }
    VELMO_RECORD(KeyedRow, "Tests.KeyedRow", ::Velmo::Serialization::Object, Id)
};

// A row whose key may repeat. Name tells rows of one group apart, so tests can check their order
// inside the group.
class GroupedRow : public IGroupingSettingEntry<uint32_t> {
public:
    uint32_t Group = 0;
    std::string Name;
    GroupedRow() = default;
    GroupedRow(uint32_t group, std::string name) : Group(group), Name(std::move(name)) {}
    uint32_t GroupKey() const override { return Group; }
    bool OnLoadFinished() override { return true; }
    VELMO_RECORD(GroupedRow, "Tests.GroupedRow", ::Velmo::Serialization::Object, Group)
};

VELMO_DEFINE_RECORDS(KeyedRow, GroupedRow)

std::vector<std::shared_ptr<KeyedRow>> Keyed(std::initializer_list<uint32_t> ids) {
    // Makes fresh rows on each call, so their check counters start at zero. Tests that look at the
    // counters keep this vector and read them through the shared pointers.
    std::vector<std::shared_ptr<KeyedRow>> rows;
    for (uint32_t id : ids) rows.push_back(std::make_shared<KeyedRow>(id));
    return rows;
}

// Reads the ids by walking the table, so the result shows iteration order and not just membership.
std::vector<uint32_t> Ids(const SettingDictionary<uint32_t, KeyedRow>& table) {
    std::vector<uint32_t> ids;
    for (const auto& row : table) ids.push_back(row->Id);
    return ids;
}

TEST(SettingDictionaryTest, KeepsInsertionOrderAndFindsByKey) {
    SettingDictionary<uint32_t, KeyedRow> table;
    table.AddRange(Keyed({9, 3, 7}));
    EXPECT_EQ(Ids(table), (std::vector<uint32_t>{9, 3, 7}));
    EXPECT_EQ(table.Count(), 3);
    ASSERT_NE(table.Find(3), nullptr);
    EXPECT_EQ(table.Find(3)->Id, 3u);

    // Starts as null so that the test can see that a failed TryFind leaves the caller with null.
    const KeyedRow* found = nullptr;
    EXPECT_FALSE(table.TryFind(4, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(table.Find(4), nullptr);

    table.AddRange(std::vector<std::shared_ptr<KeyedRow>>{});
    EXPECT_EQ(table.Count(), 3);
}

TEST(SettingDictionaryTest, DuplicateKeyStopsTheWalkAndKeepsEarlierRows) {
    auto rows = Keyed({1, 5, 5, 8});
    // The filter is passed unevaluated: AddRange pulls one row, its check runs, the row is stored,
    // then the next is pulled. With ids 1, 5, 5, 8 the walk ends at the third row.
    SettingDictionary<uint32_t, KeyedRow> table;
    try {
        table.AddRange(SettingIO::Filter(rows));
        FAIL() << "duplicate key accepted";
    } catch (const Velmo::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "An element with the same key already exists in the dictionary.");
    }
    EXPECT_EQ(Ids(table), (std::vector<uint32_t>{1, 5}));
    // The row after the duplicate was never reached, so its load check never ran.
    EXPECT_EQ(rows[2]->Checks, 1);
    EXPECT_EQ(rows[3]->Checks, 0);
}

TEST(SettingDictionaryTest, KeyRepeatedInALaterCallFails) {
    SettingDictionary<uint32_t, KeyedRow> table;
    table.AddRange(Keyed({1, 2}));
    // Row 3 is stored before key 2 collides, and row 4 is never reached, hence 1, 2, 3 afterwards.
    // A failed AddRange is not rolled back.
    EXPECT_THROW(table.AddRange(Keyed({3, 2, 4})), Velmo::ArgumentException);
    EXPECT_EQ(Ids(table), (std::vector<uint32_t>{1, 2, 3}));
    table.Clear();
    EXPECT_EQ(table.Count(), 0);
    EXPECT_EQ(table.Find(1), nullptr);
}

// Ids as tables hold them: consecutive, spaced by powers of two (which a plain mask of the low
// bits would crowd into a few slots), only in the high bits, and at both ends of the range. Each
// set is added over several calls, so the index grows while it holds keys.
TEST(SettingDictionaryTest, FindsEveryKeyOfLargeSetsAddedInParts) {
    struct Case {
        const char* Name;
        uint32_t (*Key)(uint32_t i);
    };
    const Case cases[] = {
        {"consecutive", [](uint32_t i) { return i + 1; }},
        {"spaced by 1024", [](uint32_t i) { return (i + 1) * 1024; }},
        {"high bits only", [](uint32_t i) { return (i + 1) << 20; }},
        {"both ends", [](uint32_t i) { return i % 2 ? 0xFFFFFFFFu - i : i; }},
    };
    // With 3000 keys, the high-bits case ends at 3000 << 20, which still fits in 32 bits, so no
    // two keys of that set coincide.
    constexpr uint32_t kCount = 3000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SettingDictionary<uint32_t, KeyedRow> table;
        for (uint32_t from = 0; from < kCount;) {
            // Part ends grow as 7, 21, 49, 105 and so on up to 1785, and the last part is capped
            // at 3000. That makes nine calls.
            uint32_t to = std::min(kCount, from * 2 + 7);
            std::vector<std::shared_ptr<KeyedRow>> part;
            for (uint32_t i = from; i < to; ++i) part.push_back(std::make_shared<KeyedRow>(c.Key(i)));
            table.AddRange(part);
            from = to;
        }
        ASSERT_EQ(table.Count(), static_cast<int>(kCount));
        for (uint32_t i = 0; i < kCount; ++i) {
            const KeyedRow* row = table.Find(c.Key(i));
            ASSERT_NE(row, nullptr) << i;
            EXPECT_EQ(row->Id, c.Key(i));
        }
        // The offset gives a key outside each of the four sets. For the multiples of 1024, for
        // example, 1024 + 0x55555555 has low bits set that no stored key has.
        EXPECT_FALSE(table.Contains(c.Key(0) + 0x55555555u));
        EXPECT_THROW(table.AddRange(Keyed({c.Key(kCount - 1)})), Velmo::ArgumentException);
        table.Clear();
        EXPECT_EQ(table.Find(c.Key(0)), nullptr);
        // Key 5 was stored before Clear, so this call would throw if the index still remembered
        // it.
        table.AddRange(Keyed({c.Key(5)}));
        EXPECT_EQ(Ids(table), (std::vector<uint32_t>{c.Key(5)}));
    }
}

TEST(SettingGroupTest, FindsEveryGroupOfALargeSet) {
    SettingGroup<uint32_t, GroupedRow> table;
    for (uint32_t part = 0; part < 4; ++part) {
        std::vector<std::shared_ptr<GroupedRow>> rows;
        // Each call brings 500 new groups of two rows, since i / 2 pairs neighbours and part * 500
        // shifts the range. Groups must not span calls, because a key stored by an earlier call is
        // refused.
        for (uint32_t i = 0; i < 1000; ++i)
            rows.push_back(std::make_shared<GroupedRow>((part * 500 + i / 2) * 4096, std::to_string(i)));
        table.AddRange(rows);
    }
    EXPECT_EQ(table.Count(), 4000);
    ASSERT_EQ(table.GroupIndexes().size(), 2000u);
    for (uint32_t g = 0; g < 2000; ++g) {
        const auto* rows = table.Find(g * 4096);
        ASSERT_NE(rows, nullptr) << g;
        ASSERT_EQ(rows->size(), 2u);
        // The second row of a group has the odd i of its pair: group 1203 is number 203 of its
        // part, so its rows are "406" and "407".
        EXPECT_EQ((*rows)[1]->Name, std::to_string(g % 500 * 2 + 1));
    }
    // One below the stored key 4096, so a near miss must not match.
    EXPECT_EQ(table.Find(4095), nullptr);
}

TEST(SettingGroupTest, GathersRowsByKeyInFirstSeenOrder) {
    SettingGroup<uint32_t, GroupedRow> table;
    table.AddRange(std::vector<std::shared_ptr<GroupedRow>>{std::make_shared<GroupedRow>(7, "a"),
                                                            std::make_shared<GroupedRow>(2, "b"),
                                                            std::make_shared<GroupedRow>(7, "c")});
    EXPECT_EQ(table.Count(), 3);
    EXPECT_EQ(table.GroupIndexes(), (std::vector<uint32_t>{7, 2}));
    const auto* seven = table.Find(7);
    ASSERT_NE(seven, nullptr);
    ASSERT_EQ(seven->size(), 2u);
    EXPECT_EQ((*seven)[0]->Name, "a");
    EXPECT_EQ((*seven)[1]->Name, "c");

    std::string all;
    for (const auto& row : table) all += row->Name;
    // Iteration goes group by group, not in the order of adding: both rows of group 7 come before
    // the row of group 2.
    EXPECT_EQ(all, "acb");

    auto groups = table.GetGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[1].first, 2u);
    EXPECT_EQ(groups[1].second->front()->Name, "b");

    const SettingGroup<uint32_t, GroupedRow>::Rows* none = nullptr;
    EXPECT_FALSE(table.TryFindGroup(3, none));
    EXPECT_EQ(none, nullptr);
}

TEST(SettingGroupTest, GroupKeyStoredByAnEarlierCallFails) {
    SettingGroup<uint32_t, GroupedRow> table;
    table.AddRange(std::vector<std::shared_ptr<GroupedRow>>{std::make_shared<GroupedRow>(1, "a")});
    try {
        table.AddRange(std::vector<std::shared_ptr<GroupedRow>>{std::make_shared<GroupedRow>(4, "b"),
                                                                std::make_shared<GroupedRow>(1, "c"),
                                                                std::make_shared<GroupedRow>(6, "d")});
        FAIL() << "repeated group accepted";
    } catch (const Velmo::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "An element with the same key already exists in the dictionary.");
    }
    // Group 4 came before the failing group and stays; group 6 came after it.
    EXPECT_EQ(table.GroupIndexes(), (std::vector<uint32_t>{1, 4}));
    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(table.Find(6), nullptr);
}

TEST(SettingListTest, AppendsInOrder) {
    SettingList<KeyedRow> table;
    // A list has no key, so the repeated 4 is kept, and id 0 stays too because no filter is
    // applied here.
    table.AddRange(Keyed({4, 0, 4}));
    table.AddRange(Keyed({1}));
    std::vector<uint32_t> ids;
    for (const auto& row : table) ids.push_back(row->Id);
    EXPECT_EQ(ids, (std::vector<uint32_t>{4, 0, 4, 1}));
    EXPECT_EQ(table.Count(), 4);
}

TEST(SettingIOTest, FilterDropsFailingRowsAndAsksAgainOnEveryWalk) {
    auto rows = Keyed({3, 0, 5});
    auto sequence = SettingIO::Filter(rows);
    std::vector<uint32_t> first, second;
    for (const auto& r : sequence) first.push_back(r->Id);
    for (const auto& r : sequence) second.push_back(r->Id);
    EXPECT_EQ(first, (std::vector<uint32_t>{3, 5}));
    EXPECT_EQ(second, first);
    // The dropped row with id 0 was also asked twice. The filter remembers no answers, so each
    // walk repeats the checks with whatever effects they have.
    for (const auto& r : rows) EXPECT_EQ(r->Checks, 2);
}

}  // namespace
