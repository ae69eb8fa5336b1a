// The guaranteed-point exchange list: prices by rarity, sections in first-seen rarity order, and
// the buttons the points cover.
#include "gacha/GuarenteedSelectWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GData.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "gamecore/GameSettingContext.h"
#include "heroes/HeroManager.h"
#include "tests/app/GameDataRows.h"
#include "tests/engine/LiveTree.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {
namespace {

using GameCore::ParameterDefine;
using GameCore::HeroSystem::DrawCardSetting;
using GameCore::HeroSystem::RankType;
using GameCore::HeroSystem::Protocols::Structure::DrawCardData;
using GameCore::HeroSystem::Protocols::Structure::DrawGuaranteedData;

// Pool 501 of draw group 40: heroes 1 SR, 2 SSR, 3 SR (not exchangeable), 4 R, 5 UR, 6 SR (no book
// row), in that table order; SR costs 300, R 100, SSR 900.
class GuarenteedSelectWndTest : public testing::Test {
protected:
    // The parameters, rows, pool and UI host are all in place before the window is instantiated
    // and activated. SetData is left to each test, so that Points can be called ahead of it.
    GuarenteedSelectWndTest() {
        GData::UninstallAll();
        GData::Install<HeroManager>();
        GData::Reset();
        SetParameters({{ParameterDefine::GuaranteedPoint_Exchange_SR_Hero, 300},
                       {ParameterDefine::GuaranteedPoint_Exchange_R_Hero, 100},
                       {ParameterDefine::GuaranteedPoint_Exchange_SSR_Hero, 900}});
        std::vector<std::shared_ptr<DrawCardSetting>> rows;
        // Each tuple holds the id, the rarity, whether the draw row allows exchange and whether a
        // book row is added. The tuple order becomes the table order, and that order decides the
        // sections: SR, SSR, R, UR.
        for (auto [id, rank, exchange, book] :
             {std::tuple{1u, RankType::SR, true, true}, std::tuple{2u, RankType::SSR, true, true},
              std::tuple{3u, RankType::SR, false, true}, std::tuple{4u, RankType::R, true, true},
              std::tuple{5u, RankType::UR, true, true}, std::tuple{6u, RankType::SR, true, false}}) {
            auto hero = std::make_shared<GameCore::HeroSystem::HeroSetting>();
            hero->Id = id;
            // The book row further down takes the same number as its Id, so hero 5 pairs with book
            // row 105, while hero 6 points at 106, which has no row.
            hero->BaseGroupID = 100 + id;
            hero->Rank = rank;
            hero->Name = "hero" + std::to_string(id);
            AddRow(GData::Settings().Hero, hero);
            if (book) {
                auto row = std::make_shared<GameCore::HeroSystem::HeroBookSetting>();
                row->Id = 100 + id;
                AddRow(GData::Settings().HeroBook, row);
            }
            // Every hero gets a draw row, even heroes 3 and 6, so leaving one out or hiding it is
            // the window's own doing and not a gap in the data.
            auto draw = std::make_shared<DrawCardSetting>();
            draw->GroupId = 40;
            draw->HeroId = id;
            draw->Exchange = exchange ? GameCore::Solution::YES : GameCore::Solution::NO;
            rows.push_back(draw);
        }
        // The group is replaced and not added to, so it holds exactly these six rows in the order
        // they were pushed.
        GData::Settings().DrawCard = std::make_shared<Settings::SettingGroup<uint32_t, DrawCardSetting>>();
        GData::Settings().DrawCard->AddRange(rows);
        m_Pool->UniqueId = 501;
        m_Pool->GroupId = 40;

        GData::InstallUIHost();
        auto asset = Engine::AssetCatalogue::instance().load<Engine::Prefab>(GuarenteedSelectWnd::Path);
        m_Wnd = &m_Scene.instantiate(*asset->component<GuarenteedSelectWnd>(), nullptr);
        m_Wnd->sceneObject().setActive(true);
    }
    // The UI host and the game data go first. The members, with the scene that holds the window,
    // are destroyed only after this body has run.
    ~GuarenteedSelectWndTest() override {
        UIHost::Install(nullptr);
        GData::Reset();
    }

