// The point window: its tabs and products for the device's store, the age panel on a new month,
// the monthly cap before any dialog, month-card and limit locks, the pack confirmation, the
// server's check (with its time-out) leading to the store purchase, and a credited purchase.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/Preferences/PlayerPrefsManager.h"
#include "gacha/BuyPointWnd.h"
#include "gamecore/ParameterDefine.h"
#include "gamecore/ShopSystem/ShopSetting.h"
#include "gamecore/ShopSystem/ShopTabSetting.h"
#include "tests/engine/LiveTree.h"
#include "tests/gacha/PurchaseFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::ParameterDefine;
using GameCore::IAPSystem::C2M_CheckIAPShop;
using GameCore::IAPSystem::IAPSetting;
using GameCore::IAPSystem::LimitType;
using GameCore::IAPSystem::ProductType;
using AgeType = PlayerPrefsManager::AgeType;

// Drives the point window against a scripted store and a recording client, so that each step from
// a tap to the credited points can be checked alone. A test first seeds tabs, products, limits or
// a declared month, then calls Open, which starts the purchaser and creates the window over those
// tables. From there it plays the other parties itself: it hands server messages to m_Handle,
// delivers purchases through m_Store and moves m_Clock for time-outs. The window, the mask, the
// alert text, the sent requests and the stored tally are then compared.
class BuyPointWndTest : public PurchaseFixture {
protected:
    static constexpr uint32_t ShopId = 104;

    // The scripted store is installed here because Open starts the purchaser later and expects to
    // find it. Only the under-15 cap is set, which leaves the 16 to 19 bracket without one. The
    // shop is looked up again after AddRow so that m_Shop points at the table's own row. Tab 3 has
    // order 1, the lowest of the orders used here, and holds the fixture's two products.
    BuyPointWndTest() {
        Purchaser::InstallStore(m_Store);
        SetParameters({{ParameterDefine::Under_15_Spend_Money_Per_Month, 5000}});
        auto shop = std::make_shared<GameCore::ShopSystem::ShopSetting>();
        shop->Id = ShopId;
        AddRow(GData::Settings().Shop, shop);
        m_Shop = GData::Settings().Shop->Find(ShopId);
        Tab(3, 1);
    }
    static void Tab(uint32_t id, int32_t order, bool recommend = false) {
        auto tab = std::make_shared<GameCore::ShopSystem::ShopTabSetting>();
        tab->Id = id;
        tab->ShopId = ShopId;
        tab->Icon = "tab" + std::to_string(id);
        tab->Order = order;
        tab->RecommendShopItem = recommend ? GameCore::Solution::YES : GameCore::Solution::NO;
        AddRow(GData::Settings().ShopTab, tab);
    }
    // Makes a point product that is on sale for the test platform, so its tab counts as having
    // something to sell. The default is no limit; the price is 10.
    static void Product(uint32_t id, uint32_t tab, LimitType limit = LimitType::NONE, uint32_t limitAmount = 0) {
        auto row = std::make_shared<IAPSetting>();
        row->Id = id;
        row->PayPlatform = GameCore::IAPSystem::Platform::Test;
        row->ProductID = "local." + std::to_string(id);
        row->Pic = "pic" + std::to_string(id);
        row->Type = ProductType::Point;
        row->Sale = GameCore::Solution::YES;
        row->ShopTabId = tab;
        row->Limit = limit;
        row->LimitAmount = limitAmount;
        row->Price = 10;
        AddRow(GData::Settings().IAP, row);
    }
    // A month declared with this bracket and tally.
    void Declared(AgeType type, int32_t tally) {
        // The order matters: declaring a bracket starts a fresh tally, so a tally written first
        // would be reset to 0. A month that already has a bracket keeps it, so this is called once
        // per test.
        PlayerPrefsManager::SetSpendMoneyAgeType(type);
        m_Prefs->SetInt(PlayerPrefsManager::AccountKey("SendMoney"), tally);
    }
    // Whatever the window should show on opening must be seeded before this call. The store
    // finishes its initialization before the window is created, and two frames let the window set
    // itself up. The null check is an EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    BuyPointWnd& Open() {
        StartPurchaser();
        m_Store->SucceedInitialization();
        BuyPointWnd* wnd = BuyPointWnd::Create(*GData::MainCanvas, m_Shop, [this] { m_Log.push_back("back"); });
        EXPECT_NE(wnd, nullptr);
        m_Clock.frames(2);
        return *wnd;
    }
    // The product items shown, in list order.
    std::vector<PointItem*> Items(BuyPointWnd& wnd) const {
        // Rows are built with three slots, so a row that is not full has items with a null IAPXml.
        // Those are left out: two products give two entries here, not three.
        std::vector<PointItem*> shown;
        for (PointItem* item : wnd.Scroller->sceneObject().getComponentsInChildren<PointItem>())
            if (item->IAPXml) shown.push_back(item);
        return shown;
    }
    // Gives the table's own row, so tests can compare it by pointer with the IAPXml of an item or
    // panel.
    static const IAPSetting* Row(uint32_t id) { return GData::Settings().IAP->Find(id); }

    std::shared_ptr<Platform::ScriptedStore> m_Store = std::make_shared<Platform::ScriptedStore>();
    const GameCore::ShopSystem::ShopSetting* m_Shop = nullptr;
};

