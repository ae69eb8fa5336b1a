// The numbers of style equipment: positions and grid layouts, the summary's sums and rate rows,
// and the choices automatic equipping and the crystal picker send.
#include "equipment/style/StyleEquipRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gamecore/GameSettingContext.h"
#include "gamecore/ItemSystem/BadgeSetting.h"
#include "gamecore/ItemSystem/CrystalSetting.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ItemSystem/Protocols/Structure/EquipInfo.h"
#include "tests/app/GameDataRows.h"

namespace Velmo::Testing {
namespace {

using namespace StyleEquip;
using GameCore::BattleSystem::SkillSetting;
using GameCore::ItemSystem::BadgeSetting;
using GameCore::ItemSystem::CrystalSetting;
using GameCore::ItemSystem::ItemSetting;
using GameCore::ItemSystem::ItemType;
using GameCore::ItemSystem::StyleFit;
using GameCore::ItemSystem::Protocols::Structure::ItemData;

// Hero and Other end in a1 and b2. Uid writes decimal digits only, so no item id can equal a
// wearer's id by chance.
const Guid Hero = Guid::Parse("00000000-0000-4000-8000-0000000000a1");
const Guid Other = Guid::Parse("00000000-0000-4000-8000-0000000000b2");

// Pads n with zeros to the twelve digits of the last group, so Uid(7) ends in 000000000007. The
// same n gives an equal Guid each time, which lets a test name an expected item without keeping a
// pointer to it.
Guid Uid(int n) {
    return Guid::Parse("00000000-0000-4000-8000-" + std::string(12 - std::to_string(n).size(), '0') + std::to_string(n));
}

TEST(StyleEquipLayout, PositionsSlotNumbersGridsAndPopupSize) {
    struct Slot {
        int32_t slot;
        bool isA;
        int32_t position;
    };
    // Style A takes positions 0 to 4 and style B 5 to 9, with slot 0 for the badge and 1 to 4 for
    // crystals. Slot 2 of style B is therefore 5 + 2 = 7, and SlotNumber(7) leads back to 2.
    for (const Slot s : {Slot{0, true, 0}, Slot{1, true, 1}, Slot{4, true, 4}, Slot{0, false, 5}, Slot{2, false, 7},
                         Slot{4, false, 9}}) {
        EXPECT_EQ(EquipPosition(s.slot, s.isA), s.position) << s.slot << (s.isA ? " A" : " B");
        // Slot 0 is the badge's, so the way back to a slot number is checked for crystal slots
        // only.
        if (s.slot > 0) {
            EXPECT_EQ(SlotNumber(s.position), s.slot) << s.position;
        }
    }
    EXPECT_EQ(SlotNumber(7), 2);

    // The cells of one grid lie at a constant step: 148 for badges, 152 for crystals, 116 for the
    // picker. All the values are whole numbers that a float holds exactly, so EXPECT_EQ is good
    // enough here.
    const float badge[] = {-246, -98, 50, 198, 346};
    const float crystal[] = {-291, -139, 13, 165, 317};
    const float picker[] = {-171, -55, 61, 177};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(BadgeCellX(i), badge[i]) << i;
        EXPECT_EQ(CrystalCellX(i), crystal[i]) << i;
        // The picker has four columns, not five; index 4 would read past the end of its array.
        if (i < 4) {
            EXPECT_EQ(PickerCrystalCellX(i), picker[i]) << i;
        }
    }
    EXPECT_EQ(BadgeRowHeight, 115.0f);
    EXPECT_EQ(CrystalRowHeight, 128.0f);
    // A part-filled row counts as a whole one: 11 cells in 5 columns are two full rows and one
    // cell, so 3. An exact fit adds no row (8 in 4 gives 2), and no cells give no rows.
    EXPECT_EQ(RowCount(11, 5), 3);
    EXPECT_EQ(RowCount(0, 5), 0);
    EXPECT_EQ(RowCount(8, 4), 2);

