// The support hero messages' handler object: the load pushed at login and the replies that replace
// the account's support record. Windows listen to its static event while they are open.
#pragma once

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/SupportSystem/Protocols/SupportProtocols.h"
#include "platform/EventSource.h"

class SupportProtocolHandle {
public:
    explicit SupportProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);

    // Raised after a successful reply replaced the record.
    static Velmo::Platform::EventSource<>& UpdateSupportAction();

    void Handle(const GameCore::SupportSystem::Protocols::M2C_LoadSupport& message);
    void Handle(const GameCore::SupportSystem::Protocols::M2C_UpdateSupportHero& message);
    void Handle(const GameCore::SupportSystem::Protocols::M2C_AutoEditSupport& message);
};
