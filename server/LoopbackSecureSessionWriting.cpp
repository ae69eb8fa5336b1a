// The steps of the loopback game server's wss:// connections.
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "server/LoopbackSessionWriting.h"

namespace Velmo::Testing::LoopbackStreams {

template void StreamSession<beast::ssl_stream<beast::tcp_stream>>::Next();

}  // namespace Velmo::Testing::LoopbackStreams
