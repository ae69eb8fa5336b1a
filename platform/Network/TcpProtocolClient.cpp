/*
 * Runs a TCP connection on background threads. Connect opens the socket on the caller's thread,
 * then StartRoutine starts a reader and a writer and waits for the first of them to end. Received
 * messages pass through m_EventQueue to TryGetEvent, outgoing ones through m_SendQueue to
 * WriteLoop. Dispose is the common way down: it marks the client, queues the disconnect event,
 * shuts the socket down and wakes the waiters. The destructor closes the descriptor after the
 * threads are joined.
 */
#include "platform/Network/TcpProtocolClient.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/System/Errors.h"
#include "core/Text/Format.h"

namespace Velmo::Net::Sockets {

namespace {

void ConsoleLine(const std::string& text) {
    const std::string line = text + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

bool Retry(int error) { return error == EAGAIN || error == EWOULDBLOCK || error == EINTR; }

// Linger on for 1 second, no delay, 3-second send and receive time-outs. The time-outs only wake a
// blocked read or write so that it can look for cancellation; they end nothing by themselves.
void Configure(int fd) {
    linger lingerOption{1, 1};
    int noDelay = 1;
    timeval timeout{3, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &lingerOption, sizeof lingerOption);
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
}

// Tries the resolved addresses, IPv4 or IPv6, in order until one connects, and hands the caller
// the open descriptor to own. If the first of two addresses refuses, the second is used; when all
// fail, the message carries the last failure.
int ConnectSocket(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (int rc = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found); rc != 0)
        throw IOException("Cannot resolve " + host + ": " + ::gai_strerror(rc));
    std::string lastError = "no address";
    int fd = -1;
    for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            lastError = std::strerror(errno);
            continue;
        }
        Configure(fd);
        if (::connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
            lastError = std::strerror(errno);
            ::close(fd);
            fd = -1;
        }
    }
    ::freeaddrinfo(found);
    if (fd < 0) throw IOException("Cannot connect to " + host + ":" + service + ": " + lastError);
    return fd;
}

}  // namespace

TcpProtocolClient::TcpProtocolClient(std::shared_ptr<const IProtocolSerializer> serializer)
    : ProtocolClient(std::move(serializer)) {}

TcpProtocolClient::~TcpProtocolClient() {
    Dispose(true);
    // StartRoutine joins the reader and writer before it returns, so this join waits for them too
    // and none of the three still uses the descriptor when it is closed.
    if (m_Starter.joinable()) m_Starter.join();
    if (int fd = m_Socket.exchange(-1); fd >= 0) ::close(fd);
}

bool TcpProtocolClient::Connected() const {
    std::lock_guard lock(m_EventLock);
    return !m_Disposed && m_StreamOpen.load();
}

bool TcpProtocolClient::TryGetEvent(std::unique_ptr<ProtocolClientEvent>& e) {
    std::lock_guard lock(m_EventLock);
    if (m_EventQueue.empty()) {
        e.reset();
        return false;
    }
    e = std::move(m_EventQueue.front());
    m_EventQueue.pop_front();
    return true;
}

void TcpProtocolClient::Enqueue(std::unique_ptr<ProtocolClientEvent> e) {
    std::lock_guard lock(m_EventLock);
    // Once the client is disposed, late events are dropped, which keeps the disconnect event the
    // last one in the queue.
    if (!m_Disposed) m_EventQueue.push_back(std::move(e));
}

void TcpProtocolClient::QueueSend(std::unique_ptr<SendRequest> request) {
    {
        std::lock_guard lock(m_SendLock);
        m_SendQueue.push_back(std::move(request));
    }
    m_SendWake.notify_one();
}

void TcpProtocolClient::SendProtocol(std::shared_ptr<const ProtocolBase> protocol) {
    if (!protocol) throw ArgumentNullException("protocol");
    ThrowIfNotConnected();
    // Only the pointer is queued and the writer thread serializes the message later, so it must
    // not change after this call. An oversized message therefore fails in WriteLoop and ends the
    // connection, whereas Send reports oversized data to its caller.
    QueueSend(std::make_unique<SendProtocolRequest>(Serializer(), std::move(protocol)));
}

