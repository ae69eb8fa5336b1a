// A session's steps: replies, raw bytes, closing and pauses, one at a time.
#pragma once

#include "server/LoopbackStreamSession.h"

namespace Velmo::Testing::LoopbackStreams {

template <class Stream>
void StreamSession<Stream>::Next() {
    if (m_Steps.empty() || m_Ended) {
        // Lets the next Run start the chain again; while m_Busy is set, Run only appends.
        m_Busy = false;
        return;
    }
    m_Busy = true;
    // Held in a member because async_write does not copy Bytes, which must stay valid until the
    // handler runs.
    m_Current = std::move(m_Steps.front());
    m_Steps.pop_front();
    auto self = this->shared_from_this();
    auto then = [self](beast::error_code ec, size_t = 0) {
        if (ec) return self->End();
        self->Next();
    };
    switch (m_Current.What) {
    case Step::Kind::Reply: m_Current.Bytes = m_Server.Serializer->ToSendData(*m_Current.Message); [[fallthrough]];
    case Step::Kind::Raw: m_Ws.async_write(asio::buffer(m_Current.Bytes), then); break;
    // Goes to the layer under the WebSocket, so the bytes get no frame; on a TLS stream they are
    // still encrypted.
    case Step::Kind::RawTcp: asio::async_write(m_Ws.next_layer(), asio::buffer(m_Current.Bytes), then); break;
    case Step::Kind::Close:
        m_Ws.async_close(websocket::close_code::normal, [self](beast::error_code) { self->End(); });
        break;
    // End empties the queue and sets m_Ended, so the chain stops without another Next.
    case Step::Kind::Drop: End(); break;
    case Step::Kind::Pause:
        m_Timer.expires_after(m_Current.Wait);
        m_Timer.async_wait([then](beast::error_code ec) { then(ec); });
        break;
    }
}

}  // namespace Velmo::Testing::LoopbackStreams
