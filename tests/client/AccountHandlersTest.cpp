// The account, coin and continue-code handlers: which login results raise which event and alert,
// the title-change alert and its event, the coin event on load and update, the account push and
// the home window's refresh; the account's experience rate.
#include "app/Handlers/CharacterProtocolHandle.h"

#include <gtest/gtest.h>

#include "app/GData.h"
#include "app/Handlers/CoinProtocolHandle.h"
#include "app/Managers/Character.h"
#include "app/Managers/CoinManager.h"
#include "home/JiugonggeManager.h"
#include "app/Screens/MainScreen.h"
#include "app/Screens/WindowCreators.h"
#include "engine/ScriptedClock.h"
#include "gamecore/CoinSystem/Protocols/CoinProtocols.h"
#include "gamecore/ExpSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/JiugonggeSystem/JiugonggeQuestSetting.h"
#include "gamecore/JiugonggeSystem/Protocols/JiugonggeProtocols.h"
#include "tests/app/GameDataRows.h"
#include "tests/support/LogCapture.h"
#include "tests/client/ScreenHubFixture.h"
#include "tests/gamecore/GameDataFixture.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/UIHost.h"
#include "client/InstallFeatures.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::CharacterSystem::Protocols;

// Each test builds its handler on m_Router, dispatches a hand-made reply and checks what comes
// out: event counts from its own subscriptions, the alert's text, and the state held by GData. The
// events, GData and the alert are reached through statics, so the fixture resets GData on both
// sides of a test, and a test takes back what it subscribed.
class AccountHandlersTest : public testing::Test {
protected:
    AccountHandlersTest() {
        InstallFeatures();
        GData::Reset();
        MainScreen::Reset();
        // The scene is a member, so it already exists when this body runs, and the canvas pointer
        // stays valid until the destructor's body has finished.
        GData::AlertCanvas = &m_Scene.createObject("AlertCanvas");
    }
    ~AccountHandlersTest() override {
        // The alert goes first, while m_Scene is still alive; members are destroyed only after
        // this body.
        AlertWnd::Delete();
        UIHost::Install(nullptr);
        GData::Reset();
    }
    std::string AlertText() const {
        // An empty result means no alert or one without text, so a test that must prove there is
        // none looks at AlertWnd::Instance itself.
        return AlertWnd::Instance ? AlertWnd::Instance->CommentText->text() : std::string();
    }

    Engine::Scene m_Scene;
    Network::Protocols::ProtocolRouter<> m_Router;
};

TEST_F(AccountHandlersTest, LoginResultsRaiseTheirEventAndAlert) {
    CharacterProtocolHandle handle(m_Router);
    int successes = 0, failures = 0;
    // Both lambdas write to locals of this test while the actions are static, so the ids are kept
    // to unsubscribe before those locals go.
    auto s = CharacterProtocolHandle::ClientLoginSuccessAction().Subscribe([&](const M2C_ClientLogin&) { ++successes; });
    auto f = CharacterProtocolHandle::ClientLoginFailAction().Subscribe([&] { ++failures; });
    struct Case {
        ClientLoginResult result;
        int successes;
        int failures;
        const char* alert;
    };
    // The three successes share one event and stay silent, the three rejections share the other
    // and differ in their alert, and None raises neither event.
    const Case cases[] = {
        {ClientLoginResult::Success, 1, 0, ""},
        {ClientLoginResult::SuccessNew, 1, 0, ""},
        {ClientLoginResult::SuccessTaking, 1, 0, ""},
        {ClientLoginResult::RejectProtocolMismatch, 0, 1, "string#1108 0"},
        {ClientLoginResult::RejectDuplicateLogin, 0, 1, "string#1106"},
        {ClientLoginResult::RejectLoadAccountDataFail, 0, 1, "string#1107"},
        {ClientLoginResult::None, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CharacterProtocolHandle::ResultName(c.result));
        // The expected counts are per reply, so the counters restart with each case.
        successes = failures = 0;
        // Without this an alert would leak into the next case: None expects no text but would
        // still find string#1107 from the rejection before it. The step advances the scene by no
        // time.
        AlertWnd::Delete();
        m_Scene.step(0.0f);
        // Created per case, so the None check below cannot be met by a line logged for an earlier
        // result.
        LogCapture log;
        auto reply = std::make_shared<M2C_ClientLogin>();
        reply->Result = c.result;
        ASSERT_TRUE(m_Router.Dispatch(reply));
        EXPECT_EQ(successes, c.successes);
        EXPECT_EQ(failures, c.failures);
        EXPECT_EQ(AlertText(), c.alert);
        // None has no event or alert to observe, so the log line is the only sign that the reply
        // was handled.
        if (c.result == ClientLoginResult::None) {
            EXPECT_TRUE(log.Contains("Login fail: None"));
        }
    }
    CharacterProtocolHandle::ClientLoginSuccessAction().Unsubscribe(s);
    CharacterProtocolHandle::ClientLoginFailAction().Unsubscribe(f);
}

