// The quest messages' handler object. The load pushed at login fills the manager and asks for the
// home screen.
#pragma once

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/QuestSystem/Protocols/QuestProtocols.h"

class QuestProtocolHandle {
public:
    explicit QuestProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);
    void Handle(const GameCore::QuestSystem::Protocols::M2C_LoadQuest& message);
};
