// Messages per second through the whole network road on loopback: serialize, LZ4-wrap, frame,
// WebSocket out, the server decodes and answers, WebSocket back, decode on the socket thread,
// queue, drain on this thread. Next to it the same loop over the same WebSocket transport with
// pre-built packages and no encoding on the client, so the ratio is the encoding's share.
#include <benchmark/benchmark.h>

#include <deque>
#include <mutex>
#include <thread>

#include "platform/Network/WebSocketConnection.h"
#include "platform/Network/WebSocketProtocolClient.h"
#include "server/LoopbackGameServer.h"
#include "tests/support/LoopbackProtocols.h"

namespace {

using Velmo::Net::Sockets::ProtocolClientEvent;
using Velmo::Net::Sockets::ProtocolClientEventType;
using Velmo::Net::Sockets::WebSocketConnection;
using Velmo::Net::Sockets::WebSocketProtocolClient;
using Velmo::Testing::LoopbackEcho;
using Velmo::Testing::LoopbackGameServer;
using Velmo::Testing::MakeEcho;
using Step = LoopbackGameServer::Step;

constexpr int Batch = 100;

std::string TextOf(size_t length) {
    std::string text(length, 'a');
    for (size_t i = 0; i < length; ++i) text[i] = static_cast<char>('a' + (i * 7 + i / 26) % 26);
    return text;
}

void BM_ProtocolRoundTrip(benchmark::State& state) {
    auto serializer = Velmo::Testing::MakeLoopbackSerializer();
    LoopbackGameServer server(serializer);
    const std::string text = TextOf(static_cast<size_t>(state.range(0)));
    server.SetScript([&](const LoopbackGameServer::ProtocolBase& received) {
        return std::vector<Step>{Step::Reply(MakeEcho(static_cast<const LoopbackEcho&>(received).Sequence, text))};
    });
    WebSocketProtocolClient client(serializer, false);
    client.Connect("127.0.0.1", server.Port());
    std::unique_ptr<ProtocolClientEvent> e;
    while (!client.TryGetEvent(e)) std::this_thread::yield();  // the connect event

    int32_t sequence = 0;
    for (auto _ : state) {
        for (int i = 0; i < Batch; ++i) client.SendProtocol(MakeEcho(sequence++, text));
        for (int got = 0; got < Batch;) {
            if (!client.TryGetEvent(e)) {
                std::this_thread::yield();
                continue;
            }
            if (e->EventType() != ProtocolClientEventType::Receive) {
                state.SkipWithError("connection ended");
                return;
            }
            ++got;
        }
    }
    state.SetItemsProcessed(state.iterations() * Batch);
}
BENCHMARK(BM_ProtocolRoundTrip)->Arg(16)->Arg(1024)->UseRealTime();

void BM_RawBytesRoundTrip(benchmark::State& state) {
    auto serializer = Velmo::Testing::MakeLoopbackSerializer();
    LoopbackGameServer server(serializer);
    const std::string text = TextOf(static_cast<size_t>(state.range(0)));
    const std::vector<uint8_t> request = serializer->ToSendData(*MakeEcho(1, text));
    const std::vector<uint8_t> reply = serializer->ToSendData(*MakeEcho(2, text));
    server.SetScript([&](const LoopbackGameServer::ProtocolBase&) { return std::vector<Step>{Step::Raw(reply)}; });

    std::mutex lock;
    std::deque<std::vector<uint8_t>> queue;
    WebSocketConnection connection("127.0.0.1", server.Port());
    connection.Bind({.OnOpen = {},
                     .OnMessage =
                         [&](std::span<const uint8_t> bytes) {
                             std::lock_guard guard(lock);
                             queue.emplace_back(bytes.begin(), bytes.end());
                         },
                     .OnError = {},
                     .OnClose = {}});
    connection.Connect();
    if (!connection.IsOpen()) {
        state.SkipWithError("no connection");
        return;
    }
    for (auto _ : state) {
        for (int i = 0; i < Batch; ++i) connection.SendAsync(request);
        for (int got = 0; got < Batch;) {
            bool took = false;
            {
                std::lock_guard guard(lock);
                if (!queue.empty()) {
                    queue.pop_front();
                    took = true;
                }
            }
            if (took)
                ++got;
            else
                std::this_thread::yield();
        }
    }
    state.SetItemsProcessed(state.iterations() * Batch);
}
BENCHMARK(BM_RawBytesRoundTrip)->Arg(16)->Arg(1024)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
