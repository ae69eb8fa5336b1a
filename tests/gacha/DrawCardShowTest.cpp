// The draw reveal: where the cards stand, which card gets which animation before and after a
// skip, what the end frees, whether the same draw can be made again and the button that makes it.
#include "gacha/DrawCardShow.h"

#include <gtest/gtest.h>

#include "app/Screens/WindowCreators.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Input/HitTest.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "gamecore/GuideSystem/GuideEnumerations.h"
#include "gacha/DrawCardAni.h"
#include "gamecore/GuideSystem/Protocols/GuideProtocols.h"
#include "heroes/ExceedAni.h"
#include "ui/Items/ItemInfoWnd.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Items/TreasureInfoWnd.h"
#include "tests/gacha/DrawFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::HeroSystem::RankType;
using GameCore::HeroSystem::Protocols::M2C_DrawCard;
using GameCore::HeroSystem::Protocols::Structure::DrawCardResultData;
using GameCore::HeroSystem::Protocols::Structure::DrawCardTransformItem;
using GameCore::HeroSystem::Protocols::Structure::DrawCardType;

TEST(DrawCardShowLayoutTest, TwoRowsOfFiveForATenDrawAndTheOriginForASingle) {
    const struct {
        DrawCardType Type;
        int Index;
        float X, Y;
    } cases[] = {{DrawCardType::MULTI_DRAW, 0, -464.0f, 185.0f},  {DrawCardType::MULTI_DRAW, 4, 464.0f, 185.0f},
                 {DrawCardType::MULTI_DRAW, 5, -464.0f, -100.0f}, {DrawCardType::MULTI_DRAW, 9, 464.0f, -100.0f},
                 {DrawCardType::ONE_DRAW, 0, 0.0f, 0.0f},         {DrawCardType::EXTRA_ONE_DRAW, 0, 0.0f, 0.0f}};
    for (const auto& c : cases) {
        const auto p = DrawCardShow::CardPosition(c.Type, c.Index);
        EXPECT_FLOAT_EQ(p.x, c.X) << c.Index;
        EXPECT_FLOAT_EQ(p.y, c.Y) << c.Index;
    }
}

class DrawCardShowTest : public DrawFixture {
protected:
    enum Kind { New, Exceed, Items };

    DrawCardShowTest() {
        GData::Get<DrawCardManager>().LoadDrawCard(std::vector{Pool()});
        Coins(1000, 1000);
    }
    static std::shared_ptr<M2C_DrawCard> Reply(std::vector<Kind> kinds, uint32_t shopId = TenShop, int64_t pool = 1) {
        auto reply = std::make_shared<M2C_DrawCard>();
        reply->Type = kinds.size() > 1 ? DrawCardType::MULTI_DRAW : DrawCardType::ONE_DRAW;
        reply->DrawCardId = pool;
        reply->ShopId = shopId;
        std::vector<std::shared_ptr<DrawCardResultData>> results;
        for (Kind kind : kinds) {
            auto r = std::make_shared<DrawCardResultData>();
            r->HeroId = 12;
            r->IsNew = kind == New;
            if (kind == Exceed) r->NowExceedAccumulationTimes = 1;
            if (kind == Items) r->TransformItems = {std::make_shared<DrawCardTransformItem>(55, 1)};
            results.push_back(r);
        }
        reply->ResultDatas = Velmo::Array<std::shared_ptr<DrawCardResultData>>(std::move(results));
        return reply;
    }
    DrawCardShow& Show(const std::shared_ptr<M2C_DrawCard>& reply) {
        auto asset = Engine::AssetCatalogue::instance().load<Engine::Prefab>(DrawCardShow::Path);
        DrawCardShow& show = m_Scene.instantiate(*asset->component<DrawCardShow>(), GData::MainCanvas.get());
        Engine::SceneObject& root = show.sceneObject();
        show.Info = std::make_shared<DrawCardShowInfo>(reply.get());
        show.CloseAction = [this] { ++m_Closed; };
        GData::Get<DrawCardManager>().DrawBtnLock = true;
        root.setActive(true);
        m_Clock.frames(1);
        return show;
    }
    int Shown(const DrawCardShow& show) const {
        int n = 0;
        for (const auto& card : show.ShowCardHeros) n += card->sceneObject().activeSelf() ? 1 : 0;
        return n;
    }
    int m_Closed = 0;
};

