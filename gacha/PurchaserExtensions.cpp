/*
 * Carries a purchase from the player's tap to its confirmation at the store, using static state
 * shared by all callers. BuyProduct takes the click lock and asks the Purchaser; the store's
 * report lands in Products through OnProcessPurchase. Update then posts the receipt until
 * ConfirmPurchase queues the transaction id, and CheckConfirm closes it at the store and removes
 * the entry. Failures along the way go through BuyProductFail, which frees the lock.
 */
#include "gacha/PurchaserExtensions.h"

#include <memory>

#include "app/Network/Network.h"
#include "app/Screens/MainScreen.h"
#include "core/Utilities/Utility.h"
#include "engine/Console.h"
#include "engine/Scene/SceneObject.h"
#include "gacha/Purchaser.h"
#include "gamecore/IAPSystem/IAPProtocols.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Kit/Request.h"

using Velmo::Engine::Console;
using Velmo::Platform::PurchasedProduct;

Velmo::Platform::EventSource<const std::string&>& PurchaserExtensions::InitializeEndAction() {
    // Created on first use, so listeners can bind before any Purchaser exists.
    static Velmo::Platform::EventSource<const std::string&> event;
    return event;
}

void PurchaserExtensions::Start(Velmo::Engine::SceneObject& object) {
    Purchaser* purchaser = object.getComponent<Purchaser>();
    if (!purchaser) {
        // The new component's own start begins the initialisation, so nothing more is asked for
        // here.
        object.addComponent<Purchaser>();
        return;
    }
    // A failed start is tried again rather than reported as success, so purchases do not all
    // fail later for a service that never started.
    if (Purchaser::IsInitialized())
        PurchaserInitializeEnd(std::string());
    else
        purchaser->InitializePurchasing();
}

void PurchaserExtensions::PurchaserInitializeEnd(const std::string& failureReason) {
    InitializeEndAction().Raise(failureReason);
}

void PurchaserExtensions::BuyProduct(std::string_view productID) {
    if (ClickLock) return;
    // One transaction at a time; the caller's mask stays until the pending one is answered.
    if (!Products.empty()) return;
    // Taken before the purchase is requested, because a refusal inside BuyProductID releases it
    // again through BuyProductFail; locking afterwards would leave it stuck.
    ClickLock = true;
    if (Purchaser* purchaser = Purchaser::Instance())
        purchaser->BuyProductID(productID);
    else {
        Console::log("BuyProductID FAIL. Not initialized.");
        BuyProductFail(2378);
    }
}

void PurchaserExtensions::BuyProductFail(uint32_t failMessageStringId) {
    ClickLock = false;
    MainScreen::OutChangeMask();
    if (failMessageStringId != 0) AlertWnd::Create(FailTitleId, failMessageStringId, 0u);
}

void PurchaserExtensions::RefusedByServer(const std::string& transID, uint32_t failMessageStringId) {
    // Every refusal is told: the receipt stays pending and is resent, and the player must see why.
    Console::log("IAP refused by server: " + transID);
    BuyProductFail(failMessageStringId);
}

void PurchaserExtensions::OnProcessPurchase(const PurchasedProduct& product) {
    // A time of 0 makes the receipt due at the next CheckProduct. The click lock is left as it is.
    Products.Set(product.TransactionId, IAPProduct{product.TransactionId, 0.0f, product});
}

void PurchaserExtensions::ConfirmPurchase(const std::string& transID) {
    // Released before the duplicate check, so a repeated confirmation also frees the lock.
    ClickLock = false;
    for (const std::string& queued : WaitConfirmPurchases) {
        if (queued == transID) {
            Console::warning("ConfirmPurchase duplicate: " + transID);
            return;
        }
    }
    WaitConfirmPurchases.push_back(transID);
}

void PurchaserExtensions::Update(float realtimeSinceStartup) {
    for (auto it = WaitConfirmPurchases.begin(); it != WaitConfirmPurchases.end();) {
        if (CheckConfirm(*it)) {
            Console::log("Remove checked transID: " + *it);
            // Erasing invalidates the iterator, so the loop goes on from the one erase returns and
            // advances by itself only when the id stays.
            it = WaitConfirmPurchases.erase(it);
        } else {
            ++it;
        }
    }
    // Runs after the confirmations, so a transaction settled in this frame has left Products and
    // its receipt is not posted again.
    CheckProduct(realtimeSinceStartup);
}

// True means the id can leave the queue, which includes an id with no entry in Products. False,
// for a missing Purchaser or a refused confirmation, keeps both id and entry for the next frame.
bool PurchaserExtensions::CheckConfirm(const std::string& transID) {
    IAPProduct* entry = Products.Find(transID);
    if (!entry) return true;
    if (entry->product) {
        Purchaser* purchaser = Purchaser::Instance();
        if (!purchaser || !purchaser->ConfirmPurchase(*entry->product)) return false;
    }
    // Removed only after the confirmation, which still reads the product held in the entry.
    Products.Remove(transID);
    return true;
}

void PurchaserExtensions::CheckProduct(float realtimeSinceStartup) {
    for (auto& [transID, entry] : Products) {
        if (!entry.product || entry.time > realtimeSinceStartup) continue;
        // With the 15 second interval, a receipt posted at 40.0 is skipped until the clock reaches
        // 55.0.
        entry.time = realtimeSinceStartup + RE_IAP_VERIFY_TIME;
        auto request = std::make_shared<GameCore::IAPSystem::C2M_IAPResult>();
        const std::string& receipt = entry.product->Receipt;
        request->Receipt = Velmo::Utilities::Utility::ToBase64String(
            std::span(reinterpret_cast<const uint8_t*>(receipt.data()), receipt.size()));
        Kit::Request::Post(std::move(request));
    }
}

void PurchaserExtensions::Reset() {
    ClickLock = false;
    WaitConfirmPurchases.clear();
    Products = {};
}