TEST_F(BuyPointWndTest, TabsRunFromTheHighestOrderAndTheLowestIsSelected) {
    Tab(4, 5);
    Tab(5, 3);
    Tab(6, 9);  // no product of this store on sale: not listed
    Product(40, 4);
    Product(50, 5);
    BuyPointWnd& wnd = Open();
    // Four tabs exist, with orders 9, 5, 3 and 1. Tab 6 would come first with 9 but has no
    // product, which leaves tabs 4, 5 and 3; the last of them, with order 1, is the one selected.
    ASSERT_EQ(wnd.ShopTabs.size(), 3u);
    EXPECT_EQ(wnd.ShopTabs[0]->ShopTabXml->Id, 4u);
    EXPECT_EQ(wnd.ShopTabs[1]->ShopTabXml->Id, 5u);
    EXPECT_EQ(wnd.SelectShopTabXml->Id, 3u);
    EXPECT_TRUE(wnd.ShopTabParent->activeSelf());
    // The tab's products of this store, in table order; the other store's pack is not among them.
    std::vector<uint32_t> ids;
    for (const IAPSetting* row : wnd.IAPXmls) ids.push_back(row->Id);
    EXPECT_EQ(ids, (std::vector<uint32_t>{PointPack, MonthCard}));
    EXPECT_EQ(wnd.TitleWord->text(), "string#2303");
    EXPECT_EQ(wnd.Point->text(), "100");

    wnd.ClickShopTab(GData::Settings().ShopTab->Find(5));
    ASSERT_EQ(wnd.IAPXmls.size(), 1u);
    EXPECT_EQ(wnd.IAPXmls[0]->Id, 50u);
}

TEST_F(BuyPointWndTest, EachSlotOfARowHasItsOwnName) {
    BuyPointWnd& wnd = Open();
    // The path lookup goes by name, so slots sharing a name could not be told apart. Two products
    // fill slots 0 and 1 of the single row, and slot 2 stays null.
    const Engine::SceneObject& row = ObjectAt(wnd.Scroller->sceneObject(), "MultiPointItem(Clone)");
    EXPECT_EQ(At<PointItem>(row, "PointItem0").IAPXml, Row(PointPack));
    EXPECT_EQ(At<PointItem>(row, "PointItem1").IAPXml, Row(MonthCard));
    EXPECT_EQ(At<PointItem>(row, "PointItem2").IAPXml, nullptr);
}

TEST_F(BuyPointWndTest, ASingleTabShowsNoTabBarAndANewMonthAsksTheBracket) {
    BuyPointWnd& wnd = Open();
    EXPECT_FALSE(wnd.ShopTabParent->activeSelf());
    EXPECT_TRUE(wnd.ShopTabs.empty());
    // No bracket was declared in this test, so the window opens with the age panel on top.
    EXPECT_TRUE(wnd.AgeCheckWnd->sceneObject().activeSelf());
    EXPECT_EQ(wnd.AgeCheckWnd->Under15Word->text(), "string#803 5000");
    EXPECT_FALSE(wnd.OverSpendMoneyTip->activeSelf());
    EXPECT_FALSE(MaskUp());
}

TEST_F(BuyPointWndTest, TheCapAllowsUpToItAndShowsTheTipBeyond) {
    Declared(AgeType::Under15, 4500);
    BuyPointWnd& wnd = Open();
    EXPECT_FALSE(wnd.AgeCheckWnd->sceneObject().activeSelf());
    // The tally is 4500 and the cap 5000: 500 more lands exactly on the cap and passes, 501 makes
    // 5001 and is refused. The call does more than answer, as a refusal also brings up the tip
    // with the bracket and the tally.
    EXPECT_FALSE(wnd.OverLimitMoney(500));
    EXPECT_FALSE(wnd.OverSpendMoneyTip->activeSelf());
    EXPECT_TRUE(wnd.OverLimitMoney(501));
    EXPECT_TRUE(wnd.OverSpendMoneyTip->activeSelf());
    EXPECT_EQ(wnd.AgeTypeText->text(), "string#803 5000");
    EXPECT_EQ(wnd.SpendMoneyText->text(), "string#814 4500");

    // A refused product opens no dialog and asks nothing.
    m_Prefs->SetInt(PlayerPrefsManager::AccountKey("SendMoney"), 4980);
    // The pack costs 30, and 4980 + 30 = 5010 is over the cap of 5000.
    wnd.ClickPointItem(Row(PointPack));
    EXPECT_EQ(wnd.sceneObject().getComponentsInChildren<BuyPointCheckWnd>().size(), 0u);
    EXPECT_TRUE(m_Client->SentOf<C2M_CheckIAPShop>().empty());
}

