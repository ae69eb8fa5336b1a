/*
 * Implements the WebSocket client on top of page functions that throw
 * PlatformNotSupportedException in this build. ConnectRoutine is the one place that assigns
 * m_NativeIdentity, and its NativeCreate call throws first, so the identity stays -1. Connected,
 * TryGetEvent and both sends therefore take their not-connected path.
 */
#include "platform/Network/BrowserProtocolClient.h"

#include "core/System/Errors.h"

namespace Velmo::Net::Sockets {

namespace {

// The page's bridge functions. Only a browser build provides them.
[[noreturn]] void NativeBridgeMissing() {
    throw PlatformNotSupportedException("The browser socket bridge exists only in a browser build.");
}

int NativeCreate(const std::string&) { NativeBridgeMissing(); }
int NativeState(int) { NativeBridgeMissing(); }

}  // namespace

BrowserProtocolClient::BrowserProtocolClient(std::shared_ptr<const IProtocolSerializer> serializer, bool useWss)
    : ProtocolClient(std::move(serializer)), m_UseWss(useWss) {}

std::string BrowserProtocolClient::Address(const std::string& host, int port) const {
    return std::string(m_UseWss ? "wss" : "ws") + "://" + host + ":" + std::to_string(port);
}

bool BrowserProtocolClient::Connected() const {
    // The -1 test has to come first: NativeState throws here, and the short circuit lets this
    // return false instead.
    return m_NativeIdentity != -1 && NativeState(m_NativeIdentity) == SocketStateOpen;
}

bool BrowserProtocolClient::TryGetEvent(std::unique_ptr<ProtocolClientEvent>& e) {
    // Cleared before the early return, so a caller that reuses its pointer does not handle an old
    // event twice.
    e.reset();
    if (m_NativeIdentity == -1) return false;
    NativeBridgeMissing();
}

void BrowserProtocolClient::SendProtocol(std::shared_ptr<const ProtocolBase> protocol) {
    if (!protocol) throw ArgumentNullException("protocol");
    if (m_NativeIdentity == -1) throw InvalidOperationException("Socket not connected.");
    NativeBridgeMissing();
}

void BrowserProtocolClient::Send(std::span<const uint8_t>) {
    if (m_NativeIdentity == -1) throw InvalidOperationException("Socket not connected.");
    NativeBridgeMissing();
}

void BrowserProtocolClient::Connect(const std::string&, int) {
    throw NotSupportedException("Call the public IEnumerator ConnectRoutine(string host, int port)");
}

void BrowserProtocolClient::ConnectRoutine(const std::string& host, int port) {
    if (m_NativeIdentity != -1) throw InvalidOperationException("Socket already connected.");
    // The throw comes before the assignment, so a failed attempt leaves -1 in place.
    m_NativeIdentity = NativeCreate(Address(host, port));
}

void BrowserProtocolClient::Dispose(bool) { m_Disposed = true; }

}  // namespace Velmo::Net::Sockets
