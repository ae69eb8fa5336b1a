/*
 * Exercises the static hub through its account and coin managers, its server clock, its link to
 * the root component and the main screen's first-login check. No store is installed here, so
 * loading the account and the coins is enough for the all-loaded test to hold. Hub and main screen
 * keep their state between tests, so the fixture resets both before each one. Time comes from a
 * scripted clock, which tests step by hand to move the server time and to run routines.
 */
#include "app/GData.h"

#include <gtest/gtest.h>

#include "app/GameMainObject.h"
#include "app/Managers/Character.h"
#include "app/Managers/CoinManager.h"
#include "app/Screens/MainScreen.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "gamecore/GameSettingContext.h"
#include "tests/app/LogCapture.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {
namespace {

using GameCore::CharacterSystem::Protocols::Structure::AccountData;
using GameCore::CoinSystem::CoinBase::CoinRecord;

// A root component created by a test becomes the UI host, so the destructor removes the host while
// the scene that owns the component is still alive.
class GDataTest : public testing::Test {
protected:
    GDataTest() {
        GData::Reset();
        MainScreen::Reset();
    }
    ~GDataTest() override {
        UIHost::Install(nullptr);
        GData::Reset();
    }

    static void LoadAll() {
        GData::Character().LoadAccountData(std::make_shared<AccountData>());
        GData::CoinManager().LoadCoinData(std::make_shared<CoinRecord>());
    }

