// A plain TCP variant of the package framing: packages follow each other on the stream. A start
// thread queues the connect event and watches a read loop and a write loop, each on a thread of
// its own; when either ends, or the client is disposed, the client is disposed once.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Network/ProtocolClient.h"
#include "platform/Network/SendRequest.h"

namespace Velmo::Net::Sockets {

class TcpProtocolClient : public ProtocolClient {
public:
    static constexpr const char* FullName = "Velmo.Net.Sockets.TcpProtocolClient";

    explicit TcpProtocolClient(std::shared_ptr<const IProtocolSerializer> serializer);
    ~TcpProtocolClient() override;

    using ProtocolClient::Dispose;

    ProtocolClientType ClientType() const override { return ProtocolClientType::Tcp; }
    bool Connected() const override;
    bool TryGetEvent(std::unique_ptr<ProtocolClientEvent>& e) override;
    // The package is built on the write loop's thread.
    void SendProtocol(std::shared_ptr<const ProtocolBase> protocol) override;
    void Send(std::span<const uint8_t> data) override;
    void Connect(const std::string& host, int port) override;

    // The payload buffer of the read loop; it only grows.
    size_t PayloadBufferSize() const { return m_PayloadBufferSize.load(); }

protected:
    void Dispose(bool disposing) override;

private:
    void Enqueue(std::unique_ptr<ProtocolClientEvent> e);
    void QueueSend(std::unique_ptr<SendRequest> request);
    bool Cancelled() const { return m_Cancel.load() > 0; }
    void ThrowIfCancelled() const;
    void StartRoutine();
    void ReadLoop();
    void WriteLoop();
    void ReadExactly(uint8_t* into, size_t count, const char* part);

    mutable std::mutex m_EventLock;
    std::deque<std::unique_ptr<ProtocolClientEvent>> m_EventQueue;
    bool m_Disposed = false;

    std::mutex m_SendLock;
    std::condition_variable m_SendWake;
    std::deque<std::unique_ptr<SendRequest>> m_SendQueue;

    std::atomic<int> m_Cancel{0};
    std::atomic<int> m_Socket{-1};
    std::atomic<bool> m_StreamOpen{false};
    std::atomic<size_t> m_PayloadBufferSize{0};

    // The start thread waits here for either loop to end or for cancellation.
    std::mutex m_LoopLock;
    std::condition_variable m_LoopWake;
    bool m_ReadDone = false;
    bool m_WriteDone = false;
    std::exception_ptr m_ReadError;
    std::exception_ptr m_WriteError;

    std::thread m_Starter;
};

}  // namespace Velmo::Net::Sockets
