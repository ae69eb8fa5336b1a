// The whole start-up road against the local game server: game data (snapshot and XML), the
// version check and the maintenance probe, the tutorial bundles, the terms, the login with the
// protocol hash, the account's load pushes, what the screen router opens first for the fixture's
// accounts, and the failures that stop the road.
#include <gtest/gtest.h>

#include "heroes/HeroManager.h"
#include "tests/client/BootLoginFixture.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::CharacterSystem::Protocols;

class BootLoginSourceTest : public BootLoginTest, public testing::WithParamInterface<bool> {};

// Snapshot and XML game data both lead to a logged-in client with every manager loaded.
TEST_P(BootLoginSourceTest, BootsLoadsGameDataDownloadsTheTutorialBundlesAndLogsIn) {
    Boot(LocalGameServer::Options{}, GetParam());
    ASSERT_TRUE(StepUntil([] { return GData::IsAllDataLoad(); })) << "not loaded: " << GData::NotLoadedStores();
    EXPECT_TRUE(GData::IsFirsLogin);
    ASSERT_TRUE(GData::Settings().Stage);
    EXPECT_TRUE(Requested("/res/linux/version.txt?v="));
    EXPECT_TRUE(Requested("/status?version=100&t="));
    for (const std::string& bundle : LocalGameServer::TutorialBundles())
        EXPECT_FALSE(Engine::BundleCache::instance().cachedVersions(bundle).empty()) << bundle;
    EXPECT_TRUE(Engine::BundleCache::instance().cachedVersions(LocalGameServer::SkippedBundle()).empty());
    EXPECT_TRUE(PlayerPrefsManager::IsArgeeService());
    const auto logins = Logins();
    ASSERT_EQ(logins.size(), 1u);
    const auto& login = static_cast<const C2M_ClientLogin&>(*logins[0]);
    EXPECT_EQ(login.ProtocolHash, ::Network::ProtocolHash());
    EXPECT_NE(login.ProtocolHash, 0u);
    EXPECT_EQ(StrOrEmpty(login.Account), "");
    EXPECT_EQ(StrOrEmpty(login.DeviceId), "device-e2e");
    EXPECT_EQ(PlayerPrefsManager::PlayerAccount(), "local-account-1");
    EXPECT_EQ(GData::Character().Name(), "Tester");
    EXPECT_TRUE(m_Log.Contains("Send C2M_ClientLogin"));
    EXPECT_TRUE(m_Log.Contains("Receive M2C_LoadCoin"));
    EXPECT_EQ(m_Log.Count("All account data loaded."), 1u);
    EXPECT_FALSE(m_Attribution->StartedWith().empty());
}

// A tutorial bundle that arrives as no bundle is logged with its name and does not stop the road;
// it is fetched again when something needs it.
TEST_F(BootLoginTest, APreDownloadedBundleThatDoesNotParseIsLoggedAndTheRoadGoesOn) {
    Boot(LocalGameServer::Options{});
    const std::string broken = LocalGameServer::TutorialBundles()[0];
    m_Server->Http().Serve("/res/linux//" + broken, {.Body = "not a bundle"});
    m_Server->Http().Serve("/res/linux/" + broken, {.Body = "not a bundle"});
    ASSERT_TRUE(StepUntil([] { return GData::IsAllDataLoad(); })) << "not loaded: " << GData::NotLoadedStores();
    EXPECT_TRUE(m_Log.Contains(broken + " is not a valid asset bundle: ")) << broken;
    EXPECT_TRUE(Engine::BundleCache::instance().cachedVersions(broken).empty());
}

