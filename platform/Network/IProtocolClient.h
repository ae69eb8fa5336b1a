// The socket client as the network component sees it: connect, send messages or framed packages,
// and take the events that the client's own threads queued, one at a time, on the main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/Network/ProtocolClientEvent.h"

namespace Velmo::Net::Sockets {

class IProtocolClient {
public:
    virtual ~IProtocolClient() = default;

    virtual ProtocolClientType ClientType() const = 0;
    virtual bool Connected() const = 0;
    // Takes the oldest queued event, if any.
    virtual bool TryGetEvent(std::unique_ptr<ProtocolClientEvent>& e) = 0;
    // Serializes, frames and sends a message.
    virtual void SendProtocol(std::shared_ptr<const ProtocolBase> protocol) = 0;
    // Sends an already framed package unchanged.
    virtual void Send(std::span<const uint8_t> data) = 0;
    // Blocking for the WebSocket and TCP clients.
    virtual void Connect(const std::string& host, int port) = 0;
    // Closes the connection and queues a disconnect event; only the first call does anything.
    virtual void Dispose() = 0;
};

}  // namespace Velmo::Net::Sockets
