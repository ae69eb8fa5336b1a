// The loopback game server's ws:// connections.
#include "server/LoopbackSessionHandshake.h"
#include "server/LoopbackSessionReading.h"
#include "server/LoopbackSessionWriting.h"

namespace Velmo::Testing {

// The explicit instantiation builds the plain session's members here, so it needs the handshake,
// reading and writing headers above.
template class LoopbackStreams::StreamSession<boost::beast::tcp_stream>;

void StartPlainSession(boost::asio::ip::tcp::socket socket, LoopbackGameServer::Impl& server) {
    using namespace LoopbackStreams;
    // The handlers that Start sets going hold the session, so this pointer may go.
    std::make_shared<StreamSession<beast::tcp_stream>>(std::move(socket), server)->Start();
}

}  // namespace Velmo::Testing
