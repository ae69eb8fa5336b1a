#include "platform/Device/PurchaseStore.h"

#include <gtest/gtest.h>

namespace Velmo::Platform {
namespace {

class Listener final : public IStoreListener {
public:
    void OnInitialized() override { Log.push_back("initialized"); }
    void OnInitializeFailed(InitializationFailureReason reason) override {
        Log.push_back("init failed " + std::string(ToString(reason)));
    }
    PurchaseProcessingResult ProcessPurchase(const PurchasedProduct& purchase) override {
        Log.push_back("process " + purchase.TransactionId + " " + purchase.Product.DefinitionId + " " + purchase.Receipt);
        return Answer;
    }
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override {
        Log.push_back("failed " + product.DefinitionId + " " + std::string(ToString(reason)));
    }

    PurchaseProcessingResult Answer = PurchaseProcessingResult::Pending;
    std::vector<std::string> Log;
};

TEST(ScriptedStoreTest, ProductsAreKnownOnlyAfterInitialization) {
    ScriptedStore store;
    Listener listener;
    store.Initialize({"point_100", "month_card"}, listener);
    EXPECT_EQ(store.FindProduct("point_100"), std::nullopt);

    store.SucceedInitialization();
    ASSERT_TRUE(store.FindProduct("point_100"));
    EXPECT_TRUE(store.FindProduct("point_100")->AvailableToPurchase);
    EXPECT_EQ(store.FindProduct("unknown"), std::nullopt);
    store.SetAvailable("month_card", false);
    EXPECT_FALSE(store.FindProduct("month_card")->AvailableToPurchase);

    store.FailInitialization(InitializationFailureReason::NoProductsAvailable);
    EXPECT_EQ(listener.Log, (std::vector<std::string>{"initialized", "init failed NoProductsAvailable"}));
}

TEST(ScriptedStoreTest, APendingPurchaseStaysUntilConfirmedAndIsReportedAgain) {
    ScriptedStore store;
    Listener listener;
    store.Initialize({"point_100"}, listener);
    store.SucceedInitialization();
    store.InitiatePurchase("point_100");

    EXPECT_EQ(store.DeliverPurchase("point_100", "T1", "receipt-1"), PurchaseProcessingResult::Pending);
    store.RedeliverPending();
    ASSERT_EQ(store.Pending().size(), 1u);

    store.ConfirmPendingPurchase("T1");
    store.ConfirmPendingPurchase("T-unknown");
    EXPECT_TRUE(store.Pending().empty());
    store.RedeliverPending();

    listener.Answer = PurchaseProcessingResult::Complete;
    store.DeliverPurchase("point_100", "T2", "receipt-2");
    EXPECT_TRUE(store.Pending().empty());
    store.FailPurchase("point_100", PurchaseFailureReason::UserCancelled);

    EXPECT_EQ(store.InitiatedPurchases(), (std::vector<std::string>{"point_100"}));
    EXPECT_EQ(store.ConfirmCalls(), (std::vector<std::string>{"T1", "T-unknown"}));
    EXPECT_EQ(listener.Log,
              (std::vector<std::string>{"initialized", "process T1 point_100 receipt-1", "process T1 point_100 receipt-1",
                                        "process T2 point_100 receipt-2", "failed point_100 UserCancelled"}));
}

TEST(ScriptedStoreTest, ScriptingBeforeInitializeIsAnError) {
    ScriptedStore store;
    EXPECT_THROW(store.SucceedInitialization(), std::logic_error);
}

}  // namespace
}  // namespace Velmo::Platform
