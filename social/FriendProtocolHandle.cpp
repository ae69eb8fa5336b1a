#include "social/FriendProtocolHandle.h"

#include <span>

#include "app/GData.h"
#include "social/FriendManager.h"
#include "social/InviteRewardManager.h"
#include "app/Screens/MainScreen.h"

using namespace GameCore::FriendSystem::Protocols;

FriendProtocolHandle::FriendProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_LoadFriend>(this, &FriendProtocolHandle::Handle);
    router.Register<M2C_LoadFriendInfo>(this, &FriendProtocolHandle::Handle);
}

void FriendProtocolHandle::Handle(const M2C_LoadFriend& message) {
    GData::Get<FriendManager>().LoadFriend(std::span(message.FriendDatas.Items()));
    GData::Get<InviteRewardManager>().LoadInviteReward(std::span(message.InviteRewardDatas.Items()));
    MainScreen::CheckLoadTheOpenMainScreen();
}

void FriendProtocolHandle::Handle(const M2C_LoadFriendInfo& message) {
    GData::Get<FriendManager>().LoadFriendInfo(std::span(message.FriendInfos.Items()));
    MainScreen::CheckLoadTheOpenMainScreen();
}
