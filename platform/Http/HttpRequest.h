// One HTTP request whose completion a frame loop polls: the client fills it from another thread,
// the main thread looks at IsDone() each frame and reads the result once it is done.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Velmo::Platform {

enum class HttpMethod { Get, Head };

// Every request has all three limits; none can be switched off.
struct HttpTimeouts {
    std::chrono::milliseconds Connect{10'000};
    // The whole request, from start to the last byte.
    std::chrono::milliseconds Total{120'000};
    // No byte received for this long ends the request.
    std::chrono::seconds Stall{30};
};

struct HttpRequestOptions {
    HttpMethod Method = HttpMethod::Get;
    std::string Url{};
    // Keep the response body in memory; off for a status-only request.
    bool KeepBody = true;
    // Write the body to this file instead (written aside and moved into place only on success).
    std::optional<std::filesystem::path> DownloadFile{};
    HttpTimeouts Timeouts{};
    // A body larger than this fails the request before more memory or disk is used.
    std::uint64_t MaxBodyBytes = std::uint64_t{512} << 20;
};

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpResponse {
    // 0 when no server answered.
    long StatusCode = 0;
    // Empty on success; set on a network failure and on an HTTP status of 400 and above.
    std::string Error{};
    std::string Body{};
    HttpHeaders Headers{};
};

// The error text of an answered request with an error status, e.g. "HTTP/1.1 404 Not Found".
// statusLine is the response's first line when known.
std::string HttpStatusError(long statusCode, std::string_view statusLine);

class HttpRequest {
public:
    explicit HttpRequest(HttpRequestOptions options) : m_Options(std::move(options)) {}

    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    const HttpRequestOptions& Options() const { return m_Options; }

    bool IsDone() const { return m_Done.load(std::memory_order_acquire); }
    // Blocks until done; for worker threads and tests, never for the frame loop.
    void Wait() const;

    // 0 to 1 while running (0 when the size is not known yet), 1 once done.
    float Progress() const;
    std::uint64_t DownloadedBytes() const { return m_Downloaded.load(std::memory_order_relaxed); }

    // The result; asking before IsDone() is a logic error.
    long StatusCode() const { return Result().StatusCode; }
    const std::string& Error() const { return Result().Error; }
    bool Succeeded() const { return Result().Error.empty(); }
    const std::string& Body() const { return Result().Body; }
    const HttpHeaders& Headers() const { return Result().Headers; }
    // The last value of a header, matched ignoring case.
    std::optional<std::string> Header(std::string_view name) const;
    // "Content-Length" as a 64-bit count; nothing when missing or not a plain decimal number.
    std::optional<std::int64_t> ContentLength() const;

    // Asks the client to stop; the request then ends with an error unless it had finished.
    void Abort() { m_AbortRequested.store(true, std::memory_order_relaxed); }
    bool AbortRequested() const { return m_AbortRequested.load(std::memory_order_relaxed); }

    // Producer side, used by clients.
    void ReportProgress(std::uint64_t downloaded, std::uint64_t expected);
    // The first call wins; later calls are ignored.
    void Complete(HttpResponse response);

private:
    const HttpResponse& Result() const;

    const HttpRequestOptions m_Options;
    std::atomic<bool> m_Done{false};
    std::atomic<bool> m_AbortRequested{false};
    std::atomic<std::uint64_t> m_Downloaded{0};
    std::atomic<std::uint64_t> m_Expected{0};
    mutable std::mutex m_Mutex;
    mutable std::condition_variable m_DoneSignal;
    HttpResponse m_Response;
};

}  // namespace Velmo::Platform
