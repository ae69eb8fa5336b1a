// One accepted connection of the loopback game server, over a plain or a TLS stream. Included only by
// the files that build the sessions (LoopbackPlainSession.cpp, LoopbackSecureSession*.cpp).
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>  // before Asio, whose awaitable header needs std::exchange
#include <vector>

#include <boost/asio/ssl/stream_base.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "platform/Network/ProtocolClient.h"
#include "server/LoopbackSession.h"

namespace Velmo::Testing::LoopbackStreams {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

// One accepted connection. Everything runs on the server's I/O thread. The members that start
// the stream's operations are defined in LoopbackSessionHandshake.h, LoopbackSessionReading.h and
// LoopbackSessionWriting.h, and built for each stream where it is instantiated, the TLS stream's in
// three files.
template <class Stream>
class StreamSession : public LoopbackSession, public std::enable_shared_from_this<StreamSession<Stream>> {
    static constexpr bool Secure = !std::is_same_v<Stream, beast::tcp_stream>;

public:
    StreamSession(tcp::socket socket, LoopbackGameServer::Impl& server) requires(!Secure)
        : m_Ws(std::move(socket)), m_Server(server) {}
    StreamSession(tcp::socket socket, ssl::context& tls, LoopbackGameServer::Impl& server) requires Secure
        : m_Ws(std::move(socket), tls),
          m_Server(server) {}

    void Start();

    void Run(std::vector<LoopbackGameServer::Step> steps) override {
        for (auto& step : steps) m_Steps.push_back(std::move(step));
        if (!m_Busy) Next();
    }

private:
    using Step = LoopbackGameServer::Step;

    void Accept();

    void Read();

    void Received();

    void Next();

    void End() {
        if (m_Ended) return;
        m_Ended = true;
        m_Steps.clear();
        m_Timer.cancel();
        beast::error_code ignored;
        beast::get_lowest_layer(m_Ws).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(m_Ws).socket().close(ignored);
        m_Server.Closed(this);
    }

    websocket::stream<Stream> m_Ws;
    LoopbackGameServer::Impl& m_Server;
    beast::flat_buffer m_Buffer;
    std::deque<Step> m_Steps;
    asio::steady_timer m_Timer{m_Ws.get_executor()};
    Step m_Current;
    bool m_Busy = false;
    bool m_Ended = false;
};

}  // namespace Velmo::Testing::LoopbackStreams
