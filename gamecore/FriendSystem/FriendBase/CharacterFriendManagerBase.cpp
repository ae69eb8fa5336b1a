/*
 * Keeps relations and player summaries in two separate dictionaries and answers questions about
 * friends by scanning the relations. Updates merge into what is held: entries absent from the
 * given list stay until they are deleted, and the load methods take the same path. The scans read
 * each relation without a null check and rely on UpdateFriend never storing a null one, so a
 * derived class that writes to Friends directly must keep to that.
 */
#include "gamecore/FriendSystem/FriendBase/CharacterFriendManagerBase.h"

namespace GameCore::FriendSystem::FriendBase {
namespace {

// An absent id matches no text at all, not even an empty one.
bool Is(const Velmo::String& id, std::string_view text) { return id && *id == text; }

}  // namespace

std::string CharacterFriendManagerBase::InviteId() const {
    if (!m_FriendInfo || !m_FriendInfo->SupportData) return "";
    return Velmo::StrOrEmpty(m_FriendInfo->SupportData->InviteId);
}

int32_t CharacterFriendManagerBase::FriendAmount() const {
    int32_t n = 0;
    for (const auto& [id, data] : Friends)
        if (data->IsFriend()) ++n;
    return n;
}

void CharacterFriendManagerBase::UpdateFriend(std::span<const std::shared_ptr<FriendData>> friends) {
    for (const auto& data : friends) UpdateFriend(data);
}

void CharacterFriendManagerBase::UpdateFriend(std::shared_ptr<FriendData> data) {
    if (!data) return;
    // Copied out first, because the record is moved away in the Set call below.
    const Velmo::Guid id = data->UniqueId;
    Friends.Remove(id);
    Friends.Set(id, std::move(data));
}

void CharacterFriendManagerBase::DeleteFriends(std::span<const Velmo::Guid> ids) {
    for (const auto& id : ids) DeleteFriend(id);
}

void CharacterFriendManagerBase::UpdateFriendInfo(std::span<const std::shared_ptr<FriendSimpleInfo>> infos) {
    for (const auto& info : infos) UpdateFriendInfo(info);
}

void CharacterFriendManagerBase::UpdateFriendInfo(std::shared_ptr<FriendSimpleInfo> info) {
    if (!info) return;
    // Summaries without an invitation id share one key, so the later one replaces the earlier.
    const std::string key = Velmo::StrOrEmpty(info->InviteId);
    FriendInfos.Remove(key);
    FriendInfos.Set(key, std::move(info));
}

void CharacterFriendManagerBase::DeleteFriendInfos(std::span<const std::string> inviteIds) {
    for (const auto& id : inviteIds) DeleteFriendInfo(id);
}

// Returns null for an unknown id and adds no entry.
std::shared_ptr<FriendSimpleInfo> CharacterFriendManagerBase::GetFriendInfo(const std::string& inviteId) const {
    const auto* held = FriendInfos.Find(inviteId);
    return held ? *held : nullptr;
}

std::shared_ptr<FriendData> CharacterFriendManagerBase::GetFriend(Velmo::Guid id) const {
    const auto* held = Friends.Find(id);
    return held ? *held : nullptr;
}

// Either side may match, so the id of the account itself also gives true once it stands in one
// accepted friendship.
bool CharacterFriendManagerBase::IsFriend(std::string_view friendId) const {
    for (const auto& [id, data] : Friends)
        if ((Is(data->InviteId, friendId) || Is(data->BeInvitedId, friendId)) && data->IsFriend()) return true;
    return false;
}

int32_t CharacterFriendManagerBase::InviteAmount(std::string_view inviteId) const {
    int32_t n = 0;
    for (const auto& [id, data] : Friends)
        if (!data->IsFriend() && Is(data->InviteId, inviteId)) ++n;
    return n;
}

int32_t CharacterFriendManagerBase::BeInvitedNum(std::string_view inviteId) const {
    int32_t n = 0;
    for (const auto& [id, data] : Friends)
        if (!data->IsFriend() && Is(data->BeInvitedId, inviteId)) ++n;
    return n;
}

// Uses the same test as BeInvitedNum, so the size of the list equals that count. The list shares
// the held records rather than copying them.
std::vector<std::shared_ptr<FriendData>> CharacterFriendManagerBase::GetBeInvitedFriends(std::string_view inviteId) const {
    std::vector<std::shared_ptr<FriendData>> received;
    for (const auto& [id, data] : Friends)
        if (!data->IsFriend() && Is(data->BeInvitedId, inviteId)) received.push_back(data);
    return received;
}

std::vector<std::shared_ptr<FriendData>> CharacterFriendManagerBase::GetAllFriend(bool includeInviting) const {
    std::vector<std::shared_ptr<FriendData>> all;
    for (const auto& [id, data] : Friends)
        if (includeInviting || data->IsFriend()) all.push_back(data);
    return all;
}

}  // namespace GameCore::FriendSystem::FriendBase
