// The platform store's in-app purchases of consumable products. The store answers through a
// listener on the main thread; a bought product stays pending until the client confirms it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Platform {

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
enum class PurchaseProcessingResult { Complete, Pending };

// The member's name, e.g. "NoProductsAvailable".
std::string_view ToString(InitializationFailureReason reason);
std::string_view ToString(PurchaseFailureReason reason);

struct StoreProduct {
    std::string DefinitionId{};
    std::string StoreSpecificId{};
    bool AvailableToPurchase = false;
    bool operator==(const StoreProduct&) const = default;
};

struct PurchasedProduct {
    StoreProduct Product{};
    std::string TransactionId{};
    std::string Receipt{};
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    // A new purchase, or one still unconfirmed reported again; Pending keeps the transaction open.
    virtual PurchaseProcessingResult ProcessPurchase(const PurchasedProduct& purchase) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

class IPurchaseStore {
public:
    virtual ~IPurchaseStore() = default;
    // Registers the consumable product ids and starts the store; the listener must outlive it.
    virtual void Initialize(const std::vector<std::string>& consumableProductIds, IStoreListener& listener) = 0;
    // Nothing before the store has initialised or for an id it does not know.
    virtual std::optional<StoreProduct> FindProduct(std::string_view productId) const = 0;
    virtual void InitiatePurchase(std::string_view productId) = 0;
    virtual void ConfirmPendingPurchase(std::string_view transactionId) = 0;
    // Asks the store for the transactions it holds for the player (the Apple stores' restore):
    // each comes back through the listener as a purchase to process, then `done` is told whether
    // the store could ask.
    virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
};

// A store that answers only when the test says so, and keeps what it was asked.
class ScriptedStore final : public IPurchaseStore {
public:
    void Initialize(const std::vector<std::string>& consumableProductIds, IStoreListener& listener) override;
    std::optional<StoreProduct> FindProduct(std::string_view productId) const override;
    void InitiatePurchase(std::string_view productId) override { m_Initiated.emplace_back(productId); }
    void ConfirmPendingPurchase(std::string_view transactionId) override;
    void RestoreTransactions(std::function<void(bool)> done) override { m_Restores.push_back(std::move(done)); }

    // Scripting. Each needs Initialize() first.
    void SucceedInitialization();
    void FailInitialization(InitializationFailureReason reason);
    void SetAvailable(std::string_view productId, bool available);
    // Reports a bought product to the listener; kept pending when the listener says so.
    PurchaseProcessingResult DeliverPurchase(std::string_view productId, std::string transactionId, std::string receipt);
    void FailPurchase(std::string_view productId, PurchaseFailureReason reason);
    // Reports every pending purchase again, as a store does when the app starts again.
    void RedeliverPending();
    // Answers the oldest restore asked: reports each of `restored` (kept pending when the listener
    // says so), then tells the restore `ok`.
    void FinishRestore(bool ok, const std::vector<PurchasedProduct>& restored = {});

    const std::vector<std::string>& RegisteredProducts() const { return m_Registered; }
    const std::vector<std::string>& InitiatedPurchases() const { return m_Initiated; }
    const std::vector<std::string>& ConfirmCalls() const { return m_ConfirmCalls; }
    const std::vector<PurchasedProduct>& Pending() const { return m_Pending; }
    bool Initialized() const { return m_Initialized; }
    // The restores asked and not yet answered.
    size_t OpenRestores() const { return m_Restores.size(); }

private:
    IStoreListener& Listener() const;
    StoreProduct ProductFor(std::string_view productId) const;
    PurchaseProcessingResult Deliver(PurchasedProduct purchase);

    IStoreListener* m_Listener = nullptr;
    bool m_Initialized = false;
    std::vector<std::string> m_Registered;
    std::vector<StoreProduct> m_Products;
    std::vector<std::string> m_Initiated;
    std::vector<std::string> m_ConfirmCalls;
    std::vector<PurchasedProduct> m_Pending;
    std::vector<std::function<void(bool)>> m_Restores;
};

}  // namespace Velmo::Platform
