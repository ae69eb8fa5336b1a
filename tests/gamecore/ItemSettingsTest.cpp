// The item-system rows read from the fixture game data, their list columns and rules, and the
// opening of treasures: contents, draw counts on the shared generator, nesting, the treasure
// that lists itself and treasures that lead back to each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Loggers/Logger.h"
#include "core/Utilities/MersenneTwister.h"
#include "gamecore/ItemSystem/BadgeSetting.h"
#include "gamecore/ItemSystem/CrystalCombineSetting.h"
#include "gamecore/ItemSystem/CrystalSetting.h"
#include "gamecore/ItemSystem/GameSettingContextExtensions.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ItemSystem/ItemSourceSetting.h"
#include "gamecore/ItemSystem/Protocols/GameSettingContextToProtocolExtension.h"
#include "gamecore/ItemSystem/SettingContextExtendions.h"
#include "gamecore/ItemSystem/SpecialItemSetting.h"
#include "gamecore/ItemSystem/StrengthenCombineSetting.h"
#include "tests/gamecore/GameDataFixture.h"

namespace GameCore::ItemSystem {
namespace {

using Velmo::Utilities::MersenneTwister;
using Ext = SettingContextExtendions;

// Flattens the counts in their own order, so that comparing the result checks the order of the
// entries as well as their amounts. An id keeps the place of its first addition, however often it
// is added to later.
std::vector<std::pair<uint32_t, uint32_t>> Entries(const Ext::Counts& counts) { return {counts.begin(), counts.end()}; }
std::vector<std::pair<uint32_t, int32_t>> Entries(const Ext::IntCounts& counts) {
    return {counts.begin(), counts.end()};
}

// Each test starts from freshly loaded fixture data. Tests that need other treasures call
// LoadTreasures, which swaps the item and contents rows, and then fetch their rows through Item.
class ItemSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The combination index is static and shared by the whole process, so entries left by
        // another test would mix with those of this load.
        CrystalCombineSetting::StaticDataClear();
        Testing::LoadGameData(Settings);
    }
    void TearDown() override { Settings.Clear(); }

    // Fixture data with other item and contents rows.
    void LoadTreasures(const std::string& items, const std::string& contents) {
        // The data loaded by SetUp has to go first, or its rows and index entries would remain
        // next to the new ones. Items and contents are replaced together because a treasure's
        // parameter1 names a contents row.
        Settings.Clear();
        Testing::LoadGameData(Settings, {{"item.xml", "<root>" + items + "</root>"},
                                         {"special_item.xml", "<root>" + contents + "</root>"}});
    }
    // Dereferences without a check, so the id must exist in the data now loaded. Ask again after
    // LoadTreasures instead of holding on to the reference.
    const ItemSetting& Item(uint32_t id) const { return *Settings.Item->Find(id); }

    GameSettingContext Settings{GameSettingContext::ClientOptions()};
};

// Contents rows in their XML form: ids and weights.
std::string Contents(uint32_t id, const std::vector<std::pair<uint32_t, int32_t>>& entries) {
    std::string xml = "<special_item id=\"" + std::to_string(id) + "\">";
    // All ids are written before all weights. The reader pairs the two lists by position, so both
    // loops must run over the entries in the same order.
    for (const auto& e : entries) xml += "<item>" + std::to_string(e.first) + "</item>";
    for (const auto& e : entries) xml += "<prob>" + std::to_string(e.second) + "</prob>";
    return xml + "</special_item>";
}

// Five plain items, none of them a treasure. Contents may only yield ids that have an item row, so
// a test that lists these ids in a treasure must load them too.
const char* const kMaterials =
    R"(<item id="5001" type="升級素材" /><item id="5002" type="升級素材" /><item id="5003" /><item id="5004" /><item id="5005" />)";

