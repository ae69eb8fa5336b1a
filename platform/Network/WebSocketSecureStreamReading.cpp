// The reading of a wss:// connection.
#include "platform/Network/WebSocketStreamOperations.h"

namespace Velmo::Net::Sockets {

template void WebSocketConnection::State::ReadOn(websocket::stream<beast::ssl_stream<beast::tcp_stream>>&);

}  // namespace Velmo::Net::Sockets