    Engine::Scene m_Scene;
    Engine::ScriptedClock m_Clock{m_Scene, 0.5f};
};

TEST_F(GDataTest, AllDataIsLoadedOnlyWhenEveryManagerIsAndAResetClearsTheFlags) {
    EXPECT_FALSE(GData::IsAllDataLoad());
    // The loads come one at a time so that the account alone is seen not to be enough.
    GData::Character().LoadAccountData(std::make_shared<AccountData>());
    EXPECT_FALSE(GData::IsAllDataLoad());
    GData::CoinManager().LoadCoinData(std::make_shared<CoinRecord>());
    EXPECT_TRUE(GData::IsAllDataLoad());
    GData::ResetIsLoad();
    EXPECT_FALSE(GData::Character().IsLoad);
    EXPECT_FALSE(GData::CoinManager().IsLoad);
    EXPECT_FALSE(GData::IsAllDataLoad());
}

TEST_F(GDataTest, TheManagersAreBuiltOnceAndFailOnMissingRecords) {
    EXPECT_EQ(&GData::Character(), &GData::Character());
    // The null record is refused before the flag is set, so a failed load cannot pass for a
    // finished one.
    EXPECT_THROW(GData::Character().LoadAccountData(nullptr), ArgumentNullException);
    EXPECT_FALSE(GData::Character().IsLoad);
    // Three calls are made after subscribing, but the count ends at 2: the null update throws
    // without raising the event, then the load and the update raise it once each.
    int raised = 0;
    const auto id = CoinManager::UpdateCoinAction().Subscribe([&] { ++raised; });
    EXPECT_THROW(GData::CoinManager().UpdateCoinData(nullptr), ArgumentNullException);
    auto coins = std::make_shared<CoinRecord>();
    coins->Money = 7;
    GData::CoinManager().LoadCoinData(coins);  // the load raises the update event too
    GData::CoinManager().UpdateCoinData(coins);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(GData::CoinManager().Money(), 7u);
    // The event is static and the handler refers to a local variable, so leaving it subscribed
    // would let a later coin update write to a dead stack slot.
    CoinManager::UpdateCoinAction().Unsubscribe(id);
}

TEST_F(GDataTest, TheServerClockAdvancesByRealTimeAndShiftsByTheTimeZone) {
    GData::Settings().TimeZone = 9;
    // These three seconds pass before the time is set and must not be added to it: the clock
    // counts from the moment of the set. The later 90 seconds then give 00:01:30, and zone 9 makes
    // that 09:01:30 local.
    m_Clock.advance(3.0f);
    m_Scene.setTimeScale(0.0f);  // game time stops, the server clock does not
    GData::SetServerTime(DateTime(2025, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(GData::ServerTime(), DateTime(2025, 1, 1));
    EXPECT_EQ(GData::ServerLocalTime(), DateTime(2025, 1, 1, 9, 0, 0));
    m_Clock.advance(90.0f);
    EXPECT_EQ(GData::ServerTime(), DateTime(2025, 1, 1, 0, 1, 30));
    EXPECT_EQ(GData::ServerLocalTime(), DateTime(2025, 1, 1, 9, 1, 30));
}

// With no time set the base is the smallest date and the count runs from the start, so two seconds
// in, both clocks read that date plus two seconds. The local one is not shifted, as no time zone
// has been set.
TEST_F(GDataTest, BeforeTheFirstSetTheClockReadsTheDefaultDatePlusTheTimeSinceStart) {
    m_Clock.advance(2.0f);
    EXPECT_EQ(GData::ServerTime(), DateTime::MinValue().AddSeconds(2.0));
    EXPECT_EQ(GData::ServerLocalTime(), DateTime::MinValue().AddSeconds(2.0));
}

TEST_F(GDataTest, TheRootComponentHostsRoutinesAndHandsOverItsStack) {
    EXPECT_EQ(GData::EscapeManager(), nullptr);
    EXPECT_THROW(GData::GuideEnable(), InvalidOperationException);
    int steps = 0;
    // The count is passed by reference into a static function, so the routine's frame holds a
    // reference to it and the variable has to outlive the routine.
    struct Counter {
        static Engine::Routine Run(int& steps) {
            ++steps;
            co_await Engine::NextFrame{};
            ++steps;
        }
    };
    // With no root component there is nothing to run the routine: the handle is idle and the body
    // never starts, so not even its first increment happens.
    EXPECT_FALSE(GData::StartCoroutine(Counter::Run(steps)).isRunning());
    EXPECT_EQ(steps, 0);

    Engine::SceneObject& root = m_Scene.createObject("GameMain");
    auto& escape = root.addComponent<EscapeManager>();
    auto& main = root.addComponent<GameMainObject>();
    main.Escape = &escape;
    main.GuideEnable = false;
    // Adding the component was enough to register it with the hub and as UI host; the test makes
    // no call for either.
    EXPECT_EQ(GData::gameMainObject.get(), &main);
    EXPECT_EQ(GData::EscapeManager(), &escape);
    EXPECT_EQ(UIHost::EscapeStack(), &escape);
    EXPECT_FALSE(GData::GuideEnable());
    auto handle = GData::StartCoroutine(Counter::Run(steps));
    EXPECT_TRUE(handle.isRunning());
    m_Clock.frames(1);
    // The routine waits for one frame between its increments, so a single frame completes both.
    EXPECT_EQ(steps, 2);
}

TEST_F(GDataTest, TheFirstLoginIsMarkedOnceWhenEverythingIsLoaded) {
    LogCapture log;
    MainScreen::CheckLoadTheOpenMainScreen();
    EXPECT_FALSE(GData::IsFirsLogin);
    LoadAll();
    // The check may be called any number of times once all is loaded; the log line appearing once
    // shows that calls after the first do nothing.
    for (int i = 0; i < 10; ++i) MainScreen::CheckLoadTheOpenMainScreen();
    EXPECT_TRUE(GData::IsFirsLogin);
    EXPECT_EQ(log.Count("All account data loaded."), 1u);
    GData::IsFirsLogin = false;  // the home window read it
    GData::ResetIsLoad();
    LoadAll();
    // A reconnect clears the flags and loads everything again, yet the mark must not come back: it
    // belongs to the first complete load, not to each one.
    MainScreen::CheckLoadTheOpenMainScreen();
    EXPECT_FALSE(GData::IsFirsLogin);
}

// Without a main screen the callbacks are dropped, not run at once, so a caller must not rely on
// them to carry on.
TEST_F(GDataTest, ScreenOperationsDoNothingWithoutTheHub) {
    bool ran = false;
    MainScreen::IntoChangeMask([&] { ran = true; }, ChangeMask::MaskType::CONNECTING, false);
    MainScreen::OutChangeMask([&] { ran = true; });
    MainScreen::CheckBundle([&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_EQ(MainScreen::Instance(), nullptr);
}

}  // namespace
}  // namespace Velmo::Testing
