// The friend messages' handler object. The load pushed at login fills the manager and asks for the
// home screen.
#pragma once

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/FriendSystem/Protocols/FriendProtocols.h"

class FriendProtocolHandle {
public:
    explicit FriendProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);
    void Handle(const GameCore::FriendSystem::Protocols::M2C_LoadFriend& message);
    void Handle(const GameCore::FriendSystem::Protocols::M2C_LoadFriendInfo& message);
};
