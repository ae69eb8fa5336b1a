// Purchase faults between the stand-in store, the client and the local server's answers: a client
// that dies after the charge gets the transaction back when it starts again, and a lost verdict is
// answered again on the resend; either way the purchase is credited once and consumed only after.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/Preferences/PlayerPrefsManager.h"
#include "gamecore/IAPSystem/IAPProtocols.h"
#include "platform/Device/LocalPurchaseStore.h"
#include "tests/gacha/PurchaseFixture.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {
namespace {

using GameCore::IAPSystem::C2M_IAPResult;
using GameCore::IAPSystem::M2C_IAPResult;

class PurchaseFaultsTest : public PurchaseFixture {
protected:
    PurchaseFaultsTest() { StartClient(m_Prefs); }

    // A client process as far as purchases go: its store over the device's preferences, and the
    // purchaser on its own object.
    void StartClient(std::shared_ptr<Platform::MemoryPreferences> prefs) {
        m_Device = std::move(prefs);
        m_Store = std::make_shared<Platform::LocalPurchaseStore>(m_Device);
        Purchaser::InstallStore(m_Store);
        m_Host = &m_Scene.createObject("PurchaserHost");
        PurchaserExtensions::Start(*m_Host);
        m_Clock.frames(1);
    }
    // Ends it as a crash would: only what its preferences saved survives.
    void KillClient() {
        PurchaserExtensions::Reset();
        Purchaser::Reset();
        m_Scene.destroy(*m_Host);
        m_Clock.frames(1);
        auto survived = std::make_shared<Platform::MemoryPreferences>();
        for (const auto& [key, value] : m_Device->Saved().Values())
            std::visit(
                [&, &key = key](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, std::string>)
                        survived->SetString(key, v);
                    else if constexpr (std::is_same_v<T, std::int32_t>)
                        survived->SetInt(key, v);
                    else
                        survived->SetFloat(key, v);
                },
                value);
        StartClient(survived);
    }
    // The server's answers to the receipts sent since the last call; a lost answer is dropped.
    void Serve(bool lose = false) {
        const auto sent = m_Client->SentOf<C2M_IAPResult>();
        for (; m_Served < sent.size(); ++m_Served) {
            const auto* answer = LocalAnswers::All().Find(*sent[m_Served]);
            ASSERT_NE(answer, nullptr);
            for (const auto& step : (*answer)(*sent[m_Served], m_Account))
                if (!lose) m_Handle.Handle(static_cast<const M2C_IAPResult&>(*step.Message));
        }
    }
    uint32_t Credits() const { return static_cast<uint32_t>(m_Account.CreditedTransactions.size()); }

    LocalAccount m_Account;
    std::shared_ptr<Platform::MemoryPreferences> m_Device;
    std::shared_ptr<Platform::LocalPurchaseStore> m_Store;
    Engine::SceneObject* m_Host = nullptr;
    size_t m_Served = 0;
};

TEST_F(PurchaseFaultsTest, AClientKilledAfterTheChargeCreditsThePurchaseOnceWhenStartedAgain) {
    const uint32_t points = m_Account.Coin->Point;
    RaiseMask();
    PurchaserExtensions::BuyProduct("local.point60");
    ASSERT_EQ(m_Store->Pending().size(), 1u);
    KillClient();

    // The restarted store hands the charged transaction back; the receipt goes on the next frame.
    EXPECT_TRUE(PurchaserExtensions::Products.ContainsKey("LOCAL-1"));
    m_Clock.frames(1);
    EXPECT_EQ(m_Store->Pending().size(), 1u);
    Serve();
    EXPECT_EQ(Credits(), 1u);
    EXPECT_EQ(m_Account.Coin->Point, points + 65);
    EXPECT_EQ(GData::CoinManager().Point(), points + 65);
    EXPECT_EQ(m_Store->Pending().size(), 1u);
    m_Clock.frames(1);
    EXPECT_TRUE(m_Store->Pending().empty());
    EXPECT_TRUE(PurchaserExtensions::Products.empty());

    // Nothing is sent again later, and a further restart has nothing to report.
    m_Clock.advance(16.0f);
    EXPECT_EQ(m_Client->SentOf<C2M_IAPResult>().size(), 1u);
    KillClient();
    EXPECT_TRUE(PurchaserExtensions::Products.empty());
}

TEST_F(PurchaseFaultsTest, ACreditWhoseAnswerWasLostBeforeACrashIsNotCreditedAgain) {
    const uint32_t points = m_Account.Coin->Point;
    PurchaserExtensions::BuyProduct("local.point60");
    m_Clock.frames(1);
    Serve(/*lose=*/true);
    KillClient();
    m_Clock.frames(1);
    Serve();
    m_Clock.frames(1);
    EXPECT_EQ(Credits(), 1u);
    EXPECT_EQ(m_Account.Coin->Point, points + 65);
    EXPECT_EQ(GData::CoinManager().Point(), points + 65);
    EXPECT_TRUE(m_Store->Pending().empty());
}

TEST_F(PurchaseFaultsTest, ALostAnswerIsAnsweredAgainOnTheResendAndCreditedOnce) {
    const uint32_t points = m_Account.Coin->Point;
    RaiseMask();
    PurchaserExtensions::BuyProduct("local.point60");
    m_Clock.frames(1);
    Serve(/*lose=*/true);
    EXPECT_TRUE(MaskUp());
    EXPECT_EQ(m_Store->Pending().size(), 1u);

    m_Clock.advance(15.5f);
    ASSERT_EQ(m_Client->SentOf<C2M_IAPResult>().size(), 2u);
    Serve();
    m_Clock.frames(1);
    EXPECT_EQ(Credits(), 1u);
    EXPECT_EQ(GData::CoinManager().Point(), points + 65);
    EXPECT_FALSE(MaskUp());
    EXPECT_TRUE(m_Store->Pending().empty());
    // The credit arrived as a repeat, which the month's tally does not count.
    EXPECT_EQ(PlayerPrefsManager::SpendMoney(), 0);
}

}  // namespace
}  // namespace Velmo::Testing
