// The screen router: the hub created once when everything is loaded, the start branch (role
// creation, main tutorial, pre-download, battle restore, feature tutorial, home), the one shared
// mask and its callbacks.
#include "app/Screens/MainScreen.h"

#include <gtest/gtest.h>

#include "app/Bundles/BundleLoadScreen.h"
#include "app/Config/ServerOption.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Screens/CreateRoleWnd.h"
#include "battle/BattleRecordManager.h"
#include "gamecore/BattleSystem/Protocols/BattleEndProtocols.h"
#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"
#include "gamecore/BattleSystem/Protocols/Structure/CreateBattleData.h"
#include "tests/client/AccountLoads.h"
#include "tests/client/MainScreenFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::BattleSystem::Protocols::C2M_RestoreBattle;
using GameCore::BattleSystem::Protocols::M2C_RestoreBattle;
using GameCore::BattleSystem::Protocols::Structure::CreateBattleData;
// Hub() is not called here, so each operation meets a null Instance. The counter is shared by the
// four calls that take a callback, and one run of it would show as a count above 0.
TEST_F(MainScreenTest, WithoutAHubNoOperationRunsItsCallbackOrOpensAWindow) {
    FakeHomeAndTutorial();
    int ran = 0;
    const auto count = [&] { ++ran; };
    MainScreen::IntoChangeMask(count, ChangeMask::MaskType::LOADING, false);
    MainScreen::OutChangeMask(count);
    MainScreen::CheckBundle(count);
    MainScreen::OutCloud(count);
    MainScreen::OpenMainWnd();
    MainScreen::OpenGuideWnd(1);
    MainScreen::OpenBattle(std::make_shared<CreateBattleData>());
    MainScreen::CheckBattleBeforDialog(std::make_shared<CreateBattleData>());
    // Frames pass before the checks so that work put off to a later frame would be seen too.
    m_Clock.frames(5);
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(m_Opened.empty());
    EXPECT_EQ(MainScreen::Instance(), nullptr);
}

TEST_F(MainScreenTest, TenLoadHandlersAfterEverythingIsLoadedCreateOneHub) {
    // Nothing is loaded yet, so this call must leave Instance null. The ten calls after
    // LoadEveryManager then stand for ten load handlers, of which one creates the hub.
    MainScreen::CheckLoadTheOpenMainScreen();
    EXPECT_EQ(MainScreen::Instance(), nullptr);
    LoadEveryManager();
    for (int i = 0; i < 10; ++i) MainScreen::CheckLoadTheOpenMainScreen();
    ASSERT_NE(MainScreen::Instance(), nullptr);
    EXPECT_EQ(MainScreen::Instance()->sceneObject().parent(), GData::MainCanvas.get());
    EXPECT_TRUE(GData::IsFirsLogin);
    EXPECT_EQ(m_Log.Count("All account data loaded."), 1u);
    EXPECT_EQ(HubCount(), 1u);
    // A reconnect's loads find the hub: the home window's flag stays as the home window left it.
    GData::IsFirsLogin = false;
    // Clears the load flags and loads everything again, as a reconnect does. The check then passes
    // its loaded test a second time and must stop at the existing hub, or IsFirsLogin would turn
    // true again.
    GData::ResetIsLoad();
    LoadEveryManager();
    MainScreen::CheckLoadTheOpenMainScreen();
    EXPECT_FALSE(GData::IsFirsLogin);
    EXPECT_EQ(HubCount(), 1u);
}

