// A loopback game server for network tests: a WebSocket server on 127.0.0.1 with a port the OS
// picks. It decodes every received package with the serializer it is given and answers from a
// script that each test sets: replies, raw bytes (wrong headers, garbage payloads), bytes written
// straight onto TCP (broken WebSocket frames), a close, a dropped connection, or nothing (a stall).
// Given a certificate it serves wss instead, the same script running inside TLS.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Network/Protocols/IProtocolSerializer.h"

namespace Velmo::Testing {

class LoopbackGameServer {
public:
    using ProtocolBase = Network::Protocols::ProtocolBase;

    // One thing the server does on a connection; a script returns them in order.
    struct Step {
        enum class Kind {
            Reply,   // a message, framed by the serializer, as one binary WebSocket message
            Raw,     // these bytes unchanged as one binary WebSocket message
            RawTcp,  // these bytes written onto the TCP stream, outside any WebSocket frame
            Close,   // the WebSocket closing handshake
            Drop,    // the TCP connection closed without a closing handshake
            Pause,   // the steps after it wait this long; reading goes on meanwhile
        };
        Kind What = Kind::Reply;
        std::shared_ptr<const ProtocolBase> Message{};
        std::vector<uint8_t> Bytes{};
        std::chrono::milliseconds Wait{};

        static Step Reply(std::shared_ptr<const ProtocolBase> message) { return {Kind::Reply, std::move(message), {}}; }
        static Step Raw(std::vector<uint8_t> bytes) { return {Kind::Raw, nullptr, std::move(bytes)}; }
        static Step RawTcp(std::vector<uint8_t> bytes) { return {Kind::RawTcp, nullptr, std::move(bytes)}; }
        static Step Close() { return {Kind::Close, nullptr, {}}; }
        static Step Drop() { return {Kind::Drop, nullptr, {}}; }
        static Step Pause(std::chrono::milliseconds wait) { return {Kind::Pause, nullptr, {}, wait}; }
    };

    // What to do with each received message. An empty answer (and the default script) stalls:
    // the server keeps reading but says nothing.
    using Script = std::function<std::vector<Step>(const ProtocolBase& received)>;

    static constexpr std::chrono::seconds DefaultWait{10};

    // What a wss server presents, in PEM: its certificate chain and private key.
    struct TlsIdentity {
        std::string CertificateChain;
        std::string PrivateKey;
    };

    explicit LoopbackGameServer(std::shared_ptr<const Network::Protocols::IProtocolSerializer> serializer);
    // RawTcp steps then write onto the TLS stream, below the WebSocket framing.
    LoopbackGameServer(std::shared_ptr<const Network::Protocols::IProtocolSerializer> serializer, TlsIdentity tls);
    ~LoopbackGameServer();

    LoopbackGameServer(const LoopbackGameServer&) = delete;
    LoopbackGameServer& operator=(const LoopbackGameServer&) = delete;

    std::uint16_t Port() const;
    void SetScript(Script script);

    // Runs the steps on every open connection, after what is already queued there.
    void Push(std::vector<Step> steps);

    // Wait for a condition, at most `limit`; false when it did not come.
    bool WaitForConnections(size_t count, std::chrono::milliseconds limit = DefaultWait);
    bool WaitForReceived(size_t count, std::chrono::milliseconds limit = DefaultWait);
    // Until no connection is open.
    bool WaitForNoConnection(std::chrono::milliseconds limit = DefaultWait);

    size_t Connections() const;  // accepted so far
    std::vector<std::shared_ptr<ProtocolBase>> Received() const;
    // Packages the server could not decode; each ended its connection.
    std::vector<std::string> Errors() const;
    // TLS handshakes that failed (wss only); such a connection never counts as accepted.
    bool WaitForFailedHandshakes(size_t count, std::chrono::milliseconds limit = DefaultWait);

    // Opaque; public only so the connection handlers in the source file can reach it.
    struct Impl;

private:
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace Velmo::Testing
