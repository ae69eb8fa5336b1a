// The one catalogue of assets by path: built-in resources ("GUI/Loading/SettingLoadScreen") and
// the assets that bundles carry ("Assets/Bundles/GUI/Guide/HelpWnd.prefab"). Interface assets are
// registered as builders that create the template tree in code; sprites, clips and texts can be
// registered as ready objects. Bundles hand out the catalogue's object for a path they contain.
#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Assets/Prefab.h"
#include "engine/Routines/AsyncOperation.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace Velmo::Engine {

// An asynchronous load; finishes at the start of the next frame at the earliest.
class AssetRequest final : public AsyncOperation {
public:
    bool isDone() const override { return m_Done; }
    const std::shared_ptr<Asset>& asset() const { return m_Asset; }
    template <class T>
    std::shared_ptr<T> asset() const {
        return std::dynamic_pointer_cast<T>(m_Asset);
    }
    // Why no asset came, when the loader knows (a bundle that failed or is unknown); empty otherwise.
    const std::string& error() const { return m_Error; }
    void complete(std::shared_ptr<Asset> asset, std::string error = {}) {
        m_Asset = std::move(asset);
        m_Error = m_Asset ? std::string() : std::move(error);
        m_Done = true;
    }

private:
    bool m_Done = false;
    std::shared_ptr<Asset> m_Asset;
    std::string m_Error;
};

// Finishes `request` with `asset` in the next frame of the current scene (at once without one).
void completeNextFrame(const std::shared_ptr<AssetRequest>& request, std::function<std::shared_ptr<Asset>()> load);

class AssetCatalogue {
public:
    // Builds the template below `root`, a detached object named after the asset.
    using Builder = std::function<void(SceneObject& root)>;

    static AssetCatalogue& instance();

    void registerPrefab(std::string path, Builder builder);
    void registerAsset(std::string path, std::shared_ptr<Asset> asset);
    void remove(std::string_view path);
    bool contains(std::string_view path) const;

    // Synchronous load; null when nothing is registered under the path.
    std::shared_ptr<Asset> load(std::string_view path);
    template <class T>
    std::shared_ptr<T> load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(load(path));
    }
    std::shared_ptr<AssetRequest> loadAsync(std::string_view path);

    // Release of assets nothing uses any more; nothing is held that could be released, so this
    // only counts the calls for tests.
    void unloadUnusedAssets() { ++m_UnloadUnusedCalls; }
    int unloadUnusedCalls() const { return m_UnloadUnusedCalls; }

private:
    struct Entry {
        Builder builder;
        std::shared_ptr<Asset> asset;
    };
    mutable std::mutex m_Mutex;
    std::map<std::string, Entry, std::less<>> m_Entries;
    int m_UnloadUnusedCalls = 0;
};

// Registers an interface asset from a static initializer in the window's source file. Static
// libraries keep the file only if something else in it is used (the window's Create), so tests
// that never touch the window should register explicitly.
struct AssetRegistration {
    AssetRegistration(std::string path, AssetCatalogue::Builder builder) {
        AssetCatalogue::instance().registerPrefab(std::move(path), std::move(builder));
    }
};

}  // namespace Velmo::Engine
