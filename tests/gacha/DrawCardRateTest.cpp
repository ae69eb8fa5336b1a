// A pool's rates: its rows by Order, the chance of a hero and of a rarity over the pool's own total
// on both tabs, the sections UR first with equal weights in row order, and the list's arrows.
#include "gacha/DrawCardRate.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "app/GData.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Input/HitTest.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/DrawCardSetting.h"
#include "tests/app/GameDataRows.h"
#include "tests/engine/LiveTree.h"
#include "tests/ui/TestUIHost.h"

namespace Velmo::Testing {
namespace {

using GameCore::HeroSystem::DrawCardSetting;
using GameCore::HeroSystem::HeroSetting;
using GameCore::HeroSystem::RankType;
using DrawCardData = GameCore::HeroSystem::Protocols::Structure::DrawCardData;

class DrawCardRateTest : public KitTest {
protected:
    DrawCardRateTest() {
        GData::Reset();
        // The window's Create is a routine and needs a component in the scene to run on; Open
        // starts it through this host.
        m_Host.RoutineHost = &m_Scene.createObject("Routines").addComponent<EscapeManager>();
        // The atlases find their sprite names in the tables the host hands out.
        m_Host.TextTable = &GData::Settings();
    }
    ~DrawCardRateTest() override { GData::Reset(); }

