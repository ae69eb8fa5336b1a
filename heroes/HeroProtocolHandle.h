// The hero messages' handler object. The load pushed at login fills the manager and asks for the
// home screen.
#pragma once

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"

class HeroProtocolHandle {
public:
    explicit HeroProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);
    void Handle(const GameCore::HeroSystem::Protocols::M2C_LoadHero& message);
    void Handle(const GameCore::HeroSystem::Protocols::M2C_LoadDrawCard& message);
};
