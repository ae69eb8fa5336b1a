// The whole start-up road against the local game server: game data (snapshot and XML), the
// version check and the maintenance probe, the tutorial bundles, the terms, the login with the
// protocol hash, the account's load pushes, what the screen router opens first for the fixture's
// accounts, and the failures a player meets on the way.
#include <gtest/gtest.h>

#include "tests/engine/LiveTree.h"
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "app/Attribution/AttributionReporter.h"
#include "app/Boot/StartupScene.h"
#include "app/Bundles/AssetBundleManager.h"
#include "app/GData.h"
#include "app/GameMainObject.h"
#include "app/Login/LoginWnd.h"
#include "app/Login/TitleWnd.h"
#include "engine/UI/Pointer.h"
#include "app/Managers/Character.h"
#include "home/BannerManager.h"
#include "battle/BattleRecordManager.h"
#include "app/Managers/CoinManager.h"
#include "gacha/DrawCardManager.h"
#include "team/EditTeamManager.h"
#include "stages/ExploreManager.h"
#include "stages/FatigueManager.h"
#include "social/FriendManager.h"
#include "home/GiftBoxManager.h"
#include "story/GuideManager.h"
#include "social/GuildManager.h"
#include "heroes/HeroManager.h"
#include "gacha/IAPShopManager.h"
#include "social/InviteRewardManager.h"
#include "equipment/ItemManager.h"
#include "home/JiugonggeManager.h"
#include "home/LoginGiftManager.h"
#include "home/QuestManager.h"
#include "gacha/ShopManager.h"
#include "stages/StageManager.h"
#include "team/SupportManager.h"
#include "stages/TimeControlManager.h"
#include "gacha/VIPManager.h"
#include "app/Network/Network.h"
#include "app/Platform/PlatformNative.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Screens/CreateRoleWnd.h"
#include "app/Screens/MainScreen.h"
#include "app/Screens/WindowCreators.h"
#include "app/Sound/SoundManager.h"
#include "app/Version/ServerStatusDetectOverlay.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Bundles/BundleCache.h"
#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"
#include "gamecore/CharacterSystem/Protocols/CharacterProtocols.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "platform/Device/AppEvents.h"
#include "platform/Device/AttributionService.h"
#include "platform/Device/HeadlessDevice.h"
#include "platform/Http/CurlHttpClient.h"
#include "home/MainWnd.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/support/LogCapture.h"
#include "tests/gamecore/GameDataFixture.h"
#include "tests/support/LocalGameServer.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/UIHost.h"
#include "client/InstallFeatures.h"

namespace Velmo::Testing {
namespace {

namespace fs = std::filesystem;
using namespace GameCore::CharacterSystem::Protocols;

constexpr const char* LocalTexts = R"(<root><string id="2" text="Reading {0} failed: {1}" /></root>)";

LocalGameServer::Options Probe(unsigned status) {
    LocalGameServer::Options options;
    options.StatusCode = status;
    return options;
}

LocalGameServer::Options VersionFile(std::string text) {
    LocalGameServer::Options options;
    options.VersionFile = std::move(text);
    return options;
}

LocalGameServer::Options Answering(LocalGameServer::LoginAnswer answer) {
    LocalGameServer::Options options;
    options.Login = answer;
    return options;
}

class BootLoginTest : public testing::Test {
protected:
    void Boot(LocalGameServer::Options options, bool snapshot = true) {
        GData::Reset();
        MainScreen::Reset();
        SoundManager::Reset();
        ::Network::ClearProtocolHandles();
        InstallFeatures();
        m_Server = std::make_unique<LocalGameServer>(options);
        m_Data = m_Server->Folder() / "client-data";
        ClientSettings settings = ClientSettings::FromJson(m_Server->ClientSettingsJson(m_Data, snapshot));
        Platform::HeadlessDeviceSettings device;
        device.VersionCode = settings.VersionCode;
        device.VersionName = settings.VersionName;
        device.DeviceId = "device-e2e";
        m_Device = std::make_shared<Platform::HeadlessDevice>(device);
        PlatformServices services;
        services.Device = m_Device;
        services.Preferences = std::make_shared<Platform::MemoryPreferences>();
        services.Http = std::make_shared<Platform::CurlHttpClient>();
        services.DeepLinks = std::make_shared<Platform::ScriptedDeepLinks>();
        PlatformServices::Install(services);
        m_Attribution = std::make_shared<Platform::RecordingAttribution>();
        AttributionReporter::InstallServices(m_Attribution, std::make_shared<Platform::ScriptedPushMessaging>());
        PlatformNative::SetInstance(nullptr);
        const std::string texts = LocalTexts;
        Engine::AssetCatalogue::instance().registerAsset(
            "LocalSetting/string", std::make_shared<Engine::TextAsset>("string", std::vector<uint8_t>(texts.begin(), texts.end())));
        m_Scene = std::make_unique<Engine::Scene>();
        m_Main = &StartupScene::Build(*m_Scene, settings);
    }

