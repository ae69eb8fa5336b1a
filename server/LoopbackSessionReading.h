// A session's reading of requests and their answers.
#pragma once

#include "server/LoopbackStreamSession.h"

namespace Velmo::Testing::LoopbackStreams {

template <class Stream>
void StreamSession<Stream>::Read() {
    // The handler's shared pointer keeps the session alive while the read is pending. A failed
    // read, the peer's close included, ends the session.
    m_Ws.async_read(m_Buffer, [self = this->shared_from_this()](beast::error_code ec, size_t) {
        if (ec) return self->End();
        self->Received();
    });
}

template <class Stream>
void StreamSession<Stream>::Received() {
    auto data = m_Buffer.cdata();
    std::span<const uint8_t> bytes(static_cast<const uint8_t*>(data.data()), data.size());
    std::shared_ptr<Network::Protocols::ProtocolBase> message;
    std::string error;
    try {
        if (!Net::Sockets::ProtocolClient::TryReadPackage(m_Server.Serializer.get(), bytes, message))
            error = "header mismatch in a package of " + std::to_string(bytes.size()) + " bytes";
        else if (!message)
            error = "a package that is not a message";
    } catch (const std::exception& e) {
        error = e.what();
    }
    // Must come after the parsing, because bytes points into this buffer. Without it the next read
    // would append to the old package.
    m_Buffer.consume(m_Buffer.size());
    if (!error.empty()) {
        m_Server.Error(std::move(error));
        // No Read follows, so nothing more is taken in after a bad package; steps already queued
        // still run before the drop.
        return Run({Step::Drop()});
    }
    Run(m_Server.Answer(std::move(message)));
    Read();
}

}  // namespace Velmo::Testing::LoopbackStreams
