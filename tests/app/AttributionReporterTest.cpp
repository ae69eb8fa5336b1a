/*
 * Drives an AttributionReporter component in a headless scene and checks what reaches a recording
 * attribution service and a scripted push service, both held by the fixture. Services,
 * configuration and preferences are process-wide statics, so the fixture sets them before the
 * component exists and clears them at the end. The tests call the tracking methods, or let the
 * push service deliver a token or message, and then read the recorded events, the console or the
 * stored preferences.
 */
#include "app/Attribution/AttributionReporter.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "engine/Console.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "gamecore/IAPSystem/IAPSetting.h"
#include "platform/Device/AppEvents.h"
#include "platform/Device/AttributionService.h"
#include "platform/Device/HeadlessDevice.h"
#include "platform/Preferences/MemoryPreferences.h"

namespace Velmo::Testing {
namespace {

using Platform::AttributionEvent;
using Platform::AttributionValues;
using Events = std::vector<AttributionEvent>;

class AttributionReporterTest : public testing::Test {
protected:
    AttributionReporterTest() {
        GData::Reset();
        // A new MemoryPreferences starts each test with an empty store, so a level or notification
        // switch saved by one test can't change the events of the next.
        PlatformServices::Install({std::make_shared<Platform::HeadlessDevice>(Platform::HeadlessDeviceSettings{}),
                                   std::make_shared<Platform::MemoryPreferences>(), nullptr, nullptr});
        // Configuration and services go in before addComponent, and one frame runs after it so the
        // component can start. The start-up test checks the config, the start call and the token
        // subscription without running another frame first.
        AttributionReporter::Configure("0123456789abcdefABCDEF", "com.example.game", true);
        AttributionReporter::InstallServices(m_Attribution, m_Push);
        m_Reporter = &m_Scene.createObject(AttributionReporter::ObjectName).addComponent<AttributionReporter>();
        m_Clock.frames(1);
    }
    ~AttributionReporterTest() override {
        // The statics outlive the fixture. They are cleared in the destructor body, which runs
        // while the scene and the reporter still exist, since members are destroyed only
        // afterwards.
        AttributionReporter::InstallServices(nullptr, nullptr);
        AttributionReporter::Configure({}, {}, false);
        PlatformServices::Install({});
        GData::Reset();
    }

    const Events& Sent() const { return m_Attribution->Events(); }
    // The events sent from here on.
    Events SentSince(size_t mark) const {
        // The mark is an earlier Sent().size() and must not exceed the present size: with 3 events
        // then and 5 now, a mark of 3 gives the last two. The result is a copy, so later events
        // don't alter it.
        return Events(Sent().begin() + static_cast<std::ptrdiff_t>(mark), Sent().end());
    }

