// In-process HTTP for tests: answers from scripted responses, records every request, and can hold
// answers back so a test sees a frame loop wait.
#pragma once

#include "platform/Http/IHttpClient.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Velmo::Platform {

class ScriptedHttpClient final : public IHttpClient {
public:
    // A 200 answer with the body and its Content-Length header.
    static HttpResponse Ok(std::string body);

    // Answers requests for url. A URL is matched exactly first, then without its query, so a
    // script for "http://h/version.txt" answers "http://h/version.txt?v=123" too.
    // An error status without an error text gets the text a real server's answer would give.
    void Script(std::string url, HttpResponse response);
    // Requests nothing was scripted for end as if no server answered.
    void ForgetScripts() { m_Scripts.clear(); }

    // While held, requests stay pending until Release().
    void Hold(bool hold) { m_Hold = hold; }
    // Answers every pending request; returns how many.
    std::size_t Release();

    std::shared_ptr<HttpRequest> Send(HttpRequestOptions options) override;

    // Every request sent, in order.
    const std::vector<HttpRequestOptions>& Sent() const { return m_Sent; }
    std::size_t PendingCount() const { return m_Pending.size(); }

private:
    void Answer(HttpRequest& request) const;

    std::map<std::string, HttpResponse, std::less<>> m_Scripts;
    std::vector<HttpRequestOptions> m_Sent;
    std::vector<std::shared_ptr<HttpRequest>> m_Pending;
    bool m_Hold = false;
};

}  // namespace Velmo::Platform
