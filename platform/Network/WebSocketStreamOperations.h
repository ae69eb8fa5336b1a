// The WebSocket operations of a connection's stream, defined for either stream and built apart
// for each (WebSocketPlainStream.cpp, WebSocketSecureStream*.cpp).
#pragma once

#include "platform/Network/WebSocketState.h"

namespace Velmo::Net::Sockets {

template <class Ws>
void WebSocketConnection::State::HandshakeOn(Ws& ws) {
    // Only the handshake is timed. With no idle timeout a quiet connection stays open, and no
    // keep-alive pings are sent.
    websocket::stream_base::timeout timeouts{};
    timeouts.handshake_timeout = WaitTime;
    timeouts.idle_timeout = websocket::stream_base::none();
    timeouts.keep_alive_pings = false;
    ws.set_option(timeouts);
    ws.binary(true);
    // Zero leaves the stream's default limit in place.
    if (ReadMessageMax) ws.read_message_max(ReadMessageMax);
    ws.async_handshake(Host + ":" + std::to_string(Port), "/", [this](beast::error_code ec) {
        if (ec) return FailConnect(ec.message());
        // The phase can change while the handshake is under way; a handshake that succeeds too
        // late then ends as a failed connect with an empty message.
        if (CurrentPhase != Phase::Connecting) return FailConnect(std::string());
        CurrentPhase = Phase::Open;
        Invoke(&Callbacks::OnOpen);
        SignalConnectDone();
        StartRead();
    });
}

template <class Ws>
void WebSocketConnection::State::ReadOn(Ws& ws) {
    ws.async_read(ReadBuffer, [this](beast::error_code ec, size_t) {
        if (ec) return ReadFailed(ec);
        auto data = ReadBuffer.cdata();
        Invoke(&Callbacks::OnMessage, std::span<const uint8_t>(static_cast<const uint8_t*>(data.data()), data.size()));
        // The span given to OnMessage points into ReadBuffer, so it ends here. Without this the
        // next message would be appended to the old one.
        ReadBuffer.consume(ReadBuffer.size());
        if (CurrentPhase == Phase::Open || CurrentPhase == Phase::Closing) StartRead();
    });
}

template <class Ws>
void WebSocketConnection::State::WriteOn(Ws& ws) {
    // The buffer refers to the front entry's bytes without copying them, so that entry must stay
    // unchanged until Wrote runs.
    ws.async_write(asio::buffer(Writes.front().Data), [this](beast::error_code ec, size_t) { Wrote(ec); });
}

template <class Ws>
void WebSocketConnection::State::CloseOn(Ws& ws, websocket::stream_base::timeout timeouts) {
    ws.set_option(timeouts);
    ws.async_close(websocket::close_code::normal, [this](beast::error_code) { Finish(); });
}

}  // namespace Velmo::Net::Sockets
