/*
 * Acts as a store on the local machine: a purchase is granted without a payment step, saved in the
 * preferences and handed to the listener with a signed receipt. A transaction stays in the saved
 * list until the listener returns Complete or ConfirmPendingPurchase names it, and until then it
 * is reported again by Initialize and RestoreTransactions. The saved list is the single record of
 * what is pending, so each operation reads it through Pending and writes it back whole through
 * Store. Initialize must come first, as it supplies the listener and the products on offer.
 */
#include "platform/Device/LocalPurchaseStore.h"

#include "core/Loggers/Logger.h"
#include "core/Utilities/Utility.h"

#include <nlohmann/json.hpp>
#include <openssl/crypto.h>
#include <openssl/hmac.h>

#include <algorithm>

namespace Velmo::Platform {
namespace {

constexpr std::string_view StoreName = "LocalStore";
// The stand-in's signing key; only the local game server shares it.
constexpr std::string_view SigningKey = "local-store-signing-key-1";

std::string Signature(std::string_view transactionId, std::string_view productId) {
    // The newline keeps the two ids apart. Without it, "LOCAL-1" with "2x" and "LOCAL-12" with "x"
    // would sign the same text.
    const std::string signedText = std::string(transactionId) + "\n" + std::string(productId);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), SigningKey.data(), static_cast<int>(SigningKey.size()),
         reinterpret_cast<const unsigned char*>(signedText.data()), signedText.size(), digest, &length);
    // Only the first length bytes are filled: 32 for SHA-256, which makes 64 hex digits.
    return Utilities::Utility::ToHexString(std::span<const uint8_t>(digest, length));
}

}  // namespace

std::string LocalStoreReceipt::ToText() const {
    const nlohmann::json receipt = {{"Store", StoreName},
                                    {"TransactionID", TransactionId},
                                    {"ProductID", ProductId},
                                    {"Signature", Signature(TransactionId, ProductId)}};
    return receipt.dump();
}

std::optional<LocalStoreReceipt> LocalStoreReceipt::Verify(std::string_view text) {
    // With exceptions off, malformed text gives a discarded value, which fails the object test
    // below.
    const nlohmann::json receipt = nlohmann::json::parse(text, nullptr, false);
    if (!receipt.is_object()) return std::nullopt;
    const auto field = [&](const char* name) -> std::optional<std::string> {
        const auto it = receipt.find(name);
        if (it == receipt.end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    };
    const auto store = field("Store");
    const auto transaction = field("TransactionID");
    const auto product = field("ProductID");
    const auto signature = field("Signature");
    if (!store || *store != StoreName || !transaction || transaction->empty() || !product || !signature)
        return std::nullopt;
    const std::string expected = Signature(*transaction, *product);
    // The sizes are compared first because CRYPTO_memcmp reads expected.size() bytes from both
    // sides. Its running time does not depend on where the bytes differ.
    if (signature->size() != expected.size() || CRYPTO_memcmp(signature->data(), expected.data(), expected.size()) != 0)
        return std::nullopt;
    return LocalStoreReceipt{*transaction, *product};
}

LocalPurchaseStore::LocalPurchaseStore(std::shared_ptr<IPreferences> preferences)
    : m_Preferences(std::move(preferences)) {}

// Entries that cannot be read are left out of the result, so the next Store, which writes what it
// is given, drops them from the preferences too.
std::vector<LocalPurchaseStore::Kept> LocalPurchaseStore::Pending() const {
    std::vector<Kept> pending;
    const std::string text = m_Preferences->GetString(PendingKey);
    if (text.empty()) return pending;
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) {
        Loggers::Logger::Instance().Warning("LocalStore: the kept transactions are unreadable and are ignored.");
        return pending;
    }
    for (const nlohmann::json& entry : list) {
        if (!entry.is_object() || !entry.contains("TransactionId") || !entry["TransactionId"].is_string() ||
            !entry.contains("ProductId") || !entry["ProductId"].is_string()) {
            Loggers::Logger::Instance().Warning("LocalStore: an unreadable kept transaction is ignored.");
            continue;
        }
        pending.push_back({entry["TransactionId"].get<std::string>(), entry["ProductId"].get<std::string>()});
    }
    return pending;
}

// Replaces the whole saved list, so callers pass every transaction that is to remain, not just the
// changed one.
void LocalPurchaseStore::Store(const std::vector<Kept>& pending) {
    nlohmann::json list = nlohmann::json::array();
    for (const Kept& kept : pending)
        list.push_back({{"TransactionId", kept.TransactionId}, {"ProductId", kept.ProductId}});
    m_Preferences->SetString(PendingKey, list.dump());
    // A charge must outlive a crash that follows it at once.
    m_Preferences->Save();
}

