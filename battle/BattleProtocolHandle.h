// The battle messages' handler object. The load pushed at login fills the manager and asks for the
// home screen; the answer to the restore request the screen router sends for an unfinished battle
// reopens that battle or goes home.
#pragma once

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/BattleSystem/Protocols/BattleEndProtocols.h"
#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"

class BattleProtocolHandle {
public:
    static constexpr uint32_t RestoreFailText = 217;

    explicit BattleProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);
    void Handle(const GameCore::BattleSystem::Protocols::M2C_NotifyHaveCreateBattle& message);
    void Handle(const GameCore::BattleSystem::Protocols::M2C_RestoreBattle& message);
};
