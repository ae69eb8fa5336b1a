// The reading of the loopback game server's wss:// connections.
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "server/LoopbackSessionReading.h"

namespace Velmo::Testing::LoopbackStreams {

template void StreamSession<beast::ssl_stream<beast::tcp_stream>>::Read();
template void StreamSession<beast::ssl_stream<beast::tcp_stream>>::Received();

}  // namespace Velmo::Testing::LoopbackStreams