    // Ends the scene and the server of the last boot.
    void Reboot() {
        if (auto* manager = AssetBundles::AssetBundleManager::Existing()) manager->Clear();
        m_Scene.reset();
        m_Server.reset();
        UIHost::Install(nullptr);
        PlatformServices::Install({});
        AttributionReporter::InstallServices(nullptr, nullptr);
        PlatformNative::SetInstance(nullptr);
        GData::Reset();
        // Row checks keep process-wide indexes of the rows they saw; the next boot loads anew.
        GameCore::Testing::ClearProcessWideIndexes();
        SoundManager::Reset();
        AlertWnd::Instance = nullptr;
        WindowCreators::Clear();
        MainScreen::Reset();
        MainWnd::Instance = nullptr;
    }

    ~BootLoginTest() override {
        Reboot();
        Engine::AssetCatalogue::instance().remove("LocalSetting/string");
    }

    template <class T>
    T* Find() const {
        for (std::size_t i = 0; i < m_Scene->rootCount(); ++i)
            if (T* found = m_Scene->root(i).getComponentInChildren<T>(false)) return found;
        return nullptr;
    }

    // Frames as long as the real time that passed, until the condition holds: sockets and HTTP
    // answer in real time, and fades and time-outs then keep pace with them.
    bool StepUntil(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds(30)) {
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + limit;
        auto last = Clock::now();
        while (!condition()) {
            const auto now = Clock::now();
            if (now > deadline) return false;
            m_Scene->step(std::min(std::chrono::duration<float>(now - last).count(), 0.1f));
            last = now;
            std::this_thread::yield();
        }
        return true;
    }

    template <class T>
    std::vector<std::shared_ptr<Network::Protocols::ProtocolBase>> ReceivedOf() const {
        std::vector<std::shared_ptr<Network::Protocols::ProtocolBase>> found;
        for (auto& m : m_Server->Game().Received())
            if (dynamic_cast<T*>(m.get())) found.push_back(m);
        return found;
    }
    std::vector<std::shared_ptr<Network::Protocols::ProtocolBase>> Logins() const { return ReceivedOf<C2M_ClientLogin>(); }

    bool Requested(const std::string& prefix) const {
        for (const auto& r : m_Server->Http().Requests())
            if (r.Target.rfind(prefix, 0) == 0) return true;
        return false;
    }

