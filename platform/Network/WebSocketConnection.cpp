/*
 * Connect, Send, SendAsync and Close turn each request into a handler posted to one io_context, so
 * the streams and the write queue are worked on by the single thread that Connect starts. From
 * there the non-template State members pick whichever stream exists and pass it to the matching
 * stream operation. Outgoing messages go through the Writes queue, and a close waits for the write
 * in progress. Wait time, message limit and callbacks belong before Connect.
 */
#include "platform/Network/WebSocketConnection.h"

#include "platform/Network/WebSocketState.h"

namespace Velmo::Net::Sockets {

void WebSocketConnection::State::StartHandshake() {
    if (SecureWs)
        HandshakeOn(*SecureWs);
    else
        HandshakeOn(*PlainWs);
}

void WebSocketConnection::State::StartRead() {
    if (SecureWs)
        ReadOn(*SecureWs);
    else
        ReadOn(*PlainWs);
}

// Runs when Write finds nothing in progress and again from Wrote after each success, so one write
// is outstanding at a time, as Beast requires. The message stays at the front of Writes until
// Wrote pops it.
void WebSocketConnection::State::WriteNext() {
    if (Writes.empty()) {
        Writing = false;
        if (CloseAfterWrite) SendClose();
        return;
    }
    Writing = true;
    if (SecureWs)
        WriteOn(*SecureWs);
    else
        WriteOn(*PlainWs);
}

void WebSocketConnection::State::SendClose() {
    CloseAfterWrite = false;
    websocket::stream_base::timeout timeouts{};
    // Beast applies the handshake timeout to the closing handshake too, so this is what bounds the
    // wait for the peer's close frame.
    timeouts.handshake_timeout = CloseWaitTime;
    timeouts.idle_timeout = websocket::stream_base::none();
    timeouts.keep_alive_pings = false;
    if (SecureWs)
        CloseOn(*SecureWs, timeouts);
    else
        CloseOn(*PlainWs, timeouts);
}

WebSocketConnection::WebSocketConnection(std::string host, uint16_t port, std::optional<TlsOptions> tls)
    : m_State(std::make_shared<State>()) {
    State& s = *m_State;
    s.Host = std::move(host);
    s.Port = port;
    if (!tls) {
        s.PlainWs.emplace(s.Io);
        return;
    }
    s.Tls.emplace(ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(s.Tls->native_handle(), TLS1_2_VERSION);
    s.Tls->set_verify_mode(ssl::verify_peer);
    beast::error_code ec;
    if (tls->CaFile.empty()) {
        // A machine without a usable store fails each connect's verification, with its reason.
        s.Tls->set_default_verify_paths(ec);
    } else {
        s.Tls->load_verify_file(tls->CaFile, ec);
        if (ec) throw IOException("Cannot read the CA file \"" + tls->CaFile + "\": " + ec.message());
    }
    // The stream is built from the context, so the context has to be set up first.
    s.SecureWs.emplace(s.Io, *s.Tls);
}

WebSocketConnection::~WebSocketConnection() {
    Close();
    if (!m_State->Thread.joinable()) return;
    // The last owner may let go from inside a callback on the connection's own thread, which
    // cannot join itself: it is left to finish, holding the state it runs on.
    if (m_State->Thread.get_id() == std::this_thread::get_id())
        m_State->Thread.detach();
    else
        m_State->Thread.join();
}

void WebSocketConnection::SetWaitTime(std::chrono::milliseconds waitTime) { m_State->WaitTime = waitTime; }

void WebSocketConnection::SetReadMessageMax(size_t bytes) { m_State->ReadMessageMax = bytes; }

void WebSocketConnection::Bind(Callbacks callbacks) {
    std::lock_guard lock(m_State->CallbackLock);
    m_State->Bound = std::move(callbacks);
}

void WebSocketConnection::Unbind() {
    std::lock_guard lock(m_State->CallbackLock);
    m_State->Bound = {};
}

void WebSocketConnection::Connect() {
    State& s = *m_State;
    State::Phase idle = State::Phase::Idle;
    // The exchange lets one caller through; a second Connect would otherwise take the promise's
    // future twice and replace a running thread.
    if (!s.CurrentPhase.compare_exchange_strong(idle, State::Phase::Connecting))
        throw InvalidOperationException("A WebSocket connection connects once.");
    std::future<void> done = s.ConnectDone.get_future();
    // Without the guard, Io.run() would return as soon as no handler was pending; Finish releases
    // it.
    s.Work.emplace(asio::make_work_guard(s.Io));
    s.Thread = std::thread([state = m_State] { state->Run(); });
    s.Post([&s] { s.StartConnect(); });
    // A timeout does not throw, so the caller learns the outcome from IsOpen or the callbacks.
    if (done.wait_for(s.WaitTime) == std::future_status::timeout) {
        // Abandon the attempt; its handler reports the failure through OnError.
        Close();
    }
}

// Must not be called from a callback: it would block the I/O thread that has to carry out the
// write.
void WebSocketConnection::Send(std::span<const uint8_t> data) {
    State& s = *m_State;
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> sent = done->get_future();
    std::vector<uint8_t> copy(data.begin(), data.end());
    if (!s.Post([&s, copy = std::move(copy), done]() mutable { s.Write({std::move(copy), done}); }))
        throw IOException("WebSocket is not open.");
    try {
        sent.get();
    } catch (const std::future_error&) {
        throw IOException("WebSocket closed.");
    }
}

void WebSocketConnection::SendAsync(std::vector<uint8_t> data) {
    State& s = *m_State;
    s.Post([&s, data = std::move(data)]() mutable { s.Write({std::move(data), nullptr}); });
}

void WebSocketConnection::Close() {
    State& s = *m_State;
    // Repeated calls are harmless, because BeginClose does nothing once the phase is Closing or
    // Closed.
    s.Post([&s] { s.BeginClose(); });
}

bool WebSocketConnection::IsOpen() const { return m_State->CurrentPhase == State::Phase::Open; }

}  // namespace Velmo::Net::Sockets
