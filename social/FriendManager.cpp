#include "social/FriendManager.h"

#include "app/Network/Network.h"
#include "gamecore/FriendSystem/Protocols/FriendProtocols.h"

void FriendManager::LoadFriend(std::span<const std::shared_ptr<GameCore::FriendSystem::FriendBase::FriendData>> friends) {
    CharacterFriendManagerBase::LoadFriend(friends);
    IsFriendDataLoad = true;
    Network::SendProtocol(std::make_shared<GameCore::FriendSystem::Protocols::C2M_LoadFriendInfo>());
}

void FriendManager::LoadFriendInfo(
    std::span<const std::shared_ptr<GameCore::FriendSystem::FriendBase::FriendSimpleInfo>> friends) {
    CharacterFriendManagerBase::LoadFriendInfo(friends);
    IsFriendInfoLoad = true;
}
