// The state of a WebSocketConnection, shared by the files that build it: the connection itself
// (WebSocketConnection.cpp) and the stream operations, built apart for each stream
// (WebSocketStreamOperations.h). Only those files include it.
#pragma once

#include "platform/Network/WebSocketConnection.h"

#include <atomic>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>  // before Asio, whose awaitable header needs std::exchange

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "core/Loggers/Logger.h"
#include "core/System/Errors.h"

namespace Velmo::Net::Sockets {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

// A peer that does not answer our close frame is dropped after this.
inline constexpr std::chrono::seconds CloseWaitTime{1};

// Everything below runs on the I/O thread unless it says otherwise; the State lives as long as the
// owning WebSocketConnection or that thread, whichever ends last.
struct WebSocketConnection::State {
    enum class Phase { Idle, Connecting, Open, Closing, Closed };

    struct PendingWrite {
        std::vector<uint8_t> Data;
        std::shared_ptr<std::promise<void>> Done;  // set for a waiting Send
    };

    std::string Host;
    uint16_t Port = 0;
    std::chrono::milliseconds WaitTime{8000};
    size_t ReadMessageMax = 0;

    asio::io_context Io;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> Work;
    tcp::resolver Resolver{Io};
    // Exactly one of the two streams exists; the context outlives the secure one.
    std::optional<ssl::context> Tls;
    std::optional<websocket::stream<beast::tcp_stream>> PlainWs;
    std::optional<websocket::stream<beast::ssl_stream<beast::tcp_stream>>> SecureWs;
    beast::flat_buffer ReadBuffer;
    std::deque<PendingWrite> Writes;
    bool Writing = false;
    bool CloseAfterWrite = false;
    std::atomic<Phase> CurrentPhase{Phase::Idle};
    std::promise<void> ConnectDone;
    bool ConnectDoneSet = false;

    std::mutex CallbackLock;
    Callbacks Bound;

    // Guards posting against an I/O thread that has ended, so that no handler is ever lost.
    std::mutex PostLock;
    bool Finished = false;
    std::thread Thread;

    beast::tcp_stream& Tcp() {
        if (SecureWs) return beast::get_lowest_layer(*SecureWs);
        return beast::get_lowest_layer(*PlainWs);
    }

    template <class F>
    bool Post(F&& f) {
        std::lock_guard lock(PostLock);
        if (Finished) return false;
        asio::post(Io, std::forward<F>(f));
        return true;
    }

    void Run() {
        Io.run();
        {
            std::lock_guard lock(PostLock);
            Finished = true;
        }
        // Handlers posted before Finished was set still run, and see the connection closed.
        Io.restart();
        Io.poll();
    }

    template <class Member, class... Args>
    void Invoke(Member Callbacks::*member, Args&&... args) {
        Member f;
        {
            std::lock_guard lock(CallbackLock);
            f = Bound.*member;
        }
        if (!f) return;
        try {
            f(std::forward<Args>(args)...);
        } catch (const std::exception& e) {
            Loggers::Logger::Instance().Error(e);
        }
    }

    void SignalConnectDone() {
        if (ConnectDoneSet) return;
        ConnectDoneSet = true;
        ConnectDone.set_value();
    }

    void StartConnect() {
        if (CurrentPhase != Phase::Connecting) return Finish();
        if (SecureWs && !PrepareTls()) return FailConnect("TLS set-up failed for host \"" + Host + "\".");
        Resolver.async_resolve(Host, std::to_string(Port),
                               [this](beast::error_code ec, tcp::resolver::results_type results) {
                                   if (ec) return FailConnect(ec.message());
                                   Tcp().expires_after(WaitTime);
                                   Tcp().async_connect(results, [this](beast::error_code ec, const tcp::endpoint&) {
                                       if (ec) return FailConnect(ec.message());
                                       Tcp().expires_never();
                                       // Small request and reply messages must not wait for delayed acknowledgements.
                                       beast::error_code ignored;
                                       Tcp().socket().set_option(tcp::no_delay(true), ignored);
                                       if (!SecureWs) return StartHandshake();
                                       StartTlsHandshake();
                                   });
                               });
    }

