#include "social/FriendManager.h"

#include "gamecore/FriendSystem/Protocols/FriendProtocols.h"
#include "ui/Kit/Request.h"

void FriendManager::LoadFriend(std::span<const std::shared_ptr<GameCore::FriendSystem::FriendBase::FriendData>> friends) {
    CharacterFriendManagerBase::LoadFriend(friends);
    IsFriendDataLoad = true;
    Kit::Request::Post(std::make_shared<GameCore::FriendSystem::Protocols::C2M_LoadFriendInfo>());
}

void FriendManager::LoadFriendInfo(
    std::span<const std::shared_ptr<GameCore::FriendSystem::FriendBase::FriendSimpleInfo>> friends) {
    CharacterFriendManagerBase::LoadFriendInfo(friends);
    IsFriendInfoLoad = true;
}
