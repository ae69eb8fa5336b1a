// The expedition replies: every failure's text and which events it raises, what a start, cancel
// and finish apply to the stores and the local notification, in what order, and the load.
#include "stages/ExploreProtocolHandle.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Managers/CoinManager.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "platform/Device/LocalNotifications.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/stages/ExploreFixture.h"
#include "ui/Kit/Subscriptions.h"

namespace Velmo::Testing {
namespace {

using namespace Explore;
using namespace GameCore::ExploreSystem::Protocols;
using ExploreData = ExploreManager::ExploreData;
using Heroes = GameCore::HeroSystem::HeroBase::CharacterHeroManagerBase;
using Teams = GameCore::EditTeamSystem::EditTeamBase::CharacterEditTeamManagerBase;

// All times in the tests are offsets from this fixed server time, so a notification delay can be
// compared exactly instead of within a tolerance.
const DateTime Now(2025, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc);

class ExploreProtocolHandleTest : public testing::Test {
protected:
    // Members are built before this body runs, so m_Handle already exists when the stores and
    // services are installed. Constructing it therefore must not depend on them; only handling a
    // reply may.
    ExploreProtocolHandleTest() {
        InstallStores();
        GData::SetServerTime(Now);
        m_Notifications = std::make_shared<Platform::RecordingNotifications>();
        PlatformServices services;
        services.Preferences = std::make_shared<Platform::MemoryPreferences>();
        services.Notifications = m_Notifications;
        PlatformServices::Install(services);
        // Takes the place of the real alert display and logs the text id, so text 2915 becomes the
        // entry "alert 2915".
        ExploreProtocolHandle::Screen = {[this](uint32_t id) { m_Log.push_back("alert " + std::to_string(id)); }};
        Listen(ExploreProtocolHandle::StartExploreAction, "start");
        Listen(ExploreProtocolHandle::CancelExploreAction, "cancel");
        Listen(ExploreProtocolHandle::FinishExploreAction, "finish");
    }
    ~ExploreProtocolHandleTest() override {
        // The events and Screen are static and outlive the fixture, while the callbacks given to
        // them capture this. Both must be released here, or a later test would call into a
        // destroyed object.
        m_Events.Clear();
        ExploreProtocolHandle::Screen = ExploreProtocolHandle::ShellScreen();
        PlatformServices::Install({});
        GData::Reset();
    }

    // A template because the three events carry different message types. The name is logged before
    // m_OnEvent runs, so a check that fails inside the hook still leaves the event in the log.
    template <class Message>
    void Listen(ExploreProtocolHandle::Event<const Message&>& e, std::string name) {
        m_Events.Listen(e, [this, name](const Message&) {
            m_Log.push_back(name);
            if (m_OnEvent) m_OnEvent();
        });
    }

    // Only builds the record; the caller decides whether it goes into the store or into a reply.
    // The UniqueId is new on every call, so two records never replace one another. The team
    // selects the notification the tests look up: 1001 for team 1, 1002 for team 2.
    static std::shared_ptr<ExploreData> Running(int32_t team, TimeSpan untilFinish) {
        auto data = std::make_shared<ExploreData>();
        data->UniqueId = Guid::NewGuid();
        data->Team = team;
        data->ExploreId = 1;
        data->FinishTime = Now + untilFinish;
        return data;
    }