// The receipt is not saved but rebuilt from the two ids; the same ids give the same signature, so
// a repeated report carries the same receipt.
PurchasedProduct LocalPurchaseStore::Purchase(const Kept& kept) const {
    StoreProduct product{.DefinitionId = kept.ProductId, .StoreSpecificId = kept.ProductId, .AvailableToPurchase = true};
    return {.Product = std::move(product),
            .TransactionId = kept.TransactionId,
            .Receipt = LocalStoreReceipt{kept.TransactionId, kept.ProductId}.ToText()};
}

// Any result other than Complete leaves the transaction saved, to be confirmed later by its id.
void LocalPurchaseStore::Report(const Kept& kept) {
    if (m_Listener->ProcessPurchase(Purchase(kept)) == PurchaseProcessingResult::Complete)
        ConfirmPendingPurchase(kept.TransactionId);
}

void LocalPurchaseStore::Initialize(const std::vector<std::string>& consumableProductIds, IStoreListener& listener) {
    // The address is kept for later calls, so the listener must outlive its use by this store.
    m_Listener = &listener;
    m_Products.clear();
    if (consumableProductIds.empty()) {
        listener.OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
        return;
    }
    for (const std::string& id : consumableProductIds)
        m_Products.push_back({.DefinitionId = id, .StoreSpecificId = id, .AvailableToPurchase = true});
    // The listener learns that the store is ready before it receives purchases left from an
    // earlier run.
    listener.OnInitialized();
    ReportKept();
}

void LocalPurchaseStore::ReportKept() {
    // Pending returns a separate list, so Report can confirm an entry and rewrite the saved one
    // during the loop. Transactions for products not on offer stay saved and unreported.
    for (const Kept& kept : Pending())
        if (FindProduct(kept.ProductId)) Report(kept);
}

void LocalPurchaseStore::RestoreTransactions(std::function<void(bool)> done) {
    // False before Initialize, or when it was given no products. In either case done still runs,
    // before this method returns.
    const bool started = m_Listener && !m_Products.empty();
    if (started) ReportKept();
    if (done) done(started);
}

std::optional<StoreProduct> LocalPurchaseStore::FindProduct(std::string_view productId) const {
    for (const StoreProduct& product : m_Products)
        if (product.DefinitionId == productId) return product;
    return std::nullopt;
}

void LocalPurchaseStore::InitiatePurchase(std::string_view productId) {
    if (!m_Listener) return;
    const std::optional<StoreProduct> product = FindProduct(productId);
    if (!product) {
        m_Listener->OnPurchaseFailed({.DefinitionId = std::string(productId), .StoreSpecificId = std::string(productId)},
                                     m_Products.empty() ? PurchaseFailureReason::PurchasingUnavailable
                                                        : PurchaseFailureReason::ProductUnavailable);
        return;
    }
    std::vector<Kept> pending = Pending();
    // A product can have one unconfirmed transaction at a time; buying it again is refused until
    // that one is confirmed.
    if (std::any_of(pending.begin(), pending.end(), [&](const Kept& k) { return k.ProductId == productId; })) {
        m_Listener->OnPurchaseFailed(*product, PurchaseFailureReason::ExistingPurchasePending);
        return;
    }
    // The counter is saved apart from the pending list, so confirming a transaction does not free
    // its number: the first purchase is LOCAL-1 and the next LOCAL-2. It is set before Store,
    // whose Save follows both changes.
    const std::int32_t sequence = m_Preferences->GetInt(SequenceKey, 0) + 1;
    m_Preferences->SetInt(SequenceKey, sequence);
    const Kept kept{"LOCAL-" + std::to_string(sequence), std::string(productId)};
    pending.push_back(kept);
    // Must precede Report, which may confirm at once: the confirmation removes the entry from the
    // saved list, and storing afterwards would bring it back.
    Store(pending);
    Report(kept);
}

void LocalPurchaseStore::ConfirmPendingPurchase(std::string_view transactionId) {
    std::vector<Kept> pending = Pending();
    // An unknown or already confirmed id erases nothing, and the preferences are then not
    // rewritten.
    if (std::erase_if(pending, [&](const Kept& k) { return k.TransactionId == transactionId; }) != 0) Store(pending);
}

}  // namespace Velmo::Platform