TEST_F(BuyPointWndTest, BracketsWithoutACapOrWithAMissingOne) {
    BuyPointWnd& wnd = Open();
    // Over20 has no cap. Between16And19 should have one but its parameter is not set, and then
    // even an amount of 1 is refused rather than let through.
    const std::tuple<AgeType, bool> cases[] = {{AgeType::Over20, false}, {AgeType::Between16And19, true}};
    for (const auto& [type, refused] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        // Written straight to the preferences, since a declared bracket stays for the month and a
        // second declaration in this loop would be ignored.
        m_Prefs->SetInt(PlayerPrefsManager::AccountKey("SpendMoneyAgeType"), static_cast<int32_t>(type));
        EXPECT_EQ(wnd.OverLimitMoney(1), refused);
    }
}

TEST_F(BuyPointWndTest, LocksShowARunningMonthCardAndAProductBoughtUpToItsLimit) {
    Product(7, 3, LimitType::DAY, 1);
    auto vip = std::make_shared<GameCore::VIPSystem::Protocols::VIPData>();
    vip->IAPId = MonthCard;
    // Two days and three hours are left, and the lock text counts whole days, so it reads 2.
    vip->ExpireTime = GData::ServerTime().AddDays(2).AddHours(3);
    GData::Get<VIPManager>().UpdateVIP(vip);
    auto bought = std::make_shared<GameCore::IAPSystem::Structure::IAPShopData>();
    bought->IAPId = 7;
    bought->Amount = 1;
    // The purchase is dated now so that it falls within the current day of a DAY limit. One bought
    // of one allowed leaves 0 in the item's text.
    bought->UpdateTime = GData::ServerTime();
    GData::Get<IAPShopManager>().UpdateIAPShop(bought);
    Declared(AgeType::Over20, 0);

    BuyPointWnd& wnd = Open();
    const auto items = Items(wnd);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_FALSE(items[0]->LockObj->activeSelf());
    EXPECT_EQ(items[0]->CanBuyAmount->text(), "");
    EXPECT_TRUE(items[1]->LockObj->activeSelf());
    EXPECT_EQ(items[1]->LockText->text(), "string#2383 2");
    EXPECT_TRUE(items[2]->LockObj->activeSelf());
    EXPECT_EQ(items[2]->CanBuyAmount->text(), "string#2313 0,string#2314");
    EXPECT_EQ(items[2]->LockText->text(), "string#2332");

    // The running card's cover passes the tap on; the panel shows it as bought.
    items[1]->ClickLock();
    EXPECT_EQ(wnd.RecommendShopWnd->IAPXml, Row(MonthCard));
    EXPECT_TRUE(wnd.RecommendShopWnd->IsBuy->activeSelf());
    // Cleared so that the check after the next tap sees only what that tap did: a product at its
    // limit must not become the selection.
    wnd.SelectIAP = nullptr;
    items[2]->ClickLock();
    EXPECT_EQ(wnd.SelectIAP, nullptr);
}

TEST_F(BuyPointWndTest, APackIsConfirmedCheckedByTheServerAndBoughtFromTheStore) {
    Declared(AgeType::Over20, 0);
    BuyPointWnd& wnd = Open();
    wnd.ClickPointItem(Row(PointPack));
    auto checks = wnd.sceneObject().getComponentsInChildren<BuyPointCheckWnd>();
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0]->ShopName->text(), "string#2338 60+string#2400 5");
    EXPECT_EQ(checks[0]->Price->text(), "string#2357 30");
    checks[0]->ClickBuyBtn();
    // These frames let the dialog go away and the request go out. The mask is up from then until
    // the purchase ends, so nothing else can be tapped meanwhile.
    m_Clock.frames(3);
    EXPECT_TRUE(wnd.sceneObject().getComponentsInChildren<BuyPointCheckWnd>().empty());
    ASSERT_EQ(m_Client->SentOf<C2M_CheckIAPShop>().size(), 1u);
    EXPECT_EQ(m_Client->SentOf<C2M_CheckIAPShop>()[0]->IAPId, PointPack);
    EXPECT_TRUE(MaskUp());

    GameCore::IAPSystem::M2C_CheckIAPShop allowed;
    // The server's answer is handed in directly. A default message counts as allowed, and only
    // then is the store asked to sell; the mask stays up because the store has yet to deliver.
    m_Handle.Handle(allowed);
    EXPECT_EQ(m_Store->InitiatedPurchases(), std::vector<std::string>{"local.point60"});
    EXPECT_TRUE(MaskUp());

    m_Store->DeliverPurchase("local.point60", "T1", "r");
    // The answer names the same transaction, T1, as the delivery. It credits 60 + 5 points on top
    // of 100, which gives 165, and adds the price of 30 to a tally of 0.
    m_Handle.Handle(*Answer(Result::Success, "T1"));
    EXPECT_EQ(wnd.SelectIAP, nullptr);
    EXPECT_EQ(wnd.Point->text(), "165");
    EXPECT_EQ(AlertBody(), "string#2385");
    EXPECT_EQ(PlayerPrefsManager::SpendMoney(), 30);
}

