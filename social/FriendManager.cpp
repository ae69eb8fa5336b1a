#include "social/FriendManager.h"

#include "app/Network/Network.h"
#include "engine/Console.h"
#include "gamecore/FriendSystem/Protocols/FriendProtocols.h"
#include "gamecore/SupportSystem/SupportBase/CharacterSupportManagerBase.h"

namespace {

bool Is(const Velmo::String& id, std::string_view text) { return id && *id == text; }

}  // namespace

void FriendManager::ResetDataLoaded() {
    SetIsLoad(false);
    m_FriendInfoAsked = Network::Queued(GameCore::FriendSystem::Protocols::C2M_LoadFriendInfo::StaticType());
}

void FriendManager::LoadFriend(std::span<const FriendPtr> friends) {
    CharacterFriendManagerBase::LoadFriend(friends);
    IsFriendDataLoad = true;
    // After a reconnect the load is pushed again while the ask made before the drop still waits
    // in the queue, or has just gone with its replay: that ask's reply brings the details.
    using GameCore::FriendSystem::Protocols::C2M_LoadFriendInfo;
    if (m_FriendInfoAsked || Network::Queued(C2M_LoadFriendInfo::StaticType())) {
        Velmo::Engine::Console::log("C2M_LoadFriendInfo already asked; its reply is awaited.");
        return;
    }
    // Without a network component the send is dropped with a log line: nothing is out then.
    m_FriendInfoAsked = Network::Instance() != nullptr;
    Network::SendProtocol(std::make_shared<C2M_LoadFriendInfo>());
}

void FriendManager::LoadFriendInfo(std::span<const SimpleInfoPtr> friends) {
    CharacterFriendManagerBase::LoadFriendInfo(friends);
    IsFriendInfoLoad = true;
    m_FriendInfoAsked = false;
}

void FriendManager::LoadRecommendFriend(std::span<const SimpleInfoPtr> recommends) {
    RecommendFriends.assign(recommends.begin(), recommends.end());
}

std::vector<FriendManager::SimpleInfoPtr> FriendManager::GetRecommendFriend() const {
    std::vector<SimpleInfoPtr> out;
    for (const auto& info : RecommendFriends) {
        if (!info) continue;
        if (!FirstRelationWith(Velmo::StrOrEmpty(info->InviteId))) out.push_back(info);
    }
    return out;
}

int64_t FriendManager::GetFriendLoginTime(const std::string& inviteId) const {
    const auto info = GetFriendInfo(inviteId);
    return info ? info->LoginTime.Ticks() : 0;
}

int32_t FriendManager::GetFriendLevel(const std::string& inviteId) const {
    const auto info = GetFriendInfo(inviteId);
    return info ? info->PlayerLevel : 0;
}

FriendManager::FriendPtr FriendManager::FirstRelationWith(std::string_view inviteId) const {
    for (const auto& data : Datas())
        if (data && (Is(data->BeInvitedId, inviteId) || Is(data->InviteId, inviteId))) return data;
    return nullptr;
}

bool FriendManager::RequestSentTo(std::string_view inviteId) const {
    // Only the player's own requests: a received one names the player as BeInvitedId.
    const std::string own = OwnInviteId();
    for (const auto& data : Datas())
        if (data && Is(data->BeInvitedId, inviteId) && Is(data->InviteId, own) && !data->IsFriend()) return true;
    return false;
}

int32_t FriendManager::ReceivedRequestCount(std::string_view ownInviteId) const {
    int32_t n = 0;
    for (const auto& data : Datas())
        if (data && !data->IsFriend() && Is(data->BeInvitedId, ownInviteId)) ++n;
    return n;
}

std::string FriendManager::OwnInviteId() {
    using GameCore::SupportSystem::SupportBase::CharacterSupportManagerBase;
    const auto* support = dynamic_cast<const CharacterSupportManagerBase*>(GData::Find(StoreSlot::SupportManager));
    return support ? support->InviteId() : "";
}
