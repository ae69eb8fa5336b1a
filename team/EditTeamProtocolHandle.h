// The team messages' handler object: the load pushed at login and the replies to the team edits.
// A success reaches the store before its event; a failure shows the alert of its result. Windows
// listen to its static events while they are open; the masks of their requests end with the
// replies' arrival, before these handlers run.
#pragma once

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/EditTeamSystem/Protocols/EditTeamProtocols.h"
#include "platform/EventSource.h"

class EditTeamProtocolHandle {
public:
    explicit EditTeamProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);

    // Raised on success only.
    static Velmo::Platform::EventSource<>& UpdateTeamHeroAction();
    static Velmo::Platform::EventSource<>& UpdateTeamInfoAction();
    static Velmo::Platform::EventSource<>& ReleaseEditTeamAction();
    // Raised on every reply, after its alert.
    static Velmo::Platform::EventSource<const GameCore::EditTeamSystem::Protocols::M2C_AutoEditTeam&>&
    AutoEditTeamAction();

    void Handle(const GameCore::EditTeamSystem::Protocols::M2C_LoadEditTeam& message);
    void Handle(const GameCore::EditTeamSystem::Protocols::M2C_UpdateTeamHero& message);
    void Handle(const GameCore::EditTeamSystem::Protocols::M2C_UpdateTeamInfo& message);
    void Handle(const GameCore::EditTeamSystem::Protocols::M2C_ReleaseEditTeam& message);
    void Handle(const GameCore::EditTeamSystem::Protocols::M2C_AutoEditTeam& message);
};