TEST_F(ItemSettingsTest, ItemRows) {
    EXPECT_EQ(Settings.Item->Count(), 25);
    const ItemSetting& stone = Item(5001);
    EXPECT_EQ(stone.ItemType, ItemType::UpgradeMaterial);
    EXPECT_EQ(stone.IsStacked, Solution::YES);
    EXPECT_EQ(stone.DropStageIds(), (std::vector<uint32_t>{10101, 10102}));
    EXPECT_TRUE(Item(5002).DropStageIds().empty());
    EXPECT_EQ(Item(6001).ItemType, ItemType::Badge);

    EXPECT_TRUE(Item(8001).CanOpenTreasure());
    EXPECT_TRUE(Item(8002).CanOpenTreasure());
    EXPECT_FALSE(Item(8003).CanOpenTreasure());  // a choice treasure
    EXPECT_FALSE(stone.CanOpenTreasure());
    // Works on a copy, so the loaded row keeps its contents. With Parameter1 at 0 there is no
    // contents row to open, and the feature alone is not enough.
    ItemSetting noContents = Item(8001);
    noContents.Parameter1 = 0;
    EXPECT_FALSE(noContents.CanOpenTreasure());

    ItemSetting bad;
    // The list column is parsed when asked for, and a piece that is not a number throws.
    // ResolveGetItem::Parse is more lenient and drops the bad pair.
    bad.DropStageInfo = "10101#stage";
    EXPECT_THROW(bad.DropStageIds(), Velmo::FormatException);
}

TEST_F(ItemSettingsTest, BadgesCrystalsAndRecipes) {
    const BadgeSetting* badge = Settings.Badge->Find(6001);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->StyleFit, StyleFit::ATTACK);
    EXPECT_EQ(badge->HPAdd, 100);
    // The four skill slots keep their positions: an empty slot stays as 0 and the later skill does
    // not move up.
    EXPECT_EQ(badge->Skills(), (std::array<uint32_t, 4>{600101, 0, 600103, 0}));
    EXPECT_EQ(badge->ResolveGetItems(), (std::vector<ResolveGetItem>{{5001, 2}, {5002, 1}}));
    EXPECT_EQ(Settings.Badge->Count(), 3);

    EXPECT_EQ(Settings.Crystal->Find(7001)->StyleFit, StyleFit::CRIT);
    // An exact comparison: the column must be read into the very float that the literal denotes.
    EXPECT_EQ(Settings.Crystal->Find(7001)->DamageRate, 0.01f);
    EXPECT_EQ(Settings.Crystal->Find(7002)->ResolveGetItems(), (std::vector<ResolveGetItem>{{5002, 1}}));  // odd last piece
    EXPECT_TRUE(Settings.Crystal->Find(7003)->ResolveGetItems().empty());
    // Pieces are taken two by two. In "1/x/3/4" the unreadable x drops its whole pair (1, x), and
    // reading goes on with (3, 4) instead of shifting to (1, 3).
    const struct {
        const char* Column;
        std::vector<ResolveGetItem> Expected;
    } resolves[] = {
        {"1#2#3#4", {{1, 2}, {3, 4}}},  // '#' and '/' separate alike
        {"1/x/3/4", {{3, 4}}},
        {"", {}},
    };
    for (const auto& r : resolves) EXPECT_EQ(ResolveGetItem::Parse(r.Column), r.Expected) << r.Column;

    // Same material in A and C: one entry with the sum; a pair with amount 0 is dropped.
    EXPECT_EQ(Settings.StrengthCombine->Find(1)->NeedMaterials(), (std::vector<ItemMaterialInfo>{{5001, 5}, {5002, 1}}));
    EXPECT_TRUE(Settings.StrengthCombine->Find(2)->NeedMaterials().empty());
    EXPECT_EQ(Settings.StrengthCombine->Find(2)->StrengthenType, StrengthenType::Combine);
}

