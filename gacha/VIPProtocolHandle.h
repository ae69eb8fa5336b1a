// The VIP messages' handler object. The load pushed at login fills the manager and asks for the
// home screen.
#pragma once

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/VIPSystem/Protocols/VIPProtocols.h"

class VIPProtocolHandle {
public:
    explicit VIPProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);
    void Handle(const GameCore::VIPSystem::Protocols::M2C_LoadVIP& message);
};