TEST_F(AccountHandlersTest, TitleChangesAlertWithBothTitlesAndResultsAboveNineDoNothing) {
    CharacterProtocolHandle handle(m_Router);
    int events = 0;
    auto id =
        CharacterProtocolHandle::ChangeDesignationAction().Subscribe([&](const M2C_ChangeDesignation&) { ++events; });
    auto reply = std::make_shared<M2C_ChangeDesignation>();
    reply->Result = M2C_ChangeDesignation::ResultType::Success;
    // No title is set on this default record or on the freshly reset account, so the alert shows
    // string#3260 in both places.
    reply->AccountData = std::make_shared<Structure::AccountData>();
    m_Router.Dispatch(reply);
    EXPECT_EQ(AlertText(), "string#2513 string#3260,string#3260");
    EXPECT_EQ(events, 1);
    // A refusal raises the event as well, taking the count from 1 to 2; listeners cannot take the
    // event alone as a success.
    reply->Result = M2C_ChangeDesignation::ResultType::NoTitle;
    m_Router.Dispatch(reply);
    EXPECT_EQ(AlertText(), "string#2541");
    EXPECT_EQ(events, 2);
    // The string#2541 alert has to be gone first, or the check for no alert after the next reply
    // would find it.
    AlertWnd::Delete();
    m_Scene.step(0.0f);
    // 12 stands in for the results above nine: the count stays at 2 and no alert opens.
    reply->Result = static_cast<M2C_ChangeDesignation::ResultType>(12);
    m_Router.Dispatch(reply);
    EXPECT_EQ(events, 2);
    EXPECT_FALSE(AlertWnd::Instance);
    CharacterProtocolHandle::ChangeDesignationAction().Unsubscribe(id);
}

TEST_F(AccountHandlersTest, CoinLoadsAndUpdatesRaiseTheEventOnceEach) {
    CoinProtocolHandle handle(m_Router);
    int raised = 0;
    auto id = CoinManager::UpdateCoinAction().Subscribe([&] { ++raised; });
    auto load = std::make_shared<GameCore::CoinSystem::Protocols::M2C_LoadCoin>();
    load->CoinData = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
    m_Router.Dispatch(load);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(GData::CoinManager().IsLoad);
    auto update = std::make_shared<GameCore::CoinSystem::Protocols::M2C_UpdateCoin>();
    // The update carries the very record that was loaded, so the second event shows that raising
    // does not depend on changed values.
    update->CoinData = load->CoinData;
    m_Router.Dispatch(update);
    EXPECT_EQ(raised, 2);
    CoinManager::UpdateCoinAction().Unsubscribe(id);
}