// The mask rule, on a hub whose start opens role creation and leaves the mask alone.
TEST_F(MainScreenTest, AtMostOneMaskAndEveryCallbackRunsOnceInEveryBranch) {
    Account("");
    Hub();
    int covered = 0, gone = 0, joined = 0;
    MainScreen::OutChangeMask([&] { ++gone; });
    // Without a mask there is nothing to wait for, so the callback has run before OutChangeMask
    // returns.
    EXPECT_EQ(gone, 1) << "no mask: at once";
    MainScreen::IntoChangeMask([&] { ++covered; }, ChangeMask::MaskType::CONNECTING, false);
    ASSERT_TRUE(MainScreen::Instance()->MaskObj);
    // The reference does not keep the mask alive: it turns false once the mask is destroyed, which
    // the end of the test relies on.
    Engine::Ref<ChangeMask> first = MainScreen::Instance()->MaskObj;
    MainScreen::IntoChangeMask([&] { ++joined; }, ChangeMask::MaskType::LOADING, true);
    MainScreen::IntoChangeMask([&] { ++joined; }, ChangeMask::MaskType::LOADING, true);
    EXPECT_EQ(joined, 2) << "a mask already up: synchronously";
    EXPECT_EQ(MainScreen::Instance()->MaskObj, first);
    // The joiners asked for LOADING with blur, but the mask keeps the type and blur of the call
    // that created it.
    EXPECT_EQ(first->Mask, ChangeMask::MaskType::CONNECTING);
    EXPECT_FALSE(first->NeedBlur);
    // One out ends the mask however many joined it.
    MainScreen::OutChangeMask([&] { ++gone; });
    EXPECT_FALSE(MainScreen::Instance()->MaskObj);
    // MaskObj is cleared at once, while the out callback waits for the first mask's covered
    // callback, which has not run as no frame has passed.
    EXPECT_EQ(gone, 1) << "only once the mask has covered";
    // The next one is a new mask while the old one still goes.
    MainScreen::IntoChangeMask([&] { ++covered; }, ChangeMask::MaskType::LOADING, false);
    ASSERT_TRUE(MainScreen::Instance()->MaskObj);
    EXPECT_NE(MainScreen::Instance()->MaskObj, first);
    m_Clock.frames(3);
    // Both masks have covered, which makes 2. The other counter holds the immediate call from the
    // start and the one queued on the first mask, also 2.
    EXPECT_EQ(covered, 2);
    EXPECT_EQ(gone, 2);
    EXPECT_FALSE(first);
    MainScreen::OutChangeMask();
    m_Clock.frames(3);
    // The search includes inactive objects, so a mask that was merely hidden would still be
    // counted.
    EXPECT_EQ(GData::WorldParent->getComponentsInChildren<ChangeMask>(true).size(), 0u);
}

TEST_F(MainScreenTest, AnOutCallbackWithTheBlurRunsOnlyAfterTheFade) {
    Account("");
    Hub();
    bool covered = false, gone = false;
    MainScreen::IntoChangeMask([&] { covered = true; }, ChangeMask::MaskType::LOADING, true);
    Engine::Ref<ChangeMask> mask = MainScreen::Instance()->MaskObj;
    MainScreen::OutChangeMask([&] { gone = true; });
    // Four frames are enough for the mask to cover but not for the blur to fade, so the two flags
    // differ here.
    m_Clock.frames(4);
    EXPECT_TRUE(covered);
    EXPECT_FALSE(gone) << "still fading";
    ASSERT_TRUE(m_Clock.runUntil([&] { return gone; }, 50));
    // The mask object outlives its callback a little; one more frame lets its destruction take
    // effect.
    m_Clock.frames(1);
    EXPECT_FALSE(mask);
}

