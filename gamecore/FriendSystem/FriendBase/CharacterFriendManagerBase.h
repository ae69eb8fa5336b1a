// One account's friends, shared by client and server: the relations (applications and
// friendships) by id, the other players' summaries by invitation id, and the player's own detail.
// Invitation ids compare as exact text.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Collections/Dictionary.h"
#include "gamecore/FriendSystem/Protocols/Structure/FriendData.h"
#include "gamecore/FriendSystem/Protocols/Structure/FriendInfo.h"
#include "gamecore/FriendSystem/Protocols/Structure/FriendSimpleInfo.h"

namespace GameCore::FriendSystem::FriendBase {

using Protocols::Structure::FriendData;
using FriendInfoRecord = Protocols::Structure::FriendInfo;
using Protocols::Structure::FriendSimpleInfo;
using FriendMap = Velmo::Collections::Dictionary<Velmo::Guid, std::shared_ptr<FriendData>, Velmo::GuidHash>;
using FriendInfoMap = Velmo::Collections::Dictionary<std::string, std::shared_ptr<FriendSimpleInfo>>;

class ICharacterFriendManagerBase {
public:
    virtual ~ICharacterFriendManagerBase() = default;
    virtual FriendMap::ValuesView Datas() const = 0;
    virtual FriendInfoMap::ValuesView Infos() const = 0;
    virtual const std::shared_ptr<FriendInfoRecord>& FriendInfo() const = 0;
    virtual void FriendInfo(std::shared_ptr<FriendInfoRecord> value) = 0;
    virtual std::string InviteId() const = 0;
    virtual int32_t FriendAmount() const = 0;
    virtual void LoadFriend(std::span<const std::shared_ptr<FriendData>> friends) = 0;
    virtual void UpdateFriend(std::span<const std::shared_ptr<FriendData>> friends) = 0;
    virtual void UpdateFriend(std::shared_ptr<FriendData> data) = 0;
    virtual void DeleteFriends(std::span<const Velmo::Guid> ids) = 0;
    virtual void DeleteFriend(Velmo::Guid id) = 0;
    virtual void LoadFriendInfo(std::span<const std::shared_ptr<FriendSimpleInfo>> infos) = 0;
    virtual void UpdateFriendInfo(std::span<const std::shared_ptr<FriendSimpleInfo>> infos) = 0;
    virtual void UpdateFriendInfo(std::shared_ptr<FriendSimpleInfo> info) = 0;
    virtual void DeleteFriendInfos(std::span<const std::string> inviteIds) = 0;
    virtual void DeleteFriendInfo(const std::string& inviteId) = 0;
    virtual void SetFriendInfo(std::shared_ptr<FriendInfoRecord> info) = 0;
    virtual std::shared_ptr<FriendSimpleInfo> GetFriendInfo(const std::string& inviteId) const = 0;
    virtual std::shared_ptr<FriendData> GetFriend(Velmo::Guid id) const = 0;
    virtual bool IsFriend(std::string_view friendId) const = 0;
    virtual int32_t InviteAmount(std::string_view inviteId) const = 0;
    virtual int32_t BeInvitedNum(std::string_view inviteId) const = 0;
    virtual std::vector<std::shared_ptr<FriendData>> GetBeInvitedFriends(std::string_view inviteId) const = 0;
    virtual std::vector<std::shared_ptr<FriendData>> GetAllFriend(bool includeInviting) const = 0;
};

class CharacterFriendManagerBase : public ICharacterFriendManagerBase {
public:
    // Live views of the relations and the summaries.
    FriendMap::ValuesView Datas() const final { return Friends.Values(); }
    FriendInfoMap::ValuesView Infos() const final { return FriendInfos.Values(); }
    // The player's own detail; the setter is named like the getter, as SetFriendInfo is an
    // operation of its own.
    const std::shared_ptr<FriendInfoRecord>& FriendInfo() const final { return m_FriendInfo; }
    void FriendInfo(std::shared_ptr<FriendInfoRecord> value) final { m_FriendInfo = std::move(value); }
    // The own invitation id; "" while the detail or its support record is missing.
    std::string InviteId() const final;

    // Relations with the friendship bit.
    int32_t FriendAmount() const override;
    void LoadFriend(std::span<const std::shared_ptr<FriendData>> friends) override { UpdateFriend(friends); }
    void UpdateFriend(std::span<const std::shared_ptr<FriendData>> friends) override;
    // Removes the entry of the id, then adds the record; a missing record is ignored.
    void UpdateFriend(std::shared_ptr<FriendData> data) override;
    void DeleteFriends(std::span<const Velmo::Guid> ids) override;
    void DeleteFriend(Velmo::Guid id) override { Friends.Remove(id); }
    void LoadFriendInfo(std::span<const std::shared_ptr<FriendSimpleInfo>> infos) override { UpdateFriendInfo(infos); }
    void UpdateFriendInfo(std::span<const std::shared_ptr<FriendSimpleInfo>> infos) override;
    // Keyed by the summary's invitation id (an absent id counts as "").
    void UpdateFriendInfo(std::shared_ptr<FriendSimpleInfo> info) override;
    void DeleteFriendInfos(std::span<const std::string> inviteIds) override;
    void DeleteFriendInfo(const std::string& inviteId) override { FriendInfos.Remove(inviteId); }
    void SetFriendInfo(std::shared_ptr<FriendInfoRecord> info) override { m_FriendInfo = std::move(info); }
    std::shared_ptr<FriendSimpleInfo> GetFriendInfo(const std::string& inviteId) const override;
    std::shared_ptr<FriendData> GetFriend(Velmo::Guid id) const override;
    // A friendship (not a pending application) with `friendId` on either side.
    bool IsFriend(std::string_view friendId) const override;
    // Applications sent by `inviteId` and not yet accepted.
    int32_t InviteAmount(std::string_view inviteId) const override;
    // Applications received by `inviteId` and not yet accepted.
    int32_t BeInvitedNum(std::string_view inviteId) const override;
    std::vector<std::shared_ptr<FriendData>> GetBeInvitedFriends(std::string_view inviteId) const override;
    std::vector<std::shared_ptr<FriendData>> GetAllFriend(bool includeInviting) const override;

protected:
    FriendMap Friends;
    FriendInfoMap FriendInfos;
    std::shared_ptr<FriendInfoRecord> m_FriendInfo;
};

}  // namespace GameCore::FriendSystem::FriendBase
