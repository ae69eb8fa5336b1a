/*
 * Plays a purchase store by script and turns both kinds of failure reason into their names.
 * Initialize only remembers the listener and the product ids; the listener hears nothing until a
 * scripting call reports an outcome to it. Purchases it answers with Pending collect in m_Pending,
 * which redelivery reads and which a confirmation, or a Complete answer during redelivery,
 * shortens.
 */
#include "platform/Device/PurchaseStore.h"

#include <algorithm>
#include <stdexcept>

namespace Velmo::Platform {

std::string_view ToString(InitializationFailureReason reason) {
    switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    // Reached just by a value cast from outside the enum, since each member returns above. The
    // switch has no default, so a compiler can warn about a member added later.
    return "Unknown";
}

std::string_view ToString(PurchaseFailureReason reason) {
    switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

void ScriptedStore::Initialize(const std::vector<std::string>& consumableProductIds, IStoreListener& listener) {
    m_Listener = &listener;
    m_Registered = consumableProductIds;
}

// Turns a scripting call made before Initialize into a logic_error instead of a null dereference.
IStoreListener& ScriptedStore::Listener() const {
    if (!m_Listener) throw std::logic_error("ScriptedStore: Initialize was not called");
    return *m_Listener;
}

void ScriptedStore::SucceedInitialization() {
    IStoreListener& listener = Listener();
    // Starting from an empty list keeps a second success from doubling the products; it also makes
    // them all available again, undoing earlier SetAvailable calls.
    m_Products.clear();
    for (const std::string& id : m_Registered)
        m_Products.push_back({.DefinitionId = id, .StoreSpecificId = id, .AvailableToPurchase = true});
    // Set before the callback, because FindProduct finds nothing while it is false and a listener
    // may look up its products inside OnInitialized.
    m_Initialized = true;
    listener.OnInitialized();
}

void ScriptedStore::FailInitialization(InitializationFailureReason reason) { Listener().OnInitializeFailed(reason); }

std::optional<StoreProduct> ScriptedStore::FindProduct(std::string_view productId) const {
    if (!m_Initialized) return std::nullopt;
    for (const StoreProduct& product : m_Products)
        if (product.DefinitionId == productId) return product;
    return std::nullopt;
}

void ScriptedStore::SetAvailable(std::string_view productId, bool available) {
    for (StoreProduct& product : m_Products)
        if (product.DefinitionId == productId) product.AvailableToPurchase = available;
}

// An id that was not registered, or any id before initialisation succeeded, still gives a product,
// with AvailableToPurchase false, so such purchases and failures can be scripted too.
StoreProduct ScriptedStore::ProductFor(std::string_view productId) const {
    if (auto product = FindProduct(productId)) return *product;
    return {.DefinitionId = std::string(productId), .StoreSpecificId = std::string(productId)};
}

PurchaseProcessingResult ScriptedStore::DeliverPurchase(std::string_view productId, std::string transactionId,
                                                        std::string receipt) {
    return Deliver(
        {.Product = ProductFor(productId), .TransactionId = std::move(transactionId), .Receipt = std::move(receipt)});
}

PurchaseProcessingResult ScriptedStore::Deliver(PurchasedProduct purchase) {
    const PurchaseProcessingResult result = Listener().ProcessPurchase(purchase);
    if (result == PurchaseProcessingResult::Pending) {
        // One entry per transaction id: delivering "t1" twice with a Pending answer keeps the
        // first purchase and drops the second.
        auto same = std::find_if(m_Pending.begin(), m_Pending.end(),
                                 [&](const PurchasedProduct& p) { return p.TransactionId == purchase.TransactionId; });
        if (same == m_Pending.end()) m_Pending.push_back(std::move(purchase));
    }
    return result;
}

void ScriptedStore::FinishRestore(bool ok, const std::vector<PurchasedProduct>& restored) {
    if (m_Restores.empty()) throw std::logic_error("ScriptedStore: no restore was asked");
    // The callback leaves the queue before anything is reported, so a listener or `done` that asks
    // for another restore only appends behind it and cannot disturb this one.
    std::function<void(bool)> done = std::move(m_Restores.front());
    m_Restores.erase(m_Restores.begin());
    for (const PurchasedProduct& purchase : restored) Deliver(purchase);
    if (done) done(ok);
}

void ScriptedStore::FailPurchase(std::string_view productId, PurchaseFailureReason reason) {
    Listener().OnPurchaseFailed(ProductFor(productId), reason);
}

void ScriptedStore::RedeliverPending() {
    // Works on a copy, since the listener may confirm from inside ProcessPurchase and so erase
    // from m_Pending during the loop.
    const std::vector<PurchasedProduct> pending = m_Pending;
    for (const PurchasedProduct& purchase : pending)
        if (Listener().ProcessPurchase(purchase) == PurchaseProcessingResult::Complete)
            std::erase_if(m_Pending,
                          [&](const PurchasedProduct& p) { return p.TransactionId == purchase.TransactionId; });
}

void ScriptedStore::ConfirmPendingPurchase(std::string_view transactionId) {
    // Recorded even when no pending purchase has this id, so repeated and unknown confirmations
    // show in ConfirmCalls.
    m_ConfirmCalls.emplace_back(transactionId);
    std::erase_if(m_Pending, [&](const PurchasedProduct& p) { return p.TransactionId == transactionId; });
}

}  // namespace Velmo::Platform