TEST_F(DrawCardShowTest, NewHeroesAnimateEvenAfterASkipButExceedsOnlyBefore) {
    DrawCardShow& show = Show(Reply({Exceed, New, Items, Exceed, New}));
    ASSERT_EQ(show.ShowCardHeros.size(), 5u);
    EXPECT_FLOAT_EQ(show.ShowCardHeros[4]->transform().localPosition().x, 464.0f);
    // The first card's exceed animation waits for a tap.
    EXPECT_TRUE(show.ExceedAniAnimation);
    EXPECT_EQ(Shown(show), 0);
    show.ClickAnimationMask();
    m_Clock.frames(20);
    // Card 1 shown; card 2 is new: its own animation.
    EXPECT_EQ(Shown(show), 1);
    ASSERT_TRUE(show.DrawCardAnimation);
    show.ClickSkip();
    m_Clock.frames(20);
    // The skip closed that animation; card 3 (items) needs none, card 4's exceed is left out
    // and card 5, new, still gets its animation.
    EXPECT_EQ(Shown(show), 4);
    EXPECT_FALSE(show.ExceedAniAnimation);
    ASSERT_TRUE(show.DrawCardAnimation);
    EXPECT_TRUE(show.Lock);
    EXPECT_TRUE(GData::Get<DrawCardManager>().DrawBtnLock);
    EXPECT_TRUE(Escape().Locked());
    // The first tap jumps to the animation's end, the second closes it.
    show.ClickAnimationMask();
    m_Clock.frames(5);
    EXPECT_TRUE(show.DrawCardAnimation);
    show.ClickAnimationMask();
    m_Clock.frames(20);
    EXPECT_EQ(Shown(show), 5);
    // The end frees the draw buttons and the back key, and offers the close button.
    EXPECT_FALSE(show.Lock);
    EXPECT_FALSE(GData::Get<DrawCardManager>().DrawBtnLock);
    EXPECT_FALSE(Escape().Locked());
    EXPECT_TRUE(show.CloseBtn->activeSelf());
    show.Close();
    m_Clock.frames(1);
    EXPECT_EQ(m_Closed, 1);
}

// An exceed's animation waits for the exceed help (shown once per account) to close; a skip
// while the help is up leaves the animation out.
// The reveal's introduction box comes in by itself: once it is whole, the tap closes the reveal
// without jumping to its end first.
TEST_F(DrawCardShowTest, OnceTheIntroductionBoxIsWholeATapClosesTheReveal) {
    DrawCardShow& show = Show(Reply({New}));
    m_Clock.frames(2);
    ASSERT_TRUE(show.DrawCardAnimation);
    const Engine::Ref<DrawCardAni> ani = show.DrawCardAnimation;
    EXPECT_TRUE(ani->CheckCanSkip());
    m_Clock.advance(3.0f);
    EXPECT_TRUE(ani->m_DialogImage->sceneObject().activeInHierarchy());
    EXPECT_FALSE(ani->CheckCanSkip());
    EXPECT_EQ(ani->m_Ani->currentState(), DrawCardAni::PlayState(RankType::SR));
    show.ClickAnimationMask();
    m_Clock.frames(20);
    EXPECT_FALSE(ani);
    EXPECT_EQ(Shown(show), 1);
}

TEST_F(DrawCardShowTest, AnExceedWaitsForItsHelpAndASkipMeanwhileLeavesItsAnimationOut) {
    std::vector<GameCore::GuideSystem::DispersionGroup> helps;
    std::function<void()> close;
    struct Unset {
        ~Unset() { WindowCreators::RunDispersionGuide = nullptr; }
    } unset;
    WindowCreators::RunDispersionGuide = [&](GameCore::GuideSystem::DispersionGroup group, std::function<void()> action) {
        helps.push_back(group);
        close = std::move(action);
    };
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip);
        helps.clear();
        close = nullptr;
        DrawCardShow& show = Show(Reply({Exceed, Items}));
        ASSERT_EQ(helps.size(), 1u);
        EXPECT_EQ(helps.front(), GameCore::GuideSystem::DispersionGroup::DrawCard);
        EXPECT_FALSE(show.ExceedAniAnimation);
        EXPECT_EQ(Shown(show), 0);
        if (skip) {
            show.ClickSkip();
            m_Clock.frames(5);
        }
        ASSERT_TRUE(close);
        close();
        m_Clock.frames(1);
        EXPECT_EQ(static_cast<bool>(show.ExceedAniAnimation), !skip);
        if (skip) {
            EXPECT_EQ(Shown(show), 2);
        }
        destroy(&show.sceneObject());
        m_Clock.frames(1);
    }
}

