// The store purchase flow over the scripted store: starting the service (again after a failure),
// what stops a purchase, the receipt's text and resends, the server's verdicts with their alerts
// (every refusal shown, the resends' too), the order of a credited purchase, and confirmation to
// the store only after the credit, and restoring on the Apple stores only.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/Preferences/PlayerPrefsManager.h"
#include "gacha/Purchaser.h"
#include "gacha/PurchaserExtensions.h"
#include "tests/gacha/PurchaseFixture.h"

namespace Velmo::Testing {
namespace {

using Platform::PurchasedProduct;
using Platform::PurchaseFailureReason;

class PurchaserTest : public PurchaseFixture {
protected:
    // The base constructor resets the purchaser, so the scripted store is installed after it.
    // m_Store already exists here, because members are initialised before the constructor's body
    // runs.
    PurchaserTest() { Purchaser::InstallStore(m_Store); }

    // A started service and the point pack bought with the receipt text given.
    void Bought(const std::string& transactionId, const std::string& receipt = "receipt-1") {
        // On return the receipt has been sent once, by the single frame at the end, and no verdict
        // has come. The log is emptied, so the tests see only what the verdict causes.
        StartPurchaser();
        m_Store->SucceedInitialization();
        RaiseMask();
        PurchaserExtensions::BuyProduct("local.point60");
        m_Store->DeliverPurchase("local.point60", transactionId, receipt);
        m_Clock.frames(1);
        m_Log.clear();
    }

