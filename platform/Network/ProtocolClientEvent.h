// The events a socket client hands from its own threads to the main thread: connect, receive
// (with the decoded message) and disconnect.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"
#include "core/System/Errors.h"

namespace Velmo::Net::Sockets {

using Network::Protocols::ProtocolBase;

enum class ProtocolClientType : uint8_t {
    None = 0,
    Tcp = 1,
    WebSocket = 2,
};

enum class ProtocolClientEventType : uint8_t {
    None = 0,
    Connect = 1,
    Receive = 2,
    Disconnect = 3,
};

// EventType tells the receiver which subclass it holds. The virtual destructor lets an event be
// destroyed through the base pointer the queue stores.
class ProtocolClientEvent {
public:
    virtual ~ProtocolClientEvent() = default;
    virtual ProtocolClientEventType EventType() const = 0;
};

class ProtocolClientConnectEvent final : public ProtocolClientEvent {
public:
    ProtocolClientEventType EventType() const override { return ProtocolClientEventType::Connect; }
};

class ProtocolClientReceiveEvent final : public ProtocolClientEvent {
public:
    explicit ProtocolClientReceiveEvent(std::shared_ptr<ProtocolBase> protocol) : m_Protocol(std::move(protocol)) {
        // Tests the member because the parameter has been moved from. Whoever takes a receive
        // event can rely on a non-null Protocol(); a null decoding result throws here, inside the
        // TCP read loop, and ends it.
        if (!m_Protocol) throw ArgumentNullException("protocol");
    }
    ProtocolClientEventType EventType() const override { return ProtocolClientEventType::Receive; }
    const std::shared_ptr<ProtocolBase>& Protocol() const { return m_Protocol; }

private:
    std::shared_ptr<ProtocolBase> m_Protocol;
};

// Carries no reason: the TCP client prints the cause to the console and queues this as its last
// event.
class ProtocolClientDisconnectEvent final : public ProtocolClientEvent {
public:
    ProtocolClientEventType EventType() const override { return ProtocolClientEventType::Disconnect; }
};

}  // namespace Velmo::Net::Sockets
