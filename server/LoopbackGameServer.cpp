/*
 * Runs the server's network side on one background thread, while other threads set the script,
 * push steps and wait for results. `Listen` starts the accept loop, each accepted socket becomes a
 * session, and a decoded message goes through `Answer`, which turns it into the steps to run. The
 * lists and counters both sides use are guarded by one mutex, and each change to them is followed
 * by a notification on `Changed`, which wakes the waiting methods.
 */
#include "server/LoopbackGameServer.h"

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>  // before Asio, whose awaitable header needs std::exchange

#include <boost/asio/buffer.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/post.hpp>

#include "server/LoopbackSession.h"

namespace Velmo::Testing {

namespace asio = boost::asio;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

void LoopbackGameServer::Impl::Listen() {
    // Port 0 lets the OS choose a free one, so it can be read back only after the bind.
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    Acceptor.open(endpoint.protocol());
    Acceptor.bind(endpoint);
    Acceptor.listen();
    Port = Acceptor.local_endpoint().port();
    // Queued before the thread starts, because `run` returns as soon as there is no work left.
    Accept();
    Thread = std::thread([this] { Io.run(); });
}

// One accept is pending at a time, and each success queues the next. After an error nothing is
// queued, so accepting ends.
void LoopbackGameServer::Impl::Accept() {
    Acceptor.async_accept([this](boost::system::error_code ec, tcp::socket socket) {
        if (ec) return;  // the acceptor was closed
        if (Tls)
            StartSecureSession(std::move(socket), *Tls, *this);
        else
            StartPlainSession(std::move(socket), *this);
        Accept();
    });
}

// `Accepted` only grows, while `Open` also shrinks, so a connection that came and went still
// counts as accepted.
void LoopbackGameServer::Impl::Opened(std::shared_ptr<LoopbackSession> session) {
    {
        std::lock_guard lock(Mutex);
        Open.push_back(std::move(session));
        ++Accepted;
    }
    Changed.notify_all();
}

void LoopbackGameServer::Impl::Closed(const LoopbackSession* session) {
    {
        std::lock_guard lock(Mutex);
        std::erase_if(Open, [session](const std::shared_ptr<LoopbackSession>& s) { return s.get() == session; });
    }
    Changed.notify_all();
}

std::vector<LoopbackGameServer::Step> LoopbackGameServer::Impl::Answer(std::shared_ptr<ProtocolBase> message) {
    // Copied under the lock and called outside it, so a script may itself call `Received` or
    // `SetScript`, which take the same mutex. A script replaced meanwhile applies from the next
    // message on.
    Script script;
    {
        std::lock_guard lock(Mutex);
        script = CurrentScript;
    }
    std::vector<Step> steps;
    // Calling an empty `std::function` would throw; without a script the steps stay empty and the
    // server stalls.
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
    // Checked before `Listen`, so no thread is running yet when this throws.
    if (!serializer) throw std::invalid_argument("serializer");
    m_Impl->Serializer = std::move(serializer);
    m_Impl->Listen();
}

LoopbackGameServer::LoopbackGameServer(std::shared_ptr<const Network::Protocols::IProtocolSerializer> serializer,
                                       TlsIdentity tls)
    : m_Impl(std::make_unique<Impl>()) {
    if (!serializer) throw std::invalid_argument("serializer");
    m_Impl->Serializer = std::move(serializer);
    // The context must be complete before `Listen`, since the accept loop picks TLS or plain by
    // whether it is set. Unusable PEM text throws here, still before the thread exists.
    auto& context = m_Impl->Tls.emplace(ssl::context::tls_server);
    context.use_certificate_chain(asio::buffer(tls.CertificateChain));
    context.use_private_key(asio::buffer(tls.PrivateKey), ssl::context::pem);
    m_Impl->Listen();
}

// The order matters: once the I/O loop is stopped and its thread joined, no handler can run, so
// the acceptor and the sessions can be taken down from this thread. The sessions are released
// while `Impl`, which they were given by reference, still exists.
LoopbackGameServer::~LoopbackGameServer() {
    m_Impl->Io.stop();
    m_Impl->Thread.join();
    boost::system::error_code ignored;
    m_Impl->Acceptor.close(ignored);
    std::lock_guard lock(m_Impl->Mutex);
    m_Impl->Open.clear();
}

std::uint16_t LoopbackGameServer::Port() const { return m_Impl->Port; }

void LoopbackGameServer::SetScript(Script script) {
    std::lock_guard lock(m_Impl->Mutex);
    m_Impl->CurrentScript = std::move(script);
}

// Returns at once; the steps are handed over on the I/O thread. The list is copied so that `Run`
// is called without the mutex, which `Closed` needs. Connections opened after that copy do not get
// these steps. The plain pointer holds because the destructor joins the thread before `Impl` goes.
void LoopbackGameServer::Push(std::vector<Step> steps) {
    asio::post(m_Impl->Io, [impl = m_Impl.get(), steps = std::move(steps)] {
        std::vector<std::shared_ptr<LoopbackSession>> open;
        {
            std::lock_guard lock(impl->Mutex);
            open = impl->Open;
        }
        for (const auto& session : open) session->Run(steps);
    });
}

// Counts from the server's start, not from this call: to wait for a reconnect after one
// connection, pass 2.
bool LoopbackGameServer::WaitForConnections(size_t count, std::chrono::milliseconds limit) {
    return m_Impl->WaitFor(limit, [&] { return m_Impl->Accepted >= count; });
}

bool LoopbackGameServer::WaitForReceived(size_t count, std::chrono::milliseconds limit) {
    return m_Impl->WaitFor(limit, [&] { return m_Impl->Received.size() >= count; });
}

// True at once when no client has connected yet, so wait for the connection first.
bool LoopbackGameServer::WaitForNoConnection(std::chrono::milliseconds limit) {
    return m_Impl->WaitFor(limit, [&] { return m_Impl->Open.empty(); });
}

size_t LoopbackGameServer::Connections() const {
    std::lock_guard lock(m_Impl->Mutex);
    return m_Impl->Accepted;
}

// Returns a copy of the list, which later messages do not change; the messages themselves are
// shared.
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
