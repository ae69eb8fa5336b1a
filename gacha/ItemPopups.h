// The popup a tap on a drawn card's item icon opens: the treasure popup for a treasure item, the
// item popup otherwise, each created on the alert canvas the first time and reused.
#pragma once

#include "engine/Scene/Object.h"
#include "ui/Items/ItemInfoWnd.h"
#include "ui/Items/ItemObj.h"
#include "ui/Items/TreasureInfoWnd.h"

struct ItemPopups {
    Velmo::Engine::Ref<ItemInfoWnd> ItemInfo;
    Velmo::Engine::Ref<TreasureInfoWnd> TreasureInfo;

    // Nothing for a missing icon or an icon without item row.
    void Open(const ItemObj* item);
};