    static void Hero(uint32_t id, RankType rank) {
        auto row = std::make_shared<HeroSetting>();
        row->Id = id;
        row->Rank = rank;
        row->Name = "Hero" + std::to_string(id);
        row->SubGroupID = id;
        row->Speed = 100;
        AddRow(GData::Settings().Hero, row);
    }
    // Rows of groups given as (group, hero, weight, order), in table order.
    static void Rows(std::vector<std::tuple<uint32_t, uint32_t, int32_t, int32_t>> rows) {
        // Each call builds a new table and puts it in place of the old one, so a test must pass
        // all its groups in a single call.
        std::vector<std::shared_ptr<DrawCardSetting>> all;
        for (const auto& [group, hero, weight, order] : rows) {
            auto row = std::make_shared<DrawCardSetting>();
            row->GroupId = group;
            row->HeroId = hero;
            row->Probability = weight;
            row->Order = order;
            all.push_back(row);
        }
        auto table = std::make_shared<Settings::SettingGroup<uint32_t, DrawCardSetting>>();
        table->AddRange(all);
        GData::Settings().DrawCard = table;
    }
    static std::vector<uint32_t> Heroes(const DrawCardRows& rows) {
        std::vector<uint32_t> ids;
        for (const auto* row : rows) ids.push_back(row->HeroId);
        return ids;
    }
    // Starts the window's routine, gives it three frames to build and returns the window found
    // under the canvas, or null if none came up, so callers assert on it first. Each close through
    // the back callback adds one to m_Backs.
    DrawCardRate* Open(uint32_t group, uint32_t addGroup) {
        auto pool = std::make_shared<DrawCardData>();
        pool->GroupId = group;
        pool->AddGroupId = addGroup;
        (void)m_Host.RoutineHost->startRoutine(DrawCardRate::Create(*m_Host.Canvas, pool, [this] { ++m_Backs; }));
        m_Clock.frames(3);
        return m_Host.Canvas->getComponentInChildren<DrawCardRate>(false);
    }
    int m_Backs = 0;
};

TEST_F(DrawCardRateTest, ChancesAreWeightsOverThePoolsTotalGroupedByRarity) {
    // Heroes 1 and 2 are SSR, 3 to 5 are R and 6 is UR. Hero 99, used in a row below, is left
    // without a hero row on purpose.
    for (uint32_t id : {1u, 2u, 3u, 4u, 5u}) Hero(id, id <= 2 ? RankType::SSR : RankType::R);
    Hero(6, RankType::UR);
    // Pool 1: weights 600, 300 and 100; the added group 2 sums to 1,500 of its own.
    Rows({{1, 3, 100, 3}, {1, 1, 300, 2}, {1, 2, 600, 1}, {1, 99, 50, 4}, {2, 6, 500, 1}, {2, 4, 1000, 2}});
    const DrawCardRows rows = DrawRates::PoolRows(1);
    // Sorted by Order and not by table position. The row of the unknown hero 99 is still here; it
    // is the sections that drop it.
    EXPECT_EQ(Heroes(rows), (std::vector<uint32_t>{2, 1, 3, 99}));
    // Leaves out the last row, hero 99 with weight 50, so the total is 600 + 300 + 100 = 1000.
    // With it the total would be 1050 and every chance below would come out lower.
    const DrawCardRows known(rows.begin(), rows.begin() + 3);
    const int32_t total = DrawRates::TotalProbability(known);
    EXPECT_EQ(total, 1000);

    const auto sections = ProbabilityWnd::Sections(rows, total);
    ASSERT_EQ(sections.size(), 2u);  // the row without a hero is left out
    EXPECT_EQ(sections[0].first, RankType::SSR);
    ASSERT_EQ(sections[0].second.size(), 2u);
    EXPECT_EQ(DrawRates::PercentText(sections[0].second[0]->Probability()), "60.00%");
    EXPECT_EQ(DrawRates::PercentText(sections[0].second[1]->Probability()), "30.00%");
    EXPECT_EQ(DrawRates::PercentText(sections[1].second[0]->Probability()), "10.00%");
    ProbabilityObj ssr;
    ssr.Infos = sections[0].second;
    ssr.TotalProbability = total;
    // A rarity's chance is the sum of its heroes' weights over the total: (600 + 300) / 1000.
    EXPECT_EQ(DrawRates::PercentText(ssr.SectionProbability()), "90.00%");

    // The added draws divide by the pool's total as well, UR before R.
    const auto guaranteed = ProbabilityWnd::Sections(DrawRates::GroupRows(2), total);
    // Group 2 is measured against the pool's 1000 and not its own 1500: 500 gives 50% and 1000
    // gives 100%, so these chances need not add up to 100%.
    ASSERT_EQ(guaranteed.size(), 2u);
    EXPECT_EQ(guaranteed[0].first, RankType::UR);
    EXPECT_EQ(DrawRates::PercentText(guaranteed[0].second[0]->Probability()), "50.00%");
    EXPECT_EQ(DrawRates::PercentText(guaranteed[1].second[0]->Probability()), "100.00%");
    EXPECT_EQ(DrawRates::PercentText(0.0325f), "3.25%");
    // An entry with nothing filled in must read as zero and not as the result of a division by
    // zero.
    EXPECT_EQ(DrawRates::PercentText(ProbabilityUnitInfo{}.Probability()), "0.00%");
}

TEST_F(DrawCardRateTest, EqualWeightsKeepTheirRowOrderWithinARarity) {
    for (uint32_t id : {1u, 2u, 3u}) Hero(id, RankType::SR);
    // Hero 1 leads with weight 200. Heroes 3 and 2 tie at 100 and keep their row order, 3 before
    // 2, so neither the id nor an unstable sort may decide between them.
    Rows({{1, 3, 100, 1}, {1, 1, 200, 2}, {1, 2, 100, 3}});
    const auto sections = ProbabilityWnd::Sections(DrawRates::PoolRows(1), 400);
    ASSERT_EQ(sections.size(), 1u);
    std::vector<uint32_t> order;
    for (const auto& line : sections[0].second) order.push_back(line->HeroXml->Id);
    EXPECT_EQ(order, (std::vector<uint32_t>{1, 3, 2}));
}

TEST_F(DrawCardRateTest, ArrowsShowAboveSixHeroesAndTheTableHidesTabsWithoutAddedDraws) {
    for (uint32_t id = 1; id <= 7; ++id) Hero(id, RankType::R);
    Rows({{1, 1, 1, 1},
          {1, 2, 1, 2},
          {1, 3, 1, 3},
          {1, 4, 1, 4},
          {1, 5, 1, 5},
          {1, 6, 1, 6},
          {2, 1, 1, 1},
          {2, 2, 1, 2},
          {2, 3, 1, 3},
          {2, 4, 1, 4},
          {2, 5, 1, 5},
          {2, 6, 1, 6},
          {2, 7, 1, 7}});
    // The added group equals the pool's own group, which counts as having no added draws: the
    // table then hides its tabs and leaves the guaranteed list empty.
    DrawCardRate* six = Open(1, 1);
    ASSERT_NE(six, nullptr);
    EXPECT_FALSE(six->Arrows->activeSelf());
    EXPECT_EQ(LabelAt(*six, "Panel/List/Cell(Clone)/HeroName"), "Hero1");
    six->OpenProbabilityWnd();
    m_Clock.frames(3);
    auto* table = six->sceneObject().getComponentInChildren<ProbabilityWnd>(false);
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->TabBtns[0]->sceneObject().activeSelf());
    EXPECT_TRUE(table->GuaranteedDatas.empty());
    table->OnClickBack();
    six->ClickBack();
    EXPECT_EQ(m_Backs, 1);
    // Lets the close finish, so that the next Open does not find the old window under the canvas.
    m_Clock.frames(1);