    std::shared_ptr<Platform::RecordingAttribution> m_Attribution = std::make_shared<Platform::RecordingAttribution>();
    std::shared_ptr<Platform::ScriptedPushMessaging> m_Push = std::make_shared<Platform::ScriptedPushMessaging>();
    Engine::Scene m_Scene;
    Engine::ScriptedClock m_Clock{m_Scene, 0.25f};
    AttributionReporter* m_Reporter = nullptr;
};

TEST_F(AttributionReporterTest, StartUpConfiguresTheServiceAndSetsTheCurrencyAfterASecond) {
    EXPECT_EQ(AttributionReporter::Instance(), m_Reporter);
    EXPECT_EQ(m_Attribution->Config().DevKey, "0123456789abcdefABCDEF");
    EXPECT_EQ(m_Attribution->Config().AppId, "com.example.game");
    EXPECT_TRUE(m_Attribution->Config().Debug);
    // The service is started once but conversion data is requested twice: first for the object
    // handed over at start, then for the reporter's own object with its two callback names. The
    // checks go by index, so the order counts.
    ASSERT_EQ(m_Attribution->StartedWith().size(), 1u);
    ASSERT_EQ(m_Attribution->ConversionRequests().size(), 2u);
    EXPECT_EQ(m_Attribution->ConversionRequests()[0].CallbackObject, m_Attribution->StartedWith()[0]);
    EXPECT_EQ(m_Attribution->ConversionRequests()[1],
              (Platform::ConversionDataRequest{"AttributionReporter", "didReceiveConversionData",
                                               "didReceiveConversionDataWithError"}));
    EXPECT_EQ(m_Push->TokenSubscriberCount(), 1u);
    EXPECT_TRUE(m_Reporter->MessageSubscribed);
    EXPECT_EQ(m_Attribution->CurrencyCode(), "");
    m_Clock.advance(1.0f);
    EXPECT_EQ(m_Attribution->CurrencyCode(), "JPY");
    EXPECT_TRUE(Sent().empty());
}

TEST_F(AttributionReporterTest, PlayerLevelReportsEachMilestoneReachedSinceTheStoredLevel) {
    // A milestone (20, 50, 80 or 100) is sent when stored < milestone <= level. So 45 -> 100 sends
    // 50, 80 and 100, 79 -> 80 sends 80, and 20 -> 21 sends nothing because 20 was already
    // reached.
    const struct {
        int32_t Stored;  // 0: never stored
        int32_t Level;
        std::vector<std::string> Expected;
    } cases[] = {
        {0, 25, {"player_level_20"}},
        {25, 30, {}},
        {19, 20, {"player_level_20"}},
        {20, 21, {}},
        {45, 100, {"player_level_50", "player_level_80", "player_level_100"}},
        {79, 80, {"player_level_80"}},
        {99, 150, {"player_level_100"}},
        {100, 120, {}},
        {60, 30, {}},
        {30, 30, {}},
        {1, INT32_MAX, {"player_level_20", "player_level_50", "player_level_80", "player_level_100"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Stored) + " -> " + std::to_string(c.Level));
        // Each row needs its own empty store, or the level saved by the row before would serve as
        // the stored one. The reporter is not recreated, so it has to read the preferences at each
        // call and not keep the level itself.
        PlatformServices::Install({std::make_shared<Platform::HeadlessDevice>(Platform::HeadlessDeviceSettings{}),
                                   std::make_shared<Platform::MemoryPreferences>(), nullptr, nullptr});
        if (c.Stored) PlayerPrefsManager::SetPlayerLevel(c.Stored);
        const size_t mark = Sent().size();
        AttributionReporter::Instance()->TrackPlayerLevel(c.Level);
        Events expected;
        for (const std::string& name : c.Expected) expected.push_back({name, {}});
        EXPECT_EQ(SentSince(mark), expected);
        // The new level is stored even when it is lower: 60 -> 30 sends nothing but leaves 30, so
        // a later climb past 50 counts as a new crossing.
        EXPECT_EQ(PlayerPrefsManager::PlayerLevel(), c.Level);
    }
}

TEST_F(AttributionReporterTest, PlayerLevelRemembersBetweenCalls) {
    // Nothing is seeded here: 25 sends the 20 milestone and is stored, 30 crosses nothing, and 50
    // sends its own milestone because reaching it exactly is enough.
    m_Reporter->TrackPlayerLevel(25);
    m_Reporter->TrackPlayerLevel(30);
    m_Reporter->TrackPlayerLevel(50);
    EXPECT_EQ(Sent(), (Events{{"player_level_20", {}}, {"player_level_50", {}}}));
}

TEST_F(AttributionReporterTest, GuideStageAndCostPointSendTheirNamedEvents) {
    // Of steps 8, 9 and 10, just 9 has an event. Unlike levels, guide steps are not remembered, so
    // the second 9 is sent again.
    m_Reporter->TrackGuide(8);
    m_Reporter->TrackGuide(9);
    m_Reporter->TrackGuide(10);
    m_Reporter->TrackGuide(9);
    m_Reporter->TrackPassStage(std::string(AttributionTrackEvent::MAIN_STAGE) + "30005");
    m_Reporter->TrackCostPoint(302);
    // Zero is an ordinary cost point and still sends an event.
    m_Reporter->TrackCostPoint(0);
    EXPECT_EQ(Sent(), (Events{{"tutorial_completion_9", {}},
                              {"tutorial_completion_9", {}},
                              {"main_stage_30005", {}},
                              {"cost_point_302", {}},
                              {"cost_point_0", {}}}));
}

TEST_F(AttributionReporterTest, PurchaseSendsTheRevenueEventThenThePointItemEvent) {
    // Without a setting row there is no price or product to report, so neither event goes out,
    // even though an order id is given.
    m_Reporter->TrackPurchaseEvent("GPA.1", nullptr);
    EXPECT_TRUE(Sent().empty());

    const struct {
        GameCore::IAPSystem::ProductType Type;
        const char* Name;
    } types[] = {{GameCore::IAPSystem::ProductType::Point, "Point"},
                 {GameCore::IAPSystem::ProductType::MonthCard, "MonthCard"},
                 {GameCore::IAPSystem::ProductType::GiftPackage, "GiftPackage"}};
    for (const auto& t : types) {
        SCOPED_TRACE(t.Name);
        GameCore::IAPSystem::IAPSetting row;
        row.Price = 4900;
        row.Type = t.Type;
        row.ProductID = std::string("com.example.pack");
        const size_t mark = Sent().size();
        // The price goes out as plain text, 4900 becoming "4900", and the type as its name. The
        // list is compared in order, so the revenue event has to come first.
        m_Reporter->TrackPurchaseEvent("GPA.2", &row);
        EXPECT_EQ(SentSince(mark), (Events{{"af_purchase", AttributionValues{{"af_revenue", "4900"},
                                                                             {"af_content_type", t.Name},
                                                                             {"af_content_id", "com.example.pack"},
                                                                             {"af_order_id", "GPA.2"}}},
                                           {"buy_point_item_com.example.pack", {}}}));
    }
}

TEST_F(AttributionReporterTest, TokenGoesToTheAttributionServiceAndIsNotLogged) {
    Engine::ScopedConsoleCapture console;
    // The capture opens after the fixture's start-up frame, so the single line counted below comes
    // from the token's arrival. It may mention a token but must not contain its value.
    m_Push->ReceiveToken("token-123");
    EXPECT_EQ(m_Attribution->UninstallToken(), "token-123");
    ASSERT_EQ(console.lines().size(), 1u);
    EXPECT_TRUE(console.contains("token"));
    EXPECT_FALSE(console.contains("token-123"));
}

TEST_F(AttributionReporterTest, MessagesAreLoggedWhileActivityNotificationsAreOn) {
    Engine::ScopedConsoleCapture console;
    // No notification preference has been set yet, so this also shows that a fresh store counts as
    // switched on.
    m_Push->ReceiveMessage({"sender-1", {}});
    ASSERT_EQ(console.lines().size(), 1u);
    EXPECT_EQ(console.lines()[0].text, "Received a new message from: sender-1");

    PlayerPrefsManager::SetActivityNotification(false);
    // Saving the preference doesn't touch the subscription; SetPushMessage applies it. The second
    // call checks that repeating it with the same setting changes nothing.
    m_Reporter->SetPushMessage();
    m_Reporter->SetPushMessage();
    EXPECT_FALSE(m_Reporter->MessageSubscribed);
    EXPECT_EQ(m_Push->MessageSubscriberCount(), 0u);
    m_Push->ReceiveMessage({"sender-2", {}});
    EXPECT_EQ(console.lines().size(), 1u);

    PlayerPrefsManager::SetActivityNotification(true);
    m_Reporter->SetPushMessage();
    // A second subscription here would log sender-3 twice and break the line count below.
    m_Reporter->SetPushMessage();
    EXPECT_EQ(m_Push->MessageSubscriberCount(), 1u);
    m_Push->ReceiveMessage({"sender-3", {}});
    ASSERT_EQ(console.lines().size(), 2u);
    EXPECT_EQ(console.lines()[1].text, "Received a new message from: sender-3");
}

}  // namespace
}  // namespace Velmo::Testing
