// The team messages' handler object. The load pushed at login fills the manager and asks for the
// home screen.
#pragma once

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/EditTeamSystem/Protocols/EditTeamProtocols.h"

class EditTeamProtocolHandle {
public:
    explicit EditTeamProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);
    void Handle(const GameCore::EditTeamSystem::Protocols::M2C_LoadEditTeam& message);
};