TEST_F(AccountHandlersTest, TheExperienceRateIsExpOverTheNextLevelsAndOneAtTheTop) {
    auto& settings = GData::Settings();
    // Each pair is a level and the experience it needs, and the rate divides by the row of the
    // next level. Level 1 with 50 reads row 2: 50 / 200 = 0.25. Level 3 reads row 4, whose 0 must
    // give a full bar instead of a division, and level 4 finds no row 5 and is full too.
    settings.Exp = GameCore::Testing::ExpRows({{2, 200}, {3, 3}, {4, 0}});
    const struct {
        int32_t level;
        int64_t exp;
        float rate;
    } cases[] = {
        {1, 50, 0.25f}, {1, 0, 0.0f}, {2, 1, 1.0f / 3.0f}, {3, 9, 1.0f},  // the next row needs nothing
        {4, 9, 1.0f},                                                     // the highest level
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        auto data = std::make_shared<Structure::AccountData>();
        data->Level = c.level;
        data->Exp = c.exp;
        GData::Character().SetData(data);
        // The comparison is exact, so level 2 must yield the very float that 1.0f / 3.0f gives.
        EXPECT_EQ(GData::Character().ExpRate(), c.rate);
    }
}

TEST_F(AccountHandlersTest, AnAccountPushIsStoredBeforeTheHomeWindowRefreshes) {
    CharacterProtocolHandle handle(m_Router);
    auto reply = std::make_shared<M2C_UpdateAccount>();
    reply->AccountData = std::make_shared<Structure::AccountData>();
    reply->AccountData->Name = "Mira";
    // Without a home window nothing else happens.
    ASSERT_TRUE(m_Router.Dispatch(reply));
    EXPECT_EQ(GData::Character().Name(), "Mira");
    std::vector<std::string> refreshedWith;
    // The hook records the name at the moment it is called; a refresh that ran before the store
    // would record "Mira" here.
    WindowCreators::MainWndUpdatePlayerInfo = [&] { refreshedWith.push_back(GData::Character().Name()); };
    // A new record rather than a renamed one: if the stored account shared the old object,
    // renaming it would show "Rune" before the dispatch and hide a wrong order.
    reply->AccountData = std::make_shared<Structure::AccountData>();
    reply->AccountData->Name = "Rune";
    m_Router.Dispatch(reply);
    EXPECT_EQ(refreshedWith, std::vector<std::string>{"Rune"});
    // The hook refers to the local vector, so it must be removed before the test returns.
    WindowCreators::Clear();
}

// The personal-message reply acts once the hub's transition mask is gone.
class PersonalMessageTest : public ScreenHubFixture {};

