// The client's login-gift model over the shared one, with its loaded flag. The home subsystem
// completes it (the gift pictures it preloads and the cross-day check).
#pragma once

#include <memory>
#include <span>

#include "gamecore/LoginGiftSystem/LoginGiftBase/CharacterLoginGiftManagerBase.h"

class LoginGiftManager : public GameCore::LoginGiftSystem::LoginGiftBase::CharacterLoginGiftManagerBase {
public:
    bool IsLoad = false;

    // Each record through the base's single update, then IsLoad.
    void LoadLoginGift(std::span<const std::shared_ptr<GameCore::LoginGiftSystem::LoginGiftBase::LoginGiftRecord>> list) override;
};
