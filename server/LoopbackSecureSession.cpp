// The loopback game server's wss:// connections and their handshakes (their reading and steps are
// built in LoopbackSecureSessionReading.cpp and LoopbackSecureSessionWriting.cpp).
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "server/LoopbackSessionHandshake.h"

namespace Velmo::Testing {

namespace LoopbackStreams {
using TlsSession = StreamSession<beast::ssl_stream<beast::tcp_stream>>;
template void TlsSession::Start();
template void TlsSession::Accept();
}  // namespace LoopbackStreams

void StartSecureSession(boost::asio::ip::tcp::socket socket, boost::asio::ssl::context& tls,
                        LoopbackGameServer::Impl& server) {
    std::make_shared<LoopbackStreams::TlsSession>(std::move(socket), tls, server)->Start();
}

}  // namespace Velmo::Testing