TEST_F(DrawCardShowTest, AgainDrawNeedsThePoolAndWhatPaysForIt) {
    const struct {
        const char* Name;
        uint32_t Shop;
        int64_t Pool;
        uint32_t Money, Point, Item55, Ticket56;
        bool Again;
    } cases[] = {
        {"PointsEnough", TenShop, 1, 0, 900, 0, 0, true},
        {"PointsShort", TenShop, 1, 0, 899, 0, 0, false},
        {"ItemExactlyThePrice", ItemShop, 1, 0, 0, 3, 0, true},
        {"ItemOneShort", ItemShop, 1, 0, 0, 2, 0, false},
        {"TicketWhateverThePrice", TicketShop, 1, 0, 0, 0, 1, true},
        // The newcomer pool is not in the store: nothing to repeat.
        {"PoolNotStored", MoneyShop, 99998, 1000, 0, 0, 0, false},
        {"CrusadePointsUnknown", CrusadeShop, 1, 1000, 1000, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Coins(c.Money, c.Point);
        Hold(55, c.Item55);
        Hold(56, c.Ticket56);
        DrawCardShowInfo info(Reply({Items}, c.Shop, c.Pool).get());
        EXPECT_EQ(info.CheckAgainDraw(false), c.Again);
        EXPECT_FALSE(AlertWnd::Instance);
    }
    // With its alert: the points that fall short.
    Coins(0, 10);
    DrawCardShowInfo info(Reply({Items}, TenShop).get());
    EXPECT_FALSE(info.CheckAgainDraw(true));
    EXPECT_EQ(AlertBody(), "string#309");
    const auto send = info.GetC2M_DrawCardProtocol();
    EXPECT_EQ(send->DrawCardId, 1);
    EXPECT_EQ(send->ShopId, TenShop);
    EXPECT_EQ(send->Type, DrawCardType::ONE_DRAW);
}

// At the end the again-draw button shows its own picture, the one of the draw's kind, on the one
// image it holds, and a finger reaches it.
TEST_F(DrawCardShowTest, TheAgainDrawButtonCarriesItsOwnPictureAndAFingerReachesIt) {
    for (const auto& [kinds, picture] : {std::pair{std::vector<Kind>{Items, Items}, "Draw_Btn_Ten"},
                                         std::pair{std::vector<Kind>{Items}, "Draw_Btn_One"}}) {
        SCOPED_TRACE(picture);
        DrawCardShow& show = Show(Reply(kinds));
        show.ClickSkip();
        m_Clock.frames(30);
        ASSERT_TRUE(show.AgainDrawBtn);
        Engine::SceneObject& part = show.AgainDrawBtn->sceneObject();
        ASSERT_TRUE(part.activeInHierarchy());
        EXPECT_EQ(part.getComponents<Engine::Image>().size(), 1u);
        const auto* button = part.getComponent<Engine::Button>();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->targetGraphic.get(), show.AgainDrawBtn.get());
        EXPECT_EQ(show.AgainDrawBtn->spriteName(), picture);
        const auto rect = Engine::HitTest::RectOf(part);
        ASSERT_TRUE(rect && rect->hasArea());
        const Engine::SceneObject* reached = Engine::HitTest::At(m_Scene, rect->centre());
        EXPECT_TRUE(reached && (reached == &part || reached->parent() == &part));
        show.Close();
        m_Clock.frames(1);
    }
}

