/*
 * Wires the equipment feature into the application: the item manager, its protocol handler, its
 * window creators and the two popups a treasure window can open. The popups are handed over as
 * callbacks, so the treasure window calls them without naming this feature's classes.
 */
#include "equipment/EquipmentFeature.h"

#include "app/GData.h"
#include "app/Network/Network.h"
#include "equipment/BadgeInfoWnd.h"
#include "equipment/EquipmentWindows.h"
#include "equipment/ItemManager.h"
#include "equipment/ItemProtocolHandle.h"
#include "equipment/style/CrystalInfoWnd.h"
#include "ui/Items/TreasureInfoWnd.h"

void EquipmentFeature::Install() {
    GData::Install<ItemManager>();
    Network::AddProtocolHandle<ItemProtocolHandle>(RoutingOrder::ItemProtocolHandle);
    EquipmentWindows::Register();
    // A treasure's crystal or badge row opens this feature's popup for it.
    TreasureInfoWnd::OpenCrystalInfo = [](std::shared_ptr<TreasureInfoWnd::ItemData> crystal) {
        CrystalInfoWnd::Open(std::move(crystal));
    };
    TreasureInfoWnd::OpenBadgeInfo = [](std::shared_ptr<TreasureInfoWnd::ItemData> badge) {
        BadgeInfoWnd::Open(std::move(badge));
    };
}
