// The loopback game server's state and its connections, shared by the server and its two kinds of
// session: each stream's session is built in a file of its own (LoopbackPlainSession.cpp,
// LoopbackSecureSession.cpp), so that no one file instantiates both WebSocket streams.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>  // before Asio, whose awaitable header needs std::exchange
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>

#include "server/LoopbackGameServer.h"

namespace Velmo::Testing {

// What the server keeps of a connection, whichever stream it runs on.
class LoopbackSession {
public:
    virtual ~LoopbackSession() = default;
    virtual void Run(std::vector<LoopbackGameServer::Step> steps) = 0;
};

struct LoopbackGameServer::Impl {
    std::shared_ptr<const Network::Protocols::IProtocolSerializer> Serializer;
    boost::asio::io_context Io;
    boost::asio::ip::tcp::acceptor Acceptor{Io};
    std::uint16_t Port = 0;
    std::optional<boost::asio::ssl::context> Tls;
    std::thread Thread;

    mutable std::mutex Mutex;
    std::condition_variable Changed;
    Script CurrentScript;
    std::vector<std::shared_ptr<LoopbackSession>> Open;
    size_t Accepted = 0;
    size_t FailedHandshakes = 0;
    std::vector<std::shared_ptr<ProtocolBase>> Received;
    std::vector<std::string> Errors;

    void Listen();
    void Accept();
    void Opened(std::shared_ptr<LoopbackSession> session);
    void Closed(const LoopbackSession* session);
    std::vector<Step> Answer(std::shared_ptr<ProtocolBase> message);
    void Error(std::string text);
    void HandshakeFailed();

    template <class Predicate>
    bool WaitFor(std::chrono::milliseconds limit, Predicate predicate) {
        std::unique_lock lock(Mutex);
        return Changed.wait_for(lock, limit, predicate);
    }
};

// Starts the session of one accepted connection: a ws:// one, or a wss:// one whose TLS handshake
// comes first.
void StartPlainSession(boost::asio::ip::tcp::socket socket, LoopbackGameServer::Impl& server);
void StartSecureSession(boost::asio::ip::tcp::socket socket, boost::asio::ssl::context& tls,
                        LoopbackGameServer::Impl& server);

}  // namespace Velmo::Testing
