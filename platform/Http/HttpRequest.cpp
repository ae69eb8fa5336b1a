/*
 * Holds the state of one request, shared between the thread that performs it and those that poll
 * or wait. ReportProgress updates two atomics without a lock, while Complete stores the response
 * once and wakes the waiters. The response and the headers can be read only after that; earlier
 * reads throw.
 */
#include "platform/Http/HttpRequest.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace Velmo::Platform {

namespace {

// Folds ASCII letters only, independent of the locale. The size check must come first, since
// std::equal reads as many characters from b as a has.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

}  // namespace

std::string HttpStatusError(long statusCode, std::string_view statusLine) {
    while (!statusLine.empty() && (statusLine.back() == '\r' || statusLine.back() == '\n' || statusLine.back() == ' '))
        statusLine.remove_suffix(1);
    if (!statusLine.empty()) return std::string(statusLine);
    return "HTTP error " + std::to_string(statusCode);
}

void HttpRequest::Wait() const {
    std::unique_lock lock(m_Mutex);
    m_DoneSignal.wait(lock, [this] { return IsDone(); });
}

float HttpRequest::Progress() const {
    if (IsDone()) return 1.0f;
    const std::uint64_t expected = m_Expected.load(std::memory_order_relaxed);
    // An unknown size gives 0 until the request is done. The counters are read separately and may
    // not match, so the minimum keeps the result at 1 or below; 50 of 200 gives 0.25.
    if (expected == 0) return 0.0f;
    const std::uint64_t downloaded = std::min(m_Downloaded.load(std::memory_order_relaxed), expected);
    return static_cast<float>(static_cast<double>(downloaded) / static_cast<double>(expected));
}

std::optional<std::string> HttpRequest::Header(std::string_view name) const {
    const HttpHeaders& headers = Result().Headers;
    // Searches from the back, so the last of several headers with the same name wins.
    for (auto it = headers.rbegin(); it != headers.rend(); ++it)
        if (EqualsIgnoreCase(it->first, name)) return it->second;
    return std::nullopt;
}

std::optional<std::int64_t> HttpRequest::ContentLength() const {
    const std::optional<std::string> text = Header("Content-Length");
    if (!text || text->empty()) return std::nullopt;
    std::int64_t value = 0;
    const char* end = text->data() + text->size();
    const auto [ptr, ec] = std::from_chars(text->data(), end, value);
    // The whole text must be a non-negative number: "12abc", "-5" and a value too large for 64
    // bits all give nothing.
    if (ec != std::errc() || ptr != end || value < 0) return std::nullopt;
    return value;
}

void HttpRequest::ReportProgress(std::uint64_t downloaded, std::uint64_t expected) {
    m_Downloaded.store(downloaded, std::memory_order_relaxed);
    m_Expected.store(expected, std::memory_order_relaxed);
}

void HttpRequest::Complete(HttpResponse response) {
    {
        std::lock_guard lock(m_Mutex);
        // The first completion wins, so a reference handed out by Result never changes under its
        // reader. Setting the flag under the mutex keeps Wait from missing the signal between its
        // check and its sleep.
        if (IsDone()) return;
        m_Response = std::move(response);
        m_Done.store(true, std::memory_order_release);
    }
    m_DoneSignal.notify_all();
}

const HttpResponse& HttpRequest::Result() const {
    if (!IsDone()) throw std::logic_error("HTTP request to " + m_Options.Url + " is not finished");
    return m_Response;
}

}  // namespace Velmo::Platform
