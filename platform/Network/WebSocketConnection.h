// A WebSocket client connection over Boost.Beast with an I/O thread of its own: connect (blocking,
// bounded by the wait time), send binary messages with or without waiting, close, and callbacks
// for open, message, error and close, all called on the I/O thread. A secure connection runs the
// WebSocket over TLS and verifies the server's certificate chain and host name before anything is
// sent.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Velmo::Net::Sockets {

class WebSocketConnection {
public:
    struct Callbacks {
        std::function<void()> OnOpen;
        std::function<void(std::span<const uint8_t>)> OnMessage;
        std::function<void(const std::string&)> OnError;
        std::function<void()> OnClose;
    };

    struct TlsOptions {
        // PEM certificates to trust instead of the system's trust store; empty: the system store.
        std::string CaFile;
    };

    // A ws:// connection to host:port, path "/"; wss:// when tls is given. An unreadable CA file
    // is refused here (IOException naming it).
    WebSocketConnection(std::string host, uint16_t port, std::optional<TlsOptions> tls = std::nullopt);
    // Closes and waits for the I/O thread. Never destroy a connection from one of its callbacks.
    ~WebSocketConnection();

    WebSocketConnection(const WebSocketConnection&) = delete;
    WebSocketConnection& operator=(const WebSocketConnection&) = delete;

    // Bounds the TCP connect, the opening handshake and the whole blocking Connect.
    void SetWaitTime(std::chrono::milliseconds waitTime);
    // Received messages longer than this end the connection with an error.
    void SetReadMessageMax(size_t bytes);

    void Bind(Callbacks callbacks);
    // After Unbind returns no callback starts; one already running finishes.
    void Unbind();

    // Blocks until the handshake ends, fails or the wait time passes. Success calls OnOpen; failure
    // calls OnError (and a failed connect leaves IsOpen false).
    void Connect();
    // Sends one binary message and waits until it is written; an IOException when it cannot be.
    void Send(std::span<const uint8_t> data);
    // Queues one binary message and returns at once.
    void SendAsync(std::vector<uint8_t> data);
    // Starts the closing handshake, or abandons a connect; returns at once. Any thread.
    void Close();
    bool IsOpen() const;

    struct State;

private:
    std::shared_ptr<State> m_State;
};

}  // namespace Velmo::Net::Sockets
