// The time-controlled opening messages' handler object. The load pushed at login fills the manager
// and asks for the home screen.
#pragma once

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/TimeControlSystem/Protocols/TimeControlProtocols.h"

class TimeControlProtocolHandle {
public:
    explicit TimeControlProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);
    void Handle(const GameCore::TimeControlSystem::Protocols::M2C_LoadTimeControl& message);
};