    // The height has two values: 0 or 1 line gives 255, while 2 and 4 lines both give 422. The
    // width stays the same.
    for (const auto& [lines, height] : {std::pair{0, 255.0f}, {1, 255.0f}, {2, 422.0f}, {4, 422.0f}}) {
        EXPECT_EQ(GotSkillPopupSize(lines).x, 706.0f) << lines;
        EXPECT_EQ(GotSkillPopupSize(lines).y, height) << lines;
    }
}

// A few rows: badges 6001 (attack fit) and crystals 7001-7007, skills 9001-9007.
class StyleEquipRows : public ::testing::Test {
protected:
    // gtest builds a new fixture object for each test, so rows that one test adds or changes here
    // do not reach the next.
    GameCore::GameSettingContext m_Settings{GameCore::GameSettingContext::ClientOptions()};
    // Keeps the items in the order Own made them; the automatic equipping test passes the whole
    // list in as the stock to choose from.
    std::vector<ItemPtr> m_Items;

    void SetUp() override {
        for (uint32_t id = 9001; id <= 9007; ++id) {
            auto skill = std::make_shared<SkillSetting>();
            skill->Id = id;
            AddRow(m_Settings.Skill, skill);
        }
    }

    // Badge and Crystal call this first, so each id gets a general item row that tells its type,
    // beside the row with its stats.
    void ItemRow(uint32_t id, ItemType type) {
        auto row = std::make_shared<ItemSetting>();
        row->Id = id;
        row->ItemType = type;
        AddRow(m_Settings.Item, row);
    }
    // Returns the same row object that the table holds. Tests set stats on it after it was added,
    // and the next GetEquipInfo or BuildAutoEquip call sees them.
    std::shared_ptr<BadgeSetting> Badge(uint32_t id, StyleFit fit = StyleFit::ATTACK) {
        ItemRow(id, ItemType::Badge);
        auto row = std::make_shared<BadgeSetting>();
        row->Id = id;
        row->Rank = 1;
        row->StyleFit = fit;
        AddRow(m_Settings.Badge, row);
        return row;
    }
    std::shared_ptr<CrystalSetting> Crystal(uint32_t id) {
        ItemRow(id, ItemType::Crystal);
        auto row = std::make_shared<CrystalSetting>();
        row->Id = id;
        row->Rank = 1;
        AddRow(m_Settings.Crystal, row);
        return row;
    }
    // An empty wearer means the item is not worn, and then position 0 says nothing. With a wearer,
    // the position also tells the style: 0 to 4 is A, 5 to 9 is B.
    ItemPtr Own(int n, uint32_t itemId, Guid wearer = {}, int32_t position = 0) {
        auto item = std::make_shared<ItemData>(Uid(n), Guid(), itemId, 1);
        item->EquipHero = wearer;
        item->EquipPosition = position;
        m_Items.push_back(item);
        return item;
    }
};

TEST_F(StyleEquipRows, SummarySumsEachSourceAndShowsItsRateRowsInOrder) {
    auto badge = Badge(6001);
    badge->HPAdd = 100;
    badge->AtkAdd = 20;
    badge->HPRate = 0.01f;
    badge->AtkRate = 0.02f;
    badge->DefRate = 0.03f;
    badge->CritRate = 0.04f;
    badge->CritDamageRate = 0.1f;
    badge->NegativeBuffHitRate = 0.05f;
    badge->AntiNegativeBuffRate = 0.06f;
    badge->SpeedAdd = 1;
    badge->HateAdd = 5;
    auto crystal = Crystal(7001);
    crystal->HPAdd = 50;
    crystal->AtkAdd = 5;
    crystal->SpeedAdd = 2;
    crystal->AntiCritRate = 0.01f;
    crystal->DamageRate = 0.02f;
    // c1 and c2 are two items of one row, so its stats count twice. Item 7999 has no rows at all
    // and must add nothing.
    const ItemPtr b = Own(1, 6001), c1 = Own(2, 7001), c2 = Own(3, 7001), missing = Own(4, 7999);

    const std::vector<ItemPtr> crystals{c1, nullptr, c2, missing};
    // The null entry stands for an empty slot and is passed over. HP is 100 + 2 × 50 = 200, attack
    // 20 + 2 × 5 = 30, speed 1 + 2 × 2 = 5, and hate 5 comes from the badge alone.
    const EquipInfo all = GetEquipInfo(m_Settings, b, crystals);
    EXPECT_EQ(all.HPAdd, 200);
    EXPECT_EQ(all.AtkAdd, 30);
    EXPECT_EQ(all.SpeedAdd, 5);
    EXPECT_EQ(all.HateAdd, 5);

    struct Row {
        uint32_t text;
        const char* sprite;
    };
    // A failed ASSERT leaves only this lambda, not the test. Checking the sizes first keeps the
    // index within both lists.
    const auto expect = [](const std::vector<EquipEffectRow>& rows, const std::vector<Row>& want) {
        ASSERT_EQ(rows.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(rows[i].TextId, want[i].text) << i;
            EXPECT_EQ(rows[i].Sprite, want[i].sprite) << i;
        }
    };
    // Seven rates come from the badge, two from the crystals, and the hate row closes the list.
    // The other flat sums, such as HPAdd and SpeedAdd, give no row here.
    expect(RateRows(all), {{3036, "HP_Recover"},
                           {3037, "Atk_Up"},
                           {3038, "Def_Up"},
                           {3039, "Crit_Up"},
                           {3040, "Critbouns_Up"},
                           {AntiCritRateText, "Uncrit_Up"},
                           {3044, "Status_Curse_Up"},
                           {3045, "Status_Curse_Def_Up"},
                           {3047, "Atkbouns_Up"},
                           {3113, "Hit_Up"}});
    // A badge has no anti-critical or damage rate; crystals have no hate.
    expect(RateRows(GetEquipInfo(m_Settings, b, {})), {{3036, "HP_Recover"},
                                                       {3037, "Atk_Up"},
                                                       {3038, "Def_Up"},
                                                       {3039, "Crit_Up"},
                                                       {3040, "Critbouns_Up"},
                                                       {3044, "Status_Curse_Up"},
                                                       {3045, "Status_Curse_Def_Up"},
                                                       {3113, "Hit_Up"}});
    expect(RateRows(GetEquipInfo(m_Settings, nullptr, crystals)),
           {{AntiCritRateText, "Uncrit_Up"}, {3047, "Atkbouns_Up"}});
    // The row carries a percentage: the badge's HPRate of 0.01 becomes 1.0. The multiplication may
    // round, hence the float comparison.
    EXPECT_FLOAT_EQ(RateRows(all)[0].Rate, 1.0f);

    // The table shares this row, so the change shows in the next GetEquipInfo; the summary in
    // `all` was taken earlier. Negative hate keeps its row at the end but swaps both sprite and
    // text, whereas a negative defence rate loses its row altogether.
    badge->HateAdd = -3;
    badge->DefRate = -0.1f;
    const auto hate = RateRows(GetEquipInfo(m_Settings, b, {}));
    EXPECT_EQ(hate.back().Sprite, "Hit_Down");
    EXPECT_EQ(hate.back().TextId, 3046u);
    EXPECT_EQ(hate.back().Hate, -3);
    for (const auto& row : hate) EXPECT_NE(row.Sprite, "Def_Up");
    // Hate of exactly zero is neither up nor down, so no hate row may appear.
    badge->HateAdd = 0;
    for (const auto& row : RateRows(GetEquipInfo(m_Settings, b, {}))) EXPECT_FALSE(row.IsHate);
}

TEST_F(StyleEquipRows, SkillsJoinBadgeThenCrystalsAndShowAtMostSix) {
    auto badge = Badge(6001);
    badge->Skill1 = 9001;
    badge->Skill2 = 9004;
    badge->Skill3 = 9002;
    badge->Skill4 = 9003;
    for (uint32_t id = 7001; id <= 7003; ++id) Crystal(id)->Skill = id + 2004;  // 9005-9007
    Crystal(7004)->Skill = 8888;                                                // no skill row: skipped
    // The crystal with the unknown skill sits second on purpose. Skipping it must leave no gap, so
    // index 1 of CrystalSkills is 9006, from the third item.
    const std::vector<ItemPtr> crystals{Own(2, 7001), Own(3, 7004), Own(4, 7002), Own(5, 7003)};
    const EquipInfo info = GetEquipInfo(m_Settings, Own(1, 6001), crystals);
    ASSERT_EQ(info.BadgeSkills.size(), 4u);
    ASSERT_EQ(info.CrystalSkills.size(), 3u);
    EXPECT_EQ(info.CrystalSkills.at(1)->Id, 9006u);
    // Four badge skills and three crystal skills make seven, so the last one, 9007, is cut. The
    // badge's come in the order of its Skill1 to Skill4 fields, not by id.
    std::vector<uint32_t> shown;
    for (const auto* skill : ShownSkills(info)) shown.push_back(skill->Id);
    EXPECT_EQ(shown, (std::vector<uint32_t>{9001, 9004, 9002, 9003, 9005, 9006}));
}

TEST(StyleEquipAuto, FocusGroupsAndTheirDescendingKeys) {
    struct Case {
        int32_t focus;
        AutoStats stats;
        std::optional<bool> match;
    };
    // The stats are HPAdd, HPRate, AtkAdd, AtkRate and a fifth value. Focus 0 wants both HP and
    // attack, 1 HP, 2 attack and 3 the fifth; flat or rate will do, but a negative rate does not
    // count. For 4 and -1 the answer is nullopt, which differs from false.
    const Case cases[] = {
        {0, {0, 0.1f, 0, 0.1f, 0}, true}, {0, {0, 0.1f, 0, 0, 0}, false},
        {0, {10, 0, 5, 0, 0}, true},      {1, {0, 0.1f, 0, 0, 0}, true},
        {1, {0, 0, 5, 0, 0}, false},      {2, {0, 0, 5, 0, 0}, true},
        {2, {0, 0, 0, -0.1f, 0}, false},  {3, {0, 0, 0, 0, 1}, true},
        {3, {0, 0, 0, 0, 0}, false},      {4, {10, 0.1f, 5, 0.1f, 1}, std::nullopt},
        {-1, {}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(FocusMatches(c.focus, c.stats), c.match) << c.focus;

    // All the items share row 7001, as the split gets no settings and can go only by the stats
    // given with each candidate.
    const auto item = [](int n) { return std::make_shared<ItemData>(Uid(n), Guid(), 7001, 1); };
    // Keys in turn: AtkRate, AtkAdd, HPRate, HPAdd, all descending; equal ones keep their order.
    std::vector<AutoCandidate> candidates{
        {item(1), {10, 0, 5, 0.1f, 1}},   {item(2), {0, 0, 5, 0.2f, 1}},     {item(3), {0, 0, 9, 0.1f, 1}},
        {item(4), {0, 0.3f, 9, 0.1f, 1}}, {item(5), {20, 0.3f, 9, 0.1f, 1}}, {item(6), {20, 0.3f, 9, 0.1f, 1}},
    };
    // Each fifth value is 1, so focus 3 matches them all and only the sorting shows. Item 2 leads
    // by AtkRate 0.2, item 1 falls last by AtkAdd 5, and HPRate puts item 3 behind 4, 5 and 6.
    // HPAdd 20 then lifts 5 and 6 above 4, and as equals they stay in order.
    const AutoGroups groups = SplitByFocus(3, candidates);
    std::vector<Guid> order;
    for (const auto& c : groups.Matching) order.push_back(c.Item->UniqueId);
    EXPECT_EQ(order, (std::vector<Guid>{Uid(2), Uid(5), Uid(6), Uid(4), Uid(3), Uid(1)}));
    EXPECT_TRUE(groups.Rest.empty());
}

TEST(StyleEquipAuto, CrystalsTakeTheMatchingFirstThenTheRest) {
    const auto item = [](int n) { return std::make_shared<ItemData>(Uid(n), Guid(), 7001, 1); };
    const auto cands = [&](std::vector<std::pair<int, AutoStats>> list) {
        std::vector<AutoCandidate> out;
        for (auto& [n, s] : list) out.push_back({item(n), s});
        return out;
    };
    // Under focus 2, used below, atk matches and hpOnly falls to the rest.
    const AutoStats atk{0, 0, 5, 0, 0}, hpOnly{10, 0, 0, 0, 0};
    struct Case {
        const char* name;
        std::vector<AutoCandidate> candidates;
        std::vector<Guid> chosen;
    };
    const Case cases[] = {
        {"2 matching and 3 others",
         cands({{1, hpOnly}, {2, atk}, {3, hpOnly}, {4, atk}, {5, hpOnly}}),
         {Uid(2), Uid(4), Uid(1), Uid(3)}},
        {"5 matching",
         cands({{1, atk}, {2, atk}, {3, atk}, {4, atk}, {5, atk}, {6, hpOnly}}),
         {Uid(1), Uid(2), Uid(3), Uid(4)}},
        {"only others", cands({{1, hpOnly}}), {Uid(1)}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) {
        std::vector<Guid> chosen;
        // There are four crystal slots. In the first case 2 and 4 match, then 1 and 3 fill up and
        // 5 is left out; with five matching, the fifth is dropped and the rest is never reached.
        for (const auto& crystal : ArrangeCrystals(SplitByFocus(2, c.candidates))) chosen.push_back(crystal->UniqueId);
        EXPECT_EQ(chosen, c.chosen) << c.name;
    }
}

TEST_F(StyleEquipRows, AutoEquipRequestFromTheStylesCandidates) {
    Badge(6001)->HPRate = 0.05f;  // balanced: only HP, so the rest
    auto both = Badge(6002);
    both->HPAdd = 10;
    both->AtkAdd = 1;
    // Its attack rate is the highest of the badges, so it would show up in the result if the fit
    // were not checked.
    Badge(6003, StyleFit::GUARD)->AtkRate = 0.5f;  // another style's fit
    auto strong = Crystal(7001);
    strong->AtkRate = 0.1f;
    strong->HPAdd = 5;
    Crystal(7002)->HPAdd = 3;  // HP only: the rest
    auto weak = Crystal(7003);
    weak->AtkAdd = 1;
    weak->HPRate = 0.01f;
    Own(1, 6001);
    Own(2, 6002, Other, 0);  // worn by another hero: no candidate
    Own(3, 6003);
    Own(4, 7001, Hero, 7);  // the hero's own crystal of style B
    Own(5, 7002);
    Own(6, 7003, Hero, 2);  // the hero's other style
    Own(7, 7003);
    Own(8, 7001, Other, 3);

    // Badge item 1 wins although it only belongs to the rest, because 6002 is worn by another hero
    // and 6003 has the wrong fit. Of the crystals, 4 and 7 have both HP and attack, and 4 leads by
    // its AtkRate; 5 follows from the rest.
    auto styleB = BuildAutoEquip(m_Settings, m_Items, Hero, false, StyleFit::ATTACK, {});
    ASSERT_TRUE(styleB);
    EXPECT_EQ(styleB->HeroUniqueId, Hero);
    ASSERT_EQ(styleB->EquipBadges.size(), 1u);
    EXPECT_EQ(styleB->EquipBadges[0]->Badge, Uid(1));
    EXPECT_EQ(styleB->EquipBadges[0]->Position, 5);
    // Positions are dealt out afresh from 6, so item 4 moves from 7 to 6. Only three crystals are
    // free to use, and the unfilled position 9 gets no entry.
    std::vector<std::pair<int32_t, Guid>> crystals;
    for (const auto& e : styleB->EquipCrystals) crystals.emplace_back(e->Position, e->Crystal);
    EXPECT_EQ(crystals, (std::vector<std::pair<int32_t, Guid>>{{6, Uid(4)}, {7, Uid(7)}, {8, Uid(5)}}));

    // Badge only with no badge to choose but crystals to: sent with both lists empty.
    HeroAutoEquipInfo badgeOnly;
    badgeOnly.SetType = 1;
    auto none = BuildAutoEquip(m_Settings, m_Items, Hero, true, StyleFit::SUPPORT, badgeOnly);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->EquipBadges.empty());
    EXPECT_TRUE(none->EquipCrystals.empty());

    // Every row here has rank 1, so asking for rank 5 leaves neither badge nor crystal. With no
    // candidate of either kind there is no request at all, unlike the empty one above.
    HeroAutoEquipInfo rank5;
    rank5.RankSelect = {5};
    EXPECT_FALSE(BuildAutoEquip(m_Settings, m_Items, Hero, true, StyleFit::ATTACK, rank5));
}

TEST(StyleEquipCrystalRequest, ListsAllFourPositionsWithTheEmptyIdForEmptySlots) {
    const auto item = [](int n) { return std::make_shared<ItemData>(Uid(n), Guid(), 7001, 1); };
    for (const bool isA : {true, false}) {
        const int32_t base = isA ? 0 : 5;
        // Position base + 2 holds a null item and base + 3 is absent from the map; both have to
        // come out as the empty Guid.
        const std::map<int32_t, ItemPtr> slots{{base + 1, item(1)}, {base + 2, nullptr}, {base + 4, item(4)}};
        auto request = BuildUpdateCrystal(Hero, isA, slots);
        EXPECT_EQ(request->HeroUniqueId, Hero);
        ASSERT_EQ(request->Crystals.size(), 4u);
        const Guid want[] = {Uid(1), Guid(), Guid(), Uid(4)};
        // Entries run in ascending position, 1 to 4 for style A and 6 to 9 for B. Unlike automatic
        // equipping, this request names empty slots too.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(request->Crystals[i]->Position, base + i + 1);
            EXPECT_EQ(request->Crystals[i]->Crystal, want[i]) << i;
        }
    }
}

}  // namespace
}  // namespace Velmo::Testing
