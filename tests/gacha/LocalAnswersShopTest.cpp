// The local server's shop purchases: a daily entry bought twice counts both purchases on one
// record, pays with money and adds to the item stack; what it refuses, it refuses without
// changing the account.
#include <gtest/gtest.h>

#include "gamecore/ShopSystem/Protocols/ShopProtocols.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {
namespace {

using GameCore::ShopSystem::Protocols::C2M_BuyShopProduct;
using GameCore::ShopSystem::Protocols::M2C_BuyShopProduct;
using Result = M2C_BuyShopProduct::Result;

// Runs the purchase on the account in place and returns its one reply. Null stands for no answer,
// for any number of steps other than one, or for a different message type.
std::shared_ptr<const M2C_BuyShopProduct> Buy(LocalAccount& account, uint32_t shopId, uint32_t amount) {
    C2M_BuyShopProduct request;
    request.ShopId = shopId;
    request.BuyAmount = amount;
    const LocalAnswers::AnswerFn* answer = LocalAnswers::All().Find(request);
    if (!answer) return nullptr;
    const auto steps = (*answer)(request, account);
    return steps.size() == 1 ? std::dynamic_pointer_cast<const M2C_BuyShopProduct>(steps[0].Message) : nullptr;
}

// An item the account lacks counts as 0, so callers can compare amounts before and after without
// asking whether the stack exists.
uint32_t Held(const LocalAccount& account, uint32_t itemId) {
    for (const auto& item : account.Items)
        if (item->ItemId == itemId) return item->Amount;
    return 0;
}

// Entry 1005 gives item 5101 for 100 money, 20 a day.
TEST(LocalAnswersShopTest, PurchasesCountOnOneRecordAndPayForTheItems) {
    LocalAccount account;
    // The amounts before the purchase are kept, so the checks hold whatever a new account starts
    // with.
    const uint32_t money = account.Coin->Money, potions = Held(account, 5101);
    auto reply = Buy(account, 1005, 12);
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->BuyResult, Result::Success);
    // Twelve at 100 each make 1200.
    EXPECT_EQ(reply->UpdateCoin->Money, money - 1200);
    ASSERT_EQ(reply->UpdateShops.size(), 1u);
    EXPECT_EQ(reply->UpdateShops[0]->Amount, 12u);
    EXPECT_GT(reply->UpdateShops[0]->RefreshTime, DateTime::UtcNow());
    ASSERT_EQ(reply->GetItems.size(), 1u);
    // The reply reports the amount gained by this purchase, while the account's stack holds the
    // old amount plus twelve.
    EXPECT_EQ(reply->GetItems[0]->Amount, 12u);
    EXPECT_EQ(Held(account, 5101), potions + 12);

    reply = Buy(account, 1005, 8);
    ASSERT_EQ(reply->BuyResult, Result::Success);
    // 12 and 8 come to exactly the 20 allowed a day, so the limit itself is still accepted. The
    // second purchase raises the amount on the existing record and adds no other.
    EXPECT_EQ(reply->UpdateShops[0]->Amount, 20u);
    EXPECT_EQ(account.Shops.size(), 1u);
    EXPECT_EQ(account.Coin->Money, money - 2000);
}

TEST(LocalAnswersShopTest, RefusalsLeaveTheAccountAsItWas) {
    struct Case {
        const char* name;
        uint32_t entry, amount;
        uint32_t money;
        Result result;
    };
    // Each case breaks one condition only. 21 pieces cost 2100 of 50000, so the limit refuses them
    // and not the money; 199 is one short of the 200 that two pieces cost.
    const Case cases[] = {
        {"more than the day leaves", 1005, 21, 50000, Result::AmountMoreThanCanbuyAmount},
        {"too little money", 1005, 2, 199, Result::NoEnoughMoney},
        {"an unknown entry", 4242, 1, 50000, Result::DataError},
        {"amount 0", 1005, 0, 50000, Result::DataError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets its own account, so a change made by one refusal could not hide in the
        // next.
        LocalAccount account;
        account.Coin->Money = c.money;
        const auto items = account.Items;
        const auto reply = Buy(account, c.entry, c.amount);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->BuyResult, c.result);
        EXPECT_EQ(account.Coin->Money, c.money);
        EXPECT_EQ(account.Items, items);
        EXPECT_TRUE(account.Shops.empty());
    }
    // The day's purchases used up: no more times.
    LocalAccount account;
    // With nothing left for the day the result is NoBuyTimes. Asking for 21 of the 20 that were
    // left, as above, gives AmountMoreThanCanbuyAmount instead.
    ASSERT_EQ(Buy(account, 1005, 20)->BuyResult, Result::Success);
    EXPECT_EQ(Buy(account, 1005, 1)->BuyResult, Result::NoBuyTimes);
}

}  // namespace
}  // namespace Velmo::Testing
