// The tutorial messages' handler object. The progress pushed at login fills the guide manager.
#pragma once

#include "core/Network/Protocols/ProtocolRouter.h"

namespace GameCore::GuideSystem::Protocols {
class M2C_LoadGuide;
}

class GuideProtocolHandle {
public:
    explicit GuideProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);

    // The manager's load, its groups from the guide table, then the check that opens the home
    // screen once every manager is loaded.
    void Handle(const GameCore::GuideSystem::Protocols::M2C_LoadGuide& message);
};
