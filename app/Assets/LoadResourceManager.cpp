/*
 * Runs a batch of loads through a fixed set of slots, one routine per slot. Load fills
 * WaitInfoQueue and starts the slots; each Loader handles one item, and Finished then gives the
 * slot its next item or, when no other slot is running, ends the batch. start must have run first,
 * as it creates the slots. Loaded assets stay in one table per type, keyed by path, until the next
 * accepted batch or ReleaseResource.
 */
#include "app/Assets/LoadResourceManager.h"

#include "app/Bundles/AssetBundleManager.h"
#include "app/Config/ServerOption.h"
#include "core/Loggers/Logger.h"

using Velmo::Engine::Routine;
using Type = LoadResourceInfo::ResourceType;

void LoadResourceManager::start() {
    // At least one slot is made even if CoroutineAmount is zero or negative, since a batch without
    // slots would never start.
    DownloadCoroutines.assign(static_cast<size_t>(std::max(CoroutineAmount, 1)), {});
    Started = true;
}

void LoadResourceManager::ReportProgress() {
    if (!UpdateProgressAction) return;
    // An empty total counts as complete, which also avoids dividing by zero; 3 of 8 gives 0.375.
    UpdateProgressAction(TotalAmount < 1 ? 1.0f : static_cast<float>(FinishedAmount) / static_cast<float>(TotalAmount));
}

void LoadResourceManager::Load(std::vector<LoadResourceInfo> infos, std::function<void()> loadEndAction,
                               std::function<void(float)> updateProgressAction) {
    // A batch that is empty, comes before start or comes while another runs is not queued: its
    // callbacks run at once with full progress, so its caller is not left waiting.
    if (!Started || Loading || infos.empty()) {
        if (updateProgressAction) updateProgressAction(1.0f);
        if (loadEndAction) loadEndAction();
        return;
    }
    Loading = true;
    // The previous batch's assets and bundle references go; the batch being started stays.
    ReleaseAssets();
    LoadEndAction = std::move(loadEndAction);
    UpdateProgressAction = std::move(updateProgressAction);
    TotalAmount = static_cast<int>(infos.size());
    FinishedAmount = 0;
    ServerOption* option = ServerOption::Instance();
    m_FromBundles = option && option->AssetLoaderSource == AssetSource::AssetBundleUrl;
    ReportProgress();
    // Filled only after ReleaseAssets, which empties this queue. With 4 slots and 10 items, 4
    // start here and 6 wait for Finished.
    for (auto& info : infos) WaitInfoQueue.push_back(std::move(info));
    for (size_t slot = 0; slot < DownloadCoroutines.size() && !WaitInfoQueue.empty(); ++slot) StartNext(slot);
}

void LoadResourceManager::StartNext(size_t slot) {
    LoadResourceInfo info = std::move(WaitInfoQueue.front());
    WaitInfoQueue.pop_front();
    DownloadCoroutines[slot] = startRoutine(Loader(slot, std::move(info)));
}

template <class T>
Routine LoadResourceManager::LoadOne(Table<T>& table, std::string path, bool& gotAsset) {
    // A load that cannot start (a path the asset source refuses) counts as a failed one, so the
    // batch still ends and the loading screen behind it finishes.
    decltype(AssetLoader::LoadAsync<T>(path)) operation;
    try {
        operation = AssetLoader::LoadAsync<T>(path);
    } catch (const std::exception& e) {
        Velmo::Loggers::Logger::Instance().Warning("Preload cannot load {0}: {1}", path, e.what());
    }
    if (!operation) co_return;
    // While the load runs, this entry lets ReleaseAssets give the path back if the batch is
    // stopped, and lets another slot see the path as taken.
    table.Loading[path] = operation;
    while (!operation->isDone()) co_await Velmo::Engine::NextFrame{};
    // After a failure the path is in neither map, so the next attempt in Loader is not mistaken
    // for a duplicate.
    table.Loading.erase(path);
    if (auto asset = operation->GetAsset()) {
        table.Loaded[path] = std::move(asset);
        gotAsset = true;
    }
}

