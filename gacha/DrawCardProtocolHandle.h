// The draw messages' handler object: the pools pushed at login and reloaded, and the draw reply,
// which applies what the draw gave and took to the stores. The replies close the mask and show
// their failure texts through the hero family's screen actions, as the other hero-family replies.
#pragma once

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "platform/EventSource.h"

class DrawCardProtocolHandle {
public:
    // Raised once the mask has closed after a successful draw, only when it has subscribers.
    static inline Velmo::Platform::EventSource<const GameCore::HeroSystem::Protocols::M2C_DrawCard&> AfterDrawCardAction;

    explicit DrawCardProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);

    void Handle(const GameCore::HeroSystem::Protocols::M2C_LoadDrawCard& message);
    void Handle(const GameCore::HeroSystem::Protocols::M2C_ReloadDrawCard& message);
    void Handle(const GameCore::HeroSystem::Protocols::M2C_DrawCard& message);
};