TEST_F(ItemSettingsTest, BadgeMaxLevel) {
    // Each badge of the chain gives the level of the chain's end, whichever link the search starts
    // from.
    for (uint32_t id : {6001u, 6002u, 6003u})
        EXPECT_EQ(GameSettingContextExtensions::GetBadgeMaxLevel(Settings, id), 3) << id;
    // An id without a badge row gives 1, not 0.
    EXPECT_EQ(GameSettingContextExtensions::GetBadgeMaxLevel(Settings, 6999), 1);

    Settings.Clear();
    Testing::LoadGameData(
        Settings,
        {{"badge.xml", R"(<root><badge id="1" level="1" level_up_id="2" /><badge id="2" level="2" level_up_id="1" />
        <badge id="3" level="4" level_up_id="99" /></root>)"}});
    // Badge 1 (level 1) leads to 2 (level 2), which leads back to 1. The walk must notice the
    // return and answer 2, the highest level it met.
    EXPECT_EQ(GameSettingContextExtensions::GetBadgeMaxLevel(Settings, 1), 2);  // a looping chain ends
    // Badge 3 points to 99, which has no row, so its own level 4 is the answer.
    EXPECT_EQ(GameSettingContextExtensions::GetBadgeMaxLevel(Settings, 3), 4);  // a missing link ends it
}

TEST_F(ItemSettingsTest, CrystalCombinationIndex) {
    EXPECT_EQ(Settings.CrystalCombine->Count(), 3);  // 7003, 7004, 7005
    // The lookup takes no context: it reads the process-wide index that loading the table has
    // filled.
    const auto* fromRed = CrystalCombineSetting::GetCombinations(7001);
    ASSERT_NE(fromRed, nullptr);
    std::vector<uint32_t> ids;
    for (const auto& [id, row] : *fromRed) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<uint32_t>{7003, 7004}));  // 7004 uses 7001 twice, listed once
    const auto* fromBlue = CrystalCombineSetting::GetCombinations(7002);
    ASSERT_NE(fromBlue, nullptr);
    // The row with id 0 is absent from the table's count of 3 but still present in the index, so
    // the index is filled before such rows are dropped. Whoever changes that order changes this
    // size.
    EXPECT_EQ(fromBlue->size(), 2u);  // 7003 and the dropped row 0; 7005 has one material only
    EXPECT_NE(CrystalCombineSetting::GetCombinations(7009), nullptr);

    Settings.Clear();
    // Clearing the context must empty the static index as well, since its entries refer to rows of
    // the table just cleared.
    EXPECT_TRUE(CrystalCombineSetting::CombineMaterials().empty());
}

TEST_F(ItemSettingsTest, ListRowsArePaddedOrDropped) {
    const SpecialItemSetting* contents = Settings.SpecialItem->Find(1);
    ASSERT_NE(contents, nullptr);
    // Short lists are filled with zeros up to 50 entries. Two are real here, so index 1 holds 5002
    // and index 2 is already padding; id 0 therefore means "no item" to the code that reads the
    // list.
    EXPECT_EQ(contents->ItemXids.size(), 50u);
    EXPECT_EQ(contents->ItemProbs.size(), 50u);
    EXPECT_EQ(contents->ItemXids[1], 5002u);
    EXPECT_EQ(contents->ItemXids[2], 0u);
    EXPECT_EQ(contents->GetTotalAmount(), 100);
    EXPECT_EQ(Settings.SpecialItem->Find(3), nullptr);  // no weight list
    EXPECT_EQ(Settings.SpecialItem->Count(), 6);

    const ItemSourceSetting* source = Settings.ItemSource->Find(5001);
    ASSERT_NE(source, nullptr);
    // The stage list follows the same rule with its own length of 20.
    EXPECT_EQ(source->StageIds.size(), 20u);
    EXPECT_EQ(source->StageIds[1], 10102u);
    EXPECT_EQ(Settings.ItemSource->Find(5002), nullptr);  // no stage list

    // A list longer than the padding stays as it is.
    std::vector<std::pair<uint32_t, int32_t>> many;
    // Sixty weights of -1 and one of 5. The total is 5 and not -55, so negative weights are left
    // out of the sum instead of being subtracted.
    for (uint32_t i = 1; i <= 60; ++i) many.push_back({i, -1});
    many.push_back({61, 5});
    LoadTreasures(kMaterials, Contents(9, many));
    EXPECT_EQ(Settings.SpecialItem->Find(9)->ItemXids.size(), 61u);
    EXPECT_EQ(Settings.SpecialItem->Find(9)->GetTotalAmount(), 5);
}

