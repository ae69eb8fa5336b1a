// The point shop: the paid products of the device's store by tab, three to a row, with their
// limits, month-card locks and end countdowns; a recommendation panel for one product; the monthly
// age panel and the spending cap checked before anything else for a tapped product; then the
// confirmation, the server's check and the store purchase; a credited purchase refreshes the
// balance and the tab and shows what was obtained.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RecyclingList.h"
#include "gacha/AgeCheckWnd.h"
#include "gacha/BuyTreasureWnd.h"
#include "gacha/ShopItem.h"
#include "gamecore/IAPSystem/IAPProtocols.h"
#include "gamecore/IAPSystem/IAPSetting.h"
#include "gamecore/ShopSystem/ShopSetting.h"
#include "gamecore/ShopSystem/ShopTabSetting.h"
#include "platform/EventSource.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Kit/Request.h"
#include "ui/Kit/Subscriptions.h"

class PointItem : public Velmo::Engine::Component {
public:
    using IAPSetting = GameCore::IAPSystem::IAPSetting;
    static constexpr uint32_t PriceText = 2357, LimitForeverText = 2312, LimitPeriodText = 2313;
    static constexpr uint32_t DayWord = 2314, WeekWord = 2315, MonthWord = 2316;
    static constexpr uint32_t SoldOutText = 2332, MonthCardDaysText = 2383;
    static constexpr uint32_t EndTimeTitle = 1013, EndTimeText = 2319;
    static constexpr float CountdownStep = 60.0f;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> PointAtlas{"PointItem.PointAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Icon{"PointItem.Icon"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Name{"PointItem.Name"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Price{"PointItem.Price"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CanBuyAmount{"PointItem.CanBuyAmount"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> LockText{"PointItem.LockText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ReciprocalTimeText{"PointItem.ReciprocalTimeText"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> LockObj{"PointItem.LockObj"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ReciprocalTime{"PointItem.ReciprocalTime"};

    std::function<void(const IAPSetting*)> ClickAction;
    std::function<void()> RefreshShopAction;
    const IAPSetting* IAPXml = nullptr;
    bool NeedUpdateReciprocalTime = false;
    float NextUpdateTime = 0.0f;

    // Hidden without a product.
    void SetData(const IAPSetting* product);
    void Click();
    // The lock cover: only a running month card passes the tap on.
    void ClickLock();
    void ClickReciprocalTime();

    // Whole days a month card still runs, or none when it does not run.
    static std::optional<int32_t> MonthCardDaysLeft(const IAPSetting& product);

protected:
    void update() override;

private:
    void UpdateReciprocalTime();
};

class MultiPointItem : public Velmo::Engine::Component {
public:
    using IAPSetting = GameCore::IAPSystem::IAPSetting;
    static constexpr int CellNumber = 3;

    Velmo::Engine::AssetRef<PointItem> PointItemTemplate{"MultiPointItem.PointItemTemplate"};
    // Filled at run time: the row's cells, copies of its cell template made as the row fills.
    std::vector<Velmo::Engine::Ref<PointItem>> PointItems;
    std::function<void(const IAPSetting*)> ClickAction;
    std::function<void()> RefreshShopAction;

    // Slot i shows product i; the rest are hidden.
    void SetData(std::span<const IAPSetting* const> products);
};

class RecommendShopWnd : public Velmo::Engine::Component {
public:
    using IAPSetting = GameCore::IAPSystem::IAPSetting;
    static constexpr uint32_t PriceText = 2357;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RecommendAtlas{"RecommendShopWnd.RecommendAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Background{"RecommendShopWnd.Background"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> BuyBtn{"RecommendShopWnd.BuyBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BuyBtnWord{"RecommendShopWnd.BuyBtnWord"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> IsBuy{"RecommendShopWnd.IsBuy"};
    std::function<void()> BuyAction;
    const IAPSetting* IAPXml = nullptr;

    void SetData(const IAPSetting* product);
    void UpdateBuyBtn();
    void ClickBuyBtn();
};

class BuyPointCheckWnd : public Velmo::Engine::Component {
public:
    using IAPSetting = GameCore::IAPSystem::IAPSetting;
    static constexpr uint32_t PriceText = 2357, PackText = 2338, BonusText = 2400;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ShopAtlas{"BuyPointCheckWnd.ShopAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ShopIcon{"BuyPointCheckWnd.ShopIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ShopName{"BuyPointCheckWnd.ShopName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Price{"BuyPointCheckWnd.Price"};
    std::function<void()> ClickBuyAction;

    void SetData(const IAPSetting* product);
    void ClickBuyBtn();
    void CloseWnd();

protected:
    void onDestroy() override { m_Escape.Remove(); }

private:
    EscapeEntry m_Escape;
};

class BuyPointWnd : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    using IAPSetting = GameCore::IAPSystem::IAPSetting;
    using Platform = GameCore::IAPSystem::Platform;
    using ShopSetting = GameCore::ShopSystem::ShopSetting;
    using ShopTabSetting = GameCore::ShopSystem::ShopTabSetting;
    using IAPResult = GameCore::IAPSystem::M2C_IAPResult;

    static constexpr uint32_t NormalTabTitle = 2303, NotOnSaleText = 2365, NothingToShowText = 2385;
    static constexpr uint32_t ReceivedTitle = 2260, OverCapTallyText = 814;
    static constexpr uint32_t NoticeTitle = 1702, NoticeText = 1703, Notice2Title = 1705, Notice2Text = 1706;
    static constexpr float RowHeight = 140.0f;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> Point{"BuyPointWnd.Point"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> TitleWord{"BuyPointWnd.TitleWord"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ShopTabParent{"BuyPointWnd.ShopTabParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ScrollPart{"BuyPointWnd.ScrollPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> Scroller{"BuyPointWnd.Scroller"};
    Velmo::Engine::AssetRef<::RecommendShopWnd> RecommendShopWnd{"BuyPointWnd.RecommendShopWnd"};
    Velmo::Engine::AssetRef<::AgeCheckWnd> AgeCheckWnd{"BuyPointWnd.AgeCheckWnd"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> OverSpendMoneyTip{"BuyPointWnd.OverSpendMoneyTip"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> AgeTypeText{"BuyPointWnd.AgeTypeText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SpendMoneyText{"BuyPointWnd.SpendMoneyText"};
    Velmo::Engine::AssetRef<ShopTab> ShopTabTemplate{"BuyPointWnd.ShopTabTemplate"};
    Velmo::Engine::AssetRef<::BuyPointCheckWnd> BuyPointCheckWndTemplate{"BuyPointWnd.BuyPointCheckWndTemplate"};
    Velmo::Engine::AssetRef<::BuyTreasureWnd> BuyTreasureWndTemplate{"BuyPointWnd.BuyTreasureWndTemplate"};

    const ShopSetting* ShopXml = nullptr;
    std::function<void()> BackAction;
    Platform NowPlatform = Platform::Test;
    std::vector<const IAPSetting*> IAPXmls;
    const ShopTabSetting* SelectShopTabXml = nullptr;
    // Filled at run time: the tab strip's copies, made for the open tabs.
    std::vector<Velmo::Engine::Ref<ShopTab>> ShopTabs;
    const IAPSetting* SelectIAP = nullptr;
    // Filled at run time: the popup made from its template on first use.
    Velmo::Engine::Ref<::BuyTreasureWnd> BuyTreasureWnd;
    bool ClickLock = false;
    bool IsRefresh = false;

    void ClickPointItem(const IAPSetting* product);
    void CheckIAPShop(uint32_t amount);
    void BuyProudct();
    void PurchasingBack(const IAPResult& reply);
    void RefreshShops();
    void ClickShopTab(const ShopTabSetting* tab);
    void ClickPrecautionsBtn();
    void ClickPrecautionsBtn2();
    void ClickBack();
    // True when the price would take the month's spending over the bracket's cap; the tip shows.
    bool OverLimitMoney(uint32_t price);

    int cellCount() const override;
    void fillCell(Velmo::Engine::SceneObject& cell, int index) override;

    static const std::string Path;
    // Fills the shop container's point-window slot and the shop list's purchase-service start.
    static void InstallHooks();
    // A window from the asset under `parent`, for the shop; none when the asset is missing.
    static BuyPointWnd* Create(Velmo::Engine::SceneObject& parent, const ShopSetting* shop,
                               std::function<void()> backAction);

    // The shop's tabs with a product on sale for the store, by descending Order (stable).
    static std::vector<const ShopTabSetting*> OpenTabs(uint32_t shopId, Platform platform);
    // The tab's products for the store on sale now, in table order.
    static std::vector<const IAPSetting*> TabProducts(uint32_t tabId, Platform platform);

protected:
    void start() override;

private:
    void CreateTabs();
    void ShowTab();
    void ShowPoint();
    void OpenNotice(uint32_t title, uint32_t text);
    void ShowObtained(const IAPResult& reply);

    EscapeEntry m_Escape;
    Kit::Request m_Check;
    // The product the check in flight asked for; none once it timed out or was answered, so a
    // late allowance buys nothing.
    const IAPSetting* m_CheckedIAP = nullptr;
    Kit::Subscriptions m_Events;
};

void BuildBuyPointWnd(Velmo::Engine::SceneObject& root);
