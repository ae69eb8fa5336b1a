#include "gacha/GachaFeature.h"

#include "app/GData.h"
#include "app/Network/Network.h"
#include "gacha/BuyPointWnd.h"
#include "gacha/DrawCardManager.h"
#include "gacha/GachaWindows.h"
#include "gacha/IAPProtocolHandle.h"
#include "gacha/IAPShopManager.h"
#include "gacha/ShopManager.h"
#include "gacha/ShopProtocolHandle.h"
#include "gacha/VIPManager.h"
#include "gacha/VIPProtocolHandle.h"
#include "gacha/VItemProtocolHandler.h"

void GachaFeature::Install() {
    GData::Install<ShopManager>();
    GData::Install<DrawCardManager>();
    GData::Install<VIPManager>();
    GData::Install<IAPShopManager>();
    Network::AddProtocolHandle<ShopProtocolHandle>(RoutingOrder::ShopProtocolHandle);
    Network::AddProtocolHandle<IAPProtocolHandle>(RoutingOrder::IAPProtocolHandle);
    Network::AddProtocolHandle<VItemProtocolHandler>(RoutingOrder::VItemProtocolHandler);
    Network::AddProtocolHandle<VIPProtocolHandle>(RoutingOrder::VIPProtocolHandle);
    GachaWindows::Register();
    BuyPointWnd::InstallHooks();
}