TEST_F(ItemSettingsTest, RecordLookups) {
    using P = Protocols::GameSettingContextToProtocolExtension;
    // The Guids are left default, since the lookups go by the item id, 6001 or 7001.
    Protocols::Structure::ItemData badge(Velmo::Guid(), Velmo::Guid(), 6001, 1),
        crystal(Velmo::Guid(), Velmo::Guid(), 7001, 1);
    // Pointers are compared: the answer is the table's own row, not a copy. Asking for the wrong
    // kind gives null, which callers must expect.
    EXPECT_EQ(P::GetSetting(badge, Settings), Settings.Item->Find(6001));
    EXPECT_EQ(P::GetBadgeSetting(badge, Settings), Settings.Badge->Find(6001));
    EXPECT_EQ(P::GetCrystalSetting(badge, Settings), nullptr);
    EXPECT_EQ(P::GetCrystalSetting(crystal, Settings), Settings.Crystal->Find(7001));
    EXPECT_EQ(P::GetBadgeSetting(crystal, Settings), nullptr);
}

TEST_F(ItemSettingsTest, TreasureContents) {
    // The 48 padding entries of the contents row do not appear in the list.
    EXPECT_EQ(Ext::GetTreasure(Settings, Item(8001)), (std::vector<uint32_t>{5001, 5002}));
    // An item that cannot be opened yields itself, so callers need not tell treasures from plain
    // items first.
    EXPECT_EQ(Ext::GetTreasure(Settings, Item(5001)), (std::vector<uint32_t>{5001}));
    EXPECT_EQ(Ext::GetTreasure(Settings, Item(8003)), (std::vector<uint32_t>{8003}));  // a choice treasure is an item

    // A treasure inside a treasure is expanded and its list appended (so 5001 comes twice, the
    // check is against the outer list only); a treasure that lists itself, or a pair that list
    // each other, ends instead of recursing for ever.
    LoadTreasures(
        std::string(kMaterials) +
            R"(<item id="8001" feature="重複型隨機寶箱" parameter1="1" /><item id="8002" feature="重複型隨機寶箱" parameter1="2" />
                         <item id="8003" feature="全部獲得寶箱" parameter1="3" /><item id="8004" feature="全部獲得寶箱" parameter1="4" />)",
        Contents(1, {{5001, 1}, {8002, 1}, {5001, 1}, {8001, 1}}) + Contents(2, {{5002, 1}, {5001, 1}, {9999, 1}}) +
            Contents(3, {{8004, 1}, {5003, 1}}) + Contents(4, {{8003, 1}, {5004, 1}}));
    // Row 1 is read in order: 5001 is listed, 8002 adds its 5002 and 5001, the second 5001 is
    // already in the outer list, and 8001 is the treasure itself. 9999 has no item row and
    // vanishes.
    EXPECT_EQ(Ext::GetTreasure(Settings, Item(8001)), (std::vector<uint32_t>{5001, 5002, 5001}));
    // 8003 first expands 8004, which skips its way back to 8003 and gives 5004; then comes 8003's
    // own 5003.
    EXPECT_EQ(Ext::GetTreasure(Settings, Item(8003)), (std::vector<uint32_t>{5004, 5003}));

    // Lists of different lengths (one item padded to 50, 51 weights): no contents.
    std::string uneven = R"(<special_item id="1"><item>5001</item>)";
    for (int i = 0; i < 51; ++i) uneven += "<prob>1</prob>";
    LoadTreasures(std::string(kMaterials) + R"(<item id="8001" feature="重複型隨機寶箱" parameter1="1" />)",
                  uneven + "</special_item>");
    EXPECT_TRUE(Ext::GetTreasure(Settings, Item(8001)).empty());
    // Two generators with the same seed. If their next values still agree after the opening, the
    // opening took nothing from the shared sequence; the later tests use the same means to count
    // draws.
    MersenneTwister seed(1), twin(1);
    Ext::Counts counts;
    EXPECT_TRUE(Ext::OpenTreasure(Item(8001), Settings, 3, seed, counts).empty());
    EXPECT_EQ(seed.Next(), twin.Next());
}

