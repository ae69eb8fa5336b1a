// The HTTP service: requests run off the main thread and are polled through HttpRequest.
#pragma once

#include "platform/Http/HttpRequest.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Velmo::Platform {

class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    // Starts the request and returns at once. Rejects a request without a URL or whose time-outs
    // are not positive. Keep the handle while the request matters: a client may stop a request
    // nobody holds any more.
    virtual std::shared_ptr<HttpRequest> Send(HttpRequestOptions options) = 0;

    // GET keeping the body.
    std::shared_ptr<HttpRequest> Get(std::string url, HttpTimeouts timeouts = {}) {
        return Send({.Method = HttpMethod::Get, .Url = std::move(url), .KeepBody = true, .Timeouts = timeouts});
    }
    // GET that discards the body: only the status (0 when nothing answers) and error matter.
    std::shared_ptr<HttpRequest> GetStatus(std::string url, HttpTimeouts timeouts = {}) {
        return Send({.Method = HttpMethod::Get, .Url = std::move(url), .KeepBody = false, .Timeouts = timeouts});
    }
    // HEAD: status and headers, e.g. Content-Length.
    std::shared_ptr<HttpRequest> Head(std::string url, HttpTimeouts timeouts = {}) {
        return Send({.Method = HttpMethod::Head, .Url = std::move(url), .KeepBody = false, .Timeouts = timeouts});
    }
    // GET into a file; the file appears only when the whole body arrived with a good status.
    std::shared_ptr<HttpRequest> Download(std::string url, std::filesystem::path file, HttpTimeouts timeouts = {}) {
        return Send({.Method = HttpMethod::Get,
                     .Url = std::move(url),
                     .KeepBody = false,
                     .DownloadFile = std::move(file),
                     .Timeouts = timeouts});
    }

protected:
    static void CheckOptions(const HttpRequestOptions& options);
};

}  // namespace Velmo::Platform
