#include "server/LoopbackGameServer.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <utility>  // before Asio, whose awaitable header needs std::exchange

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "platform/Network/ProtocolClient.h"

namespace Velmo::Testing {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

namespace {
// What the server keeps of a connection, whichever stream it runs on.
class Session {
public:
    virtual ~Session() = default;
    virtual void Run(std::vector<LoopbackGameServer::Step> steps) = 0;
};
}  // namespace

struct LoopbackGameServer::Impl {
    std::shared_ptr<const Network::Protocols::IProtocolSerializer> Serializer;
    asio::io_context Io;
    tcp::acceptor Acceptor{Io};
    std::uint16_t Port = 0;
    std::optional<ssl::context> Tls;
    std::thread Thread;

    mutable std::mutex Mutex;
    std::condition_variable Changed;
    Script CurrentScript;
    std::vector<std::shared_ptr<Session>> Open;
    size_t Accepted = 0;
    size_t FailedHandshakes = 0;
    std::vector<std::shared_ptr<ProtocolBase>> Received;
    std::vector<std::string> Errors;

    void Listen();
    void Accept();
    void Opened(std::shared_ptr<Session> session);
    void Closed(const Session* session);
    std::vector<Step> Answer(std::shared_ptr<ProtocolBase> message);
    void Error(std::string text);
    void HandshakeFailed();

    template <class Predicate>
    bool WaitFor(std::chrono::milliseconds limit, Predicate predicate) {
        std::unique_lock lock(Mutex);
        return Changed.wait_for(lock, limit, predicate);
    }
};

namespace {

// One accepted connection. Everything runs on the server's I/O thread.
template <class Stream>
class StreamSession : public Session, public std::enable_shared_from_this<StreamSession<Stream>> {
    static constexpr bool Secure = !std::is_same_v<Stream, beast::tcp_stream>;

public:
    StreamSession(tcp::socket socket, LoopbackGameServer::Impl& server) requires(!Secure)
        : m_Ws(std::move(socket)), m_Server(server) {}
    StreamSession(tcp::socket socket, ssl::context& tls, LoopbackGameServer::Impl& server) requires Secure
        : m_Ws(std::move(socket), tls),
          m_Server(server) {}

    void Start() {
        beast::error_code ignored;
        beast::get_lowest_layer(m_Ws).socket().set_option(tcp::no_delay(true), ignored);
        if constexpr (Secure) {
            beast::get_lowest_layer(m_Ws).expires_after(LoopbackGameServer::DefaultWait);
            m_Ws.next_layer().async_handshake(ssl::stream_base::server,
                                              [self = this->shared_from_this()](beast::error_code ec) {
                                                  beast::get_lowest_layer(self->m_Ws).expires_never();
                                                  if (ec) {
                                                      self->m_Server.HandshakeFailed();
                                                      return self->End();
                                                  }
                                                  self->Accept();
                                              });
        } else {
            Accept();
        }
    }

    void Run(std::vector<LoopbackGameServer::Step> steps) override {
        for (auto& step : steps) m_Steps.push_back(std::move(step));
        if (!m_Busy) Next();
    }

private:
    using Step = LoopbackGameServer::Step;

    void Accept() {
        m_Ws.binary(true);
        m_Ws.async_accept([self = this->shared_from_this()](beast::error_code ec) {
            if (ec) return self->End();
            // Counted only once the handshake is done: a push before that would be written into
            // the handshake and end the connection.
            self->m_Server.Opened(self);
            self->Read();
        });
    }

    void Read() {
        m_Ws.async_read(m_Buffer, [self = this->shared_from_this()](beast::error_code ec, size_t) {
            if (ec) return self->End();
            self->Received();
        });
    }

    void Received() {
        auto data = m_Buffer.cdata();
        std::span<const uint8_t> bytes(static_cast<const uint8_t*>(data.data()), data.size());
        std::shared_ptr<Network::Protocols::ProtocolBase> message;
        std::string error;
        try {
            if (!Net::Sockets::ProtocolClient::TryReadPackage(m_Server.Serializer.get(), bytes, message))
                error = "header mismatch in a package of " + std::to_string(bytes.size()) + " bytes";
            else if (!message)
                error = "a package that is not a message";
        } catch (const std::exception& e) {
            error = e.what();
        }
        m_Buffer.consume(m_Buffer.size());
        if (!error.empty()) {
            m_Server.Error(std::move(error));
            return Run({Step::Drop()});
        }
        Run(m_Server.Answer(std::move(message)));
        Read();
    }

    void Next() {
        if (m_Steps.empty() || m_Ended) {
            m_Busy = false;
            return;
        }
        m_Busy = true;
        m_Current = std::move(m_Steps.front());
        m_Steps.pop_front();
        auto self = this->shared_from_this();
        auto then = [self](beast::error_code ec, size_t = 0) {
            if (ec) return self->End();
            self->Next();
        };
        switch (m_Current.What) {
        case Step::Kind::Reply: m_Current.Bytes = m_Server.Serializer->ToSendData(*m_Current.Message); [[fallthrough]];
        case Step::Kind::Raw: m_Ws.async_write(asio::buffer(m_Current.Bytes), then); break;
        case Step::Kind::RawTcp: asio::async_write(m_Ws.next_layer(), asio::buffer(m_Current.Bytes), then); break;
        case Step::Kind::Close:
            m_Ws.async_close(websocket::close_code::normal, [self](beast::error_code) { self->End(); });
            break;
        case Step::Kind::Drop: End(); break;
        case Step::Kind::Pause:
            m_Timer.expires_after(m_Current.Wait);
            m_Timer.async_wait([then](beast::error_code ec) { then(ec); });
            break;
        }
    }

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

}  // namespace

void LoopbackGameServer::Impl::Listen() {
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    Acceptor.open(endpoint.protocol());
    Acceptor.bind(endpoint);
    Acceptor.listen();
    Port = Acceptor.local_endpoint().port();
    Accept();
    Thread = std::thread([this] { Io.run(); });
}

void LoopbackGameServer::Impl::Accept() {
    Acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
        if (ec) return;  // the acceptor was closed
        if (Tls)
            std::make_shared<StreamSession<beast::ssl_stream<beast::tcp_stream>>>(std::move(socket), *Tls, *this)->Start();
        else
            std::make_shared<StreamSession<beast::tcp_stream>>(std::move(socket), *this)->Start();
        Accept();
    });
}

