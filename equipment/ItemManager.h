// The client's item store over the shared one: its loaded flag, the whole-inventory load and two
// queries of the client.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "app/GData.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"
#include "gamecore/ItemSystem/ItemEnums.h"

class ItemManager : public GameCore::ItemSystem::ItemBase::CharacterItemManagerBase, public ClientStore {
public:
    static constexpr StoreSlot Slot = StoreSlot::ItemManager;
    bool DataLoaded() const override { return IsLoad; }
    void ResetDataLoaded() override { IsLoad = false; }

    // The item that stands for points.
    static constexpr uint32_t PointItemId = 2;

    explicit ItemManager(const GameCore::GameSettingContext& settings);

    bool IsLoad = false;

    // The server's whole inventory: items it does not list are gone (a reconnect's load must not
    // leave deleted items behind to be picked and sent). Combination records only ever grow, so
    // they merge. Then IsLoad.
    void LoadItem(std::span<const GameCore::ItemSystem::ItemBase::ItemPtr> items,
                  std::span<const GameCore::ItemSystem::ItemBase::RecordPtr> records) override;

    using CharacterItemManagerBase::GetItems;
    // Owned items whose row exists and has this feature, read from the store on every walk.
    GameCore::ItemSystem::ItemBase::ItemSequence GetItems(GameCore::ItemSystem::ItemFeature feature) const;
    // True for amount 0; otherwise the first record of the item holds at least `amount`.
    bool ItemIsEnough(uint32_t itemId, uint32_t amount) const;

private:
    const GameCore::GameSettingContext& m_Settings;
};
