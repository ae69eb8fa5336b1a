/*
 * Fills the friend and invite-reward managers from two separate messages. Each handler ends by
 * asking the main screen whether it can open, so the messages may arrive in either order.
 */
#include "app/Handlers/FriendProtocolHandle.h"

#include <span>

#include "app/GData.h"
#include "app/Managers/FriendManager.h"
#include "app/Managers/InviteRewardManager.h"
#include "app/Screens/MainScreen.h"

using namespace GameCore::FriendSystem::Protocols;

FriendProtocolHandle::FriendProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_LoadFriend>(this, &FriendProtocolHandle::Handle);
    router.Register<M2C_LoadFriendInfo>(this, &FriendProtocolHandle::Handle);
}

void FriendProtocolHandle::Handle(const M2C_LoadFriend& message) {
    GData::FriendManager().LoadFriend(std::span(message.FriendDatas.Items()));
    // Both managers are filled from the same message, so both loads must stand before the check
    // below.
    GData::InviteRewardManager().LoadInviteReward(std::span(message.InviteRewardDatas.Items()));
    MainScreen::CheckLoadTheOpenMainScreen();
}

void FriendProtocolHandle::Handle(const M2C_LoadFriendInfo& message) {
    GData::FriendManager().LoadFriendInfo(std::span(message.FriendInfos.Items()));
    MainScreen::CheckLoadTheOpenMainScreen();
}
