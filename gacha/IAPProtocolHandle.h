// The paid-product messages' handler object: the counters pushed at login, the server's pre-check
// of a product, and its verdict on a store receipt. A credited receipt is queued for confirmation
// to the store and its records applied; a refused one stays pending, so its receipt is sent again.
#pragma once

#include <cstdint>

#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/IAPSystem/IAPProtocols.h"
#include "platform/EventSource.h"

class IAPProtocolHandle {
public:
    using IAPResult = GameCore::IAPSystem::M2C_IAPResult;
    using CheckResult = GameCore::IAPSystem::M2C_CheckIAPShop;

    explicit IAPProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);
    void Handle(const GameCore::IAPSystem::M2C_LoadIAPShop& message);
    void Handle(const IAPResult& message);
    void Handle(const CheckResult& message);

    // Raised after a credited purchase's records are applied.
    static Velmo::Platform::EventSource<const IAPResult&>& PurchasingBack();
    // Raised when the server allows the product checked.
    static Velmo::Platform::EventSource<>& CheckIAPShopAction();

    // The alert of a refused receipt; 0 for the two results that credit it.
    static uint32_t FailTextId(IAPResult::ResultType result);
    // The alert of a refused check; 0 for success and for results no table lists.
    static uint32_t CheckFailTextId(CheckResult::ResultType result);
};
