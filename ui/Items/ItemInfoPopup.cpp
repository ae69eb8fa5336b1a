/*
 * Chooses between two popup kinds from an item row's feature and puts a new copy of the chosen
 * prefab on the alert canvas. Open sends a treasure straight to OpenCopy and other rows through
 * OpenItemInfoWnd. No copy is remembered here, so two calls make two popups.
 */
#include "ui/Items/ItemInfoPopup.h"

#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "ui/Items/ItemInfoWnd.h"
#include "ui/Items/TreasureInfoWnd.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using GameCore::ItemSystem::ItemFeature;
using GameCore::ItemSystem::ItemSetting;

namespace {

template <class W>
void OpenCopy(const char* path, const ItemSetting* row) {
    auto prefab = AssetCatalogue::instance().load<Prefab>(path);
    SceneObject* parent = UIHost::AlertParent();
    // Without an alert parent the copy goes into the current scene instead, with a null parent.
    Scene* scene = parent ? parent->scene() : Scene::current();
    if (!prefab || !scene) return;
    SceneObject& copy = scene->instantiate(prefab->root(), parent);
    // BuildItemInfoWnd leaves its template inactive, so the copy has to be switched on here.
    copy.setActive(true);
    if (W* wnd = copy.getComponent<W>()) wnd->SetData(row);
}

}  // namespace

namespace ItemInfoPopup {

bool IsTreasure(const ItemSetting& row) {
    return row.ItemFeature == ItemFeature::RepeatTeasure || row.ItemFeature == ItemFeature::NotRepeatTeasure ||
           row.ItemFeature == ItemFeature::AllGetTeasure;
}

void Open(const ItemSetting* row) {
    if (!row) return;
    if (IsTreasure(*row))
        OpenCopy<TreasureInfoWnd>(TreasureInfoWnd::Path, row);
    else
        OpenItemInfoWnd(row);
}

void OpenItemInfoWnd(const ItemSetting* row) {
    if (row) OpenCopy<ItemInfoWnd>(ItemInfoWnd::Path, row);
}

}  // namespace ItemInfoPopup
