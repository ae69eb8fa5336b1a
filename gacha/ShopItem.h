// The cells of the shop lists: one entry with its item, rank, name, remaining purchases and
// sold-out cover, price, new mark and a countdown to its end; the list row of three cells; and a
// tab button of the shop's tab bar.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "core/System/DateTime.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RecyclingList.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "gamecore/ShopSystem/ShopTabSetting.h"
#include "ui/Widgets/ButtonText.h"
#include "ui/Widgets/LongPressEvent.h"

class ShopItem : public Velmo::Engine::Component {
public:
    using ShopItemSetting = GameCore::ShopSystem::ShopItemSetting;
    using ItemSetting = GameCore::ItemSystem::ItemSetting;
    using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;

    static constexpr uint32_t LimitForeverText = 2312, LimitPeriodText = 2313;
    static constexpr uint32_t DayWord = 2314, WeekWord = 2315, MonthWord = 2316;
    static constexpr uint32_t EndTimeText = 2319;
    static constexpr uint32_t RemainText = 2343, DaysWord = 2344, HoursWord = 2345, MinutesWord = 2346;
    static constexpr uint32_t UnderAMinuteText = 2366;
    static constexpr float CountdownStep = 60.0f;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ShopAtlas{"ShopItem.ShopAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ItemAtlas{"ShopItem.ItemAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BadgeAtlas{"ShopItem.BadgeAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> CrystalAtlas{"ShopItem.CrystalAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"ShopItem.HeroAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ItemPicBackground{"ShopItem.ItemPicBackground"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ShopItemIcon{"ShopItem.ShopItemIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ShopItemName{"ShopItem.ShopItemName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CanBuyTimes{"ShopItem.CanBuyTimes"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> CoinIcon{"ShopItem.CoinIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NewImage{"ShopItem.NewImage"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Price{"ShopItem.Price"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Rank{"ShopItem.Rank"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> RankObj{"ShopItem.RankObj"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ShopLimitObj{"ShopItem.ShopLimitObj"};
    Velmo::Engine::AssetRef<LongPressEvent> ItemLongPressEvent{"ShopItem.ItemLongPressEvent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ReciprocalObj{"ShopItem.ReciprocalObj"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ReciprocalTime{"ShopItem.ReciprocalTime"};

    std::function<void(const ShopItemSetting*)> ClickAction;
    std::function<void()> RefreshShopAction;
    std::function<void(const ItemSetting*)> LongPressAction;
    const ShopItemSetting* ShopItemXml = nullptr;
    bool NeedUpdateReciprocalTime = false;
    float NextUpdateTime = 0.0f;

    // Hidden without an entry. Shows the entry's new mark once and marks it seen.
    void SetData(const ShopItemSetting* entry);
    void Click();
    void LongPressShopItem();
    void ClickReciprocalTime();

    // The remaining-time text of a countdown: days, hours or minutes, or the under-a-minute text.
    static std::string RemainTimeText(Velmo::TimeSpan remain);

protected:
    void start() override;
    void update() override;

private:
    void SetItemPic();
    void SetLimit();
    void SetPrice();
    void UpdateReciprocalTime();
};

class MultiShopItem : public Velmo::Engine::Component {
public:
    using ShopItemSetting = GameCore::ShopSystem::ShopItemSetting;

    static constexpr int CellNumber = 3;

    Velmo::Engine::AssetRef<ShopItem> ShopItemTemplate{"MultiShopItem.ShopItemTemplate"};
    std::function<void(const ShopItemSetting*)> ClickAction;
    std::function<void()> RefreshShopAction;
    std::function<void(const GameCore::ItemSystem::ItemSetting*)> LongPressAction;
    // Filled at run time: the row's cells, copies of its cell template made as the row fills.
    std::vector<Velmo::Engine::Ref<ShopItem>> ShopItems;

    // Slot i shows entry i; slots past the row's entries are hidden.
    void SetData(std::span<const ShopItemSetting* const> entries);
    void ClickShopItem(const ShopItemSetting* entry);
    void LongPressItem(const GameCore::ItemSystem::ItemSetting* item);
    void RefreshShop();
};

class ShopTab : public Velmo::Engine::Component {
public:
    using ShopTabSetting = GameCore::ShopSystem::ShopTabSetting;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> IconAtlas{"ShopTab.IconAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> TabIcon{"ShopTab.TabIcon"};
    Velmo::Engine::AssetRef<ButtonText> TabName{"ShopTab.TabName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> TabButton{"ShopTab.TabButton"};
    const ShopTabSetting* ShopTabXml = nullptr;
    std::function<void(const ShopTabSetting*)> ClickAction;

    bool Select() const { return m_Select; }
    void UpdateSelect(const ShopTabSetting* nowSelectTab);
    void Click();

    // A shop window's tab strip: `strip` is hidden for fewer than two tabs; otherwise it gets one
    // copy of `source` per tab (under `owner` when the strip is missing), each calling `click` and
    // marked against `selected`. Returns the copies in the tabs' order.
    static std::vector<Velmo::Engine::Ref<ShopTab>> CreateStrip(Velmo::Engine::SceneObject& owner,
                                                                Velmo::Engine::SceneObject* strip, const ShopTab* source,
                                                                const std::vector<const ShopTabSetting*>& tabs,
                                                                const ShopTabSetting* selected,
                                                                std::function<void(const ShopTabSetting*)> click);

protected:
    void start() override;

private:
    void UpdateIcon();
    bool m_Select = false;
};

// The cell, row and tab as a window asset lays them out; the atlases are the window's to set.
void BuildShopItem(Velmo::Engine::SceneObject& root);
void BuildMultiShopItem(Velmo::Engine::SceneObject& root);
void BuildShopTab(Velmo::Engine::SceneObject& root);

// A shop window's list and tab strip templates: `row` becomes the list's hidden cell template and
// "Templates/ShopTab" the window's ShopTabTemplate.
template <class W>
void BuildShopListTemplates(Velmo::Engine::WindowBuilder<W>& b, Velmo::Engine::RecyclingList& list,
                            Velmo::Engine::SceneObject& row) {
    row.setActive(false);
    list.cellTemplate = &row;
    list.recordRef(&Velmo::Engine::RecyclingList::cellTemplate);
    b.bindTemplate("Templates/ShopTab", BuildShopTab, &W::ShopTabTemplate);
}