// A repeat draw the way the rule reads: the next value modulo the total weight picks a bucket.
uint32_t ExpectedPick(MersenneTwister& twin, const std::vector<std::pair<uint32_t, int32_t>>& entries) {
    int32_t total = 0;
    for (const auto& e : entries) total += e.second;
    // With weights 70 and 30 the remainder runs from 0 to 99: 69 still falls to 5001, 70 is the
    // first to fall to 5002. The total must not be 0.
    int32_t r = twin.Next() % total, running = 0;
    for (const auto& e : entries) {
        running += e.second;
        // The comparison is strict, so an entry of weight 0 adds no room and cannot be picked.
        if (r < running) return e.first;
    }
    return 0;
}

TEST_F(ItemSettingsTest, RepeatTreasureDrawsPerCopyTimesParameter2) {
    const std::vector<std::pair<uint32_t, int32_t>> entries{{5001, 70}, {5002, 30}};
    for (int parameter2 : {0, 2}) {
        SCOPED_TRACE(parameter2);
        LoadTreasures(std::string(kMaterials) + R"(<item id="8001" feature="重複型隨機寶箱" parameter1="1" parameter2=")" +
                          std::to_string(parameter2) + R"(" />)",
                      Contents(1, entries));
        MersenneTwister seed(5489), twin(5489);
        Ext::Counts counts;
        counts.Set(5002, 10);  // what was held before stays and is added to
        Ext::OpenTreasure(Item(8001), Settings, 3, seed, counts);
        // Parameter2 0 counts as one draw per copy, so three copies make 3 draws; with Parameter2
        // 2 they make 6.
        const int draws = parameter2 == 0 ? 3 : 6;
        // Starts with the 10 set beforehand, because opening adds to the caller's counts and does
        // not reset them.
        std::map<uint32_t, uint32_t> expected{{5002, 10}};
        for (int i = 0; i < draws; ++i) ++expected[ExpectedPick(twin, entries)];
        uint32_t total = 0;
        for (const auto& [id, n] : counts) {
            // An id that was not expected is created in the map with 0 and so fails here. An
            // expected id missing from the counts escapes this loop but lowers the total checked
            // below.
            EXPECT_EQ(n, expected[id]) << id;
            total += n;
        }
        EXPECT_EQ(total, 10u + draws);
        EXPECT_EQ(seed.Next(), twin.Next());  // one draw per pick, no more
    }
}

TEST_F(ItemSettingsTest, NotRepeatTreasure) {
    const std::vector<std::pair<uint32_t, int32_t>> five{{5001, 10}, {5002, 20}, {5003, 30}, {5004, 25}, {5005, 15}};
    LoadTreasures(std::string(kMaterials) + R"(<item id="8001" feature="不重複型隨機寶箱" parameter1="1" parameter2="3" />
                                               <item id="8002" feature="不重複型隨機寶箱" parameter1="1" parameter2="50" />)",
                  Contents(1, five));
    // Several seeds, so that the absence of duplicates does not rest on a single sequence.
    for (int32_t seedValue : {1, 2, 3, 4}) {
        MersenneTwister seed(seedValue), twin(seedValue);
        Ext::Counts counts;
        Ext::OpenTreasure(Item(8001), Settings, 1, seed, counts);
        EXPECT_EQ(counts.size(), 3u);  // three distinct items
        for (const auto& [id, n] : counts) EXPECT_EQ(n, 1u) << id;
        // Three draws for three distinct items: a picked entry is out of the next draw. Drawing
        // again on a duplicate would use up a varying number of values and shift all later results
        // of the shared generator.
        for (int i = 0; i < 3; ++i) twin.Next();
        EXPECT_EQ(seed.Next(), twin.Next());
    }
    // Parameter2 at least the padded length: every listed item, `amount` times, and no draw.
    MersenneTwister seed(8), twin(8);
    Ext::Counts counts;
    // Parameter2 50 equals the padded length, though just five entries are real. The padding is
    // not given out, and weights play no part: two copies give 2 of each.
    Ext::OpenTreasure(Item(8002), Settings, 2, seed, counts);
    EXPECT_EQ(Entries(counts),
              (std::vector<std::pair<uint32_t, uint32_t>>{{5001, 2}, {5002, 2}, {5003, 2}, {5004, 2}, {5005, 2}}));
    EXPECT_EQ(seed.Next(), twin.Next());
}

