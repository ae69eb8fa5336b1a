// The client's premium shop over the shared store, with its loaded flag, which a reconnect's reset
// leaves as it is.
#pragma once

#include <memory>
#include <span>

#include "app/GData.h"
#include "gamecore/IAPSystem/IAPShopBase/CharacterIAPShopManagerBase.h"

class IAPShopManager : public GameCore::IAPSystem::IAPShopBase::CharacterIAPShopManagerBase, public ClientStore {
public:
    static constexpr StoreSlot Slot = StoreSlot::IAPShopManager;
    bool DataLoaded() const override { return IsLoad; }
    void ResetDataLoaded() override { IsLoad = false; }

    using CharacterIAPShopManagerBase::CharacterIAPShopManagerBase;

    bool IsLoad = false;

    // The base load, then IsLoad.
    void LoadIAPShop(std::span<const std::shared_ptr<GameCore::IAPSystem::IAPShopBase::IAPShopData>> shops) override;
};
