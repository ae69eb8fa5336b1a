// The support hero messages' handler object. The load pushed at login fills the manager and asks
// for the home screen.
#pragma once

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/SupportSystem/Protocols/SupportProtocols.h"

class SupportProtocolHandle {
public:
    explicit SupportProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);
    void Handle(const GameCore::SupportSystem::Protocols::M2C_LoadSupport& message);
};
