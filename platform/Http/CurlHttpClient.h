// The HTTP service over libcurl: one worker thread drives every transfer, so the main thread only
// starts requests and polls them.
#pragma once

#include "platform/Http/IHttpClient.h"

#include <memory>

namespace Velmo::Platform {

// Follows up to 10 redirects, to http and https only; the first request may also be file://
// (the app's own files). Dropping every handle to a running request aborts it.
class CurlHttpClient final : public IHttpClient {
public:
    CurlHttpClient();
    // Ends running requests with an error, so nobody waits on them forever.
    ~CurlHttpClient() override;

    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::shared_ptr<HttpRequest> Send(HttpRequestOptions options) override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace Velmo::Platform
