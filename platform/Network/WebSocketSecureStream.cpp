// The TLS and WebSocket handshakes of a wss:// connection (its reading, writing and closing are
// built in WebSocketSecureStreamReading.cpp and WebSocketSecureStreamWriting.cpp).
#include "platform/Network/WebSocketStreamOperations.h"

namespace Velmo::Net::Sockets {

void WebSocketConnection::State::StartTlsHandshake() {
    Tcp().expires_after(WaitTime);
    SecureWs->next_layer().async_handshake(ssl::stream_base::client, [this](beast::error_code ec) {
        if (ec) return FailConnect(TlsFailure(ec));
        Tcp().expires_never();
        StartHandshake();
    });
}

template void WebSocketConnection::State::HandshakeOn(websocket::stream<beast::ssl_stream<beast::tcp_stream>>&);

}  // namespace Velmo::Net::Sockets
