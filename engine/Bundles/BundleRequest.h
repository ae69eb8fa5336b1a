// A bundle request: fetches an archive from a local folder ("file://..." or a plain path) or, for
// "http://" and "https://", through the download hook the app installs over its HTTP client.
// With a hash the request first looks in the bundle cache under (name, hash) and, after a
// download, stores the archive there. The request finishes in a later frame, never at once.
#pragma once

#include "engine/Bundles/AssetBundle.h"
#include "engine/Bundles/Hash128.h"
#include "engine/Routines/AsyncOperation.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmo::Engine {

// One download in flight, polled from the main thread.
class Download {
public:
    virtual ~Download() = default;
    virtual bool isDone() const = 0;
    // Empty unless the transfer itself failed (no answer, time-out, ...).
    virtual std::string networkError() const = 0;
    virtual long responseCode() const = 0;
    virtual std::uint64_t downloadedBytes() const = 0;
    virtual std::vector<std::uint8_t> takeBody() = 0;
    virtual void cancel() {}
};

class BundleRequest final : public AsyncOperation {
public:
    using Downloader = std::function<std::shared_ptr<Download>(const std::string& url, int timeoutSeconds)>;

    // Installs the hook for web URLs; without one they fail with a network error.
    static void setDownloader(Downloader downloader);

    // `timeoutSeconds` of real time (0: none) ends the request with a network error.
    static std::shared_ptr<BundleRequest> get(std::string url, std::optional<Hash128> hash = std::nullopt,
                                              int timeoutSeconds = 0);

    bool isDone() const override { return m_Done; }
    float progress() const override { return m_Done ? 1.0f : 0.0f; }
    const std::string& url() const { return m_Url; }
    // The cache key: the last segment of the URL's path.
    const std::string& bundleName() const { return m_Name; }

    // Network error or HTTP status of 400 and above; empty when the transfer succeeded.
    const std::string& error() const { return m_Error; }
    bool isNetworkError() const { return m_NetworkError; }
    bool isHttpError() const { return m_HttpError; }
    long responseCode() const { return m_ResponseCode; }
    std::uint64_t downloadedBytes() const { return m_Downloaded; }
    bool fromCache() const { return m_FromCache; }
    // Null when the transfer failed or the bytes were no bundle (then `bundleError` says why).
    const std::shared_ptr<AssetBundle>& bundle() const { return m_Bundle; }
    const std::string& bundleError() const { return m_BundleError; }

    // Drops the bundle and any download, as releasing a finished request does.
    void dispose();

private:
    BundleRequest() = default;
    bool poll();
    bool step();
    void finishWith(std::vector<std::uint8_t> bytes, bool store);
    void fail(std::string error, bool network);

    std::string m_Url;
    std::string m_Name;
    std::optional<Hash128> m_Hash;
    int m_Timeout = 0;
    double m_StartedAt = -1.0;
    std::shared_ptr<Download> m_Download;
    bool m_Done = false;
    bool m_NetworkError = false;
    bool m_HttpError = false;
    bool m_FromCache = false;
    long m_ResponseCode = 0;
    std::uint64_t m_Downloaded = 0;
    std::string m_Error;
    std::string m_BundleError;
    std::shared_ptr<AssetBundle> m_Bundle;
};

}  // namespace Velmo::Engine