    // The name goes out as SNI (never an address literal) and the certificate must match it: a
    // DNS name for a host name, an IP entry for an address.
    bool PrepareTls() {
        SSL* handle = SecureWs->next_layer().native_handle();
        X509_VERIFY_PARAM* param = SSL_get0_param(handle);
        X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
        beast::error_code notAddress;
        asio::ip::make_address(Host, notAddress);
        if (!notAddress) return X509_VERIFY_PARAM_set1_ip_asc(param, Host.c_str()) == 1;
        return SSL_set_tlsext_host_name(handle, Host.c_str()) == 1 &&
               X509_VERIFY_PARAM_set1_host(param, Host.c_str(), Host.size()) == 1;
    }

    std::string TlsFailure(beast::error_code ec) {
        const long verify = SSL_get_verify_result(SecureWs->next_layer().native_handle());
        if (verify != X509_V_OK)
            return std::string("TLS certificate verification failed: ") + X509_verify_cert_error_string(verify);
        return "TLS handshake failed: " + ec.message();
    }

    // The WebSocket handshake, reading, writing and closing on either stream: built apart for each
    // stream (WebSocketPlainStream.cpp, WebSocketSecureStream*.cpp), so that no one file
    // instantiates every operation of both. The members that choose the stream are defined in
    // WebSocketConnection.cpp, which does not see these definitions.
    template <class Ws>
    void HandshakeOn(Ws& ws);
    template <class Ws>
    void ReadOn(Ws& ws);
    template <class Ws>
    void WriteOn(Ws& ws);
    template <class Ws>
    void CloseOn(Ws& ws, websocket::stream_base::timeout timeouts);
    void StartTlsHandshake();

    void StartHandshake();

    void FailConnect(const std::string& reason) {
        const bool abandoned = CurrentPhase != Phase::Connecting;
        Finish();
        Invoke(&Callbacks::OnError, abandoned ? std::string("Connect abandoned") : reason);
        SignalConnectDone();
    }

    void StartRead();

    void ReadFailed(beast::error_code ec) {
        const bool ours = CurrentPhase == Phase::Closing || CurrentPhase == Phase::Closed;
        Finish();
        if (ours) return;
        if (ec == websocket::error::closed)
            Invoke(&Callbacks::OnClose);
        else
            Invoke(&Callbacks::OnError, ec.message());
    }

    void Write(PendingWrite write) {
        if (CurrentPhase != Phase::Open) {
            if (write.Done) write.Done->set_exception(std::make_exception_ptr(IOException("WebSocket is not open.")));
            return;
        }
        Writes.push_back(std::move(write));
        if (!Writing) WriteNext();
    }

    void WriteNext();

    void Wrote(beast::error_code ec) {
        PendingWrite done = std::move(Writes.front());
        Writes.pop_front();
        if (ec) {
            if (done.Done) done.Done->set_exception(std::make_exception_ptr(IOException(ec.message())));
            Writing = false;
            const bool ours = CurrentPhase != Phase::Open;
            Finish();
            if (!ours) Invoke(&Callbacks::OnError, ec.message());
            return;
        }
        if (done.Done) done.Done->set_value();
        WriteNext();
    }

    void BeginClose() {
        switch (CurrentPhase.load()) {
        case Phase::Idle:
        case Phase::Connecting:
            CurrentPhase = Phase::Closing;
            Resolver.cancel();
            Tcp().cancel();
            break;
        case Phase::Open:
            CurrentPhase = Phase::Closing;
            DropQueuedWrites();
            if (Writing)
                CloseAfterWrite = true;
            else
                SendClose();
            break;
        case Phase::Closing:
        case Phase::Closed: break;
        }
    }

    void SendClose();

    // The message being written (if any) completes through its own handler; the queued ones fail.
    void DropQueuedWrites() {
        const size_t keep = Writing ? 1 : 0;
        while (Writes.size() > keep) {
            if (Writes.back().Done)
                Writes.back().Done->set_exception(std::make_exception_ptr(IOException("WebSocket closed.")));
            Writes.pop_back();
        }
    }

    // Idempotent: the socket closes, waiting senders fail and the I/O thread may end.
    void Finish() {
        CurrentPhase = Phase::Closed;
        beast::error_code ignored;
        Tcp().socket().close(ignored);
        DropQueuedWrites();
        Work.reset();
    }
};

}  // namespace Velmo::Net::Sockets
