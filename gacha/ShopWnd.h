// The window of one currency shop: the shopkeeper and a line of talk, the shop's background, its
// tab bar, the holdings of every currency the tab's entries cost and the list of entries three to
// a row. Tapping an entry runs the purchase checks, asks for the amount (the treasure dialog for
// boxes), asks for confirmation when points pay, sends the purchase and, on the reply, shows what
// was received: with the box-opening effect for boxes and the drawn-hero screen when items turned
// into heroes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Animator.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RecyclingList.h"
#include "gacha/BuyShopWnd.h"
#include "gacha/BuyTreasureWnd.h"
#include "gacha/ShopItem.h"
#include "gacha/SpendUnit.h"
#include "gamecore/QuestSystem/Protocols/Structure/QuestData.h"
#include "gamecore/ShopSystem/Protocols/ShopProtocols.h"
#include "gamecore/ShopSystem/ShopSetting.h"
#include "platform/EventSource.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Escape/EscapeLock.h"
#include "ui/Kit/Request.h"
#include "ui/Kit/Subscriptions.h"

class HostCharacter;

class ShopWnd : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    using ShopSetting = GameCore::ShopSystem::ShopSetting;
    using ShopTabSetting = GameCore::ShopSystem::ShopTabSetting;
    using ShopItemSetting = GameCore::ShopSystem::ShopItemSetting;
    using ItemSetting = GameCore::ItemSystem::ItemSetting;
    using BuyReply = GameCore::ShopSystem::Protocols::M2C_BuyShopProduct;
    using GetItemPtr = std::shared_ptr<GameCore::QuestSystem::Protocols::Structure::GetItem>;

    static constexpr uint32_t ExpiredText = 2359, SoldOutText = 2333, TooFewText = 2334, ReceivedTitle = 2260;
    static constexpr uint32_t MoneyName = 2328, PointName = 2329, ChargePointName = 2330, CrusadePointName = 2331;
    static constexpr float RowHeight = 140.0f;
    static constexpr float SpendUnitSpacing = -242.0f;
    // The box effect hands over to the popup at this share of its animation.
    static constexpr float OpenBoxHandOver = 0.6f;

    // Templates of the asset.
    Velmo::Engine::AssetRef<::BuyShopWnd> BuyShopWndTemplate{"ShopWnd.BuyShopWndTemplate"};
    Velmo::Engine::AssetRef<::BuyCheckWnd> BuyCheckWndTemplate{"ShopWnd.BuyCheckWndTemplate"};
    Velmo::Engine::AssetRef<::BuyTreasureWnd> BuyTreasureWndTemplate{"ShopWnd.BuyTreasureWndTemplate"};
    Velmo::Engine::AssetRef<SpendUnit> SpendUnitTemplate{"ShopWnd.SpendUnitTemplate"};
    Velmo::Engine::AssetRef<ShopTab> ShopTabTemplate{"ShopWnd.ShopTabTemplate"};
    Velmo::Engine::AssetRef<Velmo::Engine::Animator> ClickHeroBtnAni{"ShopWnd.ClickHeroBtnAni"};
    Velmo::Engine::AssetRef<Velmo::Engine::Animator> OpenBoxAni{"ShopWnd.OpenBoxAni"};
    // Widgets.
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroBtnIcon{"ShopWnd.HeroBtnIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Background{"ShopWnd.Background"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HeroPic{"ShopWnd.HeroPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SpendTrans{"ShopWnd.SpendTrans"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> EffectMask{"ShopWnd.EffectMask"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ShopTabParent{"ShopWnd.ShopTabParent"};
    Velmo::Engine::AssetRef<HostCharacter> Host{"ShopWnd.Host"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ShopName{"ShopWnd.ShopName"};
    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> Scroller{"ShopWnd.Scroller"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> OpenBoxSound{"ShopWnd.OpenBoxSound"};

    const ShopSetting* ShopXml = nullptr;
    std::function<void()> BackAction;
    std::function<void()> StartBattleCloseAction;
    std::function<void(bool)> OpenHeroItemAction;
    // Filled at run time: the popups made from their templates on first use.
    Velmo::Engine::Ref<::BuyShopWnd> BuyShopWnd;
    Velmo::Engine::Ref<::BuyTreasureWnd> BuyTreasureWnd;
    Velmo::Engine::Ref<::BuyCheckWnd> BuyCheckWnd;
    std::vector<std::string> LoadSpritePaths;
    // Filled at run time: one balance per currency the tab takes, copies of its template.
    std::vector<Velmo::Engine::Ref<SpendUnit>> SpendUnits;
    // Filled at run time: the tab strip's copies, made for the open tabs.
    std::vector<Velmo::Engine::Ref<ShopTab>> ShopTabs;
    std::vector<const ShopItemSetting*> ShopItemXmls;
    const ShopTabSetting* SelectShopTabXml = nullptr;
    const ShopItemSetting* SelectShopItemXml = nullptr;
    bool ButtonIsAni = false;
    bool ClickLock = false;
    bool IsRefresh = false;
    // Filled at run time: the box effect now playing.
    Velmo::Engine::Ref<Velmo::Engine::Animator> OpenEffect;

    void ClickShop(const ShopItemSetting* entry);
    void ClickBuy();
    void SelectAmountOK(uint32_t amount);
    void BuyShopResult(const BuyReply& reply);
    void ClickShopTab(const ShopTabSetting* tab);
    void RefreshShops();
    void LongPressShopItem(const ItemSetting* row);
    void ClickHeroBtn();
    void ClickBack();
    void SourceBattleCloseWnd();

    int cellCount() const override;
    void fillCell(Velmo::Engine::SceneObject& cell, int index) override;

    // The tabs listed: the shop's tabs with an entry on sale, by descending Order (stable).
    static std::vector<const ShopTabSetting*> OpenTabs(uint32_t shopId);
    // The tab's entries on sale, by ShowOrder with sold-out entries sunk below the others (stable).
    static std::vector<const ShopItemSetting*> TabEntries(uint32_t tabId);
    // True when the reply bought a box that opens at once (not a choice box).
    static bool IsOpenBox(const BuyReply& reply);

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    void CreateTabs();
    void SelectShopItems();
    void SetShopInfo();
    void CreateSpendUnits();
    void ReloadList(bool keepPosition);
    void ShowReceived(std::shared_ptr<const BuyReply> reply);
    void OpenGetItemWnd(std::vector<GetItemPtr> items);
    void ReleaseSprites();
    Velmo::Engine::Routine LoadBackground(std::string path);
    Velmo::Engine::Routine LoadHeroPic(const GameCore::HeroSystem::HeroBookSetting* book, std::string face);
    Velmo::Engine::Routine OpenBoxRoutine(std::shared_ptr<const BuyReply> reply);
    Velmo::Engine::Routine ClickHeroBtnRoutine();

    EscapeEntry m_Escape;
    // Held while the hero button animates on the way to the hero window.
    EscapeLock m_HeroBtnLock;
    Kit::Request m_Buy;
    Kit::Subscriptions m_Events;
};

void BuildShopWnd(Velmo::Engine::SceneObject& root);
