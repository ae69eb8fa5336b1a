// The client's friends over the shared store: loaded once both the friends and their summaries have
// come; the friends' load asks for the summaries.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "app/GData.h"
#include "gamecore/FriendSystem/FriendBase/CharacterFriendManagerBase.h"
#include "gamecore/FriendSystem/Protocols/Structure/FriendInfo.h"

class FriendManager : public GameCore::FriendSystem::FriendBase::CharacterFriendManagerBase, public ClientStore {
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
    void LoadFriendInfo(std::span<const std::shared_ptr<GameCore::FriendSystem::FriendBase::FriendSimpleInfo>> friends) override;

    using FriendInfoPtr = std::shared_ptr<GameCore::FriendSystem::Protocols::Structure::FriendInfo>;
    // The friends and the other players who offer support heroes for battles, as the server last
    // sent them.
    std::vector<FriendInfoPtr> SupportFriends;
    std::vector<FriendInfoPtr> SupportPassers;
    void UpdateBattleSupport(std::span<const FriendInfoPtr> supportFriends, std::span<const FriendInfoPtr> supportPassers) {
        SupportFriends.assign(supportFriends.begin(), supportFriends.end());
        SupportPassers.assign(supportPassers.begin(), supportPassers.end());
    }
};
