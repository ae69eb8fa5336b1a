// The client's currency shops over the shared store: the special shop ids from the parameter table,
// the loaded flag and the update event, how many units of an entry may still be bought, the next
// reset of a period-limited entry, the new marks, and which shops and tabs are open.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "app/GData.h"
#include "core/System/DateTime.h"
#include "gamecore/ShopSystem/ShopBase/CharacterShopManagerBase.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "gamecore/ShopSystem/ShopSetting.h"
#include "platform/EventSource.h"

class ShopManager : public GameCore::ShopSystem::ShopBase::CharacterShopManagerBase, public ClientStore {
public:
    static constexpr StoreSlot Slot = StoreSlot::ShopManager;
    bool DataLoaded() const override { return IsLoad; }
    void ResetDataLoaded() override { IsLoad = false; }

    using ShopRecord = GameCore::ShopSystem::ShopBase::ShopData;

    explicit ShopManager(const GameCore::GameSettingContext& settings);

    bool IsLoad = false;
    // Until the load reads them from the parameter table.
    uint32_t APRestoreShopId = 1;
    uint32_t PointShopId = 2;
    uint32_t BadgeShopId = 3;
    uint32_t CrystalShopId = 4;
    uint32_t ItemShopId = 5;
    uint32_t CrusdeShopId = 6;

    // Raised after every list update (the load's too); subscribing is safe from any thread.
    static Velmo::Platform::EventSource<>& UpdateShopAction();

    // The special ids from the parameter table, then the base load, then IsLoad.
    void LoadShop(std::span<const std::shared_ptr<ShopRecord>> shops) override;
    // The base update of each record, then UpdateShopAction.
    void UpdateShop(std::span<const std::shared_ptr<ShopRecord>> shops) override;
    using CharacterShopManagerBase::UpdateShop;

    // Units of a limited entry still buyable at `now`: the limit without a record, else what the
    // record's count leaves of it (never below 0); 0 for no entry or an unlimited one.
    uint32_t CanBuyAmount(const GameCore::ShopSystem::ShopItemSetting* entry, Velmo::DateTime now) const;

    // The entry's new mark: a period-limited entry is new again once its stored next reset has
    // come; an unlimited or lifetime one only until it is first seen. Never for an entry of no
    // tab or outside its sale window.
    bool ItemIsNew(const GameCore::ShopSystem::ShopItemSetting* entry) const;
    bool TabHaveNewItem(uint32_t tabId) const;
    // Never for the AP-restore and point shops.
    bool ShopHaveNewItem(uint32_t shopId) const;
    // Some entry of the tab is inside its sale window; limits are not asked.
    bool TabHaveItemCanBuy(uint32_t tabId) const;
    // The AP-restore and point shops always; another when one of its tabs has an entry on sale.
    bool ShopIsOpen(uint32_t shopId) const;
    // The listed shops by Order; equal orders keep table order.
    std::vector<const GameCore::ShopSystem::ShopSetting*> GetOpenShop() const;

    // The next reset after updateTime (server local time) of a period-limited entry, in server
    // UTC: the next reset time of day, the next Sunday or the next 1st of the month; the zero
    // date-time for no entry, an unset updateTime, or an entry without a period.
    // The result is converted with the game data's TimeZone hours.
    static Velmo::DateTime CalculateRefreshTime(Velmo::DateTime updateTime,
                                                const GameCore::ShopSystem::ShopItemSetting* entry);
    // Stores the entry's next refresh time after the server's local time in the preferences, or
    // the server time when it has none; nothing for no entry.
    static void SaveShopRefreshTime(const GameCore::ShopSystem::ShopItemSetting* shopXml);

private:
    const GameCore::GameSettingContext& m_Settings;
};
