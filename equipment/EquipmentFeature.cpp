#include "equipment/EquipmentFeature.h"

#include "app/GData.h"
#include "app/Network/Network.h"
#include "equipment/EquipmentWindows.h"
#include "equipment/ItemManager.h"
#include "equipment/ItemProtocolHandle.h"

void EquipmentFeature::Install() {
    GData::Install<ItemManager>();
    Network::AddProtocolHandle<ItemProtocolHandle>(RoutingOrder::ItemProtocolHandle);
    EquipmentWindows::Register();
}
