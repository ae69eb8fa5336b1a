// The stage messages' handler object. The load pushed at login fills the manager and asks for the
// home screen.
#pragma once

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/StageSystem/Protocols/StageProtocols.h"

class StageProtocolHandle {
public:
    explicit StageProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);
    void Handle(const GameCore::StageSystem::Protocols::M2C_LoadStage& message);
};
