// The shop store: units still buyable, the next reset of a period-limited entry and its record in
// the preferences, the new marks that follow from it, the special shop ids, and the open shops.
#include "gacha/ShopManager.h"

#include <gtest/gtest.h>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "gamecore/CharacterSystem/Protocols/Structure/AccountData.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "gamecore/ShopSystem/ShopSetting.h"
#include "gamecore/ShopSystem/ShopTabSetting.h"
#include "tests/app/GameDataRows.h"
#include "platform/Preferences/MemoryPreferences.h"

namespace Velmo::Testing {
namespace {

// The next reset of a shop entry, from the server's local time (TimeZone 9) to server UTC.
struct RefreshCase {
    const char* Name;
    GameCore::ShopSystem::ShopLimit Limit;
    // The server's wall clock, nine hours ahead of the UTC value in Expected.
    DateTime Local;
    int ResetHour;
    DateTime Expected;  // the zero date-time: no refresh
};
// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// RefreshCase; a failure then shows the case's name and not the raw bytes of the struct.
void PrintTo(const RefreshCase& c, std::ostream* os) { *os << c.Name; }

// Each case gets a newly installed ShopManager and an empty in-memory preference store, so a
// refresh time saved by one case cannot be read by another.
class ShopRefreshTest : public testing::TestWithParam<RefreshCase> {
protected:
    ShopRefreshTest() {
        GData::UninstallAll();
        GData::Install<ShopManager>();
        GData::Reset();
        PlatformServices::Install({nullptr, std::make_shared<Platform::MemoryPreferences>(), nullptr, nullptr});
    }
    ~ShopRefreshTest() override {
        PlatformServices::Install({});
        GData::Reset();
    }

    // The calculations run before this call and so need no account; the save and the read of the
    // preferences come after it.
    static void LogIn() {
        auto account = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
        account->UniqueId = Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
        GData::Character().LoadAccountData(account);
    }

