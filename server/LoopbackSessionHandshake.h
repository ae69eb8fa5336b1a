// A session's TLS and WebSocket handshakes.
#pragma once

#include "server/LoopbackStreamSession.h"

namespace Velmo::Testing::LoopbackStreams {

template <class Stream>
void StreamSession<Stream>::Start() {
    beast::error_code ignored;
    beast::get_lowest_layer(m_Ws).socket().set_option(tcp::no_delay(true), ignored);
    if constexpr (Secure) {
        beast::get_lowest_layer(m_Ws).expires_after(LoopbackGameServer::DefaultWait);
        m_Ws.next_layer().async_handshake(ssl::stream_base::server,
                                          [self = this->shared_from_this()](beast::error_code ec) {
                                              beast::get_lowest_layer(self->m_Ws).expires_never();
                                              if (ec) {
                                                  self->m_Server.HandshakeFailed();
                                                  return self->End();
                                              }
                                              self->Accept();
                                          });
    } else {
        Accept();
    }
}

template <class Stream>
void StreamSession<Stream>::Accept() {
    m_Ws.binary(true);
    m_Ws.async_accept([self = this->shared_from_this()](beast::error_code ec) {
        if (ec) return self->End();
        // Counted only once the handshake is done: a push before that would be written into
        // the handshake and end the connection.
        self->m_Server.Opened(self);
        self->Read();
    });
}

}  // namespace Velmo::Testing::LoopbackStreams