TEST_F(ItemSettingsTest, AllGetTreasureAndTheSignedForm) {
    // 8002 lists 7001 with weight 2.
    Ext::Counts counts;
    MersenneTwister seed(3), twin(3);
    Ext::OpenTreasure(Item(8002), Settings, 5, seed, counts);
    // The unsigned form takes the weight as a count: 5 copies times weight 2 make 10. The signed
    // form below gives one per copy, hence 5, so the two cannot stand in for each other.
    EXPECT_EQ(Entries(counts), (std::vector<std::pair<uint32_t, uint32_t>>{{7001, 10}}));
    Ext::IntCounts signedCounts;
    Ext::OpenTreasure(Item(8002), Settings, 5, seed, signedCounts);
    EXPECT_EQ(Entries(signedCounts), (std::vector<std::pair<uint32_t, int32_t>>{{7001, 5}}));  // regardless of weight
    // Covers both openings above: an all-in treasure leaves the generator where it was, even when
    // one is passed.
    EXPECT_EQ(seed.Next(), twin.Next());

    // The signed form draws at least once per copy and nothing for a non-positive amount.
    const std::vector<std::pair<uint32_t, int32_t>> entries{{5001, 70}, {5002, 30}};
    LoadTreasures(std::string(kMaterials) +
                      R"(<item id="8001" feature="重複型隨機寶箱" parameter1="1" parameter2="-4" />)",
                  Contents(1, entries));
    // Parameter2 is -4 here. The signed form raises it to one draw per copy, so 3 copies give 3
    // items; the amounts 0 and -2 give no items and no draws.
    for (int32_t amount : {3, 0, -2}) {
        MersenneTwister s(11), t(11);
        Ext::IntCounts c;
        Ext::OpenTreasure(Item(8001), Settings, amount, s, c);
        int32_t total = 0;
        for (const auto& [id, n] : c) total += n;
        EXPECT_EQ(total, std::max(amount, 0)) << amount;
        // Advances the twin by the expected draws, so the comparison below fails on one draw too
        // many as well as on one too few.
        for (int i = 0; i < std::max(amount, 0); ++i) t.Next();
        EXPECT_EQ(s.Next(), t.Next()) << amount;
    }
    // The unsigned form with a negative Parameter2 draws nothing.
    MersenneTwister s(12), t(12);
    Ext::Counts none;
    // The same row and the same three copies that gave 3 items in the signed form give none here.
    EXPECT_TRUE(Ext::OpenTreasure(Item(8001), Settings, 3u, s, none).empty());
    EXPECT_EQ(s.Next(), t.Next());
}

TEST_F(ItemSettingsTest, NestedTreasuresOpenDepthFirst) {
    LoadTreasures(std::string(kMaterials) + R"(<item id="8001" feature="全部獲得寶箱" parameter1="1" />
                                               <item id="8002" feature="全部獲得寶箱" parameter1="2" />
                                               <item id="8003" feature="選擇型寶箱" parameter1="2" />)",
                  Contents(1, {{8002, 2}, {5001, 1}, {8003, 1}, {4242, 3}}) + Contents(2, {{5002, 3}, {5001, 1}}));
    Ext::Counts counts;
    // This overload takes no generator, since all-in treasures draw nothing. Contents are handled
    // in list order and an inner treasure is opened completely before the next entry, which fixes
    // the order of the counts.
    Ext::OpenTreasure(Item(8001), Settings, 1u, counts);
    // 8002 twice: 6 of 5002 and 2 of 5001 first, then 8001's own 5001; the choice treasure is an
    // item; 4242 has no row and is skipped.
    EXPECT_EQ(Entries(counts), (std::vector<std::pair<uint32_t, uint32_t>>{{5002, 6}, {5001, 3}, {8003, 1}}));
}

