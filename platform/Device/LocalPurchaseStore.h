// The stand-in platform store: sells every registered consumable at once, with signed receipts
// that the local game server checks, and keeps each charged but unconfirmed transaction in the
// preferences database, so a client that dies between the charge and the credit is handed the
// transaction again when its store starts next.
#pragma once

#include "platform/Device/PurchaseStore.h"
#include "platform/Preferences/IPreferences.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Platform {

// A receipt of the stand-in store: a JSON object with the store's name, the transaction and the
// product, signed so that an altered or made-up receipt is refused.
struct LocalStoreReceipt {
    std::string TransactionId;
    std::string ProductId;

    std::string ToText() const;
    // Nothing for text that is not a receipt of this store or whose signature does not match.
    static std::optional<LocalStoreReceipt> Verify(std::string_view text);
};

class LocalPurchaseStore final : public IPurchaseStore {
public:
    // The preferences keys it owns.
    static constexpr const char* PendingKey = "LocalStore.Pending";
    static constexpr const char* SequenceKey = "LocalStore.Sequence";

    explicit LocalPurchaseStore(std::shared_ptr<IPreferences> preferences);

    // Answers at once: no ids fails with NoProductsAvailable; otherwise initialised, then every
    // kept transaction of a registered product is reported again.
    void Initialize(const std::vector<std::string>& consumableProductIds, IStoreListener& listener) override;
    std::optional<StoreProduct> FindProduct(std::string_view productId) const override;
    // Charges at once and reports the purchase; refused while the same product awaits confirmation.
    void InitiatePurchase(std::string_view productId) override;
    void ConfirmPendingPurchase(std::string_view transactionId) override;
    // Hands back every kept transaction of a registered product, as the start does; before the
    // start it cannot ask.
    void RestoreTransactions(std::function<void(bool)> done) override;

    struct Kept {
        std::string TransactionId;
        std::string ProductId;
        bool operator==(const Kept&) const = default;
    };
    // The charged transactions not yet confirmed, oldest first.
    std::vector<Kept> Pending() const;

private:
    void Store(const std::vector<Kept>& pending);
    PurchasedProduct Purchase(const Kept& kept) const;
    void Report(const Kept& kept);
    void ReportKept();

    std::shared_ptr<IPreferences> m_Preferences;
    IStoreListener* m_Listener = nullptr;
    std::vector<StoreProduct> m_Products;
};

}  // namespace Velmo::Platform
