// The nine-grid messages' handler object. The load pushed at login fills the manager and asks for
// the home screen.
#pragma once

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/JiugonggeSystem/Protocols/JiugonggeProtocols.h"

class JiugonggeHandle {
public:
    explicit JiugonggeHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);
    void Handle(const GameCore::JiugonggeSystem::Protocols::M2C_LoadJiugongge& message);
};
