/*
 * Rejects unusable request options by throwing std::invalid_argument, so that a client calling
 * this before any other work leaves no half-started request behind.
 */
#include "platform/Http/IHttpClient.h"

#include <stdexcept>

namespace Velmo::Platform {

void IHttpClient::CheckOptions(const HttpRequestOptions& options) {
    if (options.Url.empty()) throw std::invalid_argument("HTTP request without a URL");
    const HttpTimeouts& t = options.Timeouts;
    if (t.Connect.count() <= 0 || t.Total.count() <= 0 || t.Stall.count() <= 0)
        throw std::invalid_argument("HTTP request to " + options.Url +
                                    " needs positive connect, total and stall time-outs");
    // A HEAD answer carries no body, so there would be nothing to write.
    if (options.Method == HttpMethod::Head && options.DownloadFile)
        throw std::invalid_argument("HTTP HEAD request to " + options.Url + " cannot download into a file");
}

}  // namespace Velmo::Platform
