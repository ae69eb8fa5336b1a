#include "engine/Assets/AssetCatalogue.h"

#include "engine/Assets/PrefabPaths.h"
#include "engine/Console.h"
#include "engine/Assets/AssetAudit.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Velmo::Engine {

void completeNextFrame(const std::shared_ptr<AssetRequest>& request, std::function<std::shared_ptr<Asset>()> load) {
    // A failing load (a builder that throws) still finishes the request, with nothing, so that
    // nobody waits on it forever.
    auto run = [request, load = std::move(load)] {
        std::shared_ptr<Asset> asset;
        try {
            asset = load();
        } catch (const std::exception& e) {
            Console::error(std::string("Asset load failed: ") + e.what());
        }
        request->complete(std::move(asset));
        return false;
    };
    if (Scene* scene = Scene::current())
        scene->addFrameTask(std::move(run));
    else
        run();
}

AssetCatalogue& AssetCatalogue::instance() {
    static AssetCatalogue catalogue;
    return catalogue;
}

namespace {

std::mutex g_PrefabPathsMutex;
std::set<std::string>& PrefabPaths() {
    static std::set<std::string> paths;
    return paths;
}

// A text id where a text belongs ("T6504"): a label's text comes from the text table at run time.
bool IsTextId(std::string_view text) {
    return text.size() > 1 && text[0] == 'T' &&
           std::all_of(text.begin() + 1, text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What a built template shows wrongly before any code runs: a label holding a text id, a part
// with two pictures (a button's picture goes to one of them, and the other hides or doubles it).
void AuditTemplate(SceneObject& root) {
    for (SceneObject* o : root.subtree()) {
        if (o->getComponents<Image>().size() > 1)
            AssetAudit::Report("part holds two images: " + AssetAudit::PartName(*o));
        for (const Label* label : o->getComponents<Label>())
            if (IsTextId(label->text())) {
                // Appended in place: GCC 12 at -O3 misreads a chain of string joins as overlapping copies.
                std::string gap = "label holds a text id: ";
                gap.append(AssetAudit::PartName(*o)).append(" \"").append(label->text()).append("\"");
                AssetAudit::Report(gap);
            }
    }
}

}  // namespace

std::vector<std::string> RegisteredPrefabPaths() {
    std::vector<std::string> paths;
    {
        std::lock_guard lock(g_PrefabPathsMutex);
        paths.assign(PrefabPaths().begin(), PrefabPaths().end());
    }
    std::erase_if(paths, [](const std::string& path) { return !AssetCatalogue::instance().contains(path); });
    return paths;
}

void AssetCatalogue::registerPrefab(std::string path, Builder builder) {
    {
        std::lock_guard lock(g_PrefabPathsMutex);
        PrefabPaths().insert(path);
    }
    std::lock_guard lock(m_Mutex);
    m_Entries[std::move(path)] = Entry{std::move(builder), nullptr};
}

void AssetCatalogue::registerAsset(std::string path, std::shared_ptr<Asset> asset) {
    std::lock_guard lock(m_Mutex);
    m_Entries[std::move(path)] = Entry{nullptr, std::move(asset)};
}

void AssetCatalogue::remove(std::string_view path) {
    std::lock_guard lock(m_Mutex);
    if (auto it = m_Entries.find(path); it != m_Entries.end()) m_Entries.erase(it);
}

bool AssetCatalogue::contains(std::string_view path) const {
    std::lock_guard lock(m_Mutex);
    return m_Entries.find(path) != m_Entries.end();
}

std::shared_ptr<Asset> AssetCatalogue::load(std::string_view path) {
    Builder builder;
    {
        std::lock_guard lock(m_Mutex);
        auto it = m_Entries.find(path);
        if (it == m_Entries.end()) return nullptr;
        if (it->second.asset || !it->second.builder) return it->second.asset;
        builder = it->second.builder;
    }
    // Built outside the lock: a builder may load other assets (nested templates).
    auto root = SceneObject::createDetached(assetNameOf(path));
    root->setAssetPath(std::string(path));
    {
        AssetAudit::Building building{std::string(path)};
        builder(*root);
        building.check();
    }
    AuditTemplate(*root);
    auto prefab = std::make_shared<Prefab>(assetNameOf(path), std::move(root));
    std::lock_guard lock(m_Mutex);
    auto it = m_Entries.find(path);
    if (it == m_Entries.end()) return prefab;
    if (!it->second.asset) it->second.asset = prefab;
    return it->second.asset;
}

std::shared_ptr<AssetRequest> AssetCatalogue::loadAsync(std::string_view path) {
    auto request = std::make_shared<AssetRequest>();
    completeNextFrame(request, [this, p = std::string(path)] { return load(p); });
    return request;
}

}  // namespace Velmo::Engine
