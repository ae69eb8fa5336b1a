// The client's currency shops over the shared store: the special shop ids from the parameter table,
// the loaded flag, the update event and the next reset of a period-limited entry.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "app/GData.h"
#include "core/System/DateTime.h"
#include "gamecore/ShopSystem/ShopBase/CharacterShopManagerBase.h"
#include "platform/EventSource.h"

class ShopManager : public GameCore::ShopSystem::ShopBase::CharacterShopManagerBase, public ClientStore {
public:
    static constexpr StoreSlot Slot = StoreSlot::ShopManager;
    bool DataLoaded() const override { return IsLoad; }
    void ResetDataLoaded() override { IsLoad = false; }

    using ShopRecord = GameCore::ShopSystem::ShopBase::ShopData;

    explicit ShopManager(const GameCore::GameSettingContext& settings);

    bool IsLoad = false;
    uint32_t PointShopId = 0;
    uint32_t CrusdeShopId = 0;
    uint32_t APRestoreShopId = 0;
    uint32_t BadgeShopId = 0;
    uint32_t CrystalShopId = 0;
    uint32_t ItemShopId = 0;

    // Raised after every list update (the load's too); subscribing is safe from any thread.
    static Velmo::Platform::EventSource<>& UpdateShopAction();

    // The special ids from the parameter table, then the base load, then IsLoad.
    void LoadShop(std::span<const std::shared_ptr<ShopRecord>> shops) override;
    // The base update of each record, then UpdateShopAction.
    void UpdateShop(std::span<const std::shared_ptr<ShopRecord>> shops) override;
    using CharacterShopManagerBase::UpdateShop;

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
