// The AP messages' handler object. The load pushed at login fills the manager and asks for the home
// screen.
#pragma once

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/FatigueSystem/Protocols/FatigueProtocols.h"

class FatigueProtocolHandle {
public:
    explicit FatigueProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);
    void Handle(const GameCore::FatigueSystem::Protocols::M2C_LoadFatigue& message);
};