    // Declared before m_Handle because members are initialised in declaration order and the
    // handler takes the router at construction.
    Network::Protocols::ProtocolRouter<> m_Router;
    ExploreProtocolHandle m_Handle{m_Router};
    std::shared_ptr<Platform::RecordingNotifications> m_Notifications;
    std::vector<std::string> m_Log;
    // Empty unless a test sets it. The tests' hooks capture locals by reference, so no reply may
    // be handled once those locals have gone out of scope.
    std::function<void()> m_OnEvent;
    Kit::Subscriptions m_Events;
};

// Hides the message type behind one signature so that a single table can drive all three replies.
// The decltype cast turns the plain number into that message's own result type; the other fields
// keep their defaults, as in a failure that carries no data.
template <class M>
std::function<void(ExploreProtocolHandle&, int)> Reply() {
    return [](ExploreProtocolHandle& h, int result) {
        M m;
        m.Result = static_cast<decltype(m.Result)>(result);
        h.Handle(m);
    };
}

// Results from 1; the value after the last listed one stands for a result no table knows.
TEST_F(ExploreProtocolHandleTest, EveryFailureShowsItsTextAndOnlyACancelIsHeard) {
    struct Case {
        const char* name;
        std::function<void(ExploreProtocolHandle&, int)> send;
        // Entry i belongs to result i + 1. A zero marks a result that is listed but shows no text,
        // as with results 8 and 9 of finish.
        std::vector<uint32_t> texts;
        const char* heard;  // the event a failure with a text still raises
    };
    const Case cases[] = {
        {"start", Reply<M2C_StartExplore>(), {2915, 2916, 2917, 2918, 2919, 2920, 2921, 2938, 2939}, nullptr},
        {"cancel", Reply<M2C_CancelExplore>(), {2915, 2923, 2916}, "cancel"},
        {"finish", Reply<M2C_FinishExplore>(), {1003, 2923, 2916, 2924, 2925, 2926, 2960, 0, 0}, nullptr},
    };
    // One stored expedition gives the failures something to damage; the count after the loop must
    // still be 1.
    GData::Get<ExploreManager>().UpdateExplore(Running(1, TimeSpan::FromMinutes(5)));
    for (const Case& c : cases) {
        // The bound is inclusive on purpose, to send one result past the list. Cancel has three
        // texts, so results 1 to 4 are sent and 4 must leave the log empty.
        for (size_t i = 0; i <= c.texts.size(); ++i) {
            const int result = static_cast<int>(i) + 1;
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(result));
            m_Log.clear();
            c.send(m_Handle, result);
            std::vector<std::string> want;
            const bool known = i < c.texts.size();
            // The alert is expected before the event: cancel with result 2 must log "alert 2923"
            // and then "cancel".
            if (known && c.texts[i] != 0) want.push_back("alert " + std::to_string(c.texts[i]));
            if (known && c.heard) want.push_back(c.heard);
            EXPECT_EQ(m_Log, want);
        }
    }
    EXPECT_EQ(GData::Get<ExploreManager>().Datas().size(), 1u);
    // A failed cancel still raises its event, yet it must leave the scheduled notification alone.
    EXPECT_TRUE(m_Notifications->CancelCalls().empty());
}

TEST_F(ExploreProtocolHandleTest, AStartStoresTheExpeditionAndItsNotificationOnlyWhenSwitchedOn) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        PlayerPrefsManager::SetExploreNotification(on);
        HeroPtr hero = Owned(101, 10);
        M2C_StartExplore reply;
        reply.UpdateExplore = Running(1, TimeSpan::FromMinutes(30));
        // A copy, so setting ExploreId here does not alter the hero object made above; the store
        // has to take the new value from the reply.
        HeroPtr away = std::make_shared<HeroData>(*hero);
        away->ExploreId = 1;
        reply.UpdateHeros.push_back(away);
        auto team = std::make_shared<GameCore::EditTeamSystem::Protocols::Structure::EditTeamData>();
        team->Team = 3;
        reply.UpdateEditTeams.push_back(team);
        // These checks run while the event is being raised. Made after Handle returned, they would
        // also pass if the event came before the updates.
        m_OnEvent = [&] {
            // Listeners see every store already updated.
            EXPECT_NE(GData::Get<ExploreManager>().GetExplore(reply.UpdateExplore->UniqueId), nullptr);
            EXPECT_EQ(GData::Get<Heroes>().GetHero(hero->UniqueId)->ExploreId, 1u);
            EXPECT_NE(GData::Get<Teams>().GetEditTeam(3), nullptr);
        };
        m_Log.clear();
        m_Handle.Handle(reply);
        EXPECT_EQ(m_Log, (std::vector<std::string>{"start"}));
        const auto* scheduled = m_Notifications->Find(1001);
        // An assertion that stops the test, because the pointer is dereferenced next when the
        // switch is on.
        ASSERT_EQ(scheduled != nullptr, on);
        if (on) {
            // The delay is the finish time less the server time: 12:30 minus 12:00 gives 30
            // minutes.
            EXPECT_EQ(scheduled->Delay, TimeSpan::FromMinutes(30));
        }
        // Both passes share the stores and services. A notification left over from the first pass
        // would be found in the second, where none is expected.
        GData::Get<ExploreManager>().DeleteExplore(reply.UpdateExplore->UniqueId);
        m_Notifications->Cancel(1001);
    }
}