void LoopbackGameServer::Impl::Opened(std::shared_ptr<Session> session) {
    {
        std::lock_guard lock(Mutex);
        Open.push_back(std::move(session));
        ++Accepted;
    }
    Changed.notify_all();
}

void LoopbackGameServer::Impl::Closed(const Session* session) {
    {
        std::lock_guard lock(Mutex);
        std::erase_if(Open, [session](const std::shared_ptr<Session>& s) { return s.get() == session; });
    }
    Changed.notify_all();
}

std::vector<LoopbackGameServer::Step> LoopbackGameServer::Impl::Answer(std::shared_ptr<ProtocolBase> message) {
    Script script;
    {
        std::lock_guard lock(Mutex);
        script = CurrentScript;
    }
    std::vector<Step> steps;
    if (script) steps = script(*message);
    {
        std::lock_guard lock(Mutex);
        // The script sees the message before it is counted, so a test that waits for the count
        // also sees the answer queued.
        Received.push_back(std::move(message));
    }
    Changed.notify_all();
    return steps;
}

void LoopbackGameServer::Impl::HandshakeFailed() {
    {
        std::lock_guard lock(Mutex);
        ++FailedHandshakes;
    }
    Changed.notify_all();
}

void LoopbackGameServer::Impl::Error(std::string text) {
    {
        std::lock_guard lock(Mutex);
        Errors.push_back(std::move(text));
    }
    Changed.notify_all();
}

LoopbackGameServer::LoopbackGameServer(std::shared_ptr<const Network::Protocols::IProtocolSerializer> serializer)
    : m_Impl(std::make_unique<Impl>()) {
    if (!serializer) throw std::invalid_argument("serializer");
    m_Impl->Serializer = std::move(serializer);
    m_Impl->Listen();
}

LoopbackGameServer::LoopbackGameServer(std::shared_ptr<const Network::Protocols::IProtocolSerializer> serializer,
                                       TlsIdentity tls)
    : m_Impl(std::make_unique<Impl>()) {
    if (!serializer) throw std::invalid_argument("serializer");
    m_Impl->Serializer = std::move(serializer);
    auto& context = m_Impl->Tls.emplace(ssl::context::tls_server);
    context.use_certificate_chain(asio::buffer(tls.CertificateChain));
    context.use_private_key(asio::buffer(tls.PrivateKey), ssl::context::pem);
    m_Impl->Listen();
}

LoopbackGameServer::~LoopbackGameServer() {
    m_Impl->Io.stop();
    m_Impl->Thread.join();
    beast::error_code ignored;
    m_Impl->Acceptor.close(ignored);
    std::lock_guard lock(m_Impl->Mutex);
    m_Impl->Open.clear();
}

std::uint16_t LoopbackGameServer::Port() const { return m_Impl->Port; }

void LoopbackGameServer::SetScript(Script script) {
    std::lock_guard lock(m_Impl->Mutex);
    m_Impl->CurrentScript = std::move(script);
}

void LoopbackGameServer::Push(std::vector<Step> steps) {
    asio::post(m_Impl->Io, [impl = m_Impl.get(), steps = std::move(steps)] {
        std::vector<std::shared_ptr<Session>> open;
        {
            std::lock_guard lock(impl->Mutex);
            open = impl->Open;
        }
        for (const auto& session : open) session->Run(steps);
    });
}

bool LoopbackGameServer::WaitForConnections(size_t count, std::chrono::milliseconds limit) {
    return m_Impl->WaitFor(limit, [&] { return m_Impl->Accepted >= count; });
}

bool LoopbackGameServer::WaitForReceived(size_t count, std::chrono::milliseconds limit) {
    return m_Impl->WaitFor(limit, [&] { return m_Impl->Received.size() >= count; });
}

bool LoopbackGameServer::WaitForNoConnection(std::chrono::milliseconds limit) {
    return m_Impl->WaitFor(limit, [&] { return m_Impl->Open.empty(); });
}

size_t LoopbackGameServer::Connections() const {
    std::lock_guard lock(m_Impl->Mutex);
    return m_Impl->Accepted;
}

std::vector<std::shared_ptr<LoopbackGameServer::ProtocolBase>> LoopbackGameServer::Received() const {
    std::lock_guard lock(m_Impl->Mutex);
    return m_Impl->Received;
}

bool LoopbackGameServer::WaitForFailedHandshakes(size_t count, std::chrono::milliseconds limit) {
    return m_Impl->WaitFor(limit, [&] { return m_Impl->FailedHandshakes >= count; });
}

std::vector<std::string> LoopbackGameServer::Errors() const {
    std::lock_guard lock(m_Impl->Mutex);
    return m_Impl->Errors;
}

}  // namespace Velmo::Testing
