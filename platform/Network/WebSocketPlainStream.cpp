// The WebSocket operations of a ws:// connection.
#include "platform/Network/WebSocketStreamOperations.h"

namespace Velmo::Net::Sockets {

using PlainStream = websocket::stream<beast::tcp_stream>;
// WebSocketConnection.cpp calls these templates but sees only their declarations, so each needs
// its explicit instantiation for the plain stream or linking fails.
template void WebSocketConnection::State::HandshakeOn(PlainStream&);
template void WebSocketConnection::State::ReadOn(PlainStream&);
template void WebSocketConnection::State::WriteOn(PlainStream&);
template void WebSocketConnection::State::CloseOn(PlainStream&, websocket::stream_base::timeout);

}  // namespace Velmo::Net::Sockets