    // Stores a record for 501, the UniqueId of m_Pool, in HeroManager. It does not touch the
    // window, so the tests call it before SetData.
    void Points(int64_t points) {
        auto record = std::make_shared<DrawGuaranteedData>();
        record->DrawCardId = 501;
        record->GuaranteedPoint = points;
        GData::Get<HeroManager>().UpdateGuaranteed(record);
    }
    // The header texts in the order the sections are held. They come out as string# and the word's
    // id, so one comparison checks both the order and the word chosen for each rarity.
    std::vector<std::string> Sections() const {
        std::vector<std::string> words;
        for (const auto& section : m_Wnd->GuaranteedRankSelects) words.push_back(section->HeroRank->text());
        return words;
    }
    // Searches every section for the cell whose draw row names the hero. Null means the hero is
    // not listed at all; a cell that is listed but hidden, such as that of hero 6, is still
    // returned.
    GuarenteedSelectHero* Cell(uint32_t heroId) const {
        for (const auto& section : m_Wnd->GuaranteedRankSelects)
            for (const auto& hero : section->Heros)
                if (hero->DrawXml && hero->DrawXml->HeroId == heroId) return hero.get();
        return nullptr;
    }

    Engine::Scene m_Scene;
    // Built from m_Scene, so it has to stay declared below it: members are initialised in the
    // order of their declaration.
    Engine::ScriptedClock m_Clock{m_Scene, 0.1f};
    std::shared_ptr<DrawCardData> m_Pool = std::make_shared<DrawCardData>();
    GuarenteedSelectWnd* m_Wnd = nullptr;
};

// Only SR and R have a price and word apart from the SSR ones. UR and N fall back to SSR, which
// gives 900 and word 6303.
TEST_F(GuarenteedSelectWndTest, PriceAndWordFollowTheRarity) {
    const struct {
        RankType Rank;
        int32_t Price;
        uint32_t Word;
    } cases[] = {{RankType::SR, 300, 6304},
                 {RankType::R, 100, 6305},
                 {RankType::SSR, 900, 6303},
                 {RankType::UR, 900, 6303},
                 {RankType::N, 900, 6303}};
    for (const auto& c : cases) {
        EXPECT_EQ(GuaranteedExchange::Price(c.Rank), c.Price) << int(c.Rank);
        EXPECT_EQ(GuaranteedExchange::RankWordId(c.Rank), c.Word) << int(c.Rank);
    }
}

TEST_F(GuarenteedSelectWndTest, SectionsInFirstSeenRarityOrderWithExchangeableHeroes) {
    Points(300);
    m_Wnd->SetData(m_Pool);
    EXPECT_EQ(LabelAt(*m_Wnd, "Panel/Point/GuaranteedPointAmount"), "300");
    // SR, SSR, R, then UR (its own rarity, priced as SSR).
    EXPECT_EQ(Sections(), (std::vector<std::string>{"string#6304", "string#6303", "string#6305", "string#6303"}));
    EXPECT_EQ(Cell(3), nullptr);  // not exchangeable
    ASSERT_NE(Cell(6), nullptr);  // listed, but hidden without its book row
    EXPECT_FALSE(Cell(6)->sceneObject().activeSelf());
    ASSERT_NE(Cell(5), nullptr);
    EXPECT_EQ(Cell(5)->NeedAmount, 900);
}

// The cases sit on both sides of the prices: 99 is one short of R at 100, and 299 is one short of
// SR at 300 while it still covers R.
TEST_F(GuarenteedSelectWndTest, ButtonsUsableOnlyWhenThePointsCoverThePrice) {
    const struct {
        int64_t Points;  // negative: no record
        bool Sr, R;
    } cases[] = {{-1, false, false}, {99, false, false}, {299, false, true}, {300, true, true}};
    // A record stored by one case is still there for the next, so the case without a record has to
    // stay first.
    for (const auto& c : cases) {
        if (c.Points >= 0) Points(c.Points);
        int exchanged = 0;
        m_Wnd->SetData(m_Pool);
        // The counting action goes on the sections found after SetData, and it replaces whatever
        // action they held.
        for (const auto& section : m_Wnd->GuaranteedRankSelects)
            section->ClickExchangeAction = [&exchanged](const DrawCardSetting*) { ++exchanged; };
        m_Clock.frames(1);
        GuarenteedSelectHero* sr = Cell(1);
        GuarenteedSelectHero* r = Cell(4);
        ASSERT_TRUE(sr && r);
        EXPECT_EQ(sr->ExchangeBtn->interactable(), c.Sr) << c.Points;
        // The picture carries a material exactly when the button cannot be used: at 299 points the
        // SR picture has one, at 300 it has none.
        EXPECT_EQ(sr->ExchangeBtnPic->material == nullptr, c.Sr) << c.Points;
        EXPECT_EQ(r->ExchangeBtn->interactable(), c.R) << c.Points;
        if (c.Points < 0) {
            EXPECT_EQ(LabelAt(*m_Wnd, "Panel/Point/GuaranteedPointAmount"), "0");
        }
        // The handler is called directly and not through the button, so it has to check the points
        // itself. At 299 points the call must leave the count at 0.
        sr->ClickExchange();
        EXPECT_EQ(exchanged, c.Sr ? 1 : 0) << c.Points;
    }
}

}  // namespace
}  // namespace Velmo::Testing
