// The socket client the phone client uses: one package per binary WebSocket message. Received
// messages are checked and decoded on the socket's own thread; connect, receive and disconnect
// events wait in a locked queue until the main thread takes them. With UseWss the connection runs
// over TLS and a server whose certificate does not verify is never talked to.
#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Network/ProtocolClient.h"

namespace Velmo::Net::Sockets {

class WebSocketConnection;

class WebSocketProtocolClient : public ProtocolClient {
public:
    static constexpr std::chrono::seconds ConnectWaitTime{8};
    static constexpr const char* FullName = "Velmo.Net.Sockets.WebSocketProtocolClient";

    // caFile: PEM certificates trusted for wss instead of the system's store (empty: the store).
    WebSocketProtocolClient(std::shared_ptr<const IProtocolSerializer> serializer, bool useWss, std::string caFile = {});
    // Must not run on the socket's thread (the client is never owned by its own callbacks).
    ~WebSocketProtocolClient() override;

    bool UseWss() const { return m_UseWss; }
    // "ws://host:port" ("wss" when UseWss), no path.
    std::string Address(const std::string& host, int port) const;

    using ProtocolClient::Dispose;

    ProtocolClientType ClientType() const override { return ProtocolClientType::WebSocket; }
    bool Connected() const override;
    bool TryGetEvent(std::unique_ptr<ProtocolClientEvent>& e) override;
    // Does not wait for the message to be written.
    void SendProtocol(std::shared_ptr<const ProtocolBase> protocol) override;
    // Waits until the package is written.
    void Send(std::span<const uint8_t> data) override;
    // Blocks until the handshake ends or fails, at most ConnectWaitTime. A failed connect (a
    // certificate that does not verify included) logs its reason, leaves Connected false and
    // queues a disconnect event. An unreadable CA file fails with an IOException.
    void Connect(const std::string& host, int port) override;

    void ThrowIfDisposed() const;

protected:
    void Dispose(bool disposing) override;

private:
    void OnOpen();
    void OnMessage(std::span<const uint8_t> data);
    void OnError(const std::string& address, const std::string& message);
    void OnClose();
    void Enqueue(std::unique_ptr<ProtocolClientEvent> e);
    std::shared_ptr<WebSocketConnection> Socket() const;

    const bool m_UseWss;
    const std::string m_CaFile;
    // Whether the current connection has opened: failures before that are connect failures.
    std::atomic<bool> m_Opened = false;

    // The event queue and the disposed flag share one lock, so nothing is queued after the
    // disconnect event.
    mutable std::mutex m_EventLock;
    std::deque<std::unique_ptr<ProtocolClientEvent>> m_EventQueue;
    bool m_Disposed = false;

    mutable std::mutex m_SocketLock;
    std::shared_ptr<WebSocketConnection> m_WebSocket;
    // Dropped connections wait here until the destructor, off their own threads, joins them.
    std::vector<std::shared_ptr<WebSocketConnection>> m_Dropped;
};

}  // namespace Velmo::Net::Sockets
