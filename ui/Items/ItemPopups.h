// The popup a tap or long press on an item icon opens: the treasure popup for a treasure item, the
// item popup otherwise, each made on the alert canvas the first time and reused after.
#pragma once

#include "engine/Assets/AssetRef.h"
#include "engine/Scene/Object.h"
#include "ui/Items/ItemInfoWnd.h"
#include "ui/Items/ItemObj.h"
#include "ui/Items/TreasureInfoWnd.h"

struct ItemPopups {
    Velmo::Engine::Ref<ItemInfoWnd> ItemInfo;
    Velmo::Engine::Ref<TreasureInfoWnd> TreasureInfo;

    // Nothing for a missing icon, an icon without item row, or a popup whose asset is missing.
    void Open(const ItemObj* item);
    // The owner's visitRefs passes its popups through here.
    void visitRefs(Velmo::Engine::RefVisitor& v) {
        v(ItemInfo);
        v(TreasureInfo);
    }
};
