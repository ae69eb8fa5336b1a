// The premium shop messages' handler object. The load pushed at login fills the manager and asks
// for the home screen.
#pragma once

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/IAPSystem/IAPProtocols.h"

class IAPProtocolHandle {
public:
    explicit IAPProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);
    void Handle(const GameCore::IAPSystem::M2C_LoadIAPShop& message);
};
