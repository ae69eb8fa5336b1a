/*
 * Runs a small HTTP server on a loopback port, on a thread of its own, and answers from a table of
 * prepared routes. Accept gives each connection to a Session, which reads a request, looks up its
 * route, writes the reply and reads again while the connection is kept alive. A Session lives as
 * long as a pending handler or the stalled list holds it. The mutex guards the routes, the request
 * log and the stalled list, so tests can change routes and read the log while the server runs.
 */
#include "server/HttpTestServer.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace Velmo::Testing {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

struct HttpTestServer::Impl {
    asio::io_context Io;
    tcp::acceptor Acceptor{Io};
    std::uint16_t Port = 0;
    std::thread Thread;

    mutable std::mutex Mutex;
    std::map<std::string, Route, std::less<>> Routes;
    std::vector<ReceivedRequest> Received;
    // Holding a session here keeps its socket open with no reply. The pointers are untyped because
    // Session is defined further down.
    std::vector<std::shared_ptr<void>> Stalled;

    void Accept();
    std::optional<Route> Lookup(std::string_view method, std::string_view target);
    void Keep(std::shared_ptr<void> session) {
        std::lock_guard lock(Mutex);
        Stalled.push_back(std::move(session));
    }
};

namespace {

class Session : public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket socket, HttpTestServer::Impl& server) : m_Socket(std::move(socket)), m_Server(server) {}

    void Read() {
        // Drops the previous request's fields and body. m_Buffer is kept, since it may already
        // hold the start of the next request.
        m_Request = {};
        // The handler's copy of self keeps the session alive. On an error nothing new is started,
        // so the session goes away and its socket closes.
        http::async_read(m_Socket, m_Buffer, m_Request, [self = shared_from_this()](beast::error_code ec, std::size_t) {
            if (!ec) self->Answer();
        });
    }

private:
    void Answer() {
        const std::string method(m_Request.method_string());
        const std::string target(m_Request.target());
        HttpTestServer::Route route;
        // Lookup returns a copy, so moving parts out of it below leaves the stored route intact.
        if (auto found = m_Server.Lookup(method, target))
            route = std::move(*found);
        else
            route = {.Status = 404, .Body = "Not Found"};

        // Checked first, so a stalled route's other settings have no effect.
        if (route.Stall) {
            m_Server.Keep(shared_from_this());
            return;
        }

        if (route.Raw) {
            // The write refers to these bytes without copying them, so the handler shares
            // ownership until it has run.
            auto bytes = std::make_shared<std::string>(std::move(*route.Raw));
            asio::async_write(m_Socket, asio::buffer(*bytes),
                              [self = shared_from_this(), bytes](beast::error_code, std::size_t) {
                                  beast::error_code ignored;
                                  self->m_Socket.shutdown(tcp::socket::shutdown_both, ignored);
                                  self->m_Socket.close(ignored);
                              });
            return;
        }

        // Without a length the client can tell the end of the body only by the connection closing,
        // so it can't be reused.
        const bool keepAlive = m_Request.keep_alive() && !route.OmitContentLength;
        if (m_Request.method() == http::verb::head) {
            auto response = std::make_shared<http::response<http::empty_body>>();
            response->version(m_Request.version());
            response->result(route.Status);
            for (const auto& [name, value] : route.Headers) response->set(name, value);
            // A HEAD reply states the length the body would have but sends none: a route with body
            // "abc" gives a length of 3.
            if (!route.OmitContentLength) response->content_length(route.Body.size());
            response->keep_alive(keepAlive);
            Write(response, keepAlive);
        } else {
            auto response = std::make_shared<http::response<http::string_body>>();
            response->version(m_Request.version());
            response->result(route.Status);
            for (const auto& [name, value] : route.Headers) response->set(name, value);
            response->body() = std::move(route.Body);
            response->keep_alive(keepAlive);
            // The length is taken from the body, so this must follow the body's assignment.
            if (!route.OmitContentLength) response->prepare_payload();
            Write(response, keepAlive);
        }
    }

    template <typename Response>
    void Write(std::shared_ptr<Response> response, bool keepAlive) {
        // The response is captured as well, because async_write keeps just a reference to it.
        http::async_write(m_Socket, *response,
                          [self = shared_from_this(), response, keepAlive](beast::error_code ec, std::size_t) {
                              if (ec) return;
                              if (keepAlive) {
                                  self->Read();
                              } else {
                                  beast::error_code ignored;
                                  // Closing the sending side marks the end of the reply, which a
                                  // client without a length waits for.
                                  self->m_Socket.shutdown(tcp::socket::shutdown_send, ignored);
                              }
                          });
    }

    tcp::socket m_Socket;
    HttpTestServer::Impl& m_Server;
    beast::flat_buffer m_Buffer;
    http::request<http::string_body> m_Request;
};

}  // namespace

void HttpTestServer::Impl::Accept() {
    Acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
        if (ec) return;
        std::make_shared<Session>(std::move(socket), *this)->Read();
        // One async_accept takes one connection, so the next is asked for here. This waiting
        // accept also keeps Io.run() from returning when no client is connected.
        Accept();
    });
}

std::optional<HttpTestServer::Route> HttpTestServer::Impl::Lookup(std::string_view method, std::string_view target) {
    std::lock_guard lock(Mutex);
    // Logged before the lookup and with its query, so requests that end in 404 appear too.
    Received.push_back({std::string(method), std::string(target)});
    // Routes match without the query: "/a?x=1" finds "/a". With no '?' the find gives npos and the
    // whole target is used.
    auto it = Routes.find(target.substr(0, target.find('?')));
    if (it == Routes.end()) return std::nullopt;
    return it->second;
}

HttpTestServer::HttpTestServer() : m_Impl(std::make_unique<Impl>()) {
    // Port 0 lets the system choose a free port, which is why the real one is read back after the
    // bind.
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    m_Impl->Acceptor.open(endpoint.protocol());
    m_Impl->Acceptor.bind(endpoint);
    m_Impl->Acceptor.listen();
    m_Impl->Port = m_Impl->Acceptor.local_endpoint().port();
    // Must come before the thread starts: Io.run() returns at once when it has no work.
    m_Impl->Accept();
    m_Impl->Thread = std::thread([impl = m_Impl.get()] { impl->Io.run(); });
}

HttpTestServer::~HttpTestServer() {
    // Stop, then join: once the thread has ended, no handler can touch Impl while it is taken
    // apart.
    m_Impl->Io.stop();
    m_Impl->Thread.join();
    std::lock_guard lock(m_Impl->Mutex);
    m_Impl->Stalled.clear();
}

std::uint16_t HttpTestServer::Port() const { return m_Impl->Port; }

std::string HttpTestServer::Url(std::string_view pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(Port()) + std::string(pathAndQuery);
}

void HttpTestServer::Serve(std::string path, Route route) {
    std::lock_guard lock(m_Impl->Mutex);
    // Replaces an earlier route for the path; a request already looked up keeps its own copy.
    m_Impl->Routes.insert_or_assign(std::move(path), std::move(route));
}

void HttpTestServer::ServeFile(std::string path, const std::filesystem::path& file, unsigned status) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("HttpTestServer: cannot read " + file.string());
    std::ostringstream bytes;
    // The whole file is read now, so later changes to it don't show in the replies.
    bytes << in.rdbuf();
    Serve(std::move(path), Route{.Status = status, .Body = std::move(bytes).str()});
}

std::vector<HttpTestServer::ReceivedRequest> HttpTestServer::Requests() const {
    std::lock_guard lock(m_Impl->Mutex);
    return m_Impl->Received;
}

}  // namespace Velmo::Testing
