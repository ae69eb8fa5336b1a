#include "heroes/HeroesFeature.h"

#include "app/GData.h"
#include "app/Network/Network.h"
#include "heroes/EquipmentHeroParts.h"
#include "heroes/HeroManager.h"
#include "heroes/HeroProtocolHandle.h"
#include "heroes/HeroesWindows.h"

void HeroesFeature::Install() {
    GData::Install<HeroManager>();
    Network::AddProtocolHandle<HeroProtocolHandle>(RoutingOrder::HeroProtocolHandle);
    HeroesWindows::Register();
    EquipmentHeroParts::Install();
}
