// The client's invitation rewards over the shared store, with its loaded flag, which a reconnect's reset
// leaves as it is. The friends subsystem completes it.
#pragma once

#include <memory>
#include <span>

#include "gamecore/FriendSystem/FriendBase/CharacterInviteRewardManagerBase.h"

class InviteRewardManager : public GameCore::FriendSystem::FriendBase::CharacterInviteRewardManagerBase {
public:
    using CharacterInviteRewardManagerBase::CharacterInviteRewardManagerBase;

    bool IsLoad = false;

    // The base load, then IsLoad.
    void LoadInviteReward(std::span<const std::shared_ptr<GameCore::FriendSystem::FriendBase::InviteRewardData>> datas) override;
};