    LogCapture m_Log;
    std::unique_ptr<LocalGameServer> m_Server;
    fs::path m_Data;
    std::shared_ptr<Platform::HeadlessDevice> m_Device;
    std::shared_ptr<Platform::RecordingAttribution> m_Attribution;
    std::unique_ptr<Engine::Scene> m_Scene;
    GameMainObject* m_Main = nullptr;
};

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

INSTANTIATE_TEST_SUITE_P(GameDataSources, BootLoginSourceTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Snapshot" : "Xml"; });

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
    EXPECT_EQ(Engine::BundleCache::instance().cachedVersions(LocalGameServer::FullDownloadBundle()).empty(), c.createRole);
    if (c.home) {
        EXPECT_EQ(MainWnd::Instance->sceneObject().parent(), &MainScreen::Instance()->sceneObject());
        EXPECT_TRUE(StepUntil([] { return !MainScreen::Instance()->MaskObj; }, std::chrono::seconds(5)))
            << "the home window takes the mask away when it starts";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Accounts, BootLoginAfterTest,
    testing::Values(AfterLoginCase{"Home", {}, true, false, false},
                    AfterLoginCase{"NoName", {.Name = ""}, false, true, false},
                    AfterLoginCase{"UnfinishedBattle", {.UnfinishedBattle = true}, false, false, true}),
    [](const testing::TestParamInfo<AfterLoginCase>& info) { return std::string(info.param.name); });

// Where the road stops: the screen that stays up says why, and nothing goes further.
struct StopCase {
    const char* name;
    LocalGameServer::Options options;
    bool maintenance;
    const char* alert;
};

class BootLoginStopTest : public BootLoginTest, public testing::WithParamInterface<StopCase> {};

TEST_P(BootLoginStopTest, MaintenanceAndANewerVersionStopTheChainBeforeTheLogin) {
    const StopCase& c = GetParam();
    Boot(c.options);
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
        EXPECT_EQ(LabelAt(*AlertWnd::Instance, "Panel/Comment").rfind(c.alert, 0), 0u) << LabelAt(*AlertWnd::Instance, "Panel/Comment");
    }
    for (int i = 0; i < 20; ++i) m_Scene->step(0.05f);
    EXPECT_EQ(Find<LoginWnd>(), nullptr);
    EXPECT_EQ(m_Server->Game().Connections(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Stops, BootLoginStopTest,
                         testing::Values(StopCase{"Maintenance", Probe(200), true, nullptr},
                                         StopCase{"NewerVersion", VersionFile("101"), false, "string#1108 100"},
                                         StopCase{"VersionWithLineBreak", VersionFile("100\n"), false, "string#1108 100"},
                                         StopCase{"ProbeAnswers500", Probe(500), false, "string#451 500"}),
                         [](const testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

// Rejected logins stay rejected: the alert, no second request from the window.
struct RejectCase {
    const char* name;
    LocalGameServer::LoginAnswer answer;
    const char* alert;
};

class BootLoginRejectTest : public BootLoginTest, public testing::WithParamInterface<RejectCase> {};

TEST_P(BootLoginRejectTest, RejectedLoginsShowTheirAlertAndSendNoSecondRequest) {
    const RejectCase& c = GetParam();
    Boot(Answering(c.answer));
    ASSERT_TRUE(StepUntil([&] { return AlertWnd::Instance && LabelAt(*AlertWnd::Instance, "Panel/Comment").rfind(c.alert, 0) == 0; }));
    if (c.answer == LocalGameServer::LoginAnswer::ProtocolMismatch) {
        EXPECT_EQ(LabelAt(*AlertWnd::Instance, "Panel/Comment"), c.alert + std::to_string(::Network::ProtocolHash()));
    }
    for (int i = 0; i < 100; ++i) m_Scene->step(0.1f);
    EXPECT_EQ(Logins().size(), 1u);
    EXPECT_FALSE(GData::Character().IsLoad);
}

INSTANTIATE_TEST_SUITE_P(Rejections, BootLoginRejectTest,
                         testing::Values(RejectCase{"ProtocolMismatch", LocalGameServer::LoginAnswer::ProtocolMismatch, "string#1108 "},
                                         RejectCase{"DuplicateLogin", LocalGameServer::LoginAnswer::DuplicateLogin, "string#1106"}),
                         [](const testing::TestParamInfo<RejectCase>& info) { return std::string(info.param.name); });

// A server that never answers the login: after ten seconds the mask goes, and the next touch
// connects afresh and sends the login again.
TEST_F(BootLoginTest, AnUnansweredLoginTimesOutAndATouchTriesAgain) {
    Boot(Answering(LocalGameServer::LoginAnswer::Silent));
    ASSERT_TRUE(StepUntil([&] { return Logins().size() == 1; }));
    LoginWnd* login = Find<LoginWnd>();
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->MaskObj);
    m_Scene->step(9.0f);
    EXPECT_TRUE(login->MaskObj);
    m_Scene->step(1.5f);
    EXPECT_FALSE(login->MaskObj);
    EXPECT_TRUE(m_Log.Contains("Login timeout."));
    m_Server->SetLogin(LocalGameServer::LoginAnswer::Success);
    ASSERT_TRUE(StepUntil([] { return GData::IsAllDataLoad(); })) << "not loaded: " << GData::NotLoadedStores();
    EXPECT_EQ(Logins().size(), 2u);
    EXPECT_EQ(m_Server->Game().Connections(), 2u);
}

// The development title window, opened by its switch: the typed account and inviter id are what
// the login that follows sends.
TEST_F(BootLoginTest, TheTitleWindowLogsInWithTheTypedAccount) {
    Boot({});
    m_Main->OpenTitleWnd = true;
    TitleWnd* title = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (title = Find<TitleWnd>()) != nullptr; }));
    EXPECT_EQ(Find<LoginWnd>(), nullptr);
    // An empty account does nothing.
    At<Engine::InputField>(*title, "AccountInput").setText("");
    Engine::Pointer::tap(ObjectAt(*title, "LoginBtn"));
    EXPECT_EQ(Find<LoginWnd>(), nullptr);

    At<Engine::InputField>(*title, "AccountInput").type("tester-7");
    At<Engine::InputField>(*title, "InviterIdInput").type("inv-3");
    Engine::Pointer::tap(ObjectAt(*title, "LoginBtn"));
    ASSERT_TRUE(StepUntil([&] { return Logins().size() == 1; }));
    const auto& login = static_cast<const C2M_ClientLogin&>(*Logins()[0]);
    EXPECT_EQ(StrOrEmpty(login.Account), "tester-7");
    EXPECT_EQ(StrOrEmpty(login.InviterId), "inv-3");
    EXPECT_EQ(Find<TitleWnd>(), nullptr);
    ASSERT_TRUE(StepUntil([] { return GData::IsAllDataLoad(); })) << "not loaded: " << GData::NotLoadedStores();
}

// The server drops the connection after the account has loaded: the next request reconnects, the
// server accepts the reconnect and sends the account's data again, and the queued request goes
// out.
TEST_F(BootLoginTest, ARequestAfterADroppedConnectionReconnectsAndGoesOut) {
    Boot({});
    ASSERT_TRUE(StepUntil([] { return GData::IsAllDataLoad(); })) << "not loaded: " << GData::NotLoadedStores();
    m_Server->Game().Push({LoopbackGameServer::Step::Drop()});
    ASSERT_TRUE(StepUntil([] { return ::Network::Instance() && !::Network::Instance()->Connected(); }));
    auto rename = std::make_shared<C2M_ReName>();
    rename->UpdateName = "Ann";
    bool timedOut = false;
    ::Network::SendProtocol<M2C_ReName>(rename, [&] { timedOut = true; }, 10.0f);
    ASSERT_TRUE(StepUntil([&] { return !ReceivedOf<C2M_ReName>().empty(); }));
    EXPECT_EQ(ReceivedOf<C2M_ClientReconnect>().size(), 1u);
    EXPECT_EQ(m_Server->Game().Connections(), 2u);
    ASSERT_TRUE(StepUntil([] { return GData::Get<HeroManager>().IsLoad; })) << "the account's data comes again";
    EXPECT_FALSE(m_Log.Contains("Queued protocol dropped"));
    EXPECT_FALSE(timedOut);
}

}  // namespace
}  // namespace Velmo::Testing
