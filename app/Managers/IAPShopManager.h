// The client's premium shop over the shared store, with its loaded flag, which a reconnect's reset
// leaves as it is. The purchases subsystem completes it.
#pragma once

#include <memory>
#include <span>

#include "gamecore/IAPSystem/IAPShopBase/CharacterIAPShopManagerBase.h"

class IAPShopManager : public GameCore::IAPSystem::IAPShopBase::CharacterIAPShopManagerBase {
public:
    using CharacterIAPShopManagerBase::CharacterIAPShopManagerBase;

    bool IsLoad = false;

    // The base load, then IsLoad.
    void LoadIAPShop(std::span<const std::shared_ptr<GameCore::IAPSystem::IAPShopBase::IAPShopData>> shops) override;
};