TEST_F(ExploreProtocolHandleTest, ACancelRemovesTheExpeditionAndItsNotificationWhateverTheSwitch) {
    PlayerPrefsManager::SetExploreNotification(false);
    auto running = Running(1, TimeSpan::FromMinutes(30));
    auto other = Running(2, TimeSpan::FromMinutes(30));
    auto& explores = GData::Get<ExploreManager>();
    explores.UpdateExplore(running);
    explores.UpdateExplore(other);
    // Schedules both teams' notifications although the preference is off, so there is something to
    // cancel. This call follows its argument, not the saved switch.
    explores.SetAllExploreNotification(true);
    HeroPtr hero = Owned(101, 10, 1);
    M2C_CancelExplore reply;
    reply.DeleteExplore = running;
    HeroPtr back = std::make_shared<HeroData>(*hero);
    back->ExploreId = 0;
    reply.UpdateHeros.push_back(back);
    m_Handle.Handle(reply);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"cancel"}));
    EXPECT_EQ(explores.GetExplore(running->UniqueId), nullptr);
    EXPECT_NE(explores.GetExplore(other->UniqueId), nullptr);
    EXPECT_EQ(m_Notifications->Find(1001), nullptr);
    // Team 2's notification must survive, which rules out a handler that simply clears them all.
    EXPECT_NE(m_Notifications->Find(1002), nullptr);
    EXPECT_EQ(GData::Get<Heroes>().GetHero(hero->UniqueId)->ExploreId, 0u);
}

TEST_F(ExploreProtocolHandleTest, AFinishUpdatesTheCoinsAndEveryStoreBeforeItIsHeard) {
    auto running = Running(1, TimeSpan::FromMinutes(30));
    auto& explores = GData::Get<ExploreManager>();
    explores.UpdateExplore(running);
    explores.SetAllExploreNotification(true);
    HeroPtr hero = Owned(101, 10, 1);
    M2C_FinishExplore reply;
    reply.FinishExplore = running;
    reply.CoinData = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
    reply.CoinData->Money = 900;
    auto levelled = std::make_shared<GameCore::BattleSystem::Protocols::Structure::AddExpHero>();
    levelled->Hero = std::make_shared<HeroData>(*hero);
    levelled->Hero->Level = 12;
    levelled->Hero->ExploreId = 0;
    reply.UpdateHeros.push_back(levelled);
    // An entry whose Hero is left unset. The handler has to pass over it and still apply the hero
    // before it and the item after it.
    reply.UpdateHeros.push_back(std::make_shared<GameCore::BattleSystem::Protocols::Structure::AddExpHero>());
    auto item = std::make_shared<GameCore::ItemSystem::Protocols::Structure::ItemData>(Guid::NewGuid(), Guid(), 5001, 2);
    reply.UpdateItems.push_back(item);
    // If the event were never raised, none of these checks would run and none could fail. The log
    // comparison after Handle closes that gap.
    m_OnEvent = [&] {
        EXPECT_EQ(GData::CoinManager().Money(), 900u);
        EXPECT_EQ(explores.GetExplore(running->UniqueId), nullptr);
        EXPECT_EQ(GData::Get<Heroes>().GetHero(hero->UniqueId)->Level, 12);
        EXPECT_NE(GData::Get<GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase>().GetItem(item->UniqueId),
                  nullptr);
        EXPECT_EQ(m_Notifications->Find(1001), nullptr);
    };
    m_Handle.Handle(reply);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"finish"}));
}

TEST_F(ExploreProtocolHandleTest, AFinishWithoutACoinRecordStillFinishesTheExpedition) {
    auto running = Running(1, TimeSpan::FromMinutes(30));
    auto& explores = GData::Get<ExploreManager>();
    explores.UpdateExplore(running);
    // Read beforehand because CoinData stays null in this reply: the balance must be left as it
    // was, not reset to zero.
    const uint32_t money = GData::CoinManager().Money();
    M2C_FinishExplore reply;
    reply.FinishExplore = running;
    m_Handle.Handle(reply);
    EXPECT_EQ(explores.GetExplore(running->UniqueId), nullptr);
    EXPECT_EQ(GData::CoinManager().Money(), money);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"finish"}));
}

TEST_F(ExploreProtocolHandleTest, ALoadAddsToWhatIsHeldAndSetsTheFlagEvenWhenEmpty) {
    auto& explores = GData::Get<ExploreManager>();
    auto held = Running(1, TimeSpan::FromMinutes(5));
    explores.UpdateExplore(held);
    // A load with no expeditions must still set IsLoad and must not clear the one already held.
    m_Handle.Handle(M2C_LoadExplore{});
    EXPECT_TRUE(explores.IsLoad);
    EXPECT_EQ(explores.Datas().size(), 1u);
    M2C_LoadExplore load;
    // The new record has its own UniqueId, so it is added beside the held one and the count goes
    // from 1 to 2.
    load.Explores.push_back(Running(2, TimeSpan::FromMinutes(5)));
    m_Handle.Handle(load);
    EXPECT_EQ(explores.Datas().size(), 2u);
    // The main screen schedules the notifications, not the load.
    EXPECT_TRUE(m_Notifications->Scheduled().empty());
}

}  // namespace
}  // namespace Velmo::Testing
