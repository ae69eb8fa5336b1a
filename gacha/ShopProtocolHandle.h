// The shop messages' handler object. The load pushed at login fills the manager and asks for the
// home screen.
#pragma once

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/ShopSystem/Protocols/ShopProtocols.h"

class ShopProtocolHandle {
public:
    explicit ShopProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);
    void Handle(const GameCore::ShopSystem::Protocols::M2C_LoadShop& message);
};