    std::shared_ptr<Platform::ScriptedStore> m_Store = std::make_shared<Platform::ScriptedStore>();
};

TEST_F(PurchaserTest, StartsWithTheDeviceStoresProductsAndStartsAgainAfterAFailure) {
    StartPurchaser();
    // Only the rows of the device's store are registered, in table order; the Google_Play product
    // is missing.
    EXPECT_EQ(m_Store->RegisteredProducts(), (std::vector<std::string>{"local.point60", "local.month"}));
    m_Store->FailInitialization(Platform::InitializationFailureReason::NoProductsAvailable);
    EXPECT_FALSE(Purchaser::IsInitialized());

    // The second start asks the service again and reports only its answer.
    PurchaserExtensions::Start(*m_Root);
    // The log still holds just the old failure, because a start that is waiting for the store
    // reports nothing.
    EXPECT_EQ(m_Log, std::vector<std::string>{"started 'NoProductsAvailable'"});
    m_Store->SucceedInitialization();
    // The service is already running, so this start reports success at once. That is the second
    // empty reason in the log; the first came from the store's own answer.
    PurchaserExtensions::Start(*m_Root);
    EXPECT_TRUE(Purchaser::IsInitialized());
    EXPECT_EQ(m_Log, (std::vector<std::string>{"started 'NoProductsAvailable'", "started ''", "started ''"}));
    // Three starts on the same object share one component.
    EXPECT_EQ(m_Root->getComponents<Purchaser>().size(), 1u);
}

TEST_F(PurchaserTest, WithoutAServiceTheStartFailsAndPurchasesFailWith2378) {
    // Takes out the store that the constructor installed, so the start has no service to ask and
    // ends with a reason of its own.
    Purchaser::InstallStore(nullptr);
    StartPurchaser();
    EXPECT_EQ(m_Log, std::vector<std::string>{"started 'PurchasingUnavailable'"});
    RaiseMask();
    PurchaserExtensions::BuyProduct("local.point60");
    EXPECT_EQ(AlertTitle(), "string#2368");
    EXPECT_EQ(AlertBody(), "string#2378");
    // A purchase that cannot begin must leave neither the lock nor the mask behind, or the player
    // could not try again.
    EXPECT_FALSE(PurchaserExtensions::ClickLock);
    EXPECT_FALSE(MaskUp());
}

TEST_F(PurchaserTest, StoreFailuresClearTheLockCloseTheMaskAndShowTheirText) {
    StartPurchaser();
    m_Store->SucceedInitialization();
    m_Store->SetAvailable("local.month", false);
    // The first two rows are stopped before the store is asked, since the product is unknown or
    // not available, and both give 2377. The others reach the store and fail with the reason
    // given; Unknown coming from the store has its own text, 2376.
    const std::tuple<const char*, PurchaseFailureReason, const char*> cases[] = {
        {"unknown", PurchaseFailureReason::Unknown, "string#2377"},
        {"local.month", PurchaseFailureReason::Unknown, "string#2377"},
        {"local.point60", PurchaseFailureReason::PurchasingUnavailable, "string#2369"},
        {"local.point60", PurchaseFailureReason::ExistingPurchasePending, "string#2370"},
        {"local.point60", PurchaseFailureReason::ProductUnavailable, "string#2371"},
        {"local.point60", PurchaseFailureReason::SignatureInvalid, "string#2372"},
        {"local.point60", PurchaseFailureReason::UserCancelled, "string#2373"},
        {"local.point60", PurchaseFailureReason::PaymentDeclined, "string#2374"},
        {"local.point60", PurchaseFailureReason::DuplicateTransaction, "string#2375"},
        {"local.point60", PurchaseFailureReason::Unknown, "string#2376"},
    };
    for (const auto& [product, reason, text] : cases) {
        SCOPED_TRACE(std::string(product) + " " + std::string(ToString(reason)));
        // The previous case's alert is removed and a frame passes, so the text read below belongs
        // to this case.
        AlertWnd::Delete();
        m_Clock.frames(1);
        RaiseMask();
        PurchaserExtensions::BuyProduct(product);
        // The lock is up only when the store was really asked. Without this check the first two
        // rows would report a failure for a purchase that never began.
        if (PurchaserExtensions::ClickLock) m_Store->FailPurchase(product, reason);
        EXPECT_FALSE(PurchaserExtensions::ClickLock);
        EXPECT_FALSE(MaskUp());
        EXPECT_EQ(AlertBody(), text);
    }
    // Ten cases less the two stopped beforehand make eight purchases begun at the store.
    EXPECT_EQ(m_Store->InitiatedPurchases().size(), 8u);
}

TEST_F(PurchaserTest, NothingStartsWhileLockedOrWhileATransactionIsPending) {
    StartPurchaser();
    m_Store->SucceedInitialization();
    // With the lock up, a second purchase must not reach the store at all.
    PurchaserExtensions::ClickLock = true;
    PurchaserExtensions::BuyProduct("local.point60");
    EXPECT_TRUE(m_Store->InitiatedPurchases().empty());

    // A transaction the store reports again after a restart blocks new purchases; the mask stays.
    PurchaserExtensions::ClickLock = false;
    // Delivered without a BuyProduct call, as a store does with a transaction left over from an
    // earlier run.
    m_Store->DeliverPurchase("local.month", "T-old", "old");
    RaiseMask();
    PurchaserExtensions::BuyProduct("local.point60");
    EXPECT_TRUE(m_Store->InitiatedPurchases().empty());
    // The attempt that was turned away must not keep the lock, or purchases would stay blocked
    // after the old transaction ends.
    EXPECT_FALSE(PurchaserExtensions::ClickLock);
    EXPECT_TRUE(MaskUp());
    // The mask goes down with the verdict on the old transaction, which frees the player without a
    // purchase of the point pack.
    m_Handle.Handle(*Answer(Result::Success, "T-old", MonthCard));
    EXPECT_FALSE(MaskUp());
}

TEST_F(PurchaserTest, TheReceiptGoesAsBase64OnTheNextFrameAndAgainEvery15Seconds) {
    Bought("T1", "receipt-1");
    // The nine bytes of the receipt become twelve Base64 characters, so no padding is needed.
    EXPECT_EQ(Receipts(), std::vector<std::string>{"cmVjZWlwdC0x"});
    // After 14 s the resend is not yet due. The next 1.5 s pass the 15 s mark and bring the second
    // send, and 15 s more bring the third.
    m_Clock.advance(14.0f);
    EXPECT_EQ(Receipts().size(), 1u);
    m_Clock.advance(1.5f);
    EXPECT_EQ(Receipts().size(), 2u);
    m_Clock.advance(15.0f);
    EXPECT_EQ(Receipts().size(), 3u);
    // The receipt must not show up in any log, neither as plain text nor, on the console, in its
    // encoded form.
    EXPECT_FALSE(m_Capture.Contains("receipt-1"));
    EXPECT_FALSE(m_Console.contains("receipt-1"));
    EXPECT_FALSE(m_Console.contains("cmVjZWlwdC0x"));
}

TEST_F(PurchaserTest, EachRefusalHasItsTextAndKeepsTheTransactionPending) {
    // Pairs of result number and text id. The numbers do not map in order (1 gives 2361, 2 gives
    // 2363), and 255 gives the same text as 20.
    const std::pair<int, uint32_t> cases[] = {
        {1, 2361},  {2, 2363},  {3, 2362},  {4, 2364},  {5, 2360},  {6, 2386},   {7, 2387},
        {8, 2388},  {9, 2389},  {10, 2390}, {11, 2391}, {12, 2392}, {13, 2393},  {15, 2394},
        {16, 2395}, {17, 2396}, {18, 2398}, {19, 2399}, {20, 2397}, {255, 2397},
    };
    Bought("T1");
    for (const auto& [result, text] : cases) {
        SCOPED_TRACE(result);
        EXPECT_EQ(IAPProtocolHandle::FailTextId(static_cast<Result>(result)), text);
    }
    // The lock is raised by hand, so the check further down proves that the refusal clears it.
    PurchaserExtensions::ClickLock = true;
    m_Handle.Handle(*Answer(Result::ChargePointFail, "T1"));
    EXPECT_EQ(AlertTitle(), "string#2368");
    EXPECT_EQ(AlertBody(), "string#2391");
    EXPECT_FALSE(PurchaserExtensions::ClickLock);
    EXPECT_FALSE(MaskUp());
    // The transaction stays held and is not queued for confirmation. Confirming it here would end
    // it at the store although nothing was credited.
    EXPECT_TRUE(PurchaserExtensions::Products.ContainsKey("T1"));
    EXPECT_TRUE(PurchaserExtensions::WaitConfirmPurchases.empty());
    // The reply carries a balance of 165, yet the account stays at 100: a refusal applies none of
    // the reply's data and raises neither event.
    EXPECT_EQ(GData::CoinManager().Point(), 100u);
    EXPECT_TRUE(m_Log.empty());
}

TEST_F(PurchaserTest, EveryRefusalShowsItsAlertTheResendsAndIdlessOnesToo) {
    Bought("T1");
    m_Handle.Handle(*Answer(Result::VerifyFail, "T1"));
    EXPECT_EQ(AlertBody(), "string#2390");
    AlertWnd::Delete();
    m_Clock.frames(1);

    // A refusal does not stop the resends, so after 15 s the same receipt goes out a second time.
    m_Clock.advance(15.5f);
    ASSERT_EQ(Receipts().size(), 2u);
    // The mask is raised again to show that the refusal of a resend takes it down just like the
    // first one.
    RaiseMask();
    m_Handle.Handle(*Answer(Result::VerifyFail, "T1"));
    EXPECT_EQ(AlertBody(), "string#2390");
    EXPECT_FALSE(MaskUp());
    EXPECT_FALSE(PurchaserExtensions::ClickLock);
    AlertWnd::Delete();
    m_Clock.frames(1);

    // Refusals without a transaction id once shared one key, so the first silenced the rest.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        m_Handle.Handle(*Answer(Result::ChargePointFail, ""));
        EXPECT_EQ(AlertBody(), "string#2391");
        AlertWnd::Delete();
        m_Clock.frames(1);
    }