TEST_F(ItemSettingsTest, TreasureThatListsItself) {
    std::vector<std::string> warnings;
    auto& logger = Velmo::Loggers::Logger::Instance();
    // The callback holds a reference to the local list of warnings, so the target has to be
    // detached before this test returns; otherwise a later warning would write into a destroyed
    // vector.
    auto token = logger.AttachTarget([&](const Velmo::Loggers::LogRecord& r) {
        if (r.Level == Velmo::Loggers::LogLevel::Warning) warnings.push_back(r.Content);
    });

    // The row of the next id is a treasure: it is opened with the drawn count.
    LoadTreasures(std::string(kMaterials) + R"(<item id="8001" feature="全部獲得寶箱" parameter1="1" />
                                               <item id="8002" feature="全部獲得寶箱" parameter1="2" />)",
                  Contents(1, {{8001, 2}, {5001, 1}}) + Contents(2, {{5002, 3}}));
    Ext::Counts counts;
    Ext::OpenTreasure(Item(8001), Settings, 1u, counts);
    // Row 1 lists 8001 itself with weight 2, so the next id, 8002, is opened twice: 2 times 3
    // gives 6 of 5002. The 5001 of row 1 follows as usual.
    EXPECT_EQ(Entries(counts), (std::vector<std::pair<uint32_t, uint32_t>>{{5002, 6}, {5001, 1}}));
    EXPECT_EQ(warnings, (std::vector<std::string>{"Open Treasure Error! ItemXid = 8001"}));

    // Otherwise the treasure's own id is given with the drawn count.
    warnings.clear();
    // Now 8002 has a row but no treasure feature, so there is nothing to open in its place.
    LoadTreasures(std::string(kMaterials) +
                      R"(<item id="8001" feature="全部獲得寶箱" parameter1="1" /><item id="8002" />)",
                  Contents(1, {{8001, 2}, {5001, 1}}));
    Ext::IntCounts signedCounts;
    MersenneTwister seed(1);
    Ext::OpenTreasure(Item(8001), Settings, 3, seed, signedCounts);
    // Three copies in the signed form: the weight 2 is ignored and both ids come 3 times. The
    // treasure is handed over as an item and not opened again, which ends the recursion.
    EXPECT_EQ(Entries(signedCounts), (std::vector<std::pair<uint32_t, int32_t>>{{8001, 3}, {5001, 3}}));
    // One warning for the whole opening, not one per copy.
    EXPECT_EQ(warnings.size(), 1u);
    logger.DetachTarget(token);
}

