/*
 * Picks the popup class from the row's item feature and puts a new copy of its asset on the alert
 * canvas. Both popups go through one template function, so they differ only in asset path and
 * component type.
 */
#include "heroes/HeroItemInfo.h"

#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Scene/Scene.h"
#include "ui/Items/ItemInfoWnd.h"
#include "ui/Items/TreasureInfoWnd.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using GameCore::ItemSystem::ItemFeature;

namespace HeroItemInfo {

namespace {

// W has to sit on the prefab's root object, since the copy itself is asked for it, and has to
// offer SetData for an item row.
template <class W>
void OpenCopy(const char* path, const GameCore::ItemSystem::ItemSetting* row) {
    auto prefab = AssetCatalogue::instance().load<Prefab>(path);
    Scene* scene = Scene::current();
    if (!prefab || !scene) return;
    SceneObject& copy = scene->instantiate(prefab->root(), UIHost::AlertParent());
    copy.setActive(true);
    if (W* wnd = copy.getComponent<W>()) wnd->SetData(row);
}

}  // namespace

void Open(const GameCore::ItemSystem::ItemSetting* row) {
    if (!row) return;
    const ItemFeature feature = row->ItemFeature;
    if (feature == ItemFeature::RepeatTeasure || feature == ItemFeature::NotRepeatTeasure ||
        feature == ItemFeature::AllGetTeasure)
        OpenCopy<TreasureInfoWnd>(TreasureInfoWnd::Path, row);
    else
        OpenCopy<ItemInfoWnd>(ItemInfoWnd::Path, row);
}

}  // namespace HeroItemInfo
