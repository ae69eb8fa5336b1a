/*
 * Runs HTTP transfers on one worker thread through a libcurl multi handle. Send queues a request
 * under the mutex and wakes the worker, which wraps it in a Transfer, lets curl fill that through
 * the callbacks, and hands the outcome to the request in Finish. Only the queue and the stop flag
 * are shared under the mutex; the active transfers belong to the worker. A download goes to a part
 * file that takes its final name only after success.
 */
#include "platform/Http/CurlHttpClient.h"

#include <curl/curl.h>

#include <cstdio>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Velmo::Platform {

namespace {

// The longest the worker sleeps in one poll. Dropping the last outside handle to a request wakes
// nobody, so this also bounds how long an idle transfer goes on before the worker notices.
constexpr int PollMilliseconds = 100;

// Safe to call from every constructor: the initialisation runs once per process. If it throws, the
// flag stays unset and the next client tries again.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("libcurl initialisation failed");
    });
}

std::string_view Trim(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// The state of one running request. Curl keeps raw pointers to it and to its ErrorBuffer, so it
// lives behind a unique_ptr and must not move. The easy handle has to be out of the multi handle
// before the destructor frees it.
struct Transfer {
    std::shared_ptr<HttpRequest> Request;
    CURL* Easy = nullptr;
    char ErrorBuffer[CURL_ERROR_SIZE] = {};
    HttpResponse Response;
    std::string StatusLine;
    // The blank line after the last response's headers came.
    bool HeadersEnded = false;
    std::filesystem::path PartFile;
    std::FILE* File = nullptr;
    std::uint64_t Received = 0;
    // A failure of ours (disk, size limit) that made curl stop.
    std::string LocalError;

    ~Transfer() {
        if (File) std::fclose(File);
        if (Easy) curl_easy_cleanup(Easy);
    }
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    const HttpRequestOptions& options = t.Request->Options();
    // Received grows only by chunks that fit, so the remainder cannot drop below zero. With a
    // limit of 1000 and 900 received, a chunk of 100 passes and one of 101 stops the transfer.
    // Returning fewer bytes than given makes curl fail, and Finish then reports LocalError instead
    // of curl's general write error.
    if (n > options.MaxBodyBytes - t.Received) {
        t.LocalError = "Response body exceeds " + std::to_string(options.MaxBodyBytes) + " bytes";
        return 0;
    }
    if (t.File) {
        if (std::fwrite(data, 1, n, t.File) != n) {
            t.LocalError = "Cannot write " + t.PartFile.string() + ": " + std::strerror(errno);
            return 0;
        }
    } else if (options.KeepBody) {
        t.Response.Body.append(data, n);
    }
    t.Received += n;
    return n;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    const std::string_view line(data, n);
    if (line.starts_with("HTTP/")) {
        // A new response (after a redirect or an interim answer) replaces the earlier headers.
        t.StatusLine = std::string(Trim(line));
        t.Response.Headers.clear();
        // Without this reset the blank line that ended a 302 would also count for the 200 after
        // it, and CutShort would miss a connection closed inside the second set of headers.
        t.HeadersEnded = false;
        return n;
    }
    if (Trim(line).empty()) {
        t.HeadersEnded = true;
        return n;
    }
    // Splits at the first colon, so "Key: a:b" keeps "a:b" as its value. A line without a colon is
    // ignored.
    const std::size_t colon = line.find(':');
    if (colon != std::string_view::npos)
        t.Response.Headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                                        std::string(Trim(line.substr(colon + 1))));
    return n;
}

// Curl calls this during the transfer, also while no data arrives; a non-zero return ends it. An
// unknown total comes as 0, which HttpRequest::Progress shows as no progress.
int OnProgress(void* user, curl_off_t downloadTotal, curl_off_t downloadNow, curl_off_t, curl_off_t) {
    auto& t = *static_cast<Transfer*>(user);
    t.Request->ReportProgress(static_cast<std::uint64_t>(downloadNow < 0 ? 0 : downloadNow),
                              static_cast<std::uint64_t>(downloadTotal < 0 ? 0 : downloadTotal));
    return t.Request->AbortRequested() ? 1 : 0;
}

