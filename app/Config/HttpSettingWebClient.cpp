/*
 * Turns an HTTP GET into a stream: it waits for the request, throws if that failed, and otherwise
 * streams the body's raw bytes.
 */
#include "app/Config/HttpSettingWebClient.h"

#include "core/System/Errors.h"

std::unique_ptr<Velmo::Stream> HttpSettingWebClient::Get(const std::string& url) {
    auto request = m_Http.Get(url);
    request->Wait();
    if (!request->Succeeded()) throw Velmo::IOException("GET " + url + " failed: " + request->Error());
    const std::string& body = request->Body();
    return std::make_unique<Velmo::MemoryStream>(std::span(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
}
