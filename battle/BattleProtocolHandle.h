// The battle messages' handler object. The load pushed at login fills the manager and asks for the
// home screen.
#pragma once

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"

class BattleProtocolHandle {
public:
    explicit BattleProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);
    void Handle(const GameCore::BattleSystem::Protocols::M2C_NotifyHaveCreateBattle& message);
};
