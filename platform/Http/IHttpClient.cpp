#include "platform/Http/IHttpClient.h"

#include <stdexcept>

namespace Velmo::Platform {

void IHttpClient::CheckSpec(const HttpRequestSpec& spec)
{
    if (spec.Url.empty())
        throw std::invalid_argument("HTTP request without a URL");
    const HttpTimeouts& t = spec.Timeouts;
    if (t.Connect.count() <= 0 || t.Total.count() <= 0 || t.Stall.count() <= 0)
        throw std::invalid_argument("HTTP request to " + spec.Url + " needs positive connect, total and stall time-outs");
    if (spec.Method == HttpMethod::Head && spec.DownloadFile)
        throw std::invalid_argument("HTTP HEAD request to " + spec.Url + " cannot download into a file");
}

} // namespace Velmo::Platform
