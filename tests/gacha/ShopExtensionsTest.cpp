// A price entry's currency as the displays take it: the holdings kind, the coin sprite, and the
// picture and amount beside a draw price when a ticket or a paying item is held.
#include "gacha/ShopExtensions.h"

#include <gtest/gtest.h>

#include "tests/gacha/CostFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::ShopSystem::CoinType;

// Turns single price entries into what the displays ask for and compares the results: a holdings
// kind with its item id, a sprite name, and a picture with an amount. The entries are built on the
// spot and passed by pointer, so the price tests add nothing to the shop table. The last test
// instead adds product rows to the shared settings and fixes the server time, since what is on
// sale depends on both.
class ShopExtensionsTest : public testing::Test, protected CostFixture {};

TEST_F(ShopExtensionsTest, EachCurrencyHasItsHoldingsKindAndSprite) {
    struct Case {
        CoinType coin;
        CoinInfoType kind;
        uint32_t itemId;
        const char* sprite;
    };
    const Case cases[] = {
        {CoinType::MONEY, CoinInfoType::Money, 0, "MoneyIcon"},
        {CoinType::POINT, CoinInfoType::TotalPoint, 0, "PointIcon"},
        {CoinType::CHARGE_POINT, CoinInfoType::ChargePoint, 0, "PointIcon"},
        {CoinType::ITEM, CoinInfoType::Item, PayingItemId, "Item802"},
        {CoinType::CRUSADE_POINT, CoinInfoType::None, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.coin));
        // Every currency gets the same item parameter, so the rows expecting id 0 also prove that
        // it is ignored unless the price is an ITEM one.
        const auto entry = Entry(1, c.coin, static_cast<int32_t>(PayingItemId));
        const auto parameter = ShopExtensions::GetCoinInfoParameter(&entry);
        // Even CRUSADE_POINT gives a parameter, of kind None; the result is empty only for the
        // null entry at the end.
        ASSERT_TRUE(parameter);
        EXPECT_EQ(*parameter, (CoinInfoParameter{c.kind, c.itemId}));
        EXPECT_EQ(ShopExtensions::GetCoinName(&entry), c.sprite);
    }
    const auto missingItem = Entry(1, CoinType::ITEM, 999);
    EXPECT_EQ(ShopExtensions::GetCoinName(&missingItem), "");
    EXPECT_FALSE(ShopExtensions::GetCoinInfoParameter(nullptr));
}

TEST_F(ShopExtensionsTest, AHeldTicketPaysOneAndShowsItsPicture) {
    struct Case {
        const char* name;
        GameCore::ShopSystem::ShopItemSetting entry;
        const char* sprite;
        uint32_t price;
    };
    // A held ticket replaces the whole price: 150 points become 1 of Item801. A ticket never held
    // leaves PointIcon and 150. A paying item keeps its amount of 3 whether it is held or not.
    const Case cases[] = {
        {"a held ticket, even for points", Entry(1, CoinType::POINT, 0, 150, TicketId), "Item801", 1},
        {"a ticket never held", Entry(1, CoinType::POINT, 0, 150, NeverHeldId), "PointIcon", 150},
        {"a held paying item", Entry(1, CoinType::ITEM, PayingItemId, 3), "Item802", 3},
        // Its name is looked for in the coin sheet, which holds the paying items' pictures.
        {"a paying item never held", Entry(1, CoinType::ITEM, NeverHeldId, 3), "Item803", 3},
        {"money", Entry(1, CoinType::MONEY, 0, 900), "MoneyIcon", 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each case, so an amount left by the previous one cannot pass for a result.
        uint32_t price = 0;
        const auto sprite = ShopExtensions::GetDrawCoinPicAndPrice(&c.entry, CoinAtlas, ItemAtlas, price);
        EXPECT_EQ(sprite ? sprite->name() : std::string(), c.sprite);
        EXPECT_EQ(price, c.price);
    }
    const auto ticketPrice = Entry(1, CoinType::POINT, 0, 150, TicketId);
    EXPECT_EQ(*ShopExtensions::GetRedemptionCoinInfoParameter(&ticketPrice),
              (CoinInfoParameter{CoinInfoType::Redemption, TicketId}));
    const auto noTicket = Entry(1, CoinType::POINT);
    EXPECT_FALSE(ShopExtensions::GetRedemptionCoinInfoParameter(&noTicket));
    // For ITEM prices the item must match as well as the currency: 5 and 5 are the same although
    // the entry ids differ, 5 and 6 are not.
    const auto a = Entry(1, CoinType::ITEM, 5), b = Entry(2, CoinType::ITEM, 5), c = Entry(3, CoinType::ITEM, 6);
    EXPECT_TRUE(ShopExtensions::IsSameCoinType(&a, &b));
    EXPECT_FALSE(ShopExtensions::IsSameCoinType(&a, &c));
    EXPECT_FALSE(ShopExtensions::IsSameCoinType(&a, nullptr));
}

TEST_F(ShopExtensionsTest, ATabHasStoreProductsWhenOneOfItsPlatformIsOnSale) {
    using GameCore::IAPSystem::Platform;
    // Product 3 ends at exactly this moment and tab 12 expects false, so the end time itself no
    // longer counts as on sale.
    GData::SetServerTime(DateTime(2026, 3, 2, 12, 0, 0));
    const auto product = [](uint32_t id, uint32_t tab, Platform platform, bool sale, DateTime end) {
        auto row = std::make_shared<GameCore::IAPSystem::IAPSetting>();
        row->Id = id;
        row->ShopTabId = tab;
        row->PayPlatform = platform;
        row->Sale = sale ? GameCore::Solution::YES : GameCore::Solution::NO;
        row->EndTime = end;
        AddRow(GData::Settings().IAP, row);
    };
    // An end of MinValue means no end: tab 10 still has a product to buy.
    product(1, 10, Platform::Google_Play, true, DateTime::MinValue());
    product(2, 11, Platform::Google_Play, false, DateTime::MinValue());
    product(3, 12, Platform::Google_Play, true, DateTime(2026, 3, 2, 12, 0, 0));
    GameCore::ShopSystem::ShopTabSetting tab;
    // Tab 11 fails on the sale flag, tab 12 on the end time, and tab 13 has no product.
    const std::pair<uint32_t, bool> cases[] = {{10, true}, {11, false}, {12, false}, {13, false}};
    for (const auto& [id, onSale] : cases) {
        SCOPED_TRACE(id);
        tab.Id = id;
        EXPECT_EQ(ShopExtensions::HaveIAPItemCanBuy(tab, Platform::Google_Play), onSale);
    }
    tab.Id = 10;
    EXPECT_FALSE(ShopExtensions::HaveIAPItemCanBuy(tab, Platform::Apple_Store));
}

}  // namespace
}  // namespace Velmo::Testing