// What the player sees first.
struct StartCase {
    const char* name;
    const char* account;
    bool guideEnable;
    // The number of groups already done: 1 opens "Guide:2", and 3 leaves no main tutorial due.
    uint32_t mainStep;  // of three main groups
    bool featureTutorialsDone;
    bool battleRecord;
    // Compared with the whole of m_Opened, so a second window opened by mistake fails the case as
    // well.
    const char* opened;  // the window the start opens, or none
    bool createRole;
    bool preDownload;
    bool restoreSent;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

// MainScreenTest is already a GoogleTest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second testing::Test base.
class MainScreenStartTest : public MainScreenTest, public testing::WithParamInterface<StartCase> {};

TEST_P(MainScreenStartTest, TheStartOpensOneOfRoleCreationTutorialBattleRestoreOrHome) {
    const StartCase& c = GetParam();
    FakeHomeAndTutorial();
    Account(c.account, 2);
    Tutorial(c.mainStep, 3, c.featureTutorialsDone ? FeatureTutorialsDone : 0);
    m_Main->GuideEnable = c.guideEnable;
    // The record is put in two places: the store's Data and the preference under the account's
    // key. The key must be gone once the request is out.
    if (c.battleRecord) {
        GData::Get<BattleRecordManager>().Data = std::make_shared<CreateBattleData>();
        m_Prefs->SetString(PlayerPrefsManager::AccountKey("BattleRecord"), "orders");
    }
    // A pre-download would show its screen here: assets come from the bundles.
    auto& option = m_Scene.createObject("ServerOption").addComponent<ServerOption>();
    option.AssetLoaderSource = AssetSource::AssetBundleUrl;
    bool bundleScreenSeen = false;
    Hub();
    // Looks after each frame instead of once at the end, because the bundle screen can come and go
    // within the 30 frames.
    for (int i = 0; i < 30; ++i) {
        m_Clock.frames(1);
        if (GData::MainCanvas->getComponentInChildren<BundleLoadScreen>(true)) {
            bundleScreenSeen = true;
            EXPECT_EQ(SentCount<C2M_RestoreBattle>(), 0u) << "the restore waits for the pre-download";
        }
    }
    if (c.opened) {
        EXPECT_EQ(m_Opened, std::vector<std::string>{c.opened});
    } else {
        EXPECT_TRUE(m_Opened.empty());
    }
    EXPECT_EQ(GData::MainCanvas->getComponentInChildren<CreateRoleWnd>(true) != nullptr, c.createRole);
    EXPECT_EQ(bundleScreenSeen, c.preDownload);
    EXPECT_EQ(SentCount<C2M_RestoreBattle>(), c.restoreSent ? 1u : 0u);
    if (c.restoreSent) {
        EXPECT_FALSE(m_Prefs->HasKey(PlayerPrefsManager::AccountKey("BattleRecord")));
        // The request tells the server not to resume the battle.
        EXPECT_FALSE(m_Client->SentOf<C2M_RestoreBattle>()[0]->IsRestore);
    }
    EXPECT_TRUE(GData::MainWndNeedPlayVoice);
}

// The rows fix the order of precedence. The first two also hold a battle record, yet role creation
// and the main tutorial win and no restore is sent. In UnfinishedBattleIsRestored a feature
// tutorial is due as well, and the restore wins.
INSTANTIATE_TEST_SUITE_P(
    Branches, MainScreenStartTest,
    // Every feature is open in a game without parameter rows; group 10 comes first.
    testing::Values(StartCase{"NoNameGetsRoleCreationOnly", "", true, 0, false, true, nullptr, true, false, false},
                    StartCase{"MainTutorialDue", "Tester", true, 1, false, true, "Guide:2", false, false, false},
                    StartCase{"TutorialOffGoesHome", "Tester", false, 1, true, false, "MainWnd", false, true, false},
                    StartCase{"UnfinishedBattleIsRestored", "Tester", true, 3, false, true, nullptr, false, true, true},
                    StartCase{"FeatureTutorialDue", "Tester", true, 3, false, false, "Guide:101", false, true, false},
                    StartCase{"Home", "Tester", true, 3, true, false, "MainWnd", false, true, false}),
    [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

// Traced: the first request goes out within two frames, 9.5 seconds later there is still one, at
// 10.5 there are two and at 20.5 three. After the reply, 30 more seconds add none.
TEST_F(MainScreenTest, TheRestoreRequestIsSentAgainEveryTenSecondsUntilAReplyComes) {
    Account("Tester");
    // With step 3 no main tutorial is due, so the start gets as far as the battle restore.
    Tutorial(3);
    GData::Get<BattleRecordManager>().Data = std::make_shared<CreateBattleData>();
    Hub();
    m_Clock.frames(2);
    ASSERT_EQ(SentCount<C2M_RestoreBattle>(), 1u);
    m_Clock.advance(9.5f);
    EXPECT_EQ(SentCount<C2M_RestoreBattle>(), 1u);
    m_Clock.advance(1.0f);
    EXPECT_EQ(SentCount<C2M_RestoreBattle>(), 2u);
    m_Clock.advance(10.0f);
    EXPECT_EQ(SentCount<C2M_RestoreBattle>(), 3u);
    m_Client->PushReceive(std::make_shared<M2C_RestoreBattle>());
    m_Clock.advance(30.0f);
    EXPECT_EQ(SentCount<C2M_RestoreBattle>(), 3u);
}

}  // namespace
}  // namespace Velmo::Testing
