#include "social/FriendManager.h"

#include "app/Network/Network.h"
#include "gamecore/FriendSystem/Protocols/FriendProtocols.h"

void FriendManager::LoadFriend(std::span<const std::shared_ptr<GameCore::FriendSystem::FriendBase::FriendData>> friends) {
    CharacterFriendManagerBase::LoadFriend(friends);
    IsFriendDataLoad = true;
    // After a reconnect the friends come again while the request of the first load may still wait
    // in the queue that the reconnect replays: it is asked once.
    using GameCore::FriendSystem::Protocols::C2M_LoadFriendInfo;
    if (const Network* network = Network::Instance(); network && network->IsQueued(C2M_LoadFriendInfo::StaticType()))
        return;
    Network::SendProtocol(std::make_shared<C2M_LoadFriendInfo>());
}

void FriendManager::LoadFriendInfo(
    std::span<const std::shared_ptr<GameCore::FriendSystem::FriendBase::FriendSimpleInfo>> friends) {
    CharacterFriendManagerBase::LoadFriendInfo(friends);
    IsFriendInfoLoad = true;
}
