// The login-gift messages' handler object. The load pushed at login fills the manager and asks for
// the home screen.
#pragma once

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/LoginGiftSystem/Protocols/LoginGiftProtocols.h"

class LoginGiftProtocolHandle {
public:
    explicit LoginGiftProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);
    void Handle(const GameCore::LoginGiftSystem::Protocols::M2C_LoadLoginGift& message);
};