    // Earlier refusals do not spoil the transaction: a later success credits it, and the next
    // frame confirms it to the store exactly once.
    m_Handle.Handle(*Answer(Result::Success, "T1"));
    m_Clock.frames(1);
    EXPECT_TRUE(PurchaserExtensions::Products.empty());
    EXPECT_EQ(m_Store->ConfirmCalls(), std::vector<std::string>{"T1"});
}

TEST_F(PurchaserTest, ACreditedPurchaseIsAppliedThenHeardThenTalliedAndConfirmedOnTheNextFrame) {
    Bought("T1");
    auto reply = Answer(Result::Success, "T1");
    auto shop = std::make_shared<GameCore::IAPSystem::Structure::IAPShopData>();
    shop->IAPId = PointPack;
    shop->Amount = 1;
    reply->UpdateIAPShop = shop;
    m_Handle.Handle(*reply);

    // The balance is updated first, then the mask goes down, and only then do listeners hear of
    // the purchase, so they find the new state in place.
    EXPECT_EQ(m_Log, (std::vector<std::string>{"coins", "back, mask down"}));
    EXPECT_EQ(GData::CoinManager().Point(), 165u);
    EXPECT_EQ(GData::Get<IAPShopManager>().GetIAPShop(PointPack)->Amount, 1u);
    // The tally grows by the price in the product's row, 30 for the point pack, and not by the
    // points gained.
    EXPECT_EQ(PlayerPrefsManager::SpendMoney(), 30);
    EXPECT_FALSE(PurchaserExtensions::ClickLock);
    // The success only queues the confirmation, and the next frame makes the call to the store.
    // Until then the transaction is still pending there.
    EXPECT_EQ(PurchaserExtensions::WaitConfirmPurchases, std::vector<std::string>{"T1"});
    EXPECT_TRUE(m_Store->ConfirmCalls().empty());

    // The same answer again before the next frame is queued once.
    m_Handle.Handle(*reply);
    EXPECT_TRUE(m_Console.contains("ConfirmPurchase duplicate: T1"));
    EXPECT_EQ(PurchaserExtensions::WaitConfirmPurchases.size(), 1u);
    m_Clock.frames(1);
    // Two equal answers led to one confirmation. Both the held transaction and the queue entry are
    // gone afterwards.
    EXPECT_EQ(m_Store->ConfirmCalls(), std::vector<std::string>{"T1"});
    EXPECT_TRUE(PurchaserExtensions::Products.empty());
    EXPECT_TRUE(PurchaserExtensions::WaitConfirmPurchases.empty());
}

TEST_F(PurchaserTest, ARepeatedTransactionIsCreditedWithoutTallyAndAMalformedReplyStillEndsTheStep) {
    Bought("T1");
    auto repeat = Answer(Result::TransactionIdRepeat, "T1");
    // Without coin data the step still has to finish: the balance stays at 100 and no coin event
    // is raised, but the mask goes down and listeners are told.
    repeat->UpdateCoin = nullptr;
    m_Handle.Handle(*repeat);
    EXPECT_EQ(m_Log, std::vector<std::string>{"back, mask down"});
    EXPECT_EQ(GData::CoinManager().Point(), 100u);
    EXPECT_EQ(PlayerPrefsManager::SpendMoney(), 0);
    m_Clock.frames(1);
    // A repeat means the server has credited this transaction before, so it is confirmed like a
    // success, though the tally does not count it again.
    EXPECT_EQ(m_Store->ConfirmCalls(), std::vector<std::string>{"T1"});

    // A confirmation for a transaction no longer held is dropped without a call to the store.
    PurchaserExtensions::ConfirmPurchase("T-gone");
    m_Clock.frames(1);
    EXPECT_TRUE(PurchaserExtensions::WaitConfirmPurchases.empty());
    // The one call counted is that for T1.
    EXPECT_EQ(m_Store->ConfirmCalls().size(), 1u);
}

TEST_F(PurchaserTest, AConfirmationWithoutAStartedServiceFailsWith2379AndStaysQueued) {
    Bought("T1");
    m_Handle.Handle(*Answer(Result::Success, "T1"));
    // The service is lost between the verdict and the frame that would confirm it.
    Purchaser::m_StoreController = nullptr;
    m_Clock.frames(1);
    EXPECT_EQ(AlertBody(), "string#2379");
    // The entry stays both in the queue and among the held products, so a credited transaction is
    // not forgotten because the store could not be told.
    EXPECT_EQ(PurchaserExtensions::WaitConfirmPurchases, std::vector<std::string>{"T1"});
    EXPECT_TRUE(PurchaserExtensions::Products.ContainsKey("T1"));
    EXPECT_TRUE(m_Store->ConfirmCalls().empty());
}

TEST_F(PurchaserTest, TheCheckAllowsTheProductOrClosesTheMaskWithItsAlert) {
    using Check = GameCore::IAPSystem::M2C_CheckIAPShop;
    int allowed = 0;
    const auto id = IAPProtocolHandle::CheckIAPShopAction().Subscribe([&] { ++allowed; });
    // Each row gives the result number, the alert's text and whether the mask stays up. Only 0
    // keeps it, since the purchase then goes on under it; 9 has no text, so the mask closes
    // without an alert.
    const std::tuple<int, const char*, bool> cases[] = {
        {0, "", true},
        {1, "string#2309", false},
        {2, "string#2310", false},
        {3, "string#2311", false},
        {4, "string#2365", false},
        {9, "", false},
    };
    for (const auto& [result, text, mask] : cases) {
        SCOPED_TRACE(result);
        AlertWnd::Delete();
        m_Clock.frames(1);
        allowed = 0;
        RaiseMask();
        Check reply;
        reply.Result = static_cast<Check::ResultType>(result);
        m_Handle.Handle(reply);
        EXPECT_EQ(allowed, result == 0 ? 1 : 0);
        EXPECT_EQ(MaskUp(), mask);
        EXPECT_EQ(AlertBody(), text);
        // Takes down the mask that the allowed case leaves up, so each case begins from the same
        // state.
        MainScreen::OutChangeMask();
    }
    // The handler refers to a local variable of this test, while the event lives on after it.
    IAPProtocolHandle::CheckIAPShopAction().Unsubscribe(id);
}

// Only the Apple stores restore; a restored transaction is a purchase to process like a new one,
// its receipt sent on the next frame. Elsewhere the store is not asked.
TEST_F(PurchaserTest, RestoringAsksOnlyTheAppleStoresAndTheirTransactionsGoToTheServer) {
    // The newest console line, or an empty text when there is none. RestorePurchases tells its
    // outcome only there.
    const auto lastLine = [this] { return m_Console.lines().empty() ? std::string() : m_Console.lines().back().text; };
    StartPurchaser();
    // Asked before the store has answered the start, so restoring is refused whatever the device.
    Purchaser::Instance()->RestorePurchases();
    EXPECT_EQ(lastLine(), "RestorePurchases FAIL. Not initialized.");
    m_Store->SucceedInitialization();

    const struct {
        Platform::RuntimePlatform device;
        bool restores;
    } cases[] = {
        {Platform::RuntimePlatform::LinuxPlayer, false},
        {Platform::RuntimePlatform::Android, false},
        {Platform::RuntimePlatform::IPhonePlayer, true},
        {Platform::RuntimePlatform::OSXPlayer, true},
    };
    int restored = 0;
    for (const auto& c : cases) {
        const std::string name(ToString(c.device));
        SCOPED_TRACE(name);
        Platform::HeadlessDeviceSettings settings;
        settings.Platform = c.device;
        // Only the device is exchanged while the started purchaser stays, so the platform has to
        // be read at each call and not remembered from the start.
        PlatformServices::Install({std::make_shared<Platform::HeadlessDevice>(settings), m_Prefs, nullptr, nullptr});
        Purchaser::Instance()->RestorePurchases();
        if (!c.restores) {
            EXPECT_EQ(m_Store->OpenRestores(), 0u);
            EXPECT_EQ(lastLine(), "RestorePurchases FAIL. Not supported on this platform. Current = " + name);
            continue;
        }
        EXPECT_EQ(lastLine(), "RestorePurchases started ...");
        ASSERT_EQ(m_Store->OpenRestores(), 1u);
        // Each restore gets an id of its own, T-restored-1 and then T-restored-2, so a transaction
        // held from the first cannot satisfy the check for the second.
        const std::string transaction = "T-restored-" + std::to_string(++restored);
        m_Store->FinishRestore(true, {PurchasedProduct{.Product = {.DefinitionId = "local.point60"},
                                                       .TransactionId = transaction,
                                                       .Receipt = "receipt-1"}});
        EXPECT_EQ(lastLine(), "RestorePurchases continuing: True. If no further messages, no purchases available to "
                              "restore.");
        EXPECT_TRUE(PurchaserExtensions::Products.ContainsKey(transaction));
        m_Clock.frames(1);
        // The sends add up over the cases: one after the first Apple device, two after the second.
        // The first transaction gets no verdict, but the loop runs too few frames for its resend
        // to come due.
        EXPECT_EQ(Receipts().size(), static_cast<size_t>(restored));
        EXPECT_EQ(Receipts().back(), "cmVjZWlwdC0x");
    }
}

}  // namespace
}  // namespace Velmo::Testing