TEST_F(ItemSettingsTest, TreasuresThatLeadBackToEachOtherEnd) {
    std::vector<std::string> warnings;
    auto& logger = Velmo::Loggers::Logger::Instance();
    auto token = logger.AttachTarget([&](const Velmo::Loggers::LogRecord& r) {
        if (r.Level == Velmo::Loggers::LogLevel::Warning) warnings.push_back(r.Content);
    });
    // Builds the full expected text. The first id is the treasure whose contents hold the link
    // back, the second the one still being opened.
    const auto back = [](uint32_t from, uint32_t to) {
        return "Open Treasure Error! Treasure " + std::to_string(from) + " leads back to treasure " +
               std::to_string(to) + ", which is being opened: not opened again";
    };
    // Entries and warnings are both compared in order. In the ring 8001 opens 8002, that opens
    // 8003, and its link to 8001 is refused; 8003 still gives its 5003, then 8001 its 5001. A
    // refused link thus costs that one entry and not the rest of the contents.
    struct Case {
        const char* name;
        std::string contents;
        std::vector<std::pair<uint32_t, uint32_t>> entries;
        std::vector<std::string> warnings;
    };
    // 8001 to 8003 are all-in treasures of contents rows 1 to 3; each is opened once.
    const Case cases[] = {
        {"a pair that list each other",
         Contents(1, {{8002, 1}, {5001, 1}}) + Contents(2, {{8001, 1}, {5002, 1}}),
         {{5002, 1}, {5001, 1}},
         {back(8002, 8001)}},
        {"a ring of three",
         Contents(1, {{8002, 1}, {5001, 1}}) + Contents(2, {{8003, 1}}) + Contents(3, {{8001, 1}, {5003, 1}}),
         {{5003, 1}, {5001, 1}},
         {back(8003, 8001)}},
        {"a treasure that lists itself, whose next id lists it back",
         Contents(1, {{8001, 1}, {5001, 1}}) + Contents(2, {{8001, 1}, {5002, 1}}),
         {{5002, 1}, {5001, 1}},
         {"Open Treasure Error! ItemXid = 8001", back(8002, 8001)}},
        {"a treasure listed twice on different branches is no loop",
         Contents(1, {{8002, 1}, {8003, 1}}) + Contents(2, {{8003, 1}}) + Contents(3, {{5003, 1}}),
         {{5003, 2}},
         {}},
    };
    // The last case keeps the guard from being too strict. 8003 is reached through 8002 and again
    // from 8001 directly, giving 5003 twice without a warning: what counts is whether a treasure
    // is still being opened, not whether it was opened before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadTreasures(std::string(kMaterials) + R"(<item id="8001" feature="全部獲得寶箱" parameter1="1" />
                                                   <item id="8002" feature="全部獲得寶箱" parameter1="2" />
                                                   <item id="8003" feature="全部獲得寶箱" parameter1="3" />)",
                      c.contents);
        warnings.clear();
        Ext::Counts counts;
        MersenneTwister seed(1);
        Ext::OpenTreasure(Item(8001), Settings, 1u, seed, counts);
        EXPECT_EQ(Entries(counts), c.entries);
        EXPECT_EQ(warnings, c.warnings);

        // The signed form is guarded alike.
        warnings.clear();
        Ext::IntCounts signedCounts;
        // Amounts and weights are all 1 here, so both forms must give the same entries although
        // they treat weights differently. The generator can be reused because all-in treasures do
        // not draw from it.
        Ext::OpenTreasure(Item(8001), Settings, 1, seed, signedCounts);
        std::vector<std::pair<uint32_t, uint32_t>> signedEntries;
        for (const auto& [id, n] : signedCounts) signedEntries.emplace_back(id, static_cast<uint32_t>(n));
        EXPECT_EQ(signedEntries, c.entries);
        EXPECT_EQ(warnings, c.warnings);
    }
    logger.DetachTarget(token);
}

TEST_F(ItemSettingsTest, UnseededDraws) {
    const SpecialItemSetting& contents = *Settings.SpecialItem->Find(1);  // 5001 x 70, 5002 x 30
    // These draws take no generator from the caller, so the outcome is not repeatable and the test
    // checks what holds for any outcome: known ids and a sum of 10.
    const std::vector<Structure::DrawItem> draws = contents.GetDrawItems(10);
    int32_t total = 0;
    for (const auto& d : draws) {
        EXPECT_TRUE(d.ItemId == 5001 || d.ItemId == 5002);
        total += d.Amount;
    }
    EXPECT_EQ(total, 10);
    // Picks of the same item are merged into one entry, so two possible items give at most two
    // entries for ten draws.
    EXPECT_LE(draws.size(), 2u);

    // In this box the weight is the number of pieces: 7 twice, 8 once, and the zero entry nothing.
    // The ids are sorted before the comparison, since their order is not part of the rule.
    SpecialItemSetting box;
    box.ItemXids = {7, 8, 0};
    box.ItemProbs = {2, 1, 0};
    std::vector<uint32_t> ids = box.OpenWargoodBox();
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<uint32_t>{7, 7, 8}));
    // With a total weight of 0 there is no bucket to pick, and both methods must return an empty
    // list, even when five draws are asked for.
    box.ItemProbs = {0, 0, 0};
    EXPECT_TRUE(box.OpenWargoodBox().empty());
    EXPECT_TRUE(box.GetDrawItems(5).empty());
}

}  // namespace
}  // namespace GameCore::ItemSystem
