// The client's friends over the shared store: loaded once both the relations and the players'
// summaries have come (the relations' load asks for the summaries), with the players the server
// recommends and the relation questions the friend pages ask.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/GData.h"
#include "app/Stores/IFriendStore.h"
#include "gamecore/FriendSystem/FriendBase/CharacterFriendManagerBase.h"
#include "gamecore/FriendSystem/Protocols/Structure/FriendInfo.h"

class FriendManager : public GameCore::FriendSystem::FriendBase::CharacterFriendManagerBase, public IFriendStore {
public:
    using FriendData = GameCore::FriendSystem::FriendBase::FriendData;
    using FriendSimpleInfo = GameCore::FriendSystem::FriendBase::FriendSimpleInfo;
    using FriendPtr = std::shared_ptr<FriendData>;
    using SimpleInfoPtr = std::shared_ptr<FriendSimpleInfo>;

    static constexpr StoreSlot Slot = StoreSlot::FriendManager;
    bool DataLoaded() const override { return IsLoad(); }
    // An ask for the details still queued stays out: the reconnect's replay sends it. One sent
    // before is lost with its connection.
    void ResetDataLoaded() override;

    bool IsFriendDataLoad = false;
    bool IsFriendInfoLoad = false;
    // The recommended players in the server's order.
    std::vector<SimpleInfoPtr> RecommendFriends;

    bool IsLoad() const { return IsFriendDataLoad && IsFriendInfoLoad; }
    void SetIsLoad(bool value) { IsFriendDataLoad = IsFriendInfoLoad = value; }

    // The base load, IsFriendDataLoad, then C2M_LoadFriendInfo (no reply time-out) unless one is
    // out already.
    void LoadFriend(std::span<const FriendPtr> friends) override;
    // The base load, then IsFriendInfoLoad; the ask is answered.
    void LoadFriendInfo(std::span<const SimpleInfoPtr> friends) override;
    // C2M_LoadFriendInfo was asked (sent or queued) and its reply has not come.
    bool FriendInfoAsked() const { return m_FriendInfoAsked; }
    void LoadRecommendFriend(std::span<const SimpleInfoPtr> recommends);
    // The recommendations without every player the account has any relation with (friend or a
    // request either way).
    std::vector<SimpleInfoPtr> GetRecommendFriend() const;

    // The summary's last login as ticks, its level; 0 without summary.
    int64_t GetFriendLoginTime(const std::string& inviteId) const;
    int32_t GetFriendLevel(const std::string& inviteId) const;

    // The first relation naming the player on either side, whatever its state; none without.
    FriendPtr FirstRelationWith(std::string_view inviteId) const;
    // A request the player sent to `inviteId` and that is not accepted yet.
    bool RequestSentTo(std::string_view inviteId) const;
    // Requests received by `ownInviteId` and not accepted yet.
    int32_t ReceivedRequestCount(std::string_view ownInviteId) const;

    // The player's own invite id, from the support store's record; "" while it is missing.
    static std::string OwnInviteId();

    bool IsFriendOf(std::string_view inviteId) const override { return IsFriend(inviteId); }

private:
    bool m_FriendInfoAsked = false;
};
