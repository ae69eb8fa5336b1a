// The shared setting loader's web fetch over the platform's HTTP client, for tools and servers
// composed with the shell's libraries. Blocks the calling thread until each body has arrived.
#pragma once

#include <memory>
#include <string>

#include "gamecore/SettingLoader.h"
#include "platform/Http/IHttpClient.h"

class HttpSettingWebClient final : public GameCore::ISettingWebClient {
public:
    explicit HttpSettingWebClient(Velmo::Platform::IHttpClient& http) : m_Http(http) {}

    // The body of a successful GET; an HTTP or network failure throws IOException with the URL.
    std::unique_ptr<Velmo::Stream> Get(const std::string& url) override;

private:
    Velmo::Platform::IHttpClient& m_Http;
};
