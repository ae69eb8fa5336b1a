// The WebSocket client of a browser build, where the page owns the socket. This build has no page
// bridge: the client never has a browser socket, so it never connects, refuses every send and
// never has an event.
#pragma once

#include <string>

#include "platform/Network/ProtocolClient.h"

namespace Velmo::Net::Sockets {

class BrowserProtocolClient : public ProtocolClient {
public:
    static constexpr int SocketStateConnecting = 0;
    static constexpr int SocketStateOpen = 1;
    static constexpr int SocketStateCloseing = 2;
    static constexpr int SocketStateClosed = 3;

    BrowserProtocolClient(std::shared_ptr<const IProtocolSerializer> serializer, bool useWss);

    bool UseWss() const { return m_UseWss; }
    // The browser socket's instance number; -1 while there is none.
    int NativeIdentity() const { return m_NativeIdentity; }
    bool ConnectEventTriggered() const { return m_ConnectEventTriggered; }
    std::string Address(const std::string& host, int port) const;

    using ProtocolClient::Dispose;

    ProtocolClientType ClientType() const override { return ProtocolClientType::WebSocket; }
    bool Connected() const override;
    bool TryGetEvent(std::unique_ptr<ProtocolClientEvent>& e) override;
    void SendProtocol(std::shared_ptr<const ProtocolBase> protocol) override;
    void Send(std::span<const uint8_t> data) override;
    // Always refused: a browser connects through ConnectRoutine.
    void Connect(const std::string& host, int port) override;
    // The browser's way to connect; here the page bridge is missing, so creating the socket fails
    // with PlatformNotSupportedException.
    void ConnectRoutine(const std::string& host, int port);

protected:
    void Dispose(bool disposing) override;

private:
    const bool m_UseWss;
    int m_NativeIdentity = -1;
    bool m_ConnectEventTriggered = false;
    bool m_Disposed = false;
};

}  // namespace Velmo::Net::Sockets