TEST_F(DrawCardShowTest, TheConfirmationTextByWhatPays) {
    Coins(50, 1000);
    const struct {
        const char* Name;
        uint32_t Shop;
        uint32_t Item55, Ticket56;
        const char* Text;
    } cases[] = {
        {"Money", MoneyShop, 0, 0, "string#331 100,10"},
        // Paid points: the balances after the price, unsigned.
        {"Points", TenShop, 0, 0, "string#328 900,10,1000,1000,0,100,100,0"},
        {"HeldItem", ItemShop, 3, 0, "string#332 1,item55,10"},
        {"ItemShort", ItemShop, 2, 0, ""},
        {"Ticket", TicketShop, 0, 1, "string#332 1,item56,10"},
        {"TicketNotHeld", TicketShop, 0, 0, "string#331 100,10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Hold(55, c.Item55);
        Hold(56, c.Ticket56);
        auto pool = Pool();
        EXPECT_EQ(DrawCardShowInfo::ConfirmMessage(DrawCardType::MULTI_DRAW, pool.get(),
                                                   GData::Settings().ShopItem->Find(c.Shop)),
                  c.Text);
    }
}

// A card shows only the first of its transform items; a tap on it opens the item popup, or the
// treasure popup for a treasure, each once and reused.
TEST_F(DrawCardShowTest, ACardShowsItsFirstItemWhosePopupFitsTheItem) {
    auto treasure = std::make_shared<GameCore::ItemSystem::ItemSetting>(*GData::Settings().Item->Find(56));
    treasure->Id = 57;
    treasure->ItemFeature = GameCore::ItemSystem::ItemFeature::NotRepeatTeasure;
    AddRow(GData::Settings().Item, treasure);
    for (auto [first, popups] : {std::pair{55u, "ItemInfoWnd"}, std::pair{57u, "TreasureInfoWnd"}}) {
        SCOPED_TRACE(popups);
        auto reply = Reply({Items});
        auto result = reply->ResultDatas.Items()[0];
        result->TransformItems = {std::make_shared<DrawCardTransformItem>(first, 1),
                                  std::make_shared<DrawCardTransformItem>(56, 1),
                                  std::make_shared<DrawCardTransformItem>(55, 2)};
        auto asset = Engine::AssetCatalogue::instance().load<Engine::Prefab>(DrawCardShow::Path);
        ShowCardHero& card =
            m_Scene.instantiate(*asset->component<DrawCardShow>()->ShowCardHeroPrefab, GData::MainCanvas.get());
        card.sceneObject().setActive(true);
        card.SetData(std::make_shared<ShowCardHeroInfo>(result));
        m_Clock.frames(1);
        EXPECT_EQ(card.ItemParent->getComponentsInChildren<ItemObj>(true).size(), 1u);
        ASSERT_TRUE(card.TransformItem);
        EXPECT_EQ(card.TransformItem->ItemXml->Id, first);
        for (int tap = 0; tap < 2; ++tap) card.OpenItemInfo(card.TransformItem.get());
        m_Clock.frames(1);
        // One popup on the alert canvas, of the kind the item needs.
        std::vector<std::string> opened;
        for (size_t i = 0; i < GData::AlertCanvas->childCount(); ++i)
            opened.push_back(GData::AlertCanvas->child(i).name());
        EXPECT_EQ(opened, std::vector<std::string>{std::string(popups) + "(Clone)"});
        for (auto* popup : GData::AlertCanvas->getComponentsInChildren<ItemInfoWnd>(true))
            m_Scene.destroy(popup->sceneObject());
        for (auto* popup : GData::AlertCanvas->getComponentsInChildren<TreasureInfoWnd>(true))
            m_Scene.destroy(popup->sceneObject());
        m_Scene.destroy(card.sceneObject());
        m_Clock.frames(1);
    }
}

}  // namespace
}  // namespace Velmo::Testing

namespace Velmo::Testing {
namespace {

// The tutorial draw's confirmation: a lost answer asks again, and the alert retries whichever way
// it closes, so the tutorial is never left on an unconfirmed draw.
TEST_F(DrawCardShowTest, TheTutorialConfirmationTimeOutRetriesOnOkAndOnClose) {
    using GameCore::GuideSystem::Protocols::C2M_GuideDrawConfirm;
    Engine::SceneObject& guide = m_Scene.createObject("Guide", GData::MainCanvas.get());
    GuideWnd::Instance = &guide.addComponent<GuideWnd>();
    DrawCardShow& show = Show(Reply({New}));
    GData::Get<DrawCardManager>().DrawBtnLock = false;

    show.GuideDrawCardConfirm();
    ASSERT_TRUE(m_Clock.runUntil([&] { return Sent<C2M_GuideDrawConfirm>().size() == 1; }, 60));
    for (bool viaOk : {true, false}) {
        SCOPED_TRACE(viaOk);
        const size_t sent = Sent<C2M_GuideDrawConfirm>().size();
        m_Clock.advance(10.5f);
        ASSERT_NE(AlertWnd::Instance, nullptr);
        EXPECT_EQ(AlertBody(), "string#4714");
        if (viaOk)
            AlertWnd::Instance->ClickOkBtn();
        else
            AlertWnd::Instance->CloseWnd();
        ASSERT_TRUE(m_Clock.runUntil([&] { return Sent<C2M_GuideDrawConfirm>().size() == sent + 1; }, 60));
    }
    GuideWnd::Instance = nullptr;
}

}  // namespace
}  // namespace Velmo::Testing
