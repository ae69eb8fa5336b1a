/*
 * Answers HTTP requests from a table of canned responses keyed by URL, on the caller's thread.
 * Send checks and records the options, then either completes the request before returning or,
 * while holding, parks it until Release. Scripts are looked up when the answer is made, so one
 * added after Send still applies to a held request.
 */
#include "platform/Http/ScriptedHttpClient.h"

#include <fstream>
#include <system_error>

namespace Velmo::Platform {

HttpResponse ScriptedHttpClient::Ok(std::string body) {
    HttpResponse response{.StatusCode = 200, .Body = std::move(body)};
    response.Headers.emplace_back("Content-Length", std::to_string(response.Body.size()));
    return response;
}

void ScriptedHttpClient::Script(std::string url, HttpResponse response) {
    // Answer takes an empty Error as success when it decides whether to write a file, so a bare
    // 404 needs its text here.
    if (response.StatusCode >= 400 && response.Error.empty()) response.Error = HttpStatusError(response.StatusCode, {});
    m_Scripts.insert_or_assign(std::move(url), std::move(response));
}

std::shared_ptr<HttpRequest> ScriptedHttpClient::Send(HttpRequestOptions options) {
    CheckOptions(options);
    m_Sent.push_back(options);
    auto request = std::make_shared<HttpRequest>(std::move(options));
    if (m_Hold)
        m_Pending.push_back(request);
    else
        Answer(*request);
    return request;
}

std::size_t ScriptedHttpClient::Release() {
    std::vector<std::shared_ptr<HttpRequest>> pending;
    // The swap empties m_Pending while the local list keeps the requests alive and supplies the
    // count.
    pending.swap(m_Pending);
    for (auto& request : pending) Answer(*request);
    return pending.size();
}

void ScriptedHttpClient::Answer(HttpRequest& request) const {
    const HttpRequestOptions& options = request.Options();
    if (request.AbortRequested()) {
        request.Complete({.Error = "Request aborted"});
        return;
    }
    auto it = m_Scripts.find(options.Url);
    if (it == m_Scripts.end()) {
        const std::string_view url = options.Url;
        // Without a '?', find gives npos and substr keeps the whole URL, so the second lookup
        // misses as well.
        it = m_Scripts.find(url.substr(0, url.find('?')));
    }
    if (it == m_Scripts.end()) {
        request.Complete({.Error = "Cannot connect to destination host " + options.Url});
        return;
    }

    HttpResponse response = it->second;
    if (options.Method == HttpMethod::Head || !options.KeepBody || options.DownloadFile) response.Body.clear();
    // Taken from the script because response.Body may just have been cleared. A body of exactly
    // MaxBodyBytes still passes.
    const std::uint64_t size = it->second.Body.size();
    if (options.Method == HttpMethod::Get && size > options.MaxBodyBytes) {
        request.Complete({.StatusCode = response.StatusCode,
                          .Error = "Response body exceeds " + std::to_string(options.MaxBodyBytes) + " bytes"});
        return;
    }
    if (options.DownloadFile && response.Error.empty()) {
        std::error_code ec;
        if (options.DownloadFile->has_parent_path())
            std::filesystem::create_directories(options.DownloadFile->parent_path(), ec);
        std::ofstream out(*options.DownloadFile, std::ios::binary | std::ios::trunc);
        out.write(it->second.Body.data(), static_cast<std::streamsize>(size));
        if (!out) response.Error = "Cannot write " + options.DownloadFile->string();
    }
    const std::uint64_t received = options.Method == HttpMethod::Head ? 0 : size;
    request.ReportProgress(received, received);
    request.Complete(std::move(response));
}

}  // namespace Velmo::Platform