Routine LoadResourceManager::Loader(size_t slot, LoadResourceInfo info) {
    const std::string path = info.Path;
    // A path already loading or loaded counts as done, so a duplicate within a batch does not load
    // twice. The duplicate may then finish before the first load has delivered the asset.
    const auto known = [&path](const auto& table) { return table.Loading.contains(path) || table.Loaded.contains(path); };
    if (!path.empty()) {
        for (int attempt = 1; attempt <= MaxLoadAttempts; ++attempt) {
            bool gotAsset = false;
            if (info.Type == Type::Sprite) {
                if (known(Sprites)) break;
                Velmo::Engine::Routine load = LoadOne(Sprites, path, gotAsset);
                co_await std::move(load);
            } else if (info.Type == Type::AudioClip) {
                if (known(AudioClips)) break;
                Velmo::Engine::Routine load = LoadOne(AudioClips, path, gotAsset);
                co_await std::move(load);
            } else if (info.Type == Type::GameObject) {
                if (known(GameObjects)) break;
                Velmo::Engine::Routine load = LoadOne(GameObjects, path, gotAsset);
                co_await std::move(load);
            } else if (info.Type == Type::SpriteAtlas) {
                if (known(SpriteAtlass)) break;
                Velmo::Engine::Routine load = LoadOne(SpriteAtlass, path, gotAsset);
                co_await std::move(load);
            } else if (info.Type == Type::Preload) {
                // Preload items get one try and need bundles as the source. ReleaseAssets leaves
                // PreLoadObjects alone, so a path preloaded once is skipped in later batches too.
                if (PreLoadObjects.contains(path) || !m_FromBundles) break;
                auto operation = Velmo::AssetBundles::AssetBundleManager::Instance().PreLoadAssetBundleWithAssset(path);
                PreLoadObjects[path] = operation;
                while (!operation->isDone()) co_await Velmo::Engine::NextFrame{};
                break;
            } else {
                break;
            }
            if (gotAsset) break;
            if (attempt == MaxLoadAttempts)
                Velmo::Loggers::Logger::Instance().Warning("Preload gave up on {0} after {1} attempts.", path,
                                                           MaxLoadAttempts);
        }
    }
    Finished(slot);
}

void LoadResourceManager::Finished(size_t slot) {
    FinishedAmount += 1;
    ReportProgress();
    // This runs inside the slot's own routine, so its handle is cleared first; otherwise the check
    // below would still find it running.
    DownloadCoroutines[slot] = {};
    if (!WaitInfoQueue.empty()) {
        StartNext(slot);
        return;
    }
    for (const auto& handle : DownloadCoroutines)
        if (handle.isRunning()) return;
    ReportProgress();
    // State is reset before the callback runs, so that the callback can call Load for the next
    // batch without being refused or having its new callbacks cleared.
    auto end = std::move(LoadEndAction);
    LoadEndAction = nullptr;
    UpdateProgressAction = nullptr;
    Loading = false;
    if (end) end();
}

// Like the getters below, returns null for a path that is not loaded yet, failed or was released,
// and starts no load.
std::shared_ptr<Velmo::Engine::Sprite> LoadResourceManager::GetSprite(const std::string& path) const {
    auto it = Sprites.Loaded.find(path);
    return it == Sprites.Loaded.end() ? nullptr : it->second;
}

std::shared_ptr<Velmo::Engine::AudioClip> LoadResourceManager::GetAudioClip(const std::string& path) const {
    auto it = AudioClips.Loaded.find(path);
    return it == AudioClips.Loaded.end() ? nullptr : it->second;
}

std::shared_ptr<Velmo::Engine::Prefab> LoadResourceManager::GetGameObject(const std::string& path) const {
    auto it = GameObjects.Loaded.find(path);
    return it == GameObjects.Loaded.end() ? nullptr : it->second;
}

std::shared_ptr<Velmo::Engine::SpriteAtlas> LoadResourceManager::GetSpriteAtlas(const std::string& path) const {
    auto it = SpriteAtlass.Loaded.find(path);
    return it == SpriteAtlass.Loaded.end() ? nullptr : it->second;
}

void LoadResourceManager::ReleaseResource() {
    ReleaseAssets();
    // A batch stopped here would never finish: without this every later batch would be refused.
    Loading = false;
    LoadEndAction = nullptr;
    UpdateProgressAction = nullptr;
}

void LoadResourceManager::ReleaseAssets() {
    // Loaders stop before the tables are cleared, so none can write into them afterwards. The
    // vector keeps its size, since Load relies on the slots that start made.
    for (auto& handle : DownloadCoroutines) {
        if (handle.isRunning()) stopRoutine(handle);
        handle = {};
    }
    auto* manager = Velmo::AssetBundles::AssetBundleManager::Existing();
    const auto release = [manager](auto& table) {
        if (manager) {
            for (const auto& [path, op] : table.Loading) manager->UnloadAssetBundleOfAsset(path);
            for (const auto& [path, asset] : table.Loaded) manager->UnloadAssetBundleOfAsset(path);
        }
        table.Loading.clear();
        table.Loaded.clear();
    };
    release(Sprites);
    release(AudioClips);
    release(GameObjects);
    release(SpriteAtlass);
    WaitInfoQueue.clear();
}
