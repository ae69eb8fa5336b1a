/*
 * Turns the callbacks of a WebSocketConnection into a queue of client events. Outgoing packages
 * are checked on the calling thread and handed to the socket; incoming ones must match their
 * length header and decode before they are queued. Errors, closes, bad messages and the owner's
 * own call all end in Dispose, which queues the final event and retires the socket. m_EventLock
 * and m_SocketLock are never held together here.
 */
#include "platform/Network/WebSocketProtocolClient.h"

#include "core/Loggers/Logger.h"
#include "core/System/Errors.h"
#include "platform/Network/WebSocketConnection.h"

namespace Velmo::Net::Sockets {

WebSocketProtocolClient::WebSocketProtocolClient(std::shared_ptr<const IProtocolSerializer> serializer, bool useWss,
                                                 std::string caFile)
    : ProtocolClient(std::move(serializer)), m_UseWss(useWss), m_CaFile(std::move(caFile)) {}

WebSocketProtocolClient::~WebSocketProtocolClient() {
    Dispose(true);
    std::vector<std::shared_ptr<WebSocketConnection>> dropped;
    {
        // The list is swapped out so that the joins happen without m_SocketLock, which a callback
        // still finishing on one of those threads may need.
        std::lock_guard lock(m_SocketLock);
        dropped.swap(m_Dropped);
    }
    dropped.clear();  // joins each connection's thread
}

std::string WebSocketProtocolClient::Address(const std::string& host, int port) const {
    return std::string(m_UseWss ? "wss" : "ws") + "://" + host + ":" + std::to_string(port);
}

// Returns a shared copy, so a caller can go on using the connection without the lock while another
// thread disposes the client.
std::shared_ptr<WebSocketConnection> WebSocketProtocolClient::Socket() const {
    std::lock_guard lock(m_SocketLock);
    return m_WebSocket;
}

bool WebSocketProtocolClient::Connected() const {
    auto socket = Socket();
    return socket && socket->IsOpen();
}

// Does not look at m_Disposed: events queued before the end, and the disconnect event itself, can
// still be taken afterwards.
bool WebSocketProtocolClient::TryGetEvent(std::unique_ptr<ProtocolClientEvent>& e) {
    std::lock_guard lock(m_EventLock);
    if (m_EventQueue.empty()) {
        e.reset();
        return false;
    }
    e = std::move(m_EventQueue.front());
    m_EventQueue.pop_front();
    return true;
}

void WebSocketProtocolClient::Enqueue(std::unique_ptr<ProtocolClientEvent> e) {
    std::lock_guard lock(m_EventLock);
    if (!m_Disposed) m_EventQueue.push_back(std::move(e));
}

void WebSocketProtocolClient::SendProtocol(std::shared_ptr<const ProtocolBase> protocol) {
    if (!protocol) throw ArgumentNullException("protocol");
    auto socket = Socket();
    // This is only a snapshot. If the socket closes right after it, SendAsync drops the package
    // without an exception, whereas Send reports an IOException.
    if (!socket || !socket->IsOpen()) throw InvalidOperationException("Client not connected.");
    std::vector<uint8_t> package = SerializeToSendData(*protocol);
    ThrowIfPackageDataOverflow(package, protocol.get());
    socket->SendAsync(std::move(package));
}

void WebSocketProtocolClient::Send(std::span<const uint8_t> data) {
    auto socket = Socket();
    if (!socket || !socket->IsOpen()) throw InvalidOperationException("Client not connected.");
    ThrowIfPackageDataOverflow(data, nullptr);
    socket->Send(data);
}

void WebSocketProtocolClient::Connect(const std::string& host, int port) {
    ThrowIfConnected();
    // Checked before the cast to 16 bits, which would turn 70000 into port 4464.
    if (port < 0 || port > 65535)
        throw ArgumentOutOfRangeException("Port out of range: " + std::to_string(port), "port");
    std::optional<WebSocketConnection::TlsOptions> tls;
    if (m_UseWss) tls = WebSocketConnection::TlsOptions{m_CaFile};
    // An unreadable CA file throws here, before the current socket or any other member has
    // changed.
    auto socket = std::make_shared<WebSocketConnection>(host, static_cast<uint16_t>(port), std::move(tls));
    socket->SetWaitTime(ConnectWaitTime);
    // The largest message a valid package can make: a 16-bit length and that many bytes.
    socket->SetReadMessageMax(PayloadSizeHeaderLength + 0xFFFF);
    m_Opened = false;
    // The callbacks hold a bare this, which stays valid because the destructor joins the
    // connection threads before the members go.
    socket->Bind({
        .OnOpen = [this] { OnOpen(); },
        .OnMessage = [this](std::span<const uint8_t> data) { OnMessage(data); },
        .OnError = [this, address = Address(host, port)](const std::string& message) { OnError(address, message); },
        .OnClose = [this] { OnClose(); },
    });
    {
        // The socket is published before Connect, so a callback that disposes the client finds it.
        // The lock is released first, because Connect blocks while such a callback needs it.
        std::lock_guard lock(m_SocketLock);
        if (m_WebSocket) m_Dropped.push_back(std::move(m_WebSocket));
        m_WebSocket = socket;
    }
    socket->Connect();
}

void WebSocketProtocolClient::OnOpen() {
    m_Opened = true;
    Enqueue(std::make_unique<ProtocolClientConnectEvent>());
}

void WebSocketProtocolClient::OnMessage(std::span<const uint8_t> data) {
    // The length is little-endian: bytes 05 01 give 5 + 256 = 261 payload bytes. The size test
    // comes first in the next condition so that the unsigned subtraction cannot wrap.
    const size_t header = data.size() >= 2 ? (data[0] | (static_cast<size_t>(data[1]) << 8)) : 0;
    if (data.size() < PayloadSizeHeaderLength || data.size() - PayloadSizeHeaderLength != header) {
        Loggers::Logger::Instance().Error("Protocol header mismatch: {0}",
                                          "{ length = " + std::to_string(header) +
                                              ", dataLength = " + std::to_string(data.size()) + " }");
        Dispose(true);
        return;
    }
    // An exception that left this callback would only be logged by the connection's Invoke, and
    // the connection would stay open.
    try {
        Enqueue(
            std::make_unique<ProtocolClientReceiveEvent>(DeserializeProtocol(data.subspan(PayloadSizeHeaderLength), 0)));
    } catch (const std::exception& e) {
        // A payload that cannot be decoded ends the connection like a socket error.
        Loggers::Logger::Instance().Error(e);
        Dispose(true);
    }
}

void WebSocketProtocolClient::OnError(const std::string& address, const std::string& message) {
    if (!m_Opened) Loggers::Logger::Instance().Error("WebSocket connect to {0} failed: {1}", address, message);
    Dispose(true);
}

void WebSocketProtocolClient::OnClose() { Dispose(true); }

// May run on any thread, including the socket's own. The flag is tested and set under one lock, so
// the first call does the work and later ones return.
void WebSocketProtocolClient::Dispose(bool disposing) {
    {
        std::lock_guard lock(m_EventLock);
        if (m_Disposed) return;
        m_Disposed = true;
    }
    if (!disposing) return;
    // The socket leaves before the disconnect event is queued, so whoever takes that event
    // already reads Connected() as false.
    std::shared_ptr<WebSocketConnection> socket;
    {
        std::lock_guard lock(m_SocketLock);
        socket = m_WebSocket;
        // Moved rather than released: dropping the last reference here could run the connection's
        // destructor on its own thread.
        if (m_WebSocket) m_Dropped.push_back(std::move(m_WebSocket));
    }
    {
        std::lock_guard lock(m_EventLock);
        // Pushed directly, because Enqueue discards events once m_Disposed is set.
        m_EventQueue.push_back(std::make_unique<ProtocolClientDisconnectEvent>());
    }
    if (socket) {
        // Unbinding comes first, since closing during a connect reports an abandoned attempt
        // through OnError, which would log a deliberate dispose as a failed connect.
        socket->Unbind();
        socket->Close();
    }
}

void WebSocketProtocolClient::ThrowIfDisposed() const {
    std::lock_guard lock(m_EventLock);
    if (m_Disposed) throw ObjectDisposedException(FullName);
}

}  // namespace Velmo::Net::Sockets
