// What the sortie and the battle report need of the friend store: the players who lend support
// heroes for battles, as the server last sent them, and whether a player is a friend.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "app/GData.h"
#include "gamecore/FriendSystem/Protocols/Structure/FriendInfo.h"

class IFriendStore : public ClientStore {
public:
    static constexpr StoreSlot Slot = StoreSlot::FriendManager;
    using FriendInfoPtr = std::shared_ptr<GameCore::FriendSystem::Protocols::Structure::FriendInfo>;

    // The friends and the other players who offer support heroes.
    std::vector<FriendInfoPtr> SupportFriends;
    std::vector<FriendInfoPtr> SupportPassers;
    void UpdateBattleSupport(std::span<const FriendInfoPtr> supportFriends,
                             std::span<const FriendInfoPtr> supportPassers) {
        SupportFriends.assign(supportFriends.begin(), supportFriends.end());
        SupportPassers.assign(supportPassers.begin(), supportPassers.end());
    }

    virtual bool IsFriendOf(std::string_view inviteId) const = 0;
};
