// The shop container and the shop list: which shop opens for an id, where leaving a shop goes
// (the list, the caller's action, home), the buttons' order and slide-out, one shop per tap, the
// board's zoom, and the point shop waiting for the store service.
#include "gacha/ShopOverlay.h"

#include <gtest/gtest.h>

#include "app/Screens/WindowCreators.h"
#include "gamecore/GuideSystem/GuideEnumerations.h"
#include "gamecore/ShopSystem/ShopTabSetting.h"
#include "tests/app/FakeStores.h"
#include "tests/gacha/ShopFixture.h"

namespace Velmo::Testing {
namespace {

class ShopOverlayTest : public ShopFixture {
protected:
    // The store's ids before the load: 1 AP restore, 2 points, 3 badges, 4 crystals, 6 crusade.
    ShopOverlayTest() {
        // Going home asks the stage store for the home background.
        GData::Install<FakeStageStore>();
        Shop(1, 1, false);
        Shop(2, 5, false);
        Shop(3, 2, true);
        Shop(4, 4, false);
        Shop(6, 3, false);
        Shop(7, 9, false);  // no entry on sale: not listed
        for (uint32_t shop : {3u, 4u, 6u}) {
            auto tab = std::make_shared<GameCore::ShopSystem::ShopTabSetting>();
            tab->Id = 10 + shop;
            tab->ShopId = shop;
            AddRow(GData::Settings().ShopTab, tab);
            Entry(100 + shop, PlainItem, CoinType::MONEY, 10).ShopTabId = 10 + shop;
        }
        WindowCreators::MainWnd = [this](Engine::SceneObject&) -> Engine::Routine {
            ++m_Home;
            co_return;
        };
        ShopOverlay::BuyPointWnd = [this](Engine::SceneObject&, const GameCore::ShopSystem::ShopSetting* shop,
                                          std::function<void()> back) {
            m_PointShops.push_back(shop->Id);
            m_PointBack = std::move(back);
        };
    }
    ~ShopOverlayTest() override {
        WindowCreators::MainWnd = nullptr;
        ShopOverlay::BuyPointWnd = nullptr;
        ShopMainWnd::PurchaserStart = nullptr;
        WindowCreators::RunDispersionGuide = nullptr;
    }

    static void Shop(uint32_t id, int32_t order, bool mapPoint) {
        auto shop = std::make_shared<GameCore::ShopSystem::ShopSetting>();
        shop->Id = id;
        shop->Order = order;
        shop->Name = "shop" + std::to_string(id);
        shop->ButtonPic = "btn" + std::to_string(id);
        shop->HaveMapPointSolution = mapPoint ? GameCore::Solution::YES : GameCore::Solution::NO;
        shop->MapPositionX = 120.0f;
        shop->MapPositionY = -40.0f;
        AddRow(GData::Settings().Shop, shop);
    }
    ShopOverlay* Open(uint32_t shopId, std::function<void()> back = nullptr) {
        (void)m_Main->startRoutine(ShopOverlay::Create(*GData::MainCanvas, shopId, std::move(back)));
        m_Clock.frames(3);
        m_Overlay = GData::MainCanvas->getComponentInChildren<ShopOverlay>(true);
        return m_Overlay.get();
    }
    template <class T>
    T* Child() const {
        return m_Overlay ? m_Overlay->sceneObject().getComponentInChildren<T>(false) : nullptr;
    }
    void Settle() {
        for (int i = 0; i < 60; ++i) m_Clock.frames(1);
    }

    Engine::Ref<ShopOverlay> m_Overlay;
    int m_Home = 0;
    std::vector<uint32_t> m_PointShops;
    std::function<void()> m_PointBack;
};

TEST_F(ShopOverlayTest, AShopIdOpensThatShopAndLeavingItGoesToTheCallerOrHome) {
    int backs = 0;
    ASSERT_TRUE(Open(6, [&backs] { ++backs; }));
    ShopWnd* shop = Child<ShopWnd>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->ShopXml->Id, 6u);
    EXPECT_FALSE(Child<ShopMainWnd>());
    shop->ClickBack();
    Settle();
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(m_Overlay);
    EXPECT_EQ(m_Home, 0);

    // Without a back action it goes home.
    ASSERT_TRUE(Open(6));
    Child<ShopWnd>()->ClickBack();
    Settle();
    EXPECT_FALSE(m_Overlay);
    EXPECT_EQ(m_Home, 1);

    // The AP-restore shop and a shop without a row open nothing, and the container goes.
    for (uint32_t id : {1u, 99u}) {
        SCOPED_TRACE(id);
        Open(id);
        EXPECT_FALSE(Child<ShopWnd>());
        Settle();
        EXPECT_FALSE(m_Overlay);
    }
    EXPECT_EQ(m_Home, 3);

