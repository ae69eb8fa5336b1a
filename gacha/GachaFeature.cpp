/*
 * Puts the shop and draw feature into the running program through one call to Install. The
 * managers go into GData first, then the protocol handlers are added by routing order, and the
 * windows and hooks come last.
 */
#include "gacha/GachaFeature.h"

#include <memory>
#include <tuple>
#include <utility>

#include "app/GData.h"
#include "app/Network/Network.h"
#include "gacha/BuyPointWnd.h"
#include "gacha/DrawCardManager.h"
#include "gacha/DrawCardProtocolHandle.h"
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
    // The draw messages come in the hero family but fill this feature's stores; their handler is
    // built at the shop handler's place, after it.
    Network::AddProtocolHandle(RoutingOrder::ShopProtocolHandle, [](Network::Router& router) -> std::shared_ptr<void> {
        // A pair constructs its first member before its second, which gives the order wanted
        // above. The piecewise form builds both in place from the router, without moving a
        // handler, and the shared pointer keeps the two alive together.
        return std::make_shared<std::pair<ShopProtocolHandle, DrawCardProtocolHandle>>(
            std::piecewise_construct, std::forward_as_tuple(router), std::forward_as_tuple(router));
    });
    Network::AddProtocolHandle<IAPProtocolHandle>(RoutingOrder::IAPProtocolHandle);
    Network::AddProtocolHandle<VItemProtocolHandler>(RoutingOrder::VItemProtocolHandler);
    Network::AddProtocolHandle<VIPProtocolHandle>(RoutingOrder::VIPProtocolHandle);
    GachaWindows::Register();
    BuyPointWnd::InstallHooks();
}