    // Declared before the clock, whose initialiser takes the scene: members are constructed in
    // declaration order.
    Engine::Scene m_Scene;
    Engine::ScriptedClock m_Clock{m_Scene, 1.0f};
};

TEST_P(ShopRefreshTest, NextResetInServerUtc) {
    GData::Settings().TimeZone = 9;
    // The reset time is static and outlives the test, so it is put back on the last line. The
    // checks in between are EXPECTs, which carry on after a failure and so still reach that line.
    const auto previous = ShopManager::ShopResetTimeOfDay;
    ShopManager::ShopResetTimeOfDay = TimeSpan::FromHours(GetParam().ResetHour);
    GameCore::ShopSystem::ShopItemSetting entry;
    entry.Id = 55;
    entry.LimitType = GetParam().Limit;
    EXPECT_EQ(ShopManager::CalculateRefreshTime(GetParam().Local, &entry), GetParam().Expected);
    EXPECT_EQ(ShopManager::CalculateRefreshTime(GetParam().Local, nullptr), DateTime::MinValue());
    EXPECT_EQ(ShopManager::CalculateRefreshTime(DateTime::MinValue(), &entry), DateTime::MinValue());

    // Saving the entry as seen: its next reset, or the server time when it has none.
    LogIn();
    m_Clock.frames(1);
    // SaveShopRefreshTime takes no time argument, so the server time has to be the UTC form of
    // Local: with TimeZone 9, 15:00 local becomes 06:00 UTC.
    GData::SetServerTime(GetParam().Local.AddHours(-9));
    ShopManager::SaveShopRefreshTime(&entry);
    // The entries limited by NONE and LIMIT have no reset; what is stored for them is the moment
    // of the save, not the zero date-time.
    const DateTime stored = GetParam().Expected == DateTime::MinValue() ? GData::ServerTime() : GetParam().Expected;
    EXPECT_EQ(PlayerPrefsManager::GetShopRefreshTime(55), stored);
    // A null entry has to be accepted; returning normally is the whole check.
    ShopManager::SaveShopRefreshTime(nullptr);
    ShopManager::ShopResetTimeOfDay = previous;
}

using L = GameCore::ShopSystem::ShopLimit;
// The next reset is found in local time, then moved back nine hours. With a reset at 0, Wednesday
// 4 March 15:00 gives 5 March 00:00 local, which is 4 March 15:00 UTC; Expected matching Local
// there is a coincidence. The week case gives Sunday 8 March 00:00, or 7 March 15:00 UTC. On a
// reset day before the hour, that same day counts: Sunday 1 March 03:00 with a reset at 4 gives
// 04:00, or 28 February 19:00 UTC. Case names become test names, so they must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(Limits, ShopRefreshTest,
                         testing::Values(RefreshCase{"DayGoesToTheNextMidnight", L::DAY, DateTime(2026, 3, 4, 15, 0, 0),
                                                     0, DateTime(2026, 3, 4, 15, 0, 0)},
                                         RefreshCase{"DayBeforeTheResetHourStaysOnTheDay", L::DAY,
                                                     DateTime(2026, 3, 4, 3, 0, 0), 4, DateTime(2026, 3, 3, 19, 0, 0)},
                                         RefreshCase{"WeekGoesToTheNextSunday", L::WEEK, DateTime(2026, 3, 4, 15, 0, 0),
                                                     0, DateTime(2026, 3, 7, 15, 0, 0)},
                                         RefreshCase{"WeekFromASundayAfterTheReset", L::WEEK,
                                                     DateTime(2026, 3, 1, 10, 0, 0), 0, DateTime(2026, 3, 7, 15, 0, 0)},
                                         RefreshCase{"WeekOnASundayBeforeTheReset", L::WEEK,
                                                     DateTime(2026, 3, 1, 3, 0, 0), 4, DateTime(2026, 2, 28, 19, 0, 0)},
                                         RefreshCase{"MonthGoesToTheNextFirst", L::MONTH, DateTime(2026, 12, 15, 8, 0, 0),
                                                     0, DateTime(2026, 12, 31, 15, 0, 0)},
                                         RefreshCase{"MonthOnTheFirstBeforeTheReset", L::MONTH,
                                                     DateTime(2026, 3, 1, 3, 0, 0), 4, DateTime(2026, 2, 28, 19, 0, 0)},
                                         RefreshCase{"NoLimitHasNoRefresh", L::NONE, DateTime(2026, 3, 4, 15, 0, 0), 0,
                                                     DateTime::MinValue()},
                                         RefreshCase{"ALifetimeLimitHasNoRefresh", L::LIMIT,
                                                     DateTime(2026, 3, 4, 15, 0, 0), 0, DateTime::MinValue()}),
                         [](const testing::TestParamInfo<RefreshCase>& info) { return std::string(info.param.Name); });

using GameCore::ShopSystem::ShopItemSetting;
using ShopRecord = ShopManager::ShopRecord;

class ShopStoreTest : public testing::Test {
protected:
    // Logs in and fixes the time zone up front, because several tests save entries as seen. The -9
    // hours used to turn local times into server times must match the zone set here.
    ShopStoreTest() {
        GData::UninstallAll();
        GData::Install<ShopManager>();
        GData::Reset();
        PlatformServices::Install({nullptr, std::make_shared<Platform::MemoryPreferences>(), nullptr, nullptr});
        GData::Settings().TimeZone = 9;
        auto account = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
        account->UniqueId = Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
        GData::Character().LoadAccountData(account);
        m_Clock.frames(1);
    }
    ~ShopStoreTest() override {
        PlatformServices::Install({});
        GData::Reset();
    }

    Engine::Scene m_Scene;
    Engine::ScriptedClock m_Clock{m_Scene, 1.0f};

