// The writing and closing of a wss:// connection.
#include "platform/Network/WebSocketStreamOperations.h"

namespace Velmo::Net::Sockets {

using TlsStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;
template void WebSocketConnection::State::WriteOn(TlsStream&);
template void WebSocketConnection::State::CloseOn(TlsStream&, websocket::stream_base::timeout);

}  // namespace Velmo::Net::Sockets