void TcpProtocolClient::Send(std::span<const uint8_t> data) {
    ThrowIfNotConnected();
    ThrowIfPackageDataOverflow(data, nullptr);
    QueueSend(std::make_unique<SendRawDataRequest>(std::vector<uint8_t>(data.begin(), data.end())));
}

void TcpProtocolClient::Connect(const std::string& host, int port) {
    if (host.empty()) throw ArgumentNullException("host");
    {
        std::lock_guard lock(m_EventLock);
        if (m_Disposed) throw ObjectDisposedException(FullName);
    }
    // m_EventLock is released before this check because Connected() takes it again.
    ThrowIfConnected();
    // m_Starter is set only after a successful connect, so an attempt that throws in ConnectSocket
    // can be repeated, but an ended connection cannot be reopened.
    if (m_Starter.joinable()) throw InvalidOperationException("A TCP client connects once.");
    if (port < 0 || port > 65535)
        throw ArgumentOutOfRangeException("Port out of range: " + std::to_string(port), "port");
    m_Socket = ConnectSocket(host, port);
    m_StreamOpen = true;
    m_Starter = std::thread([this] { StartRoutine(); });
}

void TcpProtocolClient::ThrowIfCancelled() const {
    if (Cancelled()) throw OperationCanceledException();
}

void TcpProtocolClient::StartRoutine() {
    std::thread reader, writer;
    // Stores an exception from the loop body, since one escaping a thread would terminate the
    // process. Error and flag change together under m_LoopLock, so StartRoutine finds the matching
    // error once it sees the flag.
    auto loop = [this](void (TcpProtocolClient::*body)(), bool& done, std::exception_ptr& error) {
        std::exception_ptr caught;
        try {
            (this->*body)();
        } catch (...) {
            caught = std::current_exception();
        }
        {
            std::lock_guard lock(m_LoopLock);
            error = caught;
            done = true;
        }
        m_LoopWake.notify_all();
    };
    try {
        ThrowIfCancelled();
        // Queued before the reader exists, so no receive event can come ahead of it.
        Enqueue(std::make_unique<ProtocolClientConnectEvent>());
        reader = std::thread(loop, &TcpProtocolClient::ReadLoop, std::ref(m_ReadDone), std::ref(m_ReadError));
        writer = std::thread(loop, &TcpProtocolClient::WriteLoop, std::ref(m_WriteDone), std::ref(m_WriteError));
        std::unique_lock lock(m_LoopLock);
        m_LoopWake.wait(lock, [this] { return Cancelled() || m_ReadDone || m_WriteDone; });
        std::exception_ptr error;
        if (Cancelled()) {
        } else if (m_ReadDone) {
            ConsoleLine("EndPoint disconnect by 'read' loop done.");
            error = m_ReadError;
        } else {
            ConsoleLine("EndPoint disconnect by 'write' loop done.");
            error = m_WriteError;
        }
        lock.unlock();
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        ConsoleLine(e.what());
    }
    // Must precede the joins: the other loop may be blocked in recv, in send or on m_SendWake, and
    // Dispose is what wakes it.
    Dispose(true);
    if (reader.joinable()) reader.join();
    if (writer.joinable()) writer.join();
}

void TcpProtocolClient::ReadExactly(uint8_t* into, size_t count, const char* part) {
    const int fd = m_Socket.load();
    size_t got = 0;
    while (got < count) {
        ThrowIfCancelled();
        const ssize_t n = ::recv(fd, into + got, count - got, 0);
        if (n > 0) {
            got += static_cast<size_t>(n);
        } else if (n == 0) {
            // recv returns 0 once the stream has ended, which also happens after Dispose's own
            // shutdown; ReadLoop's catch then sees the cancellation and returns quietly.
            throw IOException(std::string("EndRead ") + part + " zero.");
        } else if (!Retry(errno)) {
            throw IOException(std::string("EndRead ") + part + " can't read.");
        }
    }
}

