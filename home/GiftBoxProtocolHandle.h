// The gift box messages' handler object. The load pushed at login fills the manager and asks for
// the home screen.
#pragma once

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/GiftBoxSystem/Protocols/GiftBoxProtocols.h"

class GiftBoxProtocolHandle {
public:
    explicit GiftBoxProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);
    void Handle(const GameCore::GiftBoxSystem::Protocols::M2C_LoadGiftBoxs& message);
    void Handle(const GameCore::GiftBoxSystem::Protocols::M2C_LoadSystemGift& message);
};
