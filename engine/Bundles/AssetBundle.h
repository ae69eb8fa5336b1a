// An asset bundle: an archive of files by asset path. The archive format is ours:
//
//     "VBUN" | u32 version (1) | u32 entry count | entries: u32 path length, path (UTF-8),
//     u32 data length, data          (all integers little-endian)
//
// A path the asset catalogue knows (an interface asset written as a builder, a registered sprite
// or clip) loads as the catalogue's object; the manifest entry loads as a BundleManifest; an entry
// ending in ".spriteatlas" as a SpriteAtlas of its text (engine/Assets/SpriteAtlasText.h), or as
// nothing, with a warning naming it, when that text is malformed; an entry ending in ".prefab"
// whose text is exactly EmptyPrefabText as a Prefab of one root without components (a stand-in
// for an effect); a PNG or JPEG picture as a Sprite of its native size; an MP3 sound as an
// AudioClip of its length; any other entry as a TextAsset of its bytes.
#pragma once

#include "engine/Assets/AssetCatalogue.h"
#include "engine/Bundles/BundleManifest.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Engine {

// An asynchronous load of every asset of a bundle.
class AllAssetsRequest final : public AsyncOperation {
public:
    bool isDone() const override { return m_Done; }
    const std::vector<std::shared_ptr<Asset>>& assets() const { return m_Assets; }
    void complete(std::vector<std::shared_ptr<Asset>> assets) {
        m_Assets = std::move(assets);
        m_Done = true;
    }

private:
    bool m_Done = false;
    std::vector<std::shared_ptr<Asset>> m_Assets;
};

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    using Entries = std::map<std::string, std::vector<std::uint8_t>>;
    static constexpr std::string_view SpriteAtlasExtension = ".spriteatlas";
    static constexpr std::string_view PrefabExtension = ".prefab";
    static constexpr std::string_view EmptyPrefabText = "VelmoEmptyPrefab 1\n";

    // Bundles are shared (std::make_shared): asynchronous loads keep them alive.
    AssetBundle(std::string name, Entries entries) : m_Name(std::move(name)), m_Entries(std::move(entries)) {}

    // Reads an archive; malformed bytes raise an error that says what was wrong.
    static std::shared_ptr<AssetBundle> parse(std::string name, std::span<const std::uint8_t> bytes);
    static std::vector<std::uint8_t> write(const Entries& entries);

    const std::string& name() const { return m_Name; }
    std::vector<std::string> allAssetNames() const;
    // By full path (case-insensitive) or by asset name without folder and extension.
    bool contains(std::string_view path) const { return findPath(path) != nullptr; }

    std::shared_ptr<Asset> loadAsset(std::string_view path);
    template <class T>
    std::shared_ptr<T> loadAsset(std::string_view path) {
        return std::dynamic_pointer_cast<T>(loadAsset(path));
    }
    std::vector<std::shared_ptr<Asset>> loadAllAssets();
    std::shared_ptr<AssetRequest> loadAssetAsync(std::string_view path);
    std::shared_ptr<AllAssetsRequest> loadAllAssetsAsync();

    // After unloading, loads return nothing. Assets already handed out stay valid either way.
    void unload(bool unloadAllLoadedObjects);
    bool isUnloaded() const { return m_Unloaded; }

private:
    const std::string* findPath(std::string_view path) const;
    std::shared_ptr<Asset> make(const std::string& path);

    std::string m_Name;
    Entries m_Entries;
    std::map<std::string, std::shared_ptr<Asset>> m_Loaded;
    bool m_Unloaded = false;
};

}  // namespace Velmo::Engine