    static ShopManager& Shops() { return GData::Get<ShopManager>(); }
    // The entry is not added to the settings, so the caller's shared pointer has to outlive the
    // use of the raw one. The tab defaults to 1 because an entry with tab 0 is not marked as new.
    static std::shared_ptr<ShopItemSetting> Entry(uint32_t id, L limit, uint32_t amount = 0, uint32_t tab = 1) {
        auto entry = std::make_shared<ShopItemSetting>();
        entry->Id = id;
        entry->LimitType = limit;
        entry->LimitAmount = amount;
        entry->ShopTabId = tab;
        return entry;
    }
    // The amount is what was bought in the period that ends at the refresh time; the zero
    // date-time goes with a count that does not refresh.
    static std::shared_ptr<ShopRecord> Record(uint32_t id, uint32_t amount, DateTime refresh) {
        auto record = std::make_shared<ShopRecord>();
        record->ShopId = id;
        record->Amount = amount;
        record->RefreshTime = refresh;
        return record;
    }
};

// The remaining count is worked out for the time passed in, so a record lapses by itself: with 3
// of 3 bought, the answer is 0 one second before the refresh time and 3 exactly at it.
TEST_F(ShopStoreTest, UnitsStillBuyableCountOnlyTheRecordsPeriod) {
    const DateTime now(2026, 3, 4, 3, 0, 0);
    struct Case {
        const char* name;
        L limit;
        uint32_t limitAmount;
        // Null when nothing has been bought.
        std::shared_ptr<ShopRecord> record;
        DateTime at;
        uint32_t canBuy;
    };
    // Partly used is 3 - 1 = 2. With 5 bought of 3 the answer has to be 0: the amounts are
    // unsigned, and a plain 3 - 5 would wrap to a huge number.
    const Case cases[] = {
        {"no limit", L::NONE, 0, nullptr, now, 0},
        {"no record", L::DAY, 3, nullptr, now, 3},
        {"used up until its refresh", L::DAY, 3, Record(7, 3, now.AddSeconds(1)), now, 0},
        {"a second later, without any message", L::DAY, 3, Record(7, 3, now.AddSeconds(1)), now.AddSeconds(1), 3},
        {"partly used", L::WEEK, 3, Record(7, 1, now.AddDays(1)), now, 2},
        {"a lifetime count never refreshes", L::LIMIT, 2, Record(7, 2, DateTime::MinValue()), now.AddDays(999), 0},
        {"bought above the limit", L::MONTH, 3, Record(7, 5, now.AddDays(1)), now, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store for each case, since they all use id 7 and a record left by one would count
        // in the next.
        ShopManager shops(GData::Settings());
        const auto entry = Entry(7, c.limit, c.limitAmount);
        if (c.record) shops.UpdateShop(c.record);
        EXPECT_EQ(shops.CanBuyAmount(entry.get(), c.at), c.canBuy);
        // The shared count differs only for an unlimited entry, where it gives what was asked.
        const uint32_t shared = c.limit == L::NONE ? 1 : c.canBuy;
        // For a limited entry the 1 asked for does not cap the result: with a limit of 3 and no
        // record the answer is 3. The record pointer is null in the cases without one.
        EXPECT_EQ(shops.GetCanBuyAmount(shops.GetShop(7).get(), entry.get(), c.at, 1), shared);
    }
    EXPECT_EQ(Shops().CanBuyAmount(nullptr, now), 0u);
}

// Seen at one local time, the mark is off just before the next reset and back on at it.
TEST_F(ShopStoreTest, APeriodLimitedEntryIsNewAgainAtItsNextReset) {
    // The marks are expected back at midnight, so these cases rely on a reset time of day of 0.
    // This test does not set it, which is why ShopRefreshTest must restore what it changes.
    struct Case {
        const char* name;
        L limit;
        DateTime seenLocal, newAgainLocal;
    };
    const Case cases[] = {
        {"day: seen at 23:59", L::DAY, DateTime(2026, 3, 4, 23, 59, 0), DateTime(2026, 3, 5)},
        {"week: seen on a Sunday at 10:00", L::WEEK, DateTime(2026, 3, 1, 10, 0, 0), DateTime(2026, 3, 8)},
        {"month: seen on the 31st", L::MONTH, DateTime(2026, 3, 31, 18, 0, 0), DateTime(2026, 4, 1)},
    };
    // The seen times of all cases go to the same preferences, so each case takes an id not used
    // before.
    uint32_t id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto entry = Entry(++id, c.limit, 1);
        // Set before the save, which works out the next reset from it. In the day case 23:59 local
        // is 14:59 UTC; the mark is still off at 14:59:59 and back at 15:00:00.
        GData::SetServerTime(c.seenLocal.AddHours(-9));
        EXPECT_TRUE(Shops().ItemIsNew(entry.get()));  // never seen
        ShopManager::SaveShopRefreshTime(entry.get());
        EXPECT_FALSE(Shops().ItemIsNew(entry.get()));
        GData::SetServerTime(c.newAgainLocal.AddHours(-9).AddSeconds(-1));
        EXPECT_FALSE(Shops().ItemIsNew(entry.get()));
        GData::SetServerTime(c.newAgainLocal.AddHours(-9));
        EXPECT_TRUE(Shops().ItemIsNew(entry.get()));
    }
}

TEST_F(ShopStoreTest, AnUnlimitedEntryIsNewOnceAndSomeEntriesNever) {
    GData::SetServerTime(DateTime(2026, 3, 4, 3, 0, 0));
    for (L limit : {L::NONE, L::LIMIT}) {
        const auto entry = Entry(200 + static_cast<uint32_t>(limit), limit, 1);
        EXPECT_TRUE(Shops().ItemIsNew(entry.get()));
        ShopManager::SaveShopRefreshTime(entry.get());
        // The days add up, so the second limit starts 400 days after the first. A seen entry
        // without a periodic reset has to stay unmarked however far the time moves.
        GData::SetServerTime(GData::ServerTime().AddDays(400));
        EXPECT_FALSE(Shops().ItemIsNew(entry.get()));
    }
    // Ids 301 and 302 are unseen and limited by day, so the missing tab and the end time are what
    // keep their marks off.
    const auto noTab = Entry(301, L::DAY, 1, 0);
    auto ended = Entry(302, L::DAY, 1);
    // The end is exclusive: at EndTime itself the entry already counts as ended.
    ended->EndTime = GData::ServerTime();
    EXPECT_FALSE(Shops().ItemIsNew(noTab.get()));
    EXPECT_FALSE(Shops().ItemIsNew(ended.get()));
    EXPECT_FALSE(Shops().ItemIsNew(nullptr));
}

TEST_F(ShopStoreTest, TheSpecialIdsAreOneToSixUntilTheLoadReadsThem) {
    ShopManager shops(GData::Settings());
    EXPECT_EQ((std::vector<uint32_t>{shops.APRestoreShopId, shops.PointShopId, shops.BadgeShopId, shops.CrystalShopId,
                                     shops.ItemShopId, shops.CrusdeShopId}),
              (std::vector<uint32_t>{1, 2, 3, 4, 5, 6}));
    using P = GameCore::ParameterDefine;
    SetParameters({{P::APRestore_Shop_Id, 31},
                   {P::Point_Shop_Id, 32},
                   {P::Badge_Shop_Id, 33},
                   {P::Crystal_Shop_Id, 34},
                   {P::Item_Shop_Id, 35},
                   {P::Crusade_Shop_Id, 36}});
    // An empty load is enough to read the ids from the parameters and to set IsLoad.
    shops.LoadShop({});
    EXPECT_EQ((std::vector<uint32_t>{shops.APRestoreShopId, shops.PointShopId, shops.BadgeShopId, shops.CrystalShopId,
                                     shops.ItemShopId, shops.CrusdeShopId}),
              (std::vector<uint32_t>{31, 32, 33, 34, 35, 36}));
    EXPECT_TRUE(shops.IsLoad);
}

TEST_F(ShopStoreTest, AShopIsListedWhileATabHasAnEntryOnSaleWhateverItsLimits) {
    const DateTime now(2026, 3, 4, 3, 0, 0);
    GData::SetServerTime(now);
    const auto shop = [](uint32_t id, int32_t order) {
        auto row = std::make_shared<GameCore::ShopSystem::ShopSetting>();
        row->Id = id;
        row->Order = order;
        AddRow(GData::Settings().Shop, row);
    };
    const auto tab = [](uint32_t id, uint32_t shopId) {
        auto row = std::make_shared<GameCore::ShopSystem::ShopTabSetting>();
        row->Id = id;
        row->ShopId = shopId;
        AddRow(GData::Settings().ShopTab, row);
    };
    const auto entry = [](uint32_t id, uint32_t tabId, bool onSale) {
        auto row = Entry(id, L::DAY, 1, tabId);
        if (!onSale) row->EndTime = DateTime(2026, 1, 1);
        AddRow(GData::Settings().ShopItem, row);
    };
    shop(2, 0);   // the point shop: always listed, never marked
    shop(10, 5);  // sold out, still listed
    shop(11, 5);  // only ended entries
    shop(12, 1);
    tab(1, 10);
    tab(2, 11);
    tab(3, 12);
    tab(4, 2);
    entry(1, 1, true);
    entry(2, 2, false);
    entry(3, 3, true);
    entry(4, 4, true);
    // Uses up the single unit of entry 1 until tomorrow, which sells out shop 10.
    Shops().UpdateShop(Record(1, 1, now.AddDays(1)));
    std::vector<uint32_t> ids;
    for (const auto* row : Shops().GetOpenShop()) ids.push_back(row->Id);
    // Lowest Order first: 0, 1, 5. Shop 11 also has Order 5 but is left out, as its one entry has
    // ended.
    EXPECT_EQ(ids, (std::vector<uint32_t>{2, 12, 10}));
    // Entry 4 is on sale and unseen, so an ordinary shop would be marked here.
    EXPECT_FALSE(Shops().ShopHaveNewItem(2));
    // The mark comes from the entry being unseen, not from units left to buy.
    EXPECT_TRUE(Shops().ShopHaveNewItem(10));
    EXPECT_FALSE(Shops().ShopHaveNewItem(11));
    EXPECT_TRUE(Shops().TabHaveNewItem(3));
    EXPECT_FALSE(Shops().TabHaveItemCanBuy(2));
}

}  // namespace
}  // namespace Velmo::Testing
