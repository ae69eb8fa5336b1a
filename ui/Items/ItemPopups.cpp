/*
 * Holds one popup of each kind and refills it for the item that was pressed. Open picks the kind
 * by the row, Popup returns the held window or duplicates the prefab's component onto the alert
 * canvas, and SetData fills it.
 */
#include "ui/Items/ItemPopups.h"

#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Items/ItemInfoPopup.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;

namespace {

template <class W>
W* Popup(Ref<W>& held, const char* path) {
    if (!held) {
        auto prefab = AssetCatalogue::instance().load<Prefab>(path);
        const W* source = prefab ? prefab->template component<W>() : nullptr;
        SceneObject* canvas = UIHost::AlertParent();
        // Returning here leaves the reference empty, so the next Open tries again.
        if (!source || !canvas) return nullptr;
        held = &ComponentExtension::Duplicate(*source, canvas, false);
    }
    held->sceneObject().setActive(true);
    return held.get();
}

}  // namespace

void ItemPopups::Open(const ItemObj* item) {
    if (!item || !item->ItemXml) return;
    if (ItemInfoPopup::IsTreasure(*item->ItemXml)) {
        if (TreasureInfoWnd* popup = Popup(TreasureInfo, TreasureInfoWnd::Path)) popup->SetData(item->ItemXml);
        return;
    }
    if (ItemInfoWnd* popup = Popup(ItemInfo, ItemInfoWnd::Path)) popup->SetData(item->ItemXml);
}