// libcurl ends a reply whose connection closed inside its headers without an error, as an empty
// body (a body short of its Content-Length it reports itself). That is not the server's answer.
std::string CutShort(const Transfer& t) {
    // A local file has no status line and no headers.
    if (t.StatusLine.empty() || t.HeadersEnded) return std::string();
    return "Connection closed inside the reply's headers";
}

}  // namespace

// Mutex guards Queue and Stopping. NextPartId and Active are touched by the worker alone and need
// no lock. Other threads may call only curl_multi_wakeup on Multi while the worker runs.
struct CurlHttpClient::Impl {
    CURLM* Multi = nullptr;
    std::mutex Mutex;
    std::vector<std::shared_ptr<HttpRequest>> Queue;
    bool Stopping = false;
    std::uint64_t NextPartId = 0;
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> Active;
    std::thread Worker;

    void Run();
    void Start(std::shared_ptr<HttpRequest> request);
    void Finish(Transfer& t, CURLcode result, std::string_view forcedError = {});
};

CurlHttpClient::CurlHttpClient() : m_Impl(std::make_unique<Impl>()) {
    GlobalInit();
    m_Impl->Multi = curl_multi_init();
    if (!m_Impl->Multi) throw std::runtime_error("libcurl multi handle could not be created");
    m_Impl->Worker = std::thread([impl = m_Impl.get()] { impl->Run(); });
}

CurlHttpClient::~CurlHttpClient() {
    {
        std::lock_guard lock(m_Impl->Mutex);
        m_Impl->Stopping = true;
    }
    // Cuts the worker's poll short. The join must come before the cleanup, because the worker uses
    // Multi until Run returns.
    curl_multi_wakeup(m_Impl->Multi);
    m_Impl->Worker.join();
    curl_multi_cleanup(m_Impl->Multi);
}

std::shared_ptr<HttpRequest> CurlHttpClient::Send(HttpRequestOptions options) {
    CheckOptions(options);
    auto request = std::make_shared<HttpRequest>(std::move(options));
    {
        std::lock_guard lock(m_Impl->Mutex);
        // Stopping is checked under the lock that guards the queue, so a request is either seen by
        // the worker's last swap or completed here; none is left waiting.
        if (m_Impl->Stopping) {
            request->Complete({.Error = "HTTP client shut down"});
            return request;
        }
        m_Impl->Queue.push_back(request);
    }
    curl_multi_wakeup(m_Impl->Multi);
    return request;
}

