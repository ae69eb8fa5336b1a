// The shop messages' handler object: the load pushed at login fills the store and asks for the
// home screen; a purchase reply closes the connecting mask, then applies the purchase or shows the
// alert of its result, and is handed to the listening windows whatever the result.
#pragma once

#include <cstdint>

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/ShopSystem/Protocols/ShopProtocols.h"
#include "platform/EventSource.h"

class ShopProtocolHandle {
public:
    using BuyReply = GameCore::ShopSystem::Protocols::M2C_BuyShopProduct;

    // The two-button dialog of too few points: title, text, yes and no.
    static constexpr uint32_t NoPointTitleId = 2345;
    static constexpr uint32_t NoPointTextId = 2346;
    static constexpr uint32_t NoPointYesId = 1002;
    static constexpr uint32_t NoPointNoId = 2347;

    explicit ShopProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);
    void Handle(const GameCore::ShopSystem::Protocols::M2C_LoadShop& message);
    void Handle(const BuyReply& message);

    // Raised after every purchase reply, once its result has been handled.
    static Velmo::Platform::EventSource<const BuyReply&>& BuyShopItemAction();
    // The one-button alert of a result; 0 for none (success, too few points, too few items, and
    // results no table lists).
    static uint32_t BuyAlertTextId(BuyReply::Result result);
    // The result's alert or dialog, or on success the updates in their order.
    static void ApplyBuyResult(const BuyReply& message);
};