TEST_F(PersonalMessageTest, ASuccessStoresTheAccountReportsTheNineGridActionThenRaisesAndAlerts) {
    Account("Mira");
    Tutorial(3);
    FakeHomeAndTutorial();
    Hub();
    m_Clock.frames(5);
    // The replies come after their request's mask has gone, as in the game.
    MainScreen::OutChangeMask();
    m_Clock.frames(60);
    // This row gives the nine-grid manager a quest of the matching type, which the report expected
    // on success is about.
    auto row = std::make_shared<GameCore::JiugonggeSystem::JiugonggeQuestSetting>();
    row->Id = 1;
    row->QuestType = GameCore::JiugonggeSystem::JiugonggeType::SET_PERSONAL_MESSAGE;
    AddRow(GData::Settings().JiugonggeQuest, row);
    Network::Protocols::ProtocolRouter<> router;
    CharacterProtocolHandle handle(router);
    using R = M2C_UpdateMessage::ResultType;
    struct Case {
        R result;
        const char* alert;
        bool applied;
    };
    const Case cases[] = {
        {R::Success, "string#2465", true},    {R::BannedWord, "string#2462", false},
        {R::DataError, "string#2456", false}, {R::LengthError, "string#2464", false},
        {static_cast<R>(9), "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        AlertWnd::Delete();
        m_Clock.frames(1);
        // Entries left by the success case must not carry over into the later ones.
        GData::Get<JiugonggeManager>().SendQuests.clear();
        // The success case leaves "Rune" stored; starting from "Mira" again lets the refused cases
        // show that the account was left alone.
        Account("Mira");
        // The count runs over the whole test, so each case compares against its own starting
        // point.
        const size_t reportsBefore = SentCount<GameCore::JiugonggeSystem::Protocols::C2M_UpdateJiugonggeQuest>();
        // What the event's listeners see when it is raised.
        std::vector<std::pair<std::string, size_t>> raised;
        // The order is proved from inside the event: the pair {"Rune", 1} means the account was
        // stored and one report sent before the raise, and the missing alert means it opens only
        // afterwards.
        auto id = CharacterProtocolHandle::UpdateMessageAction().Subscribe([&] {
            raised.emplace_back(GData::Character().Name(),
                                SentCount<GameCore::JiugonggeSystem::Protocols::C2M_UpdateJiugonggeQuest>() -
                                    reportsBefore);
            EXPECT_FALSE(AlertWnd::Instance);
        });
        auto reply = std::make_shared<M2C_UpdateMessage>();
        reply->Result = c.result;
        reply->AccountData = std::make_shared<Structure::AccountData>();
        reply->AccountData->Name = "Rune";
        ASSERT_TRUE(router.Dispatch(reply));
        // The reply does not have to act within Dispatch, so some frames pass before the results
        // are read.
        m_Clock.frames(10);
        CharacterProtocolHandle::UpdateMessageAction().Unsubscribe(id);
        EXPECT_EQ(AlertWnd::Instance ? AlertWnd::Instance->CommentText->text() : std::string(), c.alert);
        EXPECT_EQ(GData::Character().Name(), c.applied ? "Rune" : "Mira");
        if (c.applied) {
            EXPECT_EQ(raised, (std::vector<std::pair<std::string, size_t>>{{"Rune", 1}}));
        } else {
            EXPECT_TRUE(raised.empty());
            EXPECT_EQ(SentCount<GameCore::JiugonggeSystem::Protocols::C2M_UpdateJiugonggeQuest>(), reportsBefore);
        }
    }
}

// Under the connecting mask the reply changes nothing: the account, the event and the alert come
// once the mask has faded, not behind it.
TEST_F(PersonalMessageTest, ASuccessUnderTheConnectingMaskActsOnceTheMaskIsGone) {
    Account("Mira");
    Tutorial(3);
    FakeHomeAndTutorial();
    Hub();
    m_Clock.frames(5);
    Network::Protocols::ProtocolRouter<> router;
    CharacterProtocolHandle handle(router);
    MainScreen::IntoChangeMask(nullptr, ChangeMask::MaskType::CONNECTING, true);
    m_Clock.frames(30);
    // Confirms the premise: a mask is really up when the reply arrives.
    ASSERT_NE(MainScreen::ShownMaskId(), 0u);
    int raised = 0;
    auto id = CharacterProtocolHandle::UpdateMessageAction().Subscribe([&] {
        ++raised;
        // Checked inside the listener, because after the final wait the mask would be gone even if
        // the event had come too early.
        EXPECT_EQ(MainScreen::ShownMaskId(), 0u);
    });
    auto reply = std::make_shared<M2C_UpdateMessage>();
    reply->Result = M2C_UpdateMessage::ResultType::Success;
    reply->AccountData = std::make_shared<Structure::AccountData>();
    reply->AccountData->Name = "Rune";
    ASSERT_TRUE(router.Dispatch(reply));
    // The same ten frames are enough for a reply to act when no mask is up, so the zero below is
    // due to the mask.
    m_Clock.frames(10);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(AlertWnd::Instance);
    EXPECT_EQ(GData::Character().Name(), "Mira");
    // The request's end lifts the mask; the change follows its fade.
    MainScreen::OutChangeMask();
    // Leaves time for both the fade and the reply that waits on it.
    m_Clock.frames(60);
    CharacterProtocolHandle::UpdateMessageAction().Unsubscribe(id);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(GData::Character().Name(), "Rune");
    EXPECT_EQ(AlertWnd::Instance ? AlertWnd::Instance->CommentText->text() : std::string(), "string#2465");
}

}  // namespace
}  // namespace Velmo::Testing
