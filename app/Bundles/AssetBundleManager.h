// The bundle manager: reads the platform's manifest from the asset server, downloads bundles on
// demand into the bundle cache keyed by their manifest hashes (falling back to the app's
// streaming-assets copy when the server fails), loads a bundle's dependencies with it, counts
// references, and advances the load operations once per frame. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/Bundles/AssetBundleLoadOperation.h"
#include "app/Bundles/NamingPaths.h"
#include "engine/Bundles/AssetBundle.h"
#include "engine/Bundles/BundleManifest.h"
#include "engine/Bundles/BundleRequest.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"

class ServerOption;

namespace Velmo::AssetBundles {

struct LoadedAssetBundle {
    std::shared_ptr<Engine::AssetBundle> AssetBundle;
    int ReferencedCount = 1;
};

class AssetBundleManager : public Engine::Component {
public:
    static constexpr int DownloadTimeoutSeconds = 20;
    static constexpr const char* NoManifestText =
        "Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()";

    // On first use: a scene object "AssetBundleManager" in the current scene with the component.
    static AssetBundleManager& Instance();
    // The manager when one exists, without creating it.
    static AssetBundleManager* Existing();
    // Tenths of a second since 1970-01-01 UTC.
    static int64_t Timestamp();

    // Reads the manifest. One that cannot be had (no bundle, or none readable in it) asks the player
    // with its error and address whether to try again (the routine goes on trying) or to leave (the
    // app quits and the routine ends without a manifest).
    Engine::Routine Initialize(const ServerOption& option);

    const std::vector<std::string>* AllBundleNames() const;
    std::optional<std::string> BaseDownloadingURL() const;
    void SetBaseDownloadingURL(std::string url) { _BaseDownloadingURL = std::move(url); }
    const Engine::BundleManifest* Manifest() const { return m_Manifest.get(); }
    Engine::Hash128 GetBundleHash(const std::string& name) const;

    LoadedAssetBundle* GetLoadedAssetBundle(const std::string& name, std::string& error);

    template <class T>
    std::shared_ptr<AssetBundleLoadAssetOperation<T>> LoadAssetAsync(const std::string& assetName) {
        return LoadAssetAsync<T>(GuessBundle(assetName), assetName);
    }
    template <class T>
    std::shared_ptr<AssetBundleLoadAssetOperation<T>> LoadAllAssetsAsync(const std::string& assetName) {
        return LoadAllAssetsAsync<T>(GuessBundle(assetName), assetName);
    }
    template <class T>
    std::shared_ptr<AssetBundleLoadAssetOperation<T>> LoadAssetAsync(const std::string& bundleName,
                                                                     const std::string& assetName) {
        return LoadAssetAsyncInternal<T>(NamingPaths::NormalizeBundleName(bundleName), assetName, false);
    }
    template <class T>
    std::shared_ptr<AssetBundleLoadAssetOperation<T>> LoadAllAssetsAsync(const std::string& bundleName,
                                                                         const std::string& assetName) {
        return LoadAssetAsyncInternal<T>(NamingPaths::NormalizeBundleName(bundleName), assetName, true);
    }

    std::shared_ptr<AssetBundlePreDownloadOperation> PreLoadAssetBundleWithAssset(const std::string& assetName);
    std::shared_ptr<AssetBundlePreDownloadOperation> PreLoadAssetBundle(const std::string& bundleName);

    // Releases the bundle that holds the asset (only when assets come from bundles).
    void UnloadAssetBundleOfAsset(const std::optional<std::string>& assetName);
    // Releases the bundle, then its dependencies. A load or a release of a bundle still
    // downloading is kept and applied once it has loaded, so each load holds the reference its
    // release gives back.
    void UnloadAssetBundle(const std::optional<std::string>& bundleName);
    static void CallForceUnloadAll();
    void ForceUnloadAll();

    // What tests and the pre-download screen look at.
    bool IsDownloading(const std::string& name) const {
        return DownloadingWWWs.contains(NamingPaths::NormalizeBundleName(name));
    }
    int ReferencedCount(const std::string& name) const;
    std::optional<std::string> DownloadingError(const std::string& name) const;
    size_t InProgressCount() const { return InProgressOperations.size(); }

    // Forgets everything, manifest included (tests and a restart of the boot chain).
    void Clear();

protected:
    void update() override;
    void onDestroy() override;

private:
    // One request of the manifest bundle; `error` says why no manifest came.
    Engine::Routine ReadManifest(std::string url, std::string& error);

    friend class AssetBundlePreDownloadOperation;
    friend class AssetBundleLoadAssetOperationBase;

    std::string GuessBundle(const std::string& assetName) const;
    void LoadAssetBundle(const std::string& name);
    // True when nothing new was started.
    bool LoadAssetBundleInternal(const std::string& name);
    void LoadDependencies(const std::string& name);
    LoadedAssetBundle* GetLoadedAssetBundleInternal(const std::string& name, std::string& error);
    void UnloadAssetBundleInternal(const std::string& name);
    void UnloadDependencies(const std::string& name);
    void Loaded(const std::string& name, std::shared_ptr<Engine::AssetBundle> bundle);
    void StartDownload(const std::string& name, std::string url, std::optional<Engine::Hash128> hash);

    template <class T>
    std::shared_ptr<AssetBundleLoadAssetOperation<T>>
    LoadAssetAsyncInternal(const std::string& bundleName, const std::string& assetName, bool multiple) {
        LoadAssetBundle(bundleName);
        auto operation = std::make_shared<AssetBundleLoadAssetOperation<T>>(*this, bundleName, assetName, multiple);
        InProgressOperations.push_back(operation);
        return operation;
    }

    std::optional<std::vector<std::string>> AllBundles;
    std::shared_ptr<Engine::BundleManifest> m_Manifest;
    std::shared_ptr<Engine::AssetBundle> m_ManifestBundle;
    std::string _BaseDownloadingURL;
    std::map<std::string, LoadedAssetBundle> LoadedAssetBundles;
    std::map<std::string, std::shared_ptr<Engine::BundleRequest>> DownloadingWWWs;
    std::map<std::string, std::string> DownloadingErrors;
    std::vector<std::shared_ptr<AssetBundleLoadOperation>> InProgressOperations;
    std::map<std::string, std::vector<std::string>> Dependencies;
    // Loads and releases asked for while the bundle was still downloading, applied when it loads.
    std::map<std::string, int> PendingLoads;
    std::map<std::string, int> PendingReleases;
    std::set<std::string> RemoveBundleName;
    std::set<std::string> RetryStreamingBundleName;
};

// Routes web bundle requests through the installed HTTP client.
void InstallHttpBundleDownloader();

}  // namespace Velmo::AssetBundles
