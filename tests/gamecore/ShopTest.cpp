// Shop rows and the shop model: sale windows read in the game's time zone, at their edges, and the
// purchase limits with the server's refresh times.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gamecore/GameSettingContext.h"
#include "gamecore/ShopSystem/ShopBase/CharacterShopManagerBase.h"
#include "gamecore/ShopSystem/ShopSetting.h"
#include "gamecore/ShopSystem/ShopTabSetting.h"
#include "tests/gamecore/GameDataFixture.h"

namespace GameCore::ShopSystem {
namespace {

using Protocols::Structure::ShopData;
using ShopBase::CharacterShopManagerBase;
using Velmo::DateTime;
using Velmo::TimeSpan;

DateTime Utc(int y, int mo, int d, int h, int mi = 0) {
    return DateTime(y, mo, d, h, mi, 0, 0, Velmo::DateTimeKind::Utc);
}

// A null argument leaves that side's text unset. The row has no usable window until TimeInitialize
// turns the texts into times.
ShopItemSetting Product(const char* start, const char* end) {
    ShopItemSetting row;
    row.Id = 1;
    if (start) row.StartTimeInfo = std::string(start);
    if (end) row.EndTimeInfo = std::string(end);
    return row;
}

// The texts are clock times in the zone passed in, and the parsed times are UTC: 10:00 at +09 is
// 01:00.
TEST(ShopTest, SaleWindowInTheGameTimeZone) {
    auto row = Product("2019/01/01 10:00:00", "2019/01/02 10:00:00");
    row.TimeInitialize("+09");
    EXPECT_EQ(row.StartTime, Utc(2019, 1, 1, 1));
    EXPECT_EQ(row.EndTime, Utc(2019, 1, 2, 1));
    EXPECT_EQ(row.StartTime.Kind(), Velmo::DateTimeKind::Utc);

    struct Case {
        const char* name;
        DateTime now;
        bool out;
    };
    // The window includes its start and excludes its end, so two windows that meet at one instant
    // never both hold.
    const Case cases[] = {
        {"before the start", row.StartTime - TimeSpan(1), true},
        {"at the start", row.StartTime, false},
        {"just before the end", row.EndTime - TimeSpan(1), false},
        {"at the end", row.EndTime, true},
    };
    for (const auto& c : cases) EXPECT_EQ(row.OutExpire(c.now), c.out) << c.name;

    // A second call starts again from the text and not from the time already converted: 10:00 at
    // -03 is 13:00 UTC, whatever zone was used before.
    row.TimeInitialize("-03");
    EXPECT_EQ(row.StartTime, Utc(2019, 1, 1, 13));
}

// A side without text stays at the default DateTime and sets no bound, so a product without either
// side is on sale from the lowest time to the highest.
TEST(ShopTest, OpenSidesOfAWindow) {
    const DateTime now = Utc(2019, 1, 1, 1);
    auto always = Product(nullptr, nullptr);
    always.TimeInitialize("+09");
    EXPECT_FALSE(always.OutExpire(DateTime()));
    EXPECT_FALSE(always.OutExpire(DateTime::MaxValue()));

    auto endOnly = Product(nullptr, "2019/01/01 10:00:00");
    endOnly.TimeInitialize("+09");
    EXPECT_FALSE(endOnly.OutExpire(now - TimeSpan(1)));
    // 10:00 at +09 is 01:00 UTC, which is now itself, and the end is already outside.
    EXPECT_TRUE(endOnly.OutExpire(now));

    // A zone text without sign and two digits, or a time in another form, matches nothing: the
    // side stays unset, so no product is outside a window.
    for (const char* zone : {"9", "+9", "09", "9.5", ""}) {
        auto row = Product("2019/01/01 10:00:00", "2019/01/01 11:00:00");
        row.TimeInitialize(zone);
        EXPECT_EQ(row.StartTime, DateTime()) << zone;
        EXPECT_EQ(row.EndTime, DateTime()) << zone;
        // If the zone were dropped and the texts taken as UTC, the window would run from 10:00 to
        // 11:00 and now, 01:00, would be outside it.
        EXPECT_FALSE(row.OutExpire(now)) << zone;
    }
    // Here the zone is good and the date form is wrong, which leaves the side unset in the same
    // way.
    auto dashed = Product("2019-01-01 10:00:00", nullptr);
    dashed.TimeInitialize("+09");
    EXPECT_EQ(dashed.StartTime, DateTime());
}

// The recorded amount counts up to the refresh time and reads as 0 from that very instant on. The
// record does not have to be changed for this, since the time is given with each question.
TEST(ShopTest, RecordsCountUntilTheirRefresh) {
    const DateTime refresh = Utc(2019, 1, 2, 0);
    ShopData s;
    s.Amount = 2;
    EXPECT_EQ(s.GetBuyAmount(DateTime::MaxValue()), 2u);  // a zero refresh time never comes
    s.RefreshTime = refresh;
    EXPECT_EQ(s.GetBuyAmount(refresh - TimeSpan(1)), 2u);
    EXPECT_EQ(s.GetBuyAmount(refresh), 0u);
}

// Makes a purchase record as a shared pointer, the form in which the manager loads and returns its
// records.
std::shared_ptr<ShopData> Bought(uint32_t shopId, uint32_t amount, DateTime refresh) {
    auto s = std::make_shared<ShopData>();
    s->ShopId = shopId;
    s->Amount = amount;
    s->RefreshTime = refresh;
    return s;
}

// The tests look products up by id in the loaded tables of m_Context: 1001 has a daily limit of 3,
// 1002 no limit, 1003 a limit of 1, and 1004 allows 2.
class ShopLimitTest : public Testing::ZonedGameDataTest {};

TEST_F(ShopLimitTest, LoadAppliesTheTimeZoneToEveryProduct) {
    const auto* sale = m_Context.ShopItem->Find(1003);
    // The row is used through the pointer right after this, so a missing row has to end the test
    // here.
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->StartTime, Utc(2019, 1, 1, 1));
    EXPECT_EQ(sale->EndTime, Utc(2019, 2, 1, 1));
    EXPECT_EQ(m_Context.ShopItem->Find(1004)->EndTime, Utc(2019, 2, 28, 15));
    // This product has no start time, so applying the zone leaves the default in place.
    EXPECT_EQ(m_Context.ShopItem->Find(1001)->StartTime, DateTime());
    EXPECT_EQ(m_Context.ShopItem->Find(0), nullptr);
    EXPECT_EQ(m_Context.ShopItem->Find(1001)->Name, "體力藥水");
    EXPECT_TRUE(m_Context.Shop->Find(101)->HaveMapPoint());
    EXPECT_FALSE(m_Context.Shop->Find(102)->NPCIsFlip());
    EXPECT_TRUE(m_Context.ShopTab->Find(1)->IsRecommendShopItem());
}

// For a limited product the answer is the limit less what still counts as bought: 3 a day with 2
// bought leaves 1, and 3 again once the refresh has passed. The amount asked for does not cap it,
// as asking for 1 can give 3. A product without a limit hands back the amount asked for.
TEST_F(ShopLimitTest, PurchaseLimits) {
    const DateTime now = Utc(2019, 1, 10, 5);
    const DateTime passed = now - TimeSpan(1), ahead = now + TimeSpan(1);
    CharacterShopManagerBase m(m_Context);
    const auto* day = m_Context.ShopItem->Find(1001);   // DAY, 3 a day
    const auto* free = m_Context.ShopItem->Find(1002);  // NONE
    const auto* once = m_Context.ShopItem->Find(1003);  // LIMIT, 1
    // A null record means nothing bought yet, and a null row means there is no such product.
    struct Case {
        const char* name;
        const ShopItemSetting* row;
        std::shared_ptr<ShopData> record;
        uint32_t ask, can;
    };
    // Five bought out of three gives 0; a plain unsigned subtraction would wrap to a huge amount.
    // The product with the LIMIT type also follows the record's refresh time, so its one purchase
    // is free again after it.
    const Case cases[] = {
        {"day, refresh passed", day, Bought(1001, 2, passed), 1, 3},
        {"day, before the refresh", day, Bought(1001, 2, ahead), 1, 1},
        {"day, over the limit", day, Bought(1001, 5, ahead), 1, 0},
        {"day, no record", day, nullptr, 1, 3},
        {"day, a zero refresh never lapses", day, Bought(1001, 3, DateTime()), 1, 0},
        {"no limit answers the request", free, Bought(1002, 99, ahead), 7, 7},
        {"no limit, even 0", free, nullptr, 0, 0},
        {"no limit, more than any stock", free, nullptr, 100000, 100000},
        {"limit without period", once, Bought(1003, 1, passed), 1, 1},
        {"no row", nullptr, Bought(1001, 0, ahead), 1, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(m.GetCanBuyAmount(c.record.get(), c.row, now, c.ask), c.can) << c.name;
}

// The shorter forms take an id, a row or a record and look up the missing parts in the tables and
// in the loaded records. When no row can be found the answer is 0, but a missing record means the
// full limit.
TEST_F(ShopLimitTest, TheOtherFormsFindRowAndRecord) {
    const DateTime now = Utc(2019, 1, 10, 5);
    CharacterShopManagerBase m(m_Context);
    // The null entry has to be passed over, and 4242 is a record whose product is not in the
    // table.
    const std::shared_ptr<ShopData> load[] = {Bought(1001, 2, now + TimeSpan(1)), nullptr, Bought(4242, 1, DateTime())};
    m.LoadShop(load);
    EXPECT_EQ(m.GetCanBuyAmount(1001u, now, 1), 1u);
    EXPECT_EQ(m.GetCanBuyAmount(m_Context.ShopItem->Find(1001), now, 1), 1u);
    EXPECT_EQ(m.GetCanBuyAmount(m.GetShop(1001).get(), now, 1), 1u);
    EXPECT_EQ(m.GetCanBuyAmount(1004u, now, 1), 2u);  // no record: the full limit
    EXPECT_EQ(m.GetCanBuyAmount(4242u, now, 1), 0u);  // no row
    EXPECT_EQ(m.GetCanBuyAmount(m.GetShop(4242).get(), now, 1), 0u);
    // The casts choose the overload, since a bare nullptr would fit both the record and the row
    // form.
    EXPECT_EQ(m.GetCanBuyAmount(static_cast<const ShopData*>(nullptr), now, 1), 0u);
    EXPECT_EQ(m.GetCanBuyAmount(static_cast<const ShopItemSetting*>(nullptr), now, 1), 0u);

    auto newer = Bought(1001, 0, now + TimeSpan(1));
    m.UpdateShop(newer);
    // The update puts the new object in place of the old record for that id, and with 0 bought the
    // full 3 are open again.
    EXPECT_EQ(m.GetShop(1001), newer);
    EXPECT_EQ(m.GetCanBuyAmount(1001u, now, 1), 3u);
}

}  // namespace
}  // namespace GameCore::ShopSystem
