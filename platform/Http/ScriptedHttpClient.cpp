#include "platform/Http/ScriptedHttpClient.h"

#include <fstream>
#include <system_error>

namespace Velmo::Platform {

HttpResponse ScriptedHttpClient::Ok(std::string body)
{
    HttpResponse response{.StatusCode = 200, .Body = std::move(body)};
    response.Headers.emplace_back("Content-Length", std::to_string(response.Body.size()));
    return response;
}

void ScriptedHttpClient::Script(std::string url, HttpResponse response)
{
    if (response.StatusCode >= 400 && response.Error.empty())
        response.Error = HttpStatusError(response.StatusCode, {});
    m_Scripts.insert_or_assign(std::move(url), std::move(response));
}

std::shared_ptr<HttpRequest> ScriptedHttpClient::Send(HttpRequestSpec spec)
{
    CheckSpec(spec);
    m_Sent.push_back(spec);
    auto request = std::make_shared<HttpRequest>(std::move(spec));
    if (m_Hold)
        m_Pending.push_back(request);
    else
        Answer(*request);
    return request;
}

std::size_t ScriptedHttpClient::Release()
{
    std::vector<std::shared_ptr<HttpRequest>> pending;
    pending.swap(m_Pending);
    for (auto& request : pending)
        Answer(*request);
    return pending.size();
}

void ScriptedHttpClient::Answer(HttpRequest& request) const
{
    const HttpRequestSpec& spec = request.Spec();
    if (request.AbortRequested()) {
        request.Complete({.Error = "Request aborted"});
        return;
    }
    auto it = m_Scripts.find(spec.Url);
    if (it == m_Scripts.end()) {
        const std::string_view url = spec.Url;
        it = m_Scripts.find(url.substr(0, url.find('?')));
    }
    if (it == m_Scripts.end()) {
        request.Complete({.Error = "Cannot connect to destination host " + spec.Url});
        return;
    }

    HttpResponse response = it->second;
    if (spec.Method == HttpMethod::Head || !spec.KeepBody || spec.DownloadFile)
        response.Body.clear();
    const std::uint64_t size = it->second.Body.size();
    if (spec.Method == HttpMethod::Get && size > spec.MaxBodyBytes) {
        request.Complete({.StatusCode = response.StatusCode,
                          .Error = "Response body exceeds " + std::to_string(spec.MaxBodyBytes) + " bytes"});
        return;
    }
    if (spec.DownloadFile && response.Error.empty()) {
        std::error_code ec;
        if (spec.DownloadFile->has_parent_path())
            std::filesystem::create_directories(spec.DownloadFile->parent_path(), ec);
        std::ofstream out(*spec.DownloadFile, std::ios::binary | std::ios::trunc);
        out.write(it->second.Body.data(), static_cast<std::streamsize>(size));
        if (!out)
            response.Error = "Cannot write " + spec.DownloadFile->string();
    }
    const std::uint64_t received = spec.Method == HttpMethod::Head ? 0 : size;
    request.ReportProgress(received, received);
    request.Complete(std::move(response));
}

} // namespace Velmo::Platform