TEST_F(BuyPointWndTest, AnUnansweredCheckLiftsTheMaskAfterTenSeconds) {
    Declared(AgeType::Over20, 0);
    BuyPointWnd& wnd = Open();
    wnd.SelectIAP = Row(PointPack);
    wnd.CheckIAPShop(1);
    // Runs until the request has really gone out, so that the ten seconds are measured from there:
    // the mask is still up after 9 and gone after 10.5.
    ASSERT_TRUE(m_Clock.runUntil([&] { return m_Client->SentOf<C2M_CheckIAPShop>().size() == 1; }, 20));
    m_Clock.advance(9.0f);
    EXPECT_TRUE(MaskUp());
    m_Clock.advance(1.5f);
    EXPECT_FALSE(MaskUp());
    EXPECT_TRUE(m_Store->InitiatedPurchases().empty());
}

TEST_F(BuyPointWndTest, ACheckAllowedAfterItsTimeOutBuysNothing) {
    Declared(AgeType::Over20, 0);
    BuyPointWnd& wnd = Open();
    wnd.SelectIAP = Row(PointPack);
    wnd.CheckIAPShop(1);
    ASSERT_TRUE(m_Clock.runUntil([&] { return m_Client->SentOf<C2M_CheckIAPShop>().size() == 1; }, 20));
    m_Clock.advance(10.5f);
    ASSERT_FALSE(MaskUp());

    GameCore::IAPSystem::M2C_CheckIAPShop late;
    // By now the mask is down and the player may be doing something else, so a late permission
    // must not start a purchase or bring the mask back.
    m_Handle.Handle(late);
    EXPECT_TRUE(m_Store->InitiatedPurchases().empty());
    EXPECT_FALSE(MaskUp());
}

TEST_F(BuyPointWndTest, AProductWhoseSaleEndedIsRefusedBeforeAnyRequest) {
    Declared(AgeType::Over20, 0);
    BuyPointWnd& wnd = Open();
    wnd.SelectIAP = Row(PointPack);
    // The row is changed in place after the window has listed it, which shows that the sale flag
    // is read again at the moment of buying and not just when the list is built.
    const_cast<IAPSetting*>(Row(PointPack))->Sale = GameCore::Solution::NO;
    wnd.CheckIAPShop(1);
    m_Clock.frames(2);
    EXPECT_EQ(AlertBody(), "string#2365");
    EXPECT_TRUE(m_Client->SentOf<C2M_CheckIAPShop>().empty());
    EXPECT_FALSE(MaskUp());
    // An answer of 0 is the dialog's no, and sends no request either.
    wnd.CheckIAPShop(0);
    EXPECT_TRUE(m_Client->SentOf<C2M_CheckIAPShop>().empty());
}

TEST_F(BuyPointWndTest, BackLeavesOnceWithItsAction) {
    Declared(AgeType::Over20, 0);
    BuyPointWnd& wnd = Open();
    wnd.ClickBack();
    // The second tap comes before any frame has run, while the window still exists, so it is the
    // window that has to ignore it. The frames after it let the window close and run its action.
    wnd.ClickBack();
    m_Clock.frames(20);
    EXPECT_EQ(std::count(m_Log.begin(), m_Log.end(), "back"), 1);
    EXPECT_TRUE(GData::MainCanvas->getComponentsInChildren<BuyPointWnd>().empty());
    // A purchase credited afterwards still updates the stores, with nothing to show it.
    m_Handle.Handle(*Answer(Result::Success, "T9"));
    EXPECT_EQ(GData::CoinManager().Point(), 165u);
}

}  // namespace
}  // namespace Velmo::Testing