void TcpProtocolClient::ReadLoop() {
    ThrowIfCancelled();
    std::vector<uint8_t> payload;
    try {
        while (!Cancelled()) {
            uint8_t header[PayloadSizeHeaderLength];
            ReadExactly(header, sizeof header, "header");
            const size_t length = header[0] | (static_cast<size_t>(header[1]) << 8);
            // Two bytes can state up to 65535, but MaxPayloadSize is 65533, so 65534 and 65535 are
            // refused.
            if (length > MaxPayloadSize)
                throw IOException(
                    Text::Format("EndRead payload size over MaxPayloadSize {0}.", std::to_string(MaxPayloadSize)));
            if (length == 0) throw IOException("EndRead payload size zero.");
            // The buffer only grows: after a 300-byte message a 20-byte one reuses it, and the
            // span below is cut to 20 bytes so that old contents are not decoded.
            if (payload.size() < length) {
                payload = std::vector<uint8_t>(length);
                m_PayloadBufferSize = length;
            }
            ReadExactly(payload.data(), length, "payload");
            Enqueue(std::make_unique<ProtocolClientReceiveEvent>(
                DeserializeProtocol(std::span<const uint8_t>(payload.data(), length), 0)));
        }
    } catch (...) {
        if (Cancelled()) return;
        throw;
    }
}

void TcpProtocolClient::WriteLoop() {
    ThrowIfCancelled();
    const int fd = m_Socket.load();
    try {
        while (!Cancelled()) {
            std::unique_ptr<SendRequest> request;
            {
                std::unique_lock lock(m_SendLock);
                m_SendWake.wait(lock, [this] { return Cancelled() || !m_SendQueue.empty(); });
                // The wait also ends on cancellation with an empty queue, where front() would be
                // undefined.
                ThrowIfCancelled();
                request = std::move(m_SendQueue.front());
                m_SendQueue.pop_front();
            }
            const std::vector<uint8_t> package = request->GetSendData();
            ThrowIfPackageDataOverflow(package, request->Protocol());
            if (package.empty()) throw IOException("Package data size is zero");
            size_t sent = 0;
            while (sent < package.size()) {
                ThrowIfCancelled();
                // MSG_NOSIGNAL makes a write to a closed connection fail with EPIPE instead of
                // raising SIGPIPE, which by default kills the process. A call may take only part
                // of the data, say 60 of 100 bytes; the next pass offers the other 40.
                const ssize_t n = ::send(fd, package.data() + sent, package.size() - sent, MSG_NOSIGNAL);
                if (n >= 0)
                    sent += static_cast<size_t>(n);
                else if (!Retry(errno))
                    throw IOException(std::string("Write failed: ") + std::strerror(errno));
            }
        }
    } catch (...) {
        if (Cancelled()) return;
        throw;
    }
}

void TcpProtocolClient::Dispose(bool disposing) {
    {
        std::lock_guard lock(m_EventLock);
        if (m_Disposed) return;
        m_Disposed = true;
        if (disposing) m_EventQueue.push_back(std::make_unique<ProtocolClientDisconnectEvent>());
    }
    if (!disposing) return;
    m_Cancel.fetch_add(1);
    m_StreamOpen = false;
    // Shutting down (not closing) wakes blocked reads and writes; the descriptor is closed once
    // the loops have ended.
    if (int fd = m_Socket.load(); fd >= 0) ::shutdown(fd, SHUT_RDWR);
    { std::lock_guard lock(m_SendLock); }
    // Passing through m_SendLock first closes a gap: the writer either has yet to test its
    // predicate and will see the cancellation, or is already waiting and gets this notify.
    m_SendWake.notify_all();
    { std::lock_guard lock(m_LoopLock); }
    m_LoopWake.notify_all();
}

}  // namespace Velmo::Net::Sockets
