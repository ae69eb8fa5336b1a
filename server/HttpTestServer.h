// A loopback HTTP server, the local game server's and the tests': 127.0.0.1 on a port the OS
// picks, answering each path with a chosen status, body and headers, HEAD with Content-Length,
// raw bytes (a cut reply), or never (to test time-outs).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmo::Testing {

class HttpTestServer {
public:
    struct Route {
        unsigned Status = 200;
        std::string Body{};
        std::vector<std::pair<std::string, std::string>> Headers{};
        // Read the request and never answer; the connection stays open until the server stops.
        bool Stall = false;
        // Send no Content-Length (HEAD), or end the body by closing the connection (GET).
        bool OmitContentLength = false;
        // When set, these bytes are the whole answer and the connection closes after them: a
        // reply cut inside its headers or short of its Content-Length.
        std::optional<std::string> Raw{};
    };

    struct ReceivedRequest {
        std::string Method;
        // Path and query as sent.
        std::string Target;
    };

    HttpTestServer();
    ~HttpTestServer();

    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    std::uint16_t Port() const;
    // "http://127.0.0.1:<port>" followed by pathAndQuery.
    std::string Url(std::string_view pathAndQuery) const;

    // Routes match the request's path without its query; unknown paths answer 404.
    void Serve(std::string path, Route route);
    // Serves the file's bytes as read now.
    void ServeFile(std::string path, const std::filesystem::path& file, unsigned status = 200);

    std::vector<ReceivedRequest> Requests() const;

    // Opaque; public only so the connection handlers in the source file can reach it.
    struct Impl;

private:
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace Velmo::Testing
