// The account-transfer code messages' handler object: raises one event per reply.
#pragma once

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/ContinueSystem/ContinueProtocols.h"
#include "platform/EventSource.h"

// Each Handle overload forwards its reply unchanged, successful or not, so listeners must read the
// result themselves.
class ContinueProtocolHandler {
public:
    explicit ContinueProtocolHandler(Velmo::Network::Protocols::ProtocolRouter<>& router);

    // Static, so a window can subscribe without having the handler object. The reply is passed by
    // reference and must be copied if it is kept after the call.
    static Velmo::Platform::EventSource<const GameCore::ContinueSystem::M2C_CreateContinueCode&>&
    CreateContinueCodeAction();
    static Velmo::Platform::EventSource<const GameCore::ContinueSystem::M2C_UseContinueCode&>& UseContinueCodeAction();

    void Handle(const GameCore::ContinueSystem::M2C_CreateContinueCode& message) {
        CreateContinueCodeAction().Raise(message);
    }
    void Handle(const GameCore::ContinueSystem::M2C_UseContinueCode& message) {
        UseContinueCodeAction().Raise(message);
    }
};
