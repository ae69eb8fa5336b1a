// The item messages' handler object. The load pushed at login fills the manager and asks for the
// home screen.
#pragma once

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/ItemSystem/Protocols/ItemProtocols.h"

class ItemProtocolHandle {
public:
    explicit ItemProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);
    void Handle(const GameCore::ItemSystem::Protocols::M2C_LoadItem& message);
};
