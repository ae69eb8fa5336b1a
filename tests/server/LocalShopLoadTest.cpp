// The login's shop load carries the purchase records the server keeps, so that a client started
// again counts what was bought as the server does and offers no more than it sells.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "gamecore/ShopSystem/Protocols/ShopProtocols.h"
#include "server/LocalAnswers.h"
#include "server/LocalGameServer.h"

namespace Velmo::Testing {
namespace {

using GameCore::ShopSystem::Protocols::C2M_BuyShopProduct;
using GameCore::ShopSystem::Protocols::M2C_BuyShopProduct;
using GameCore::ShopSystem::Protocols::M2C_LoadShop;
using GameCore::ShopSystem::Protocols::Structure::ShopData;

std::shared_ptr<const M2C_BuyShopProduct> Buy(LocalAccount& account, uint32_t shopId, uint32_t amount) {
    C2M_BuyShopProduct request;
    request.ShopId = shopId;
    request.BuyAmount = amount;
    const LocalAnswers::AnswerFn* answer = LocalAnswers::All().Find(request);
    if (!answer) return nullptr;
    const auto steps = (*answer)(request, account);
    return steps.size() == 1 ? std::dynamic_pointer_cast<const M2C_BuyShopProduct>(steps[0].Message) : nullptr;
}

// The records of the login's shop load by entry; a second load push fails the test.
std::map<uint32_t, std::shared_ptr<ShopData>> LoadedShops(const LocalAccount& account) {
    std::map<uint32_t, std::shared_ptr<ShopData>> records;
    int loads = 0;
    for (const auto& step : LoadPushes(account))
        if (auto load = std::dynamic_pointer_cast<const M2C_LoadShop>(step.Message)) {
            ++loads;
            for (const auto& record : load->ShopDatas) {
                if (!record) {
                    ADD_FAILURE() << "a record of none";
                    continue;
                }
                EXPECT_TRUE(records.emplace(record->ShopId, record).second) << "entry " << record->ShopId;
            }
        }
    EXPECT_EQ(loads, 1);
    return records;
}

TEST(LocalShopLoadTest, TheNextLoginsShopLoadNamesThePurchases) {
    LocalAccount account;
    EXPECT_TRUE(LoadedShops(account).empty());

    // 1005 is limited to 20 a day, 1002 not limited; both give items (5101 held, 2001 not yet).
    const auto daily = Buy(account, 1005, 3);
    ASSERT_TRUE(daily);
    ASSERT_EQ(daily->BuyResult, M2C_BuyShopProduct::Result::Success);
    ASSERT_EQ(daily->UpdateShops.size(), 1u);
    ASSERT_EQ(Buy(account, 1005, 2)->BuyResult, M2C_BuyShopProduct::Result::Success);
    const auto stone = Buy(account, 1002, 1);
    ASSERT_TRUE(stone);
    ASSERT_EQ(stone->BuyResult, M2C_BuyShopProduct::Result::Success);

    const auto loaded = LoadedShops(account);
    ASSERT_EQ(loaded.size(), 2u);
    ASSERT_TRUE(loaded.count(1005));
    const ShopData& potions = *loaded.at(1005);
    EXPECT_EQ(potions.Amount, 5u);
    EXPECT_EQ(potions.RefreshTime, daily->UpdateShops[0]->RefreshTime);
    EXPECT_GT(potions.RefreshTime, DateTime::UtcNow());
    EXPECT_EQ(potions.GetBuyAmount(DateTime::UtcNow()), 5u);
    ASSERT_TRUE(loaded.count(1002));
    EXPECT_EQ(loaded.at(1002)->Amount, 1u);
    EXPECT_EQ(loaded.at(1002)->RefreshTime, DateTime());

    // The records and the stack the purchase made name the account the server keeps.
    for (const auto& [entry, record] : loaded) EXPECT_EQ(record->AccountId, LocalAccountId()) << "entry " << entry;
    for (const auto& item : stone->UpdateItems) EXPECT_EQ(item->AccountId, LocalAccountId()) << "item " << item->ItemId;
}

}  // namespace
}  // namespace Velmo::Testing
