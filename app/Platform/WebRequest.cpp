#include "app/Platform/WebRequest.h"

#include <fstream>

#include "app/Platform/AppPaths.h"
#include "app/Platform/PlatformServices.h"

using Velmo::Platform::HttpMethod;
using Velmo::Platform::HttpRequest;
using Velmo::Platform::HttpRequestOptions;

namespace {

std::shared_ptr<HttpRequest> ReadFile(HttpRequestOptions options) {
    std::string path = options.Url.substr(7);
    if (size_t query = path.find('?'); query != std::string::npos) path.resize(query);
    auto request = std::make_shared<HttpRequest>(std::move(options));
    std::ifstream in(path, std::ios::binary);
    Velmo::Platform::HttpResponse response;
    if (!in) {
        response.Error = "Cannot open file '" + path + "'.";
    } else {
        response.StatusCode = 200;
        if (request->Options().KeepBody) response.Body.assign(std::istreambuf_iterator<char>(in), {});
    }
    request->Complete(std::move(response));
    return request;
}

std::shared_ptr<HttpRequest> Send(HttpRequestOptions options) {
    if (options.Url.rfind("file://", 0) == 0) return ReadFile(std::move(options));
    return PlatformServices::RequireHttp().Send(std::move(options));
}

}  // namespace

std::shared_ptr<HttpRequest> WebRequest::Get(const std::string& url) {
    return Send({.Method = HttpMethod::Get, .Url = url, .KeepBody = true});
}

std::shared_ptr<HttpRequest> WebRequest::GetStatus(const std::string& url) {
    return Send({.Method = HttpMethod::Get, .Url = url, .KeepBody = false});
}

std::shared_ptr<HttpRequest> WebRequest::Head(const std::string& url) {
    return Send({.Method = HttpMethod::Head, .Url = url, .KeepBody = false});
}

std::string WebRequest::ResolveProjectPath(const std::string& url) {
    if (url.find("://") != std::string::npos || url.rfind("Assets/", 0) != 0) return url;
    return "file://" + AppPaths::Combine(AppPaths::DataPath(), url.substr(7));
}
