// The banner messages' handler object. The load pushed at login fills the manager and asks for the
// home screen.
#pragma once

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/BannerSystem/BannerProtocols.h"

class BannerProtocolHandle {
public:
    explicit BannerProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);
    void Handle(const GameCore::BannerSystem::M2C_LoadBanner& message);
};
