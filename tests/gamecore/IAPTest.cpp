// Paid products: the sale window and the purchase counters, whose day, week and month periods
// turn at midnight of the game's local time.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gamecore/GameSettingContext.h"
#include "gamecore/IAPSystem/IAPShopBase/CharacterIAPShopManagerBase.h"
#include "gamecore/VIPSystem/VIPBase/CharacterVIPManagerBase.h"
#include "tests/gamecore/GameDataFixture.h"

namespace GameCore::IAPSystem {
namespace {

using IAPShopBase::CharacterIAPShopManagerBase;
using Structure::IAPShopData;
using Velmo::DateTime;
using Velmo::TimeSpan;

// Gives an instant in UTC to the minute. The game clock of these tests runs nine hours ahead, so
// game midnight opening day D is 15:00 UTC on day D-1; the boundary checks below are written from
// that sum.
DateTime Utc(int y, int mo, int d, int h, int mi = 0) {
    return DateTime(y, mo, d, h, mi, 0, 0, Velmo::DateTimeKind::Utc);
}

// A purchase record as the manager keeps it: the product bought, how many, and when the count was
// last changed. UpdateTime decides whether Amount still belongs to the current period.
std::shared_ptr<IAPShopData> Counter(uint32_t id, uint32_t amount, DateTime updated) {
    auto s = std::make_shared<IAPShopData>();
    s->IAPId = id;
    s->Amount = amount;
    s->UpdateTime = updated;
    return s;
}

// A product row built in memory and passed by pointer, so limits can be varied without touching
// the game data. Its id 77 matches the records made with Counter(77, ...).
IAPSetting Product(LimitType limit, uint32_t amount) {
    IAPSetting row;
    row.Id = 77;
    row.Limit = limit;
    row.LimitAmount = amount;
    return row;
}

class IAPTest : public Testing::ZonedGameDataTest {};

TEST_F(IAPTest, DayCounterTurnsAtTheNextLocalMidnight) {
    // The UTC instants below hold for this offset alone; with another zone the midnights would lie
    // elsewhere, so the test stops here instead of failing on each line.
    ASSERT_EQ(m_Context.TimeZone, 9);
    CharacterIAPShopManagerBase m(m_Context);
    const auto day = Product(LimitType::DAY, 1);
    // Bought at 23:30 game time (14:30 UTC): counts until 15:00 UTC.
    const auto bought = Counter(77, 1, Utc(2019, 3, 1, 14, 30));
    EXPECT_EQ(m.GetBuyAmount(bought.get(), &day, Utc(2019, 3, 1, 14, 59)), 1u);
    // Limit 1 less the 1 counted leaves 0. The last argument does not raise that result.
    EXPECT_EQ(m.GetCanBuyAmount(bought.get(), &day, Utc(2019, 3, 1, 14, 59), 1), 0u);
    // The boundary itself belongs to the new day. The UTC date is still 3/1, so a comparison of
    // UTC dates would wrongly keep the count.
    EXPECT_EQ(m.GetBuyAmount(bought.get(), &day, Utc(2019, 3, 1, 15, 0)), 0u);
    EXPECT_EQ(m.GetCanBuyAmount(bought.get(), &day, Utc(2019, 3, 1, 15, 0), 1), 1u);
    // Bought at 00:30 game time on 3/2 (15:30 UTC on 3/1): counts until 15:00 UTC on 3/2.
    const auto early = Counter(77, 1, Utc(2019, 3, 1, 15, 30));
    // Here the UTC date has changed since the purchase, but both instants fall on 3/2 in game
    // time, so the count stands.
    EXPECT_EQ(m.GetBuyAmount(early.get(), &day, Utc(2019, 3, 2, 14, 59)), 1u);
    EXPECT_EQ(m.GetBuyAmount(early.get(), &day, Utc(2019, 3, 2, 15, 0)), 0u);
}

TEST_F(IAPTest, WeekAndMonthCounters) {
    CharacterIAPShopManagerBase m(m_Context);
    const auto week = Product(LimitType::WEEK, 2), month = Product(LimitType::MONTH, 2);
    // 2019/03/06 is a Wednesday; the next Sunday 00:00 game time is 2019/03/10, 15:00 UTC on 3/9.
    const auto wednesday = Counter(77, 1, Utc(2019, 3, 6, 3));
    EXPECT_EQ(m.GetBuyAmount(wednesday.get(), &week, Utc(2019, 3, 9, 14, 59)), 1u);
    EXPECT_EQ(m.GetBuyAmount(wednesday.get(), &week, Utc(2019, 3, 9, 15, 0)), 0u);
    // Bought on a Sunday (2019/03/10 10:00 game time): counts until the Sunday after.
    const auto sunday = Counter(77, 1, Utc(2019, 3, 10, 1));
    EXPECT_EQ(m.GetBuyAmount(sunday.get(), &week, Utc(2019, 3, 16, 14, 59)), 1u);
    // 15:00 UTC on 3/16 is 00:00 on Sunday 3/17. The midnight that opened the purchase's own
    // Sunday must not be taken as its end.
    EXPECT_EQ(m.GetBuyAmount(sunday.get(), &week, Utc(2019, 3, 16, 15, 0)), 0u);
    // Month: until the first of the next month, game time.
    const auto march = Counter(77, 2, Utc(2019, 3, 31, 14, 59));  // 23:59 on 3/31 game time
    EXPECT_EQ(m.GetCanBuyAmount(march.get(), &month, Utc(2019, 3, 31, 14, 59), 1), 0u);
    // One minute later it is 00:00 on 4/1 in game time: the 2 bought in March no longer count and
    // the whole limit of 2 is back.
    EXPECT_EQ(m.GetCanBuyAmount(march.get(), &month, Utc(2019, 3, 31, 15, 0), 1), 2u);
}

TEST_F(IAPTest, CountersWithoutPeriodAndWithoutPurchase) {
    CharacterIAPShopManagerBase m(m_Context);
    const DateTime now = Utc(2030, 1, 1, 0);
    // A record with 3 bought but a default update time: the periodic limits read it as 0, while
    // LIMIT and NONE ignore the time and report 3.
    const auto never = Counter(77, 3, DateTime());
    struct Case {
        LimitType limit;
        uint32_t counted;
    };
    const Case cases[] = {
        {LimitType::DAY, 0}, {LimitType::WEEK, 0}, {LimitType::MONTH, 0}, {LimitType::LIMIT, 3}, {LimitType::NONE, 3}};
    for (const auto& c : cases) {
        const auto row = Product(c.limit, 5);
        EXPECT_EQ(m.GetBuyAmount(never.get(), &row, now), c.counted) << static_cast<int>(c.limit);
    }
    const auto limit = Product(LimitType::LIMIT, 5);
    EXPECT_EQ(m.GetCanBuyAmount(never.get(), &limit, now, 1), 2u);  // a limit without period never turns over
    const auto none = Product(LimitType::NONE, 0);
    // Without a limit the last argument comes back unchanged. LimitAmount 0 must not be read as
    // sold out, nor the 3 already bought be subtracted.
    EXPECT_EQ(m.GetCanBuyAmount(never.get(), &none, now, 9), 9u);
    // A missing record means nothing bought. A missing row also gives 0, although the record
    // itself holds 3.
    EXPECT_EQ(m.GetBuyAmount(nullptr, &limit, now), 0u);
    EXPECT_EQ(m.GetBuyAmount(never.get(), nullptr, now), 0u);
}

TEST_F(IAPTest, LookupsByIdAndRow) {
    CharacterIAPShopManagerBase m(m_Context);
    const DateTime now = Utc(2019, 3, 1, 14, 59);
    // The null entry must be skipped by the load.
    const std::shared_ptr<IAPShopData> load[] = {Counter(2, 1, Utc(2019, 3, 1, 14, 30)), nullptr};
    m.LoadIAPShop(load);
    EXPECT_EQ(m.GetCanBuyAmount(2u, now, 1), 0u);   // month card: one a day, bought today
    EXPECT_EQ(m.GetCanBuyAmount(3u, now, 1), 1u);   // no record: the full limit
    EXPECT_EQ(m.GetCanBuyAmount(99u, now, 1), 0u);  // no row
    // The record overload has to find the product row from the record's IAPId, and the row
    // overload below has to find the record from the row's id; both must agree with the lookup by
    // id.
    EXPECT_EQ(m.GetCanBuyAmount(m.GetIAPShop(2).get(), now, 1), 0u);
    EXPECT_EQ(m.GetCanBuyAmount(m_Context.IAP->Find(1), now, 4), 4u);
    EXPECT_EQ(m.GetIAPShop(3), nullptr);
}

TEST_F(IAPTest, SaleWindow) {
    const auto* gift = m_Context.IAP->Find(3);
    ASSERT_NE(gift, nullptr);
    // 01:00 UTC is 10:00 on 2019/01/01 in game time.
    EXPECT_EQ(gift->StartTime, Utc(2019, 1, 1, 1));
    EXPECT_EQ(gift->Comment, "內含：強化石×10");
    struct Case {
        const char* name;
        uint32_t id;
        DateTime now;
        bool onSale;
    };
    // The window is half open: the start is on sale, the end is not. Product 1 is on sale even at
    // a default DateTime, so a row without a window has no lower bound. Product 4 is refused at
    // the very instant product 3 opens.
    const Case cases[] = {
        {"before the start", 3, gift->StartTime - TimeSpan(1), false},
        {"at the start", 3, gift->StartTime, true},
        {"end equal to now", 3, gift->EndTime, false},
        {"no window", 1, DateTime(), true},
        {"not on sale", 4, Utc(2019, 1, 1, 1), false},
    };
    for (const auto& c : cases) EXPECT_EQ(m_Context.IAP->Find(c.id)->OnSale(c.now), c.onSale) << c.name;
}

// Needs no game data: the manager is built without a context and finds its records by IAPId.
TEST(VIPTest, RecordsByProduct) {
    VIPSystem::VIPBase::CharacterVIPManagerBase m;
    EXPECT_EQ(m.GetVIP(2), nullptr);
    auto card = std::make_shared<VIPSystem::Protocols::VIPData>();
    card->IAPId = 2;
    const std::shared_ptr<VIPSystem::Protocols::VIPData> load[] = {card, nullptr};
    m.LoadVIP(load);
    EXPECT_EQ(m.GetVIP(2), card);
    EXPECT_EQ(m.GetVIP(3), nullptr);
    // A copy has the same IAPId at another address. Since the checks compare pointers, they show
    // that the update put the new object in the old one's place, and the size of 1 that nothing
    // was appended.
    auto renewed = std::make_shared<VIPSystem::Protocols::VIPData>(*card);
    m.UpdateVIP(renewed);
    EXPECT_EQ(m.GetVIP(2), renewed);
    EXPECT_EQ(m.Datas().size(), 1u);
}

}  // namespace
}  // namespace GameCore::IAPSystem
