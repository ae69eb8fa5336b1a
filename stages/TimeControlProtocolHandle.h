// The schedule messages' handler object: the load pushed at login fills the store and asks for the
// home screen; a later update replaces the whole schedule, and screens read it when they next ask.
#pragma once

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/TimeControlSystem/Protocols/TimeControlProtocols.h"

class TimeControlProtocolHandle {
public:
    explicit TimeControlProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);
    void Handle(const GameCore::TimeControlSystem::Protocols::M2C_LoadTimeControl& message);
    void Handle(const GameCore::TimeControlSystem::Protocols::M2C_UpdateTimeControl& message);
};