    // A full-screen result hides the whole container.
    ASSERT_TRUE(Open(3));
    m_Overlay->OpenHeroItemWnd(true);
    EXPECT_FALSE(m_Overlay->sceneObject().activeSelf());
    m_Overlay->OpenHeroItemWnd(false);
    EXPECT_TRUE(m_Overlay->sceneObject().activeSelf());
}

TEST_F(ShopOverlayTest, TheListSlidesItsButtonsOutInTurnAndReturnsFreshFromAShop) {
    ASSERT_TRUE(Open(0));
    Settle();
    ShopMainWnd* list = Child<ShopMainWnd>();
    ASSERT_TRUE(list);
    EXPECT_FALSE(MaskUp());
    // Highest Order first; the shop without an entry on sale is not listed.
    std::vector<uint32_t> ids;
    for (const auto& button : list->ShopButtons) ids.push_back(button->ShopXml->Id);
    EXPECT_EQ(ids, (std::vector<uint32_t>{2, 4, 6, 3, 1}));
    EXPECT_EQ(list->ShopButtons[0]->ShopName->text(), "shop2");
    EXPECT_TRUE(list->ShopButtons[1]->NewTip->activeSelf());

    // A second tap while the first shop opens does nothing.
    list->OpenShop(list->ShopButtons[2]->ShopXml);
    list->OpenShop(list->ShopButtons[1]->ShopXml);
    m_Clock.frames(1);
    std::vector<float> delays;
    for (const auto& button : list->ShopButtons) delays.push_back(button->TweenP->delay);
    EXPECT_EQ(delays, (std::vector<float>{0.0f, 0.05f, 0.1f, 0.15f, 0.2f}));
    // The crusade shop has no map point: the board does not zoom.
    EXPECT_FALSE(list->BackgroundTweenS->enabled());
    Settle();
    ShopWnd* shop = Child<ShopWnd>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->ShopXml->Id, 6u);
    EXPECT_FALSE(Child<ShopMainWnd>());

    // Back from the shop: a new list.
    shop->ClickBack();
    Settle();
    ShopMainWnd* again = Child<ShopMainWnd>();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->ShopButtons.size(), 5u);
    EXPECT_FALSE(Child<ShopWnd>());

    // The badge shop has a map point: the board zooms towards it.
    again->OpenShop(again->ShopButtons[3]->ShopXml);
    m_Clock.frames(1);
    EXPECT_TRUE(again->BackgroundTweenS->enabled());
    EXPECT_EQ(again->BackgroundTweenP->to.x, 120.0f);
    EXPECT_EQ(again->BackgroundTweenP->to.y, -40.0f);
    Settle();
    ASSERT_TRUE(Child<ShopWnd>());
    EXPECT_EQ(Child<ShopWnd>()->ShopXml->Id, 3u);
}

TEST_F(ShopOverlayTest, ThePointShopOpensOnlyOnceTheStoreServiceIsReady) {
    ASSERT_TRUE(Open(0));
    Settle();
    ShopMainWnd* list = Child<ShopMainWnd>();
    ASSERT_TRUE(list);
    std::string reason = "unavailable";
    ShopMainWnd::PurchaserStart = [&reason](std::function<void(const std::string&)> end) { end(reason); };
    list->OpenShop(list->ShopButtons[0]->ShopXml);
    Settle();
    EXPECT_EQ(AlertBody(), "string#2302");
    EXPECT_FALSE(list->ClickLock);
    EXPECT_FALSE(MaskUp());
    EXPECT_TRUE(m_PointShops.empty());

    AlertWnd::Delete();
    reason.clear();
    list->OpenShop(list->ShopButtons[0]->ShopXml);
    Settle();
    EXPECT_EQ(m_PointShops, (std::vector<uint32_t>{2}));
    EXPECT_FALSE(Child<ShopMainWnd>());
    // Its back button returns to the list.
    m_PointBack();
    m_Clock.frames(2);
    EXPECT_TRUE(Child<ShopMainWnd>());

    // Opened on the point shop directly, the point window opens without the list.
    m_PointShops.clear();
    m_Overlay->DestroyAndReleaseSource();
    m_Clock.frames(1);
    Open(2);
    EXPECT_EQ(m_PointShops, (std::vector<uint32_t>{2}));
}

TEST_F(ShopOverlayTest, HomeFromTheListGoesHome) {
    ASSERT_TRUE(Open(0));
    Settle();
    Escape().ActionStack.back()();
    Settle();
    EXPECT_FALSE(m_Overlay);
    EXPECT_EQ(m_Home, 1);
}

// On the first visit the shop's help comes before the list: no button until the help closes.
TEST_F(ShopOverlayTest, TheListWaitsForTheShopsHelpToClose) {
    std::vector<GameCore::GuideSystem::DispersionGroup> helps;
    std::function<void()> close;
    WindowCreators::RunDispersionGuide = [&](GameCore::GuideSystem::DispersionGroup group, std::function<void()> action) {
        helps.push_back(group);
        close = std::move(action);
    };
    ASSERT_TRUE(Open(0));
    Settle();
    ShopMainWnd* list = Child<ShopMainWnd>();
    ASSERT_TRUE(list);
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_EQ(helps.front(), GameCore::GuideSystem::DispersionGroup::Shop);
    EXPECT_TRUE(list->ShopButtons.empty());
    ASSERT_TRUE(close);
    close();
    Settle();
    EXPECT_EQ(list->ShopButtons.size(), 5u);
    EXPECT_FALSE(MaskUp());
}

}  // namespace
}  // namespace Velmo::Testing
