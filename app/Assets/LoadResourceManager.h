// Preloads one batch of assets before a screen that needs many at once: four loaders in parallel
// through the asset loader, progress reported as items finish, results kept per type until the
// next batch or a release. An asset that does not come back is tried a bounded number of times
// and then counted as finished, so a batch always ends.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Assets/AssetLoader.h"
#include "app/Bundles/AssetBundleLoadOperation.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Assets/Prefab.h"
#include "engine/Assets/Sprite.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"

class ServerOption;

struct LoadResourceInfo {
    enum class ResourceType : int { None = 0, Sprite = 1, AudioClip = 2, GameObject = 3, SpriteAtlas = 4, Preload = 5 };
    ResourceType Type = ResourceType::None;
    std::string Path;
};

class LoadResourceManager : public Velmo::Engine::Component {
public:
    // Loads of one item before it counts as finished without its asset.
    static constexpr int MaxLoadAttempts = 3;

    int CoroutineAmount = 4;
    std::function<void()> LoadEndAction;
    std::function<void(float)> UpdateProgressAction;
    bool Started = false;
    bool Loading = false;
    int TotalAmount = 0;
    int FinishedAmount = 0;

    void Load(std::vector<LoadResourceInfo> infos, std::function<void()> loadEndAction,
              std::function<void(float)> updateProgressAction);
    std::shared_ptr<Velmo::Engine::Sprite> GetSprite(const std::string& path) const;
    std::shared_ptr<Velmo::Engine::AudioClip> GetAudioClip(const std::string& path) const;
    std::shared_ptr<Velmo::Engine::Prefab> GetGameObject(const std::string& path) const;
    std::shared_ptr<Velmo::Engine::SpriteAtlas> GetSpriteAtlas(const std::string& path) const;
    // Stops the batch under way, if any (its callbacks never run), and releases every asset of it
    // and of the batch before; the next Load starts afresh.
    void ReleaseResource();

protected:
    void start() override;

private:
    template <class T>
    struct Table {
        std::map<std::string, std::shared_ptr<AssetLoader::LoadAssetOperation<T>>> Loading;
        std::map<std::string, std::shared_ptr<T>> Loaded;
    };

    Velmo::Engine::Routine Loader(size_t slot, LoadResourceInfo info);
    template <class T>
    Velmo::Engine::Routine LoadOne(Table<T>& table, std::string path, bool& retry);
    void StartNext(size_t slot);
    void ReportProgress();
    void Finished(size_t slot);
    // Stops the loaders and releases the loaded and loading assets; the batch's state stays.
    void ReleaseAssets();

    std::vector<Velmo::Engine::RoutineHandle> DownloadCoroutines;
    Table<Velmo::Engine::Sprite> Sprites;
    Table<Velmo::Engine::AudioClip> AudioClips;
    Table<Velmo::Engine::Prefab> GameObjects;
    Table<Velmo::Engine::SpriteAtlas> SpriteAtlass;
    std::map<std::string, std::shared_ptr<Velmo::AssetBundles::AssetBundlePreDownloadOperation>> PreLoadObjects;
    std::deque<LoadResourceInfo> WaitInfoQueue;
    bool m_FromBundles = false;
};