    DrawCardRate* seven = Open(2, 1);
    ASSERT_NE(seven, nullptr);
    EXPECT_TRUE(seven->Arrows->activeSelf());
}

// The list holds the row of six cards that an arrow moves by: a pool of three shows its three, one
// of seven a whole row of six with the seventh beyond, brought in by the right arrow.
TEST_F(DrawCardRateTest, TheListHoldsARowOfSixCards) {
    for (uint32_t id = 1; id <= 7; ++id) Hero(id, RankType::R);
    Rows({{1, 1, 1, 1},
          {1, 2, 1, 2},
          {1, 3, 1, 3},
          {2, 1, 1, 1},
          {2, 2, 1, 2},
          {2, 3, 1, 3},
          {2, 4, 1, 4},
          {2, 5, 1, 5},
          {2, 6, 1, 6},
          {2, 7, 1, 7}});
    // The heroes of the cells now built in the list, by cell order. Cells without a card or
    // without a hero are passed over.
    const auto heroes = [](const DrawCardRate& w) {
        std::vector<uint32_t> ids;
        for (const auto& c : w.List->visibleCells())
            if (const auto* card = c.cell->getComponent<RateHero>(); card && card->HeroXml)
                ids.push_back(card->HeroXml->Id);
        return ids;
    };
    // The cards lying wholly in the list's area.
    const auto whole = [](const DrawCardRate& w) {
        std::vector<int> indexes;
        const auto area = Engine::HitTest::RectOf(w.List->sceneObject());
        for (const auto& c : w.List->visibleCells())
            if (const auto r = Engine::HitTest::RectOf(*c.cell);
                area && r && r->min.x >= area->min.x - 0.5f && r->max.x <= area->max.x + 0.5f)
                indexes.push_back(c.index);
        return indexes;
    };
    DrawCardRate* three = Open(1, 1);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(heroes(*three), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(whole(*three), (std::vector<int>{0, 1, 2}));
    three->ClickBack();
    m_Clock.frames(1);

    DrawCardRate* seven = Open(2, 1);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(whole(*seven), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    seven->ClickRightArrow();
    // Only one card lies beyond the first six, so the move stops at the end of the list, one card
    // on, and does not leave empty places. No frame is run in between: the arrow takes effect at
    // once.
    EXPECT_EQ(whole(*seven), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(DrawCardRateTest, ATappedHeroOpensThePreviewOverThePoolsHeroes) {
    for (uint32_t id = 1; id <= 7; ++id) Hero(id, RankType::R);
    Rows({{1, 7, 1, 1}, {1, 99, 1, 2}, {1, 2, 1, 3}, {1, 3, 1, 4}, {1, 4, 1, 5}, {1, 5, 1, 6}, {1, 6, 1, 7}, {1, 1, 1, 8}});
    std::vector<uint32_t> shown;
    int index = -1;
    std::function<void()> back;
    // Takes the place of opening the real preview and keeps what it is given: the heroes, the
    // index of the tapped one and the callback for its close, which the test calls later by hand.
    DrawCardRate::CreateHeroWnd = [&](DrawCardRate::HeroRows heroes, int at, std::function<void()> close) {
        for (const auto* hero : heroes) shown.push_back(hero->Id);
        index = at;
        back = std::move(close);
    };
    DrawCardRate* rate = Open(1, 1);
    ASSERT_NE(rate, nullptr);
    ASSERT_TRUE(rate->Arrows->activeSelf());
    rate->OpenDrawCardHeroWnd(GData::Settings().Hero->Find(2));
    // The row without a hero is left out of the preview's list.
    EXPECT_EQ(shown, (std::vector<uint32_t>{7, 2, 3, 4, 5, 6, 1}));
    // Hero 2 is third among the pool's rows but second in the preview's list, because the row of
    // hero 99 before it is gone. The index must count in the filtered list, or the preview would
    // open on the wrong hero.
    EXPECT_EQ(index, 1);
    // The arrows are hidden while the preview is open and come back only when its close callback
    // runs.
    EXPECT_FALSE(rate->Arrows->activeSelf());
    EXPECT_FALSE(rate->Lock);
    ASSERT_TRUE(back);
    back();
    EXPECT_TRUE(rate->Arrows->activeSelf());
    // The hook is static and holds references to this test's locals, so it must not outlive them.
    DrawCardRate::CreateHeroWnd = nullptr;
}

// Each card shows the hero's battle styles from the draw-rate atlas; a style the hero lacks, or
// one without a row, shows no picture, also on a card that showed another hero before.
TEST_F(DrawCardRateTest, ACardShowsItsHerosTwoStyles) {
    using GameCore::BattleSystem::StyleType;
    AddStyleRows({{1u, StyleType::ATTACK}, {2u, StyleType::GUARD}});
    const struct {
        uint32_t Hero, A, B;
        const char *PictureA, *PictureB;  // "" hidden
    } cases[] = {{1, 1, 2, "Style_Attack", "Style_Guard"}, {2, 2, 0, "Style_Guard", ""}, {3, 0, 99, "", ""}};
    // Case 2 has no second style, and case 3 has none for A and an id without a row, 99, for B.
    // Both kinds of gap must end in no picture.
    for (const auto& c : cases) {
        Hero(c.Hero, RankType::R);
        // The table hands out const rows, so the cast is needed to fill in the styles after Hero
        // has added the row.
        auto* row = const_cast<HeroSetting*>(GData::Settings().Hero->Find(c.Hero));
        row->StyleA = c.A;
        row->StyleB = c.B;
    }
    Rows({{1, 1, 1, 1}, {1, 2, 1, 2}, {1, 3, 1, 3}});
    DrawCardRate* rate = Open(1, 1);
    ASSERT_NE(rate, nullptr);
    // Gives an empty string for an image that is missing or switched off, so a picture left over
    // on a hidden image does not count as shown.
    auto shown = [](const Engine::Image* image) {
        return image && image->sceneObject().activeSelf() ? image->spriteName() : std::string();
    };
    // One card serves all the cases in turn. Going from hero 1 to hero 2 it must hide the second
    // mark it has just shown, as a recycled list cell has to.
    auto* card = rate->List->visibleCells().front().cell->getComponent<RateHero>();
    ASSERT_NE(card, nullptr);
    const auto& rows = *GData::Settings().DrawCard->Find(1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.Hero);
        // Row i belongs to case i, because the rows were added in the order of the cases.
        card->SetData(rows[i].get());
        EXPECT_EQ(shown(card->StyleA.get()), c.PictureA);
        EXPECT_EQ(shown(card->StyleB.get()), c.PictureB);
    }
}

}  // namespace
}  // namespace Velmo::Testing
