// The client's login-gift model over the shared one, with its loaded flag.
#pragma once

#include <memory>
#include <span>

#include "app/GData.h"
#include "gamecore/LoginGiftSystem/LoginGiftBase/CharacterLoginGiftManagerBase.h"

class LoginGiftManager : public GameCore::LoginGiftSystem::LoginGiftBase::CharacterLoginGiftManagerBase,
                         public ClientStore {
public:
    static constexpr StoreSlot Slot = StoreSlot::LoginGiftManager;
    bool DataLoaded() const override { return IsLoad; }
    void ResetDataLoaded() override { IsLoad = false; }

    bool IsLoad = false;

    // Each record through the base's single update, then IsLoad.
    void LoadLoginGift(
        std::span<const std::shared_ptr<GameCore::LoginGiftSystem::LoginGiftBase::LoginGiftRecord>> list) override;
};