INSTANTIATE_TEST_SUITE_P(GameDataSources, BootLoginSourceTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Snapshot" : "Xml"; });

// A hero row whose skill list is no list is kept at load with a warning; every read of it then
// takes it as empty, logged once naming the file, the row and the text, and home comes up.
TEST_F(BootLoginTest, AJunkSkillListIsReadAsEmptyAndHomeComesUp) {
    Boot(LocalGameServer::Options{}, false);
    std::string hero = GameCore::Testing::ReadGameDataFile("hero.xml");
    const std::string good = R"(skill_a="100101#100102")";
    ASSERT_NE(hero.find(good), std::string::npos);
    hero.replace(hero.find(good), good.size(), R"(skill_a="##/#x#/99999999999")");
    m_Server->Http().Serve("/setting/hero.xml", {.Body = hero});
    ASSERT_TRUE(StepUntil([] { return MainWnd::Instance && !MainScreen::Instance()->MaskObj; }))
        << "not loaded: " << GData::NotLoadedStores();
    // Home's red dots may stop before the hero's battle figure reads the list; the hero window's tab
    // marks read it, twice here, and it is logged once.
    const auto& heroes = GData::Get<HeroManager>();
    const auto hero1001 = heroes.GetHero(1001u);
    ASSERT_TRUE(hero1001);
    heroes.HeroPrompts(hero1001);
    heroes.HeroPrompts(hero1001);
    const std::string read = "hero.xml: Hero 1001 skill_a '##/#x#/99999999999': '' is not an unsigned number. The "
                             "list is read as empty.";
    EXPECT_EQ(m_Log.Count(read), 1u);
    EXPECT_FALSE(m_Log.Contains("Routine on 'MainWnd(Clone)' failed"));
}

// After the login the screen router decides what the player sees first: the home window for an
// account that has a name, has finished the tutorial and left no battle behind (after the full
// pre-download), role creation for an account without a name (and nothing else yet), and the
// restore request for an unfinished battle.
struct AfterLoginCase {
    const char* name;
    LocalGameServer::FixtureAccount account;
    bool home;
    bool createRole;
    bool restore;
};

void PrintTo(const AfterLoginCase& c, std::ostream* os) { *os << c.name; }

class BootLoginAfterTest : public BootLoginTest, public testing::WithParamInterface<AfterLoginCase> {};

TEST_P(BootLoginAfterTest, TheRouterOpensHomeRoleCreationOrTheBattleRestore) {
    const AfterLoginCase& c = GetParam();
    LocalGameServer::Options options;
    options.Account = c.account;
    Boot(options);
    const auto arrived = [&] {
        if (c.home) return static_cast<bool>(MainWnd::Instance);
        if (c.createRole) return Find<CreateRoleWnd>() != nullptr;
        return !ReceivedOf<GameCore::BattleSystem::Protocols::C2M_RestoreBattle>().empty();
    };
    ASSERT_TRUE(StepUntil(arrived)) << "not loaded: " << GData::NotLoadedStores();
    ASSERT_NE(MainScreen::Instance(), nullptr);
    EXPECT_EQ(static_cast<bool>(MainWnd::Instance), c.home);
    EXPECT_EQ(Find<CreateRoleWnd>() != nullptr, c.createRole);
    EXPECT_EQ(ReceivedOf<GameCore::BattleSystem::Protocols::C2M_RestoreBattle>().size(), c.restore ? 1u : 0u);
    // The full pre-download ran before home and before the restore, never before role creation.
    EXPECT_EQ(Engine::BundleCache::instance().cachedVersions(LocalGameServer::FullDownloadBundle()).empty(),
              c.createRole);
    if (c.home) {
        EXPECT_EQ(MainWnd::Instance->sceneObject().parent(), &MainScreen::Instance()->sceneObject());
        EXPECT_TRUE(StepUntil([] { return !MainScreen::Instance()->MaskObj; }, std::chrono::seconds(5)))
            << "the home window takes the mask away when it starts";
    }
}

INSTANTIATE_TEST_SUITE_P(Accounts, BootLoginAfterTest,
                         testing::Values(AfterLoginCase{"Home", {}, true, false, false},
                                         AfterLoginCase{"NoName", {.Name = ""}, false, true, false},
                                         AfterLoginCase{
                                             "UnfinishedBattle", {.UnfinishedBattle = true}, false, false, true}),
                         [](const testing::TestParamInfo<AfterLoginCase>& info) { return std::string(info.param.name); });

// Where the road stops: the screen that stays up says why, and nothing goes further.
struct StopCase {
    const char* name;
    LocalGameServer::Options options;
    bool maintenance;
    const char* alert;
    // What the log says of a version file that does not match.
    const char* logged = nullptr;
    // The version file's whole answer as bytes, the connection closing after them.
    const char* versionReply = nullptr;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class BootLoginStopTest : public BootLoginTest, public testing::WithParamInterface<StopCase> {};

TEST_P(BootLoginStopTest, MaintenanceAndANewerVersionStopTheChainBeforeTheLogin) {
    const StopCase& c = GetParam();
    Boot(c.options);
    if (c.versionReply) m_Server->Http().Serve("/res/linux/version.txt", {.Raw = c.versionReply});
    ServerStatusDetectOverlay* overlay = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        overlay = Find<ServerStatusDetectOverlay>();
        return overlay && (ObjectAt(*overlay, "MaintainPic").activeSelf() || AlertWnd::Instance);
    }));
    if (c.maintenance) {
        EXPECT_TRUE(ObjectAt(*overlay, "MaintainPic").activeSelf());
    }
    if (c.alert) {
        ASSERT_TRUE(AlertWnd::Instance);
        EXPECT_EQ(LabelAt(*AlertWnd::Instance, "Panel/Comment").rfind(c.alert, 0), 0u)
            << LabelAt(*AlertWnd::Instance, "Panel/Comment");
    }
    if (c.logged) {
        EXPECT_TRUE(m_Log.Contains(c.logged)) << c.logged;
    }
    for (int i = 0; i < 20; ++i) m_Scene->step(0.05f);
    EXPECT_EQ(Find<LoginWnd>(), nullptr);
    EXPECT_EQ(m_Server->Game().Connections(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Stops, BootLoginStopTest,
    testing::Values(StopCase{"Maintenance", Probe(200), true, nullptr},
                    StopCase{"NewerVersion", VersionFile("101"), false, "遊戲版本已更新，請下載最新版本。（100）",
                             "holds \"101\"; this app is 100."},
                    StopCase{"VersionWithLineBreak", VersionFile("100\n"), false,
                             "遊戲版本已更新，請下載最新版本。（100）", "holds \"100?\""},
                    StopCase{"VersionJunk", VersionFile(std::string(100, '\x01')), false,
                             "遊戲版本已更新，請下載最新版本。（100）",
                             "holds \"????????????????????????????????????????????????????????????????...\""},
                    StopCase{"ProbeAnswers500", Probe(500), false, "伺服器狀態異常（500）"},
                    // A version file cut short or empty is no version: the fetch failed.
                    StopCase{"VersionCutInItsHeaders",
                             {},
                             false,
                             "無法取得版本資訊：Connection closed inside the reply's headers",
                             nullptr,
                             "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Len"},
                    StopCase{"VersionShortOfItsLength",
                             {},
                             false,
                             "無法取得版本資訊：transfer closed",
                             nullptr,
                             "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\n1"},
                    StopCase{"VersionEmpty",
                             {},
                             false,
                             "無法取得版本資訊：The version file is empty",
                             nullptr,
                             "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"}),
    [](const testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

// Rejected logins stay rejected: the alert, no second request from the window.
struct RejectCase {
    const char* name;
    LocalGameServer::LoginAnswer answer;
    const char* alert;
    // A server of another version: it expects this hash and refuses the client's own.
    uint32_t serverHash = 0;
};
void PrintTo(const RejectCase& c, std::ostream* os) { *os << c.name; }

class BootLoginRejectTest : public BootLoginTest, public testing::WithParamInterface<RejectCase> {};

TEST_P(BootLoginRejectTest, RejectedLoginsShowTheirAlertAndSendNoSecondRequest) {
    const RejectCase& c = GetParam();
    LocalGameServer::Options options = Answering(c.answer);
    options.ExpectedProtocolHash = c.serverHash;
    Boot(options);
    ASSERT_TRUE(StepUntil(
        [&] { return AlertWnd::Instance && LabelAt(*AlertWnd::Instance, "Panel/Comment").rfind(c.alert, 0) == 0; }));
    if (c.answer == LocalGameServer::LoginAnswer::ProtocolMismatch || c.serverHash) {
        EXPECT_EQ(LabelAt(*AlertWnd::Instance, "Panel/Comment"),
                  c.alert + std::to_string(::Network::ProtocolHash()) + "）");
    }
    for (int i = 0; i < 100; ++i) m_Scene->step(0.1f);
    EXPECT_EQ(Logins().size(), 1u);
    EXPECT_FALSE(GData::Character().IsLoad);
}

INSTANTIATE_TEST_SUITE_P(Rejections, BootLoginRejectTest,
                         testing::Values(RejectCase{"ProtocolMismatch", LocalGameServer::LoginAnswer::ProtocolMismatch,
                                                    "遊戲版本已更新，請下載最新版本。（"},
                                         RejectCase{"DuplicateLogin", LocalGameServer::LoginAnswer::DuplicateLogin,
                                                    "此帳號已在其他裝置登入"},
                                         RejectCase{"AnotherVersionsServer", LocalGameServer::LoginAnswer::Success,
                                                    "遊戲版本已更新，請下載最新版本。（", 1}),
                         [](const testing::TestParamInfo<RejectCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Velmo::Testing
