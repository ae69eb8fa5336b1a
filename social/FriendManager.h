// The client's friends over the shared store: loaded once both the friends and their summaries have
// come; the friends' load asks for the summaries.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "app/GData.h"
#include "app/Stores/IFriendStore.h"
#include "gamecore/FriendSystem/FriendBase/CharacterFriendManagerBase.h"
#include "gamecore/FriendSystem/Protocols/Structure/FriendInfo.h"

class FriendManager : public GameCore::FriendSystem::FriendBase::CharacterFriendManagerBase, public IFriendStore {
public:
    static constexpr StoreSlot Slot = StoreSlot::FriendManager;
    bool DataLoaded() const override { return IsLoad(); }
    void ResetDataLoaded() override { SetIsLoad(false); }

    bool IsFriendDataLoad = false;
    bool IsFriendInfoLoad = false;
    bool IsLoad() const { return IsFriendDataLoad && IsFriendInfoLoad; }
    void SetIsLoad(bool value) { IsFriendDataLoad = IsFriendInfoLoad = value; }

    // The base load, IsFriendDataLoad, then C2M_LoadFriendInfo (no reply time-out).
    void LoadFriend(std::span<const std::shared_ptr<GameCore::FriendSystem::FriendBase::FriendData>> friends) override;
    // The base load, then IsFriendInfoLoad.
    void LoadFriendInfo(
        std::span<const std::shared_ptr<GameCore::FriendSystem::FriendBase::FriendSimpleInfo>> friends) override;

    bool IsFriendOf(std::string_view inviteId) const override { return IsFriend(inviteId); }
};
