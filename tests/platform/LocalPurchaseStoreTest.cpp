// The stand-in store: a charge is durable before the client hears of it, survives a restart until
// it is confirmed (and a restore hands it back), and its receipt cannot be altered or made up.
#include "platform/Device/LocalPurchaseStore.h"

#include "platform/Preferences/MemoryPreferences.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Velmo::Platform {
namespace {

class Listener final : public IStoreListener {
public:
    void OnInitialized() override { Log.push_back("initialized"); }
    void OnInitializeFailed(InitializationFailureReason reason) override {
        Log.push_back("init failed " + std::string(ToString(reason)));
    }
    PurchaseProcessingResult ProcessPurchase(const PurchasedProduct& purchase) override {
        Log.push_back("process " + purchase.TransactionId + " " + purchase.Product.DefinitionId);
        Receipts.push_back(purchase.Receipt);
        return Answer;
    }
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override {
        Log.push_back("failed " + product.DefinitionId + " " + std::string(ToString(reason)));
    }

    PurchaseProcessingResult Answer = PurchaseProcessingResult::Pending;
    std::vector<std::string> Log;
    std::vector<std::string> Receipts;
};

using Kept = LocalPurchaseStore::Kept;

TEST(LocalPurchaseStoreTest, AChargeIsSavedBeforeItIsReportedAndLeavesOnlyWhenConfirmed) {
    auto prefs = std::make_shared<MemoryPreferences>();
    LocalPurchaseStore store(prefs);
    Listener listener;
    store.Initialize({"point_60", "month"}, listener);
    ASSERT_TRUE(store.FindProduct("point_60"));
    store.InitiatePurchase("point_60");

    EXPECT_EQ(listener.Log, (std::vector<std::string>{"initialized", "process LOCAL-1 point_60"}));
    EXPECT_TRUE(prefs->Saved().Has(LocalPurchaseStore::PendingKey));
    EXPECT_EQ(store.Pending(), (std::vector<Kept>{{"LOCAL-1", "point_60"}}));
    const auto receipt = LocalStoreReceipt::Verify(listener.Receipts.at(0));
    ASSERT_TRUE(receipt);
    EXPECT_EQ(receipt->TransactionId, "LOCAL-1");
    EXPECT_EQ(receipt->ProductId, "point_60");

    // The same product again while unconfirmed is refused; another is sold.
    store.InitiatePurchase("point_60");
    store.InitiatePurchase("month");
    store.ConfirmPendingPurchase("LOCAL-1");
    store.ConfirmPendingPurchase("LOCAL-9");
    EXPECT_EQ(store.Pending(), (std::vector<Kept>{{"LOCAL-2", "month"}}));
    EXPECT_EQ(prefs->Saved().GetString(LocalPurchaseStore::PendingKey, ""),
              prefs->Current().GetString(LocalPurchaseStore::PendingKey, ""));

    // A listener that completes at once leaves nothing kept.
    listener.Answer = PurchaseProcessingResult::Complete;
    store.InitiatePurchase("point_60");
    EXPECT_EQ(store.Pending().size(), 1u);
    EXPECT_EQ(listener.Log.back(), "process LOCAL-3 point_60");
    EXPECT_EQ(listener.Log.at(2), "failed point_60 ExistingPurchasePending");
}

TEST(LocalPurchaseStoreTest, ARestartedStoreReportsTheKeptTransactionsOfItsProductsAgain) {
    auto prefs = std::make_shared<MemoryPreferences>();
    {
        LocalPurchaseStore store(prefs);
        Listener listener;
        store.Initialize({"point_60", "month"}, listener);
        store.InitiatePurchase("point_60");
        store.InitiatePurchase("month");
    }
    LocalPurchaseStore again(prefs);
    Listener listener;
    again.Initialize({"point_60"}, listener);
    EXPECT_EQ(listener.Log, (std::vector<std::string>{"initialized", "process LOCAL-1 point_60"}));
    // Transaction ids go on from the saved sequence, never repeating one.
    again.ConfirmPendingPurchase("LOCAL-1");
    listener.Answer = PurchaseProcessingResult::Complete;
    again.InitiatePurchase("point_60");
    EXPECT_EQ(listener.Log.back(), "process LOCAL-3 point_60");
    EXPECT_EQ(again.Pending(), (std::vector<Kept>{{"LOCAL-2", "month"}}));
}

TEST(LocalPurchaseStoreTest, ARestoreHandsBackTheKeptTransactionsOfItsProductsOnceStarted) {
    auto prefs = std::make_shared<MemoryPreferences>();
    LocalPurchaseStore store(prefs);
    Listener listener;
    std::vector<bool> answers;
    const auto done = [&answers](bool ok) { answers.push_back(ok); };
    store.RestoreTransactions(done);
    store.Initialize({"point_60", "month"}, listener);
    store.InitiatePurchase("point_60");
    store.InitiatePurchase("month");
    store.ConfirmPendingPurchase("LOCAL-2");
    listener.Log.clear();
    store.RestoreTransactions(done);
    EXPECT_EQ(listener.Log, std::vector<std::string>{"process LOCAL-1 point_60"});
    EXPECT_TRUE(LocalStoreReceipt::Verify(listener.Receipts.back()));
    // A store that could not start has nothing to restore from.
    LocalPurchaseStore failed(prefs);
    failed.Initialize({}, listener);
    failed.RestoreTransactions(done);
    EXPECT_EQ(answers, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(listener.Log.back(), "init failed NoProductsAvailable");
}

TEST(LocalPurchaseStoreTest, FailuresAreReportedWithTheirReasons) {
    auto prefs = std::make_shared<MemoryPreferences>();
    LocalPurchaseStore store(prefs);
    Listener listener;
    store.Initialize({}, listener);
    store.InitiatePurchase("point_60");
    store.Initialize({"point_60"}, listener);
    store.InitiatePurchase("unknown");
    EXPECT_EQ(listener.Log,
              (std::vector<std::string>{"init failed NoProductsAvailable", "failed point_60 PurchasingUnavailable",
                                        "initialized", "failed unknown ProductUnavailable"}));

    // Unreadable kept transactions read as none and do not stop the store.
    prefs->SetString(LocalPurchaseStore::PendingKey, "[{\"TransactionId\":3}");
    EXPECT_TRUE(store.Pending().empty());
    prefs->SetString(LocalPurchaseStore::PendingKey,
                     "[{\"TransactionId\":3},{\"TransactionId\":\"T\",\"ProductId\":\"p\"}]");
    EXPECT_EQ(store.Pending(), (std::vector<Kept>{{"T", "p"}}));
}

TEST(LocalPurchaseStoreTest, OnlyAnUnalteredReceiptOfThisStoreVerifies) {
    const std::string good = LocalStoreReceipt{"LOCAL-7", "point_60"}.ToText();
    ASSERT_TRUE(LocalStoreReceipt::Verify(good));
    std::string otherProduct = good;
    otherProduct.replace(otherProduct.find("point_60"), 8, "point_99");
    std::string otherSignature = good;
    const size_t at = otherSignature.find("\"Signature\":\"") + 13;
    otherSignature[at] = otherSignature[at] == '0' ? '1' : '0';
    std::string otherStore = good;
    otherStore.replace(otherStore.find("LocalStore"), 10, "OtherStore");
    for (const std::string& bad :
         {otherProduct, otherSignature, otherStore, std::string("not json"), std::string("[]"),
          std::string("{\"Store\":\"LocalStore\",\"TransactionID\":\"\",\"ProductID\":\"p\"}")}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(LocalStoreReceipt::Verify(bad));
    }
}

}  // namespace
}  // namespace Velmo::Platform
