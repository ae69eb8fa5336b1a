/*
 * Puts the shell's three handler types into the routing table, each under its own RoutingOrder
 * value; the message bindings themselves are made in the handlers' constructors.
 */
#include "app/Handlers/ShellProtocolHandles.h"

#include "app/Handlers/CharacterProtocolHandle.h"
#include "app/Handlers/CoinProtocolHandle.h"
#include "app/Handlers/ContinueProtocolHandler.h"
#include "app/Network/Network.h"

void AddShellProtocolHandles() {
    Network::AddProtocolHandle<CharacterProtocolHandle>(RoutingOrder::CharacterProtocolHandle);
    Network::AddProtocolHandle<CoinProtocolHandle>(RoutingOrder::CoinProtocolHandle);
    Network::AddProtocolHandle<ContinueProtocolHandler>(RoutingOrder::ContinueProtocolHandler);
}
