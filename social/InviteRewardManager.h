// The client's invitation rewards over the shared store, with its loaded flag, which a reconnect's
// reset leaves as it is.
#pragma once

#include <memory>
#include <span>

#include "app/GData.h"
#include "gamecore/FriendSystem/FriendBase/CharacterInviteRewardManagerBase.h"

class InviteRewardManager : public GameCore::FriendSystem::FriendBase::CharacterInviteRewardManagerBase,
                            public ClientStore {
public:
    static constexpr StoreSlot Slot = StoreSlot::InviteRewardManager;
    bool DataLoaded() const override { return IsLoad; }
    void ResetDataLoaded() override { IsLoad = false; }

    using CharacterInviteRewardManagerBase::CharacterInviteRewardManagerBase;

    bool IsLoad = false;

    // The base load, then IsLoad.
    void LoadInviteReward(
        std::span<const std::shared_ptr<GameCore::FriendSystem::FriendBase::InviteRewardData>> datas) override;
};
