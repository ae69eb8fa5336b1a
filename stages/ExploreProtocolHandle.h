// The expedition messages' handler object. The load pushed at login fills the manager and asks for
// the home screen.
#pragma once

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/ExploreSystem/Protocols/ExploreProtocols.h"

class ExploreProtocolHandle {
public:
    explicit ExploreProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);
    void Handle(const GameCore::ExploreSystem::Protocols::M2C_LoadExplore& message);
};