void CurlHttpClient::Impl::Run() {
    for (;;) {
        std::vector<std::shared_ptr<HttpRequest>> started;
        bool stopping = false;
        {
            std::lock_guard lock(Mutex);
            started.swap(Queue);
            stopping = Stopping;
        }
        if (stopping) {
            for (auto& request : started) request->Complete({.Error = "HTTP client shut down"});
            break;
        }
        for (auto& request : started) Start(std::move(request));

        int running = 0;
        curl_multi_perform(Multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(Multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto it = Active.find(message->easy_handle);
            if (it == Active.end()) continue;
            // Finish comes first because removing the handle invalidates the message that holds
            // the result. Erasing comes last because it frees the easy handle, which must have
            // left the multi handle by then.
            Finish(*it->second, message->data.result);
            curl_multi_remove_handle(Multi, it->first);
            Active.erase(it);
        }
        // A request nobody holds any more, or one asked to stop, is dropped.
        for (auto it = Active.begin(); it != Active.end();) {
            Transfer& t = *it->second;
            // The transfer's own pointer is the one reference left when the count is 1. This holds
            // because the request is moved, not copied, from the queue into the Transfer.
            if (t.Request->AbortRequested() || t.Request.use_count() == 1) {
                Finish(t, CURLE_ABORTED_BY_CALLBACK, "Request aborted");
                curl_multi_remove_handle(Multi, it->first);
                it = Active.erase(it);
            } else {
                ++it;
            }
        }
        curl_multi_poll(Multi, nullptr, 0, PollMilliseconds, nullptr);
    }
    for (auto& [easy, transfer] : Active) {
        Finish(*transfer, CURLE_ABORTED_BY_CALLBACK, "HTTP client shut down");
        curl_multi_remove_handle(Multi, easy);
    }
    Active.clear();
}

void CurlHttpClient::Impl::Start(std::shared_ptr<HttpRequest> request) {
    auto t = std::make_unique<Transfer>();
    t->Request = std::move(request);
    const HttpRequestOptions& options = t->Request->Options();

    if (options.DownloadFile) {
        std::error_code ec;
        // An error here is not checked on its own: if the directory is missing, opening the part
        // file fails below and reports it.
        if (options.DownloadFile->has_parent_path())
            std::filesystem::create_directories(options.DownloadFile->parent_path(), ec);
        // The part file sits beside its target, so the final rename stays within one directory.
        // The number keeps two downloads to the same path apart, for example "a.bin.part0" and
        // "a.bin.part1".
        t->PartFile = *options.DownloadFile;
        t->PartFile += ".part" + std::to_string(NextPartId++);
        t->File = std::fopen(t->PartFile.c_str(), "wb");
        if (!t->File) {
            t->Request->Complete({.Error = "Cannot create " + t->PartFile.string() + ": " + std::strerror(errno)});
            return;
        }
    }

    t->Easy = curl_easy_init();
    if (!t->Easy) {
        Finish(*t, CURLE_FAILED_INIT, "libcurl easy handle could not be created");
        return;
    }
    CURL* e = t->Easy;
    curl_easy_setopt(e, CURLOPT_URL, options.Url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->ErrorBuffer);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.Timeouts.Connect.count()));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(options.Timeouts.Total.count()));
    // Together these end a transfer that stays below 1 byte per second for the stall time, which
    // curl takes in seconds, unlike the two timeouts above.
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, static_cast<long>(options.Timeouts.Stall.count()));
    if (options.Method == HttpMethod::Head) curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());

    if (curl_multi_add_handle(Multi, e) != CURLM_OK) {
        Finish(*t, CURLE_FAILED_INIT, "libcurl refused the request");
        return;
    }
    Active.emplace(e, std::move(t));
}

// Picks one error, the most specific first: the caller's text, an abort, our own disk or size
// failure, curl's error, a cut reply, then a status of 400 or more. Curl reports a 404 as success,
// so the status needs its own check. The body of such a reply stays in the response unless it went
// to a file.
void CurlHttpClient::Impl::Finish(Transfer& t, CURLcode result, std::string_view forcedError) {
    HttpResponse response = std::move(t.Response);
    if (t.Easy) curl_easy_getinfo(t.Easy, CURLINFO_RESPONSE_CODE, &response.StatusCode);

    if (!forcedError.empty())
        response.Error = forcedError;
    else if (t.Request->AbortRequested())
        response.Error = "Request aborted";
    else if (!t.LocalError.empty())
        response.Error = t.LocalError;
    else if (result != CURLE_OK)
        response.Error = t.ErrorBuffer[0] ? t.ErrorBuffer : curl_easy_strerror(result);
    else if (std::string cut = CutShort(t); !cut.empty())
        response.Error = std::move(cut);
    else if (response.StatusCode >= 400)
        response.Error = HttpStatusError(response.StatusCode, t.StatusLine);

    if (t.File) {
        // Closing flushes buffered data, so a full disk may show only here; the file must be
        // closed and checked before it is renamed.
        const bool closed = std::fclose(t.File) == 0;
        t.File = nullptr;
        std::error_code ec;
        if (response.Error.empty() && !closed) response.Error = "Cannot write " + t.PartFile.string();
        if (response.Error.empty()) {
            std::filesystem::rename(t.PartFile, *t.Request->Options().DownloadFile, ec);
            if (ec) response.Error = "Cannot move " + t.PartFile.string() + " into place: " + ec.message();
        }
        if (!response.Error.empty()) std::filesystem::remove(t.PartFile, ec);
    }
    // Progress goes first, because Complete releases the waiting threads and they may read it at
    // once.
    t.Request->ReportProgress(t.Received, t.Received);
    t.Request->Complete(std::move(response));
}

}  // namespace Velmo::Platform
