/*
 * Binds the two continue-code replies to their Handle overloads and holds the event each one
 * raises. Nothing is stored here: a reply that arrives while nobody listens has no effect.
 */
#include "app/Handlers/ContinueProtocolHandler.h"

using namespace GameCore::ContinueSystem;

ContinueProtocolHandler::ContinueProtocolHandler(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_CreateContinueCode>(this, &ContinueProtocolHandler::Handle);
    router.Register<M2C_UseContinueCode>(this, &ContinueProtocolHandler::Handle);
}

Velmo::Platform::EventSource<const M2C_CreateContinueCode&>& ContinueProtocolHandler::CreateContinueCodeAction() {
    // Built on first use and shared by the whole program.
    static Velmo::Platform::EventSource<const M2C_CreateContinueCode&> event;
    return event;
}

Velmo::Platform::EventSource<const M2C_UseContinueCode&>& ContinueProtocolHandler::UseContinueCodeAction() {
    static Velmo::Platform::EventSource<const M2C_UseContinueCode&> event;
    return event;
}
