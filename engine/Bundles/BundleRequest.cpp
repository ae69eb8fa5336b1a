/*
 * Runs a request as a small state machine that a frame task polls until a step returns false. The
 * first step tries the cache and then a local file, finishing at once with either; a web URL
 * starts a download that later steps watch for completion, error or time-out. Results go through
 * finishWith or fail, which set the done flag and so end the polling. The installed downloader is
 * shared by all requests and guarded by a mutex.
 */
#include "engine/Bundles/BundleRequest.h"

#include "engine/Bundles/BundleCache.h"
#include "engine/Scene/Scene.h"

#include <fstream>
#include <mutex>

namespace Velmo::Engine {
namespace {
std::mutex g_Mutex;
BundleRequest::Downloader g_Downloader;

bool isWebUrl(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

std::string nameFromUrl(const std::string& url) {
    // The query or fragment is cut first because it may contain a slash itself: "a/gui?v=1/2"
    // gives "gui", not "2".
    std::string path = url.substr(0, url.find_first_of("?#"));
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

void BundleRequest::setDownloader(Downloader downloader) {
    std::lock_guard lock(g_Mutex);
    g_Downloader = std::move(downloader);
}

std::shared_ptr<BundleRequest> BundleRequest::get(std::string url, std::optional<Hash128> hash, int timeoutSeconds) {
    auto request = std::shared_ptr<BundleRequest>(new BundleRequest());
    request->m_Url = std::move(url);
    request->m_Name = nameFromUrl(request->m_Url);
    request->m_Hash = hash;
    request->m_Timeout = timeoutSeconds;
    // The task's lambda shares ownership, so the request lives on while it is polled even if the
    // caller drops it. Without a scene it is polled once right here, which is enough for a cached
    // or local bundle.
    if (Scene* scene = Scene::current()) {
        scene->addFrameTask([request] { return request->poll(); });
    } else if (request->poll()) {
        // Without a frame loop nothing would ever poll the download or its time-out.
        request->fail("A web bundle request needs a running scene.", true);
    }
    return request;
}

void BundleRequest::fail(std::string error, bool network) {
    m_Error = std::move(error);
    m_NetworkError = network;
    m_Done = true;
    if (m_Download) {
        m_Download->cancel();
        m_Download.reset();
    }
}

void BundleRequest::finishWith(std::vector<std::uint8_t> bytes, bool store) {
    m_Downloaded = bytes.size();
    try {
        m_Bundle = AssetBundle::parse(m_Name, bytes);
        // Only a readable archive goes into the cache, so a broken download is fetched again.
        if (store && m_Hash) BundleCache::instance().store(m_Name, *m_Hash, bytes);
    } catch (const std::exception& e) {
        // m_Bundle tells the two failures apart: still null means parsing failed, while a set one
        // means only the cache store failed and the bundle is usable.
        if (!m_Bundle)
            m_BundleError = e.what();
        else
            m_BundleError = std::string("not cached: ") + e.what();
    }
    m_Done = true;
}

bool BundleRequest::poll() {
    try {
        return step();
    } catch (const std::exception& e) {
        // Turns an exception, for example from the downloader hook, into a finished request;
        // otherwise m_Done would stay false and a waiter would never be released.
        fail(e.what(), true);
        return false;
    }
}

bool BundleRequest::step() {
    if (m_Done) return false;
    Scene* scene = Scene::current();
    // Unscaled time keeps the time-out running in real seconds whatever the game's time scale is.
    const double now = scene ? scene->time().unscaledTime : 0.0;
    // A negative start time marks a request that has not begun, so this block runs on the first
    // step only.
    if (m_StartedAt < 0.0) {
        m_StartedAt = now;
        if (m_Hash && isValidBundleName(m_Name) && BundleCache::instance().isVersionCached(m_Name, *m_Hash)) {
            // If the read yields nothing, the code falls through to an ordinary fetch.
            if (auto bytes = BundleCache::instance().read(m_Name, *m_Hash)) {
                m_FromCache = true;
                finishWith(std::move(*bytes), false);
                return false;
            }
        }
        if (!isWebUrl(m_Url)) {
            std::string path = m_Url.rfind("file://", 0) == 0 ? m_Url.substr(7) : m_Url;
            std::ifstream in(path, std::ios::binary);
            if (!in) {
                fail("Cannot open file '" + path + "'.", true);
                return false;
            }
            std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
            // A local read reports 200, so callers can check the response code the same way as for
            // a web download.
            m_ResponseCode = 200;
            finishWith(std::move(bytes), true);
            return false;
        }
        Downloader downloader;
        {
            // The hook is copied under the lock and called outside it, so a hook that calls
            // setDownloader does not deadlock.
            std::lock_guard lock(g_Mutex);
            downloader = g_Downloader;
        }
        if (!downloader) {
            fail("No downloader is installed for '" + m_Url + "'.", true);
            return false;
        }
        m_Download = downloader(m_Url, m_Timeout);
        if (!m_Download) {
            fail("The download of '" + m_Url + "' could not start.", true);
            return false;
        }
    }
    // The download is gone if dispose was called while it ran; returning false ends the polling.
    if (!m_Download) return false;
    m_Downloaded = m_Download->downloadedBytes();
    if (!m_Download->isDone()) {
        // Completion is tested first, so a download that is done by the time the limit is noticed
        // still counts. Started at 5.0 with a time-out of 10, it fails at the first poll at 15.0
        // or later.
        if (m_Timeout > 0 && now - m_StartedAt >= m_Timeout) fail("Request timeout", true);
        return !m_Done;
    }
    // Moved out of the member so that fail, if called below, does not cancel a transfer that has
    // already ended.
    auto download = std::move(m_Download);
    m_ResponseCode = download->responseCode();
    if (std::string error = download->networkError(); !error.empty()) {
        fail(std::move(error), true);
        return false;
    }
    if (m_ResponseCode >= 400) {
        m_HttpError = true;
        fail("HTTP/1.1 " + std::to_string(m_ResponseCode), false);
        return false;
    }
    finishWith(download->takeBody(), true);
    return false;
}

void BundleRequest::dispose() {
    if (m_Download) {
        m_Download->cancel();
        m_Download.reset();
    }
    m_Bundle.reset();
}

}  // namespace Velmo::Engine
