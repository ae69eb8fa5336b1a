/*
 * Downloads asset bundles with their dependencies, counts their users and hands out assets through
 * operations a routine can wait on. `Initialize` must have read the manifest before bundles can
 * load, since it supplies the names, hashes and dependencies. A load puts a request in
 * `DownloadingWWWs`; `update` moves finished ones to `LoadedAssetBundles` or records a text in
 * `DownloadingErrors`, then steps the waiting operations, which read those same maps. Loads and
 * releases that arrive during a download are kept in `PendingLoads` and `PendingReleases` and
 * settled on arrival. The maps are keyed by normalized bundle names.
 */
#include "app/Bundles/AssetBundleManager.h"

#include "app/Config/ServerOption.h"
#include "app/Platform/AppPaths.h"
#include "app/Platform/PlatformNative.h"
#include "app/Platform/PlatformServices.h"
#include "core/Loggers/Logger.h"
#include "core/System/Errors.h"
#include "core/Text/Format.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "ui/Dialogs/AlertYesNoWnd.h"

namespace Velmo::AssetBundles {

using Loggers::Logger;

namespace {

Engine::Ref<AssetBundleManager> g_Instance;

// A web download through the installed HTTP client, polled by the engine's bundle request.
class HttpBundleDownload final : public Engine::Download {
public:
    explicit HttpBundleDownload(std::shared_ptr<Platform::HttpRequest> request) : m_Request(std::move(request)) {}
    bool isDone() const override { return m_Request->IsDone(); }
    // A status code of 0 is taken as no answer from the server, and only then is there a network
    // error. A 404 gives an empty text here and is seen through `responseCode`.
    std::string networkError() const override {
        return m_Request->StatusCode() == 0 ? m_Request->Error() : std::string();
    }
    long responseCode() const override { return m_Request->StatusCode(); }
    std::uint64_t downloadedBytes() const override { return m_Request->DownloadedBytes(); }
    std::vector<std::uint8_t> takeBody() override {
        // The text body is copied byte by byte into the vector the engine expects; zero bytes are
        // kept, as the range covers the full string length.
        const std::string& body = m_Request->Body();
        return {body.begin(), body.end()};
    }
    void cancel() override { m_Request->Abort(); }

private:
    std::shared_ptr<Platform::HttpRequest> m_Request;
};

}  // namespace

void InstallHttpBundleDownloader() {
    Engine::BundleRequest::setDownloader(
        [](const std::string& url, int timeoutSeconds) -> std::shared_ptr<Engine::Download> {
            // Looked up for each download and not once at installation, so a client installed or
            // replaced later is the one used.
            auto http = PlatformServices::Current().Http;
            if (!http) return nullptr;
            Platform::HttpTimeouts timeouts;
            // Zero or a negative value leaves the default timeouts of `HttpTimeouts` in force.
            if (timeoutSeconds > 0) timeouts.Total = std::chrono::seconds(timeoutSeconds);
            return std::make_shared<HttpBundleDownload>(http->Get(url, timeouts));
        });
}

// Creates the manager on its own scene object at first use and returns the same one afterwards.
// The downloader is installed before the component exists, so no bundle request of the manager can
// start without it.
AssetBundleManager& AssetBundleManager::Instance() {
    if (AssetBundleManager* manager = g_Instance.get()) return *manager;
    Engine::Scene* scene = Engine::Scene::current();
    if (!scene) throw InvalidOperationException("AssetBundleManager needs a running scene.");
    InstallHttpBundleDownloader();
    auto& manager = scene->createObject("AssetBundleManager").addComponent<AssetBundleManager>();
    g_Instance = &manager;
    return manager;
}

// Null when no manager is alive; unlike `Instance` it never creates one, which suits code that
// only wants to clean up.
AssetBundleManager* AssetBundleManager::Existing() { return g_Instance.get(); }

int64_t AssetBundleManager::Timestamp() { return ServerOption::TimestampNow(); }

void AssetBundleManager::onDestroy() {
    // Clears the reference only when it points to this object, so destroying another instance does
    // not make the current one unreachable.
    if (g_Instance.get() == this) g_Instance = nullptr;
}

// Takes the manager back to its state before `Initialize`: loaded bundles are unloaded, running
// requests disposed of, and the manifest dropped. `Initialize` has to run again before another
// bundle can be loaded.
void AssetBundleManager::Clear() {
    ForceUnloadAll();
    // Requests are disposed of before the map lets go of them, while they can still be reached.
    for (auto& [name, request] : DownloadingWWWs) request->dispose();
    DownloadingWWWs.clear();
    DownloadingErrors.clear();
    InProgressOperations.clear();
    Dependencies.clear();
    PendingLoads.clear();
    PendingReleases.clear();
    AllBundles.reset();
    m_Manifest.reset();
    m_ManifestBundle.reset();
    _BaseDownloadingURL.clear();
}

// ---- manifest -----------------------------------------------------------------------------------

Engine::Routine AssetBundleManager::Initialize(const ServerOption& option) {
    // Both values are copied before the first wait. The routine may run over many frames, and from
    // here on it no longer depends on `option`.
    const AssetSource source = option.AssetLoaderSource;
    const std::string format = option.AssetBundleUrl;
    if (source != AssetSource::AssetBundleUrl) {
        Logger::Instance().Warning(
            "Initialize require ServerOption.Instance.AssetLoaderSource is AssetBundleUrl mode.");
        co_return;
    }
    const std::string platform = NamingPaths::NormalizeBundleName(NamingPaths::GetPlatformName());
    const std::string version = PlatformNative::Instance().VersionCode();
    // The setting is a pattern with {0} for the platform and {1} for the version. With platform
    // "p" and version "100", "base/{0}/{1}/" becomes "base/p/100/", to which bundle names are
    // later appended directly, so the pattern has to end in its separator.
    _BaseDownloadingURL = Text::Format(format, platform, version);
    // Without a manifest no bundle loads and no window opens: the player tries again or leaves.
    while (true) {
        // The manifest's bundle is named after the platform: the pattern above gives
        // "base/p/100/p?v=" plus the time. The time is taken anew on each attempt, so a cache
        // keyed by the URL does not return an earlier reply.
        const std::string url = Text::Format(format + "{0}?v={2}", platform, version, std::to_string(Timestamp()));
        // `ReadManifest` writes through a reference to this text, which stays valid because the
        // routine is awaited within the same pass of the loop.
        std::string error;
        Engine::Routine read = ReadManifest(url, error);
        co_await std::move(read);
        if (m_Manifest) co_return;
        // 0 means no answer yet, 1 try again, 2 leave. The number is shared with the two
        // callbacks, so it stays alive even if the box keeps them longer than this routine runs.
        auto answer = std::make_shared<int>(0);
        if (!AlertYesNoWnd::Create(
                error + ": " + url, [answer] { *answer = 1; }, [answer] { *answer = 2; }, 0.0f)) {
            Logger::Instance().Error("No manifest, and no box to ask whether to try again: {0}: {1}", error, url);
            co_return;
        }
        while (*answer == 0) co_await Engine::NextFrame{};
        if (*answer == 2) {
            PlatformNative::Instance().Exit();
            co_return;
        }
    }
}

// Reports success by setting `m_Manifest`, which the caller tests, and failure through `error`.
// The URL is taken by value so the routine owns it across its waits.
Engine::Routine AssetBundleManager::ReadManifest(std::string url, std::string& error) {
    std::shared_ptr<Engine::BundleRequest> request = Engine::BundleRequest::get(url);
    while (!request->isDone()) co_await Engine::NextFrame{};
    std::shared_ptr<Engine::AssetBundle> bundle = request->bundle();
    if (!bundle) {
        // The request's own error comes first; when the transfer itself went well, the reason the
        // data could not be opened as a bundle is used.
        error = request->error().empty() ? request->bundleError() : request->error();
        request->dispose();
        co_return;
    }
    std::shared_ptr<Engine::AssetRequest> load = bundle->loadAssetAsync(Engine::BundleManifest::AssetName);
    while (!load->isDone()) co_await Engine::NextFrame{};
    if (auto manifest = load->asset<Engine::BundleManifest>()) {
        m_Manifest = std::move(manifest);
        // The name list is kept beside the manifest so that lookups and `GuessBundle` need not ask
        // for it again.
        AllBundles = m_Manifest->allAssetBundles();
        m_ManifestBundle = std::move(bundle);
    } else {
        // Missing, or unreadable (a bad line): the engine's console names which.
        error = "The bundle holds no readable AssetBundleManifest";
        Logger::Instance().Error("The bundle at {0} holds no readable AssetBundleManifest.", url);
        // Nothing else keeps this bundle, so it is unloaded before the caller may try again.
        bundle->unload(true);
    }
    request->dispose();
}

const std::vector<std::string>* AssetBundleManager::AllBundleNames() const {
    if (!AllBundles) {
        Logger::Instance().Warning("AllBundleNames require AssetBundleManifest initialized.");
        return nullptr;
    }
    // Points into the manager's own list; the pointer must not be kept past `Clear` or another
    // manifest read.
    return &*AllBundles;
}

std::optional<std::string> AssetBundleManager::BaseDownloadingURL() const {
    if (!m_Manifest) {
        Logger::Instance().Warning("BaseDownloadingURL require AssetBundleManifest initialized.");
        return std::nullopt;
    }
    return _BaseDownloadingURL;
}

Engine::Hash128 AssetBundleManager::GetBundleHash(const std::string& name) const {
    // Without a manifest a default hash is returned.
    return m_Manifest ? m_Manifest->assetBundleHash(name) : Engine::Hash128();
}

std::string AssetBundleManager::GuessBundle(const std::string& assetName) const {
    // Before the manifest is read the guess is made with a null list of known bundles.
    return NamingPaths::GuessBundleName(assetName, AllBundles ? &*AllBundles : nullptr);
}

int AssetBundleManager::ReferencedCount(const std::string& name) const {
    auto it = LoadedAssetBundles.find(NamingPaths::NormalizeBundleName(name));
    // Zero for a bundle that is still downloading as well as for an unknown one; loads waiting in
    // `PendingLoads` are not included.
    return it == LoadedAssetBundles.end() ? 0 : it->second.ReferencedCount;
}

std::optional<std::string> AssetBundleManager::DownloadingError(const std::string& name) const {
    // An error stays readable until a new attempt to load the bundle begins or `Clear` runs.
    auto it = DownloadingErrors.find(NamingPaths::NormalizeBundleName(name));
    if (it == DownloadingErrors.end()) return std::nullopt;
    return it->second;
}

// ---- loading ------------------------------------------------------------------------------------

void AssetBundleManager::LoadAssetBundle(const std::string& name) {
    // Dependencies are requested only when this call has started a new download. When the bundle
    // is already loaded, on its way or has just been refused, the call ends there.
    if (!LoadAssetBundleInternal(name)) LoadDependencies(name);
}

// Returns false only when it has started a download; true covers a bundle already loaded, one on
// its way and one refused with a recorded error. The name must already be normalized, as it is
// used directly as the map key.
bool AssetBundleManager::LoadAssetBundleInternal(const std::string& name) {
    if (auto it = LoadedAssetBundles.find(name); it != LoadedAssetBundles.end()) {
        it->second.ReferencedCount += 1;
        return true;
    }
    if (DownloadingWWWs.contains(name)) {
        // Counted now, taken when it has loaded: this load's release will give one back.
        PendingLoads[name] += 1;
        return true;
    }
    if (!m_Manifest) {
        Logger::Instance().Warning(NoManifestText);
        // Recorded, so operations on the bundle end instead of waiting for a load never started.
        DownloadingErrors[name] = NoManifestText;
        return true;
    }
    // Forgets the failure of an earlier attempt; otherwise `GetLoadedAssetBundleInternal` would go
    // on reporting it even after this download succeeded.
    DownloadingErrors.erase(name);
    const Engine::Hash128 hash = m_Manifest->assetBundleHash(name);
    // A name the manifest has no valid hash for is refused without a request, and the recorded
    // error lets waiting operations finish.
    if (!hash.isValid()) {
        DownloadingErrors[name] = Text::Format("Hash of Bundle '{0}' is not valid.", name);
        return true;
    }
    StartDownload(name, _BaseDownloadingURL + name, hash);
    return false;
}

void AssetBundleManager::StartDownload(const std::string& name, std::string url, std::optional<Engine::Hash128> hash) {
    // Assigning replaces any entry under the name, so callers make sure none is left: the load
    // path returns early for a running download, and the retry erases the old request first.
    DownloadingWWWs[name] = Engine::BundleRequest::get(std::move(url), hash, DownloadTimeoutSeconds);
}

void AssetBundleManager::LoadDependencies(const std::string& name) {
    if (!m_Manifest) return;  // logged through the game's empty log facade
    // A copy of the list, so the loop does not depend on the entry in `Dependencies` staying in
    // place.
    std::vector<std::string> dependencies;
    if (auto it = Dependencies.find(name); it != Dependencies.end()) {
        dependencies = it->second;
    } else {
        dependencies = m_Manifest->allDependencies(name);
        // A bundle without dependencies gets no entry, and readers of `Dependencies` treat a
        // missing entry as nothing to wait for.
        if (dependencies.empty()) return;
        Dependencies[name] = dependencies;
    }
    // Each dependency is loaded by itself without looking up its own dependencies, so the list
    // from `allDependencies` has to be complete.
    for (const std::string& dependency : dependencies) LoadAssetBundleInternal(dependency);
}

LoadedAssetBundle* AssetBundleManager::GetLoadedAssetBundle(const std::string& name, std::string& error) {
    return GetLoadedAssetBundleInternal(NamingPaths::NormalizeBundleName(name), error);
}

// The result and `error` are read together. Null with a text means the bundle failed; null with
// `error` untouched means it or a dependency is not there yet. A bundle with a text means it
// loaded but a dependency failed, and a bundle alone means all is ready. `error` is never cleared
// here, so it should be empty on entry.
LoadedAssetBundle* AssetBundleManager::GetLoadedAssetBundleInternal(const std::string& name, std::string& error) {
    if (auto it = DownloadingErrors.find(name); it != DownloadingErrors.end()) {
        error = it->second;
        return nullptr;
    }
    auto loaded = LoadedAssetBundles.find(name);
    if (loaded == LoadedAssetBundles.end()) return nullptr;
    auto dependencies = Dependencies.find(name);
    if (dependencies == Dependencies.end()) return &loaded->second;
    for (const std::string& dependency : dependencies->second) {
        if (auto it = DownloadingErrors.find(dependency); it != DownloadingErrors.end()) {
            error = it->second;
            return &loaded->second;
        }
        // One missing dependency is enough to hold the bundle back, as its assets may refer to
        // things stored there.
        if (!LoadedAssetBundles.contains(dependency)) return nullptr;
    }
    return &loaded->second;
}

std::shared_ptr<AssetBundlePreDownloadOperation>
AssetBundleManager::PreLoadAssetBundleWithAssset(const std::string& assetName) {
    return PreLoadAssetBundle(GuessBundle(assetName));
}

std::shared_ptr<AssetBundlePreDownloadOperation> AssetBundleManager::PreLoadAssetBundle(const std::string& bundleName) {
    // Normalized once, so the load and the operation look under the same key.
    const std::string name = NamingPaths::NormalizeBundleName(bundleName);
    LoadAssetBundle(name);
    auto operation = std::make_shared<AssetBundlePreDownloadOperation>(*this, name);
    InProgressOperations.push_back(operation);
    return operation;
}

// Settles what happened during the download. The load that started it counts 1; with two further
// loads and one release in between, the count becomes 1 + 2 - 1 = 2. With no further load and one
// release it is 0, and the bundle is unloaded at once.
void AssetBundleManager::Loaded(const std::string& name, std::shared_ptr<Engine::AssetBundle> bundle) {
    LoadedAssetBundle& entry = LoadedAssetBundles[name];
    entry.AssetBundle = std::move(bundle);
    entry.ReferencedCount = 1;
    // Loads are added before releases are taken off, so a bundle that was released once but
    // requested again stays.
    if (auto loads = PendingLoads.find(name); loads != PendingLoads.end()) {
        entry.ReferencedCount += loads->second;
        PendingLoads.erase(loads);
    }
    auto pending = PendingReleases.find(name);
    if (pending == PendingReleases.end()) return;
    entry.ReferencedCount -= pending->second;
    PendingReleases.erase(pending);
    if (entry.ReferencedCount <= 0) {
        entry.AssetBundle->unload(false);
        LoadedAssetBundles.erase(name);
    }
}

// ---- frame step ---------------------------------------------------------------------------------

void AssetBundleManager::update() {
    // The names are collected first and handled after the loop, because erasing from or adding to
    // `DownloadingWWWs` while walking it could invalidate the iteration.
    RemoveBundleName.clear();
    RetryStreamingBundleName.clear();
    for (auto& [name, request] : DownloadingWWWs) {
        if (!request->isDone()) continue;
        if (request->isNetworkError() || request->isHttpError()) {
            // Tests whether the URL begins with "http", which covers "https" too. Such a download
            // gets another try from the streaming assets; a failure from any other place is final
            // and recorded.
            if (request->url().rfind("http", 0) == 0) {
                Logger::Instance().Warning(
                    "Failed downloading bundle {0} from {1}: {2} will retry from streaming asset", name, request->url(),
                    request->error());
                RetryStreamingBundleName.insert(name);
            } else {
                const std::string error =
                    Text::Format("Failed downloading bundle {0} from {1}: {2}", name, request->url(), request->error());
                DownloadingErrors[name] = error;
                Logger::Instance().Warning(error);
                RemoveBundleName.insert(name);
            }
            continue;
        }
        // The transfer succeeded but the data is no bundle. This is final, with no try from the
        // streaming assets.
        if (!request->bundle()) {
            const std::string error = Text::Format("{0} is not a valid asset bundle.", name);
            DownloadingErrors[name] = error;
            Logger::Instance().Warning(error);
        } else {
            // The bundle is handed over before its request is disposed of further down.
            Loaded(name, request->bundle());
        }
        RemoveBundleName.insert(name);
    }
    for (const std::string& name : RemoveBundleName) {
        auto it = DownloadingWWWs.find(name);
        if (it == DownloadingWWWs.end()) continue;
        it->second->dispose();
        DownloadingWWWs.erase(it);
        // A bundle that failed for good has nothing left to take or release.
        if (!LoadedAssetBundles.contains(name)) {
            PendingLoads.erase(name);
            PendingReleases.erase(name);
        }
    }
    // The failed request is replaced by one for the local copy under the same name. Pending loads
    // and releases are left as they are, so they are settled when the second attempt arrives.
    for (const std::string& name : RetryStreamingBundleName) {
        auto it = DownloadingWWWs.find(name);
        if (it == DownloadingWWWs.end()) continue;
        it->second->dispose();
        DownloadingWWWs.erase(it);
        std::string path = AppPaths::StreamingAssetUrl(name);
        if (!m_Manifest) {
            StartDownload(name, std::move(path), std::nullopt);
            continue;
        }
        const Engine::Hash128 hash = m_Manifest->assetBundleHash(name);
        if (!hash.isValid()) {
            DownloadingErrors[name] = Text::Format("Hash of Bundle '{0}' is not valid.", name);
            // No further attempt follows, so the counts are dropped; left behind, they would
            // distort a later load of the same name.
            PendingLoads.erase(name);
            PendingReleases.erase(name);
            continue;
        }
        StartDownload(name, std::move(path), hash);
    }
    // Runs after the downloads are settled, so an operation sees a bundle that arrived in this
    // very frame. An index is used because the list may grow during `Update`, and after an erase
    // the same index already names the next operation.
    for (size_t i = 0; i < InProgressOperations.size();) {
        // Update may start loads that append to the list; hold the operation meanwhile.
        std::shared_ptr<AssetBundleLoadOperation> operation = InProgressOperations[i];
        if (!operation->Update())
            InProgressOperations.erase(InProgressOperations.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

// ---- releasing ----------------------------------------------------------------------------------

void AssetBundleManager::UnloadAssetBundleOfAsset(const std::optional<std::string>& assetName) {
    if (!assetName) throw ArgumentNullException("assetName");
    ServerOption* option = ServerOption::Instance();
    // Does nothing unless assets come from bundles by URL, as otherwise there is no count to give
    // back.
    if (!option || option->AssetLoaderSource != AssetSource::AssetBundleUrl) return;
    const std::string bundle = GuessBundle(*assetName);
    if (bundle.empty()) {
        Logger::Instance().Error("UnloadAssetBundleOfAsset query bundle name get null: {0}", *assetName);
        return;
    }
    UnloadAssetBundle(bundle);
}

void AssetBundleManager::UnloadAssetBundle(const std::optional<std::string>& bundleName) {
    if (!bundleName) throw ArgumentNullException("bundleName");
    const std::string name = NamingPaths::NormalizeBundleName(*bundleName);
    UnloadAssetBundleInternal(name);
    UnloadDependencies(name);
}

void AssetBundleManager::UnloadAssetBundleInternal(const std::string& name) {
    // A running download has no count to lower yet, so the release is noted for `Loaded` to
    // subtract.
    if (DownloadingWWWs.contains(name) && !LoadedAssetBundles.contains(name)) {
        // Still on its way: the release is applied once it has loaded instead of being lost.
        PendingReleases[name] += 1;
        return;
    }
    // A loaded bundle whose dependencies are still on their way is released now; they are
    // released when they arrive (above), so neither stays loaded for nobody.
    auto it = LoadedAssetBundles.find(name);
    // Releasing an unknown or already unloaded bundle has no effect, so the count cannot fall
    // below zero here.
    if (it == LoadedAssetBundles.end()) return;
    it->second.ReferencedCount -= 1;
    if (it->second.ReferencedCount > 0) return;
    it->second.AssetBundle->unload(false);
    LoadedAssetBundles.erase(it);
}

void AssetBundleManager::UnloadDependencies(const std::string& name) {
    auto it = Dependencies.find(name);
    if (it == Dependencies.end()) return;
    // Moved out before the erase, which would destroy the list the loop below still needs.
    const std::vector<std::string> dependencies = std::move(it->second);
    Dependencies.erase(it);
    for (const std::string& dependency : dependencies) UnloadAssetBundleInternal(dependency);
}

void AssetBundleManager::CallForceUnloadAll() {
    // Does nothing when no manager is alive, and does not create one just to empty it.
    if (AssetBundleManager* manager = g_Instance.get()) manager->ForceUnloadAll();
}

void AssetBundleManager::ForceUnloadAll() {
    // Ignores the counts and unloads whatever is loaded. Downloads on their way, recorded errors
    // and the manifest stay; `Clear` removes those as well.
    for (auto& [name, loaded] : LoadedAssetBundles) loaded.AssetBundle->unload(true);
    LoadedAssetBundles.clear();
}

// ---- operations ---------------------------------------------------------------------------------

// Loaded, failed or on its way; anything else was released before it loaded.
static bool IsKnown(const AssetBundleManager& manager, const std::string& name) {
    return manager.ReferencedCount(name) > 0 || manager.IsDownloading(name) || manager.DownloadingError(name);
}

// Finishes on success, on a failure of the bundle or a dependency, and on an early release.
// Returning false takes the operation off the manager's list, while `isDone_` tells the waiting
// routine.
bool AssetBundlePreDownloadOperation::Update() {
    if (isDone_) return false;
    LoadedAssetBundle* bundle = m_Manager->GetLoadedAssetBundleInternal(BundleName, Error);
    if (!bundle && Error.empty()) {
        // Still expected, so it is asked again next frame. A bundle that is no longer known would
        // never arrive, and the error set below keeps the routine from waiting forever.
        if (IsKnown(*m_Manager, BundleName)) return true;
        Error = Text::Format("Bundle '{0}' was released before it loaded.", BundleName);
    }
    isDone_ = true;
    return false;
}

uint32_t AssetBundleLoadAssetOperationBase::IDGererator = 0;

AssetBundleLoadAssetOperationBase::AssetBundleLoadAssetOperationBase(AssetBundleManager& manager, std::string bundleName,
                                                                     std::string assetName, bool multiple)
    : AssetBundleLoadOperation(manager, std::move(bundleName)), AssetName(std::move(assetName)), Multiple(multiple) {
    // Incremented before use, so the first operation gets 1 and 0 is left to mean none given.
    ID = ++IDGererator;
}

// Its only task is to start the asset request once the bundle is ready. It then leaves the
// manager's list, although the asset may still be loading; `IsDone` follows the request from
// there.
bool AssetBundleLoadAssetOperationBase::Update() {
    if (Request) return false;
    LoadedAssetBundle* bundle = m_Manager->GetLoadedAssetBundleInternal(BundleName, Error);
    if (!bundle) {
        if (!Error.empty()) return false;
        if (IsKnown(*m_Manager, BundleName)) return true;
        Error = Text::Format("Bundle '{0}' was released before it loaded.", BundleName);
        return false;
    }
    // The bundle itself is there but a dependency failed. No request is started, and `IsDone` ends
    // the wait through the error.
    if (!Error.empty()) return false;
    if (Multiple)
        Request = bundle->AssetBundle->loadAllAssetsAsync();
    else
        Request = bundle->AssetBundle->loadAssetAsync(AssetName);
    return false;
}

bool AssetBundleLoadAssetOperationBase::IsDone() const {
    if (Request) return Request->isDone();
    if (!Error.empty()) {
        // `IsDone` is polled repeatedly, so the flag limits the warning to one. It is mutable
        // because this method is const.
        if (!m_ErrorLogged) {
            m_ErrorLogged = true;
            Logger::Instance().Warning(Error);
        }
        return true;
    }
    return false;
}

std::shared_ptr<Engine::Asset> AssetBundleLoadAssetOperationBase::GetAssetUntyped() const {
    if (!Request || !Request->isDone()) return nullptr;
    // A request for one asset gives that asset. For a request of all assets the first is returned,
    // or null when the bundle held none.
    if (auto* single = dynamic_cast<Engine::AssetRequest*>(Request.get())) return single->asset();
    auto* all = dynamic_cast<Engine::AllAssetsRequest*>(Request.get());
    return all && !all->assets().empty() ? all->assets().front() : nullptr;
}

std::vector<std::shared_ptr<Engine::Asset>> AssetBundleLoadAssetOperationBase::GetAllAssetsUntyped() const {
    if (!Request || !Request->isDone()) return {};
    if (auto* all = dynamic_cast<Engine::AllAssetsRequest*>(Request.get())) return all->assets();
    auto* single = dynamic_cast<Engine::AssetRequest*>(Request.get());
    // A single asset is wrapped in a list, so callers can treat both kinds of request alike; a
    // missing asset gives an empty list and not one with a null in it.
    if (single && single->asset()) return {single->asset()};
    return {};
}

std::string AssetBundleLoadAssetOperationBase::ToString() const {
    // Asks `IsDone`, so printing a failed operation can also write its warning to the log if that
    // has not happened yet.
    return Text::Format("ID = {0}, AssetName = {1}, IsDone = {2}, Request = {3}, Error = {4}", ID, AssetName, IsDone(),
                        Request ? "AssetBundleRequest" : "null", Error);
}

}  // namespace Velmo::AssetBundles
