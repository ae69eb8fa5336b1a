// The purchase state every screen shares: the start-up event, the click lock, the transactions the
// store reported and the server has not settled, and the queue of settled ones still to be
// confirmed to the store. A receipt goes to the server on the first frame after the store reports
// it and again every RE_IAP_VERIFY_TIME seconds until the server answers; a transaction is
// confirmed to the store only after the server has credited it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Collections/Dictionary.h"
#include "platform/Device/PurchaseStore.h"
#include "platform/EventSource.h"

namespace Velmo::Engine {
class SceneObject;
}

class PurchaserExtensions {
public:
    struct IAPProduct {
        std::string transID;
        // Real seconds since start-up before which the receipt is not sent again.
        float time = 0.0f;
        std::optional<Velmo::Platform::PurchasedProduct> product;
    };

    static constexpr float RE_IAP_VERIFY_TIME = 15.0f;
    // The title of every purchase failure alert.
    static constexpr uint32_t FailTitleId = 2368;

    // An empty text when the service started, else the failure reason's name.
    static Velmo::Platform::EventSource<const std::string&>& InitializeEndAction();

    static inline bool ClickLock = false;
    static inline std::vector<std::string> WaitConfirmPurchases;
    static inline Velmo::Collections::Dictionary<std::string, IAPProduct> Products;

    // Adds the purchaser to the object, or has the one there report its state: success when it
    // is initialised, otherwise it initialises again.
    static void Start(Velmo::Engine::SceneObject& object);
    static void PurchaserInitializeEnd(const std::string& failureReason);
    // Starts nothing while a purchase is under way or any transaction is still unsettled.
    static void BuyProduct(std::string_view productID);
    // Clears the lock and closes the mask; an id other than 0 is shown in an alert.
    static void BuyProductFail(uint32_t failMessageStringId);
    // A refusal of the server for a transaction: its alert each time, since the transaction stays
    // pending and its receipt is resent until the server takes it.
    static void RefusedByServer(const std::string& transID, uint32_t failMessageStringId);
    static void OnProcessPurchase(const Velmo::Platform::PurchasedProduct& product);
    static void ConfirmPurchase(const std::string& transID);
    static void RestorePurchases() {}

    // The per-frame work, with the real time since start-up.
    static void Update(float realtimeSinceStartup);
    static bool CheckConfirm(const std::string& transID);
    static void CheckProduct(float realtimeSinceStartup);

    // Back to the state of a fresh start (tests).
    static void Reset();
};
