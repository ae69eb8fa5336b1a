// The next reset of a period-limited shop entry and its record in the preferences.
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
#include "platform/Preferences/MemoryPreferences.h"

namespace Velmo::Testing {
namespace {

// The next reset of a shop entry, from the server's local time (TimeZone 9) to server UTC.
struct RefreshCase {
    const char* Name;
    GameCore::ShopSystem::ShopLimit Limit;
    DateTime Local;
    int ResetHour;
    DateTime Expected;  // the zero date-time: no refresh
};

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

    static void LogIn() {
        auto account = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
        account->UniqueId = Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
        GData::Character().LoadAccountData(account);
    }

    Engine::Scene m_Scene;
    Engine::ScriptedClock m_Clock{m_Scene, 1.0f};
};

TEST_P(ShopRefreshTest, NextResetInServerUtc) {
    GData::Settings().TimeZone = 9;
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
    GData::SetServerTime(GetParam().Local.AddHours(-9));
    ShopManager::SaveShopRefreshTime(&entry);
    const DateTime stored = GetParam().Expected == DateTime::MinValue() ? GData::ServerTime() : GetParam().Expected;
    EXPECT_EQ(PlayerPrefsManager::GetShopRefreshTime(55), stored);
    ShopManager::SaveShopRefreshTime(nullptr);
    ShopManager::ShopResetTimeOfDay = previous;
}

using L = GameCore::ShopSystem::ShopLimit;
INSTANTIATE_TEST_SUITE_P(
    Limits, ShopRefreshTest,
    testing::Values(RefreshCase{"DayGoesToTheNextMidnight", L::DAY, DateTime(2026, 3, 4, 15, 0, 0), 0, DateTime(2026, 3, 4, 15, 0, 0)},
                    RefreshCase{"DayBeforeTheResetHourStaysOnTheDay", L::DAY, DateTime(2026, 3, 4, 3, 0, 0), 4,
                                DateTime(2026, 3, 3, 19, 0, 0)},
                    RefreshCase{"WeekGoesToTheNextSunday", L::WEEK, DateTime(2026, 3, 4, 15, 0, 0), 0, DateTime(2026, 3, 7, 15, 0, 0)},
                    RefreshCase{"WeekFromASundayAfterTheReset", L::WEEK, DateTime(2026, 3, 1, 10, 0, 0), 0,
                                DateTime(2026, 3, 7, 15, 0, 0)},
                    RefreshCase{"WeekOnASundayBeforeTheReset", L::WEEK, DateTime(2026, 3, 1, 3, 0, 0), 4, DateTime(2026, 2, 28, 19, 0, 0)},
                    RefreshCase{"MonthGoesToTheNextFirst", L::MONTH, DateTime(2026, 12, 15, 8, 0, 0), 0,
                                DateTime(2026, 12, 31, 15, 0, 0)},
                    RefreshCase{"MonthOnTheFirstBeforeTheReset", L::MONTH, DateTime(2026, 3, 1, 3, 0, 0), 4,
                                DateTime(2026, 2, 28, 19, 0, 0)},
                    RefreshCase{"NoLimitHasNoRefresh", L::NONE, DateTime(2026, 3, 4, 15, 0, 0), 0, DateTime::MinValue()},
                    RefreshCase{"ALifetimeLimitHasNoRefresh", L::LIMIT, DateTime(2026, 3, 4, 15, 0, 0), 0, DateTime::MinValue()}),
    [](const testing::TestParamInfo<RefreshCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace Velmo::Testing
