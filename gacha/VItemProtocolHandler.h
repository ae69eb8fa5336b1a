// The gift-code reply's handler object: the items a code gave reach the inventory, then the event
// tells the options window the result.
#pragma once

#include "core/Network/Protocols/ProtocolRouter.h"
#include "platform/EventSource.h"

namespace GameCore::VItemSystem::Protocols {
class M2C_GetVitemForCode;
}

class VItemProtocolHandler {
public:
    explicit VItemProtocolHandler(Velmo::Network::Protocols::ProtocolRouter<>& router);

    static Velmo::Platform::EventSource<const GameCore::VItemSystem::Protocols::M2C_GetVitemForCode&>&
    GetVitemForCodeAction();

    void Handle(const GameCore::VItemSystem::Protocols::M2C_GetVitemForCode& message);
};
