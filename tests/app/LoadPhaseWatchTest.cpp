// The load phase after an accepted login: a dropped connection or loads that do not all arrive in
// time lead to a fresh connection and a second login; a refused one ends it with its alert.
#include "app/Login/LoadPhaseWatch.h"

#include <gtest/gtest.h>

#include "app/Config/ServerOption.h"
#include "app/GData.h"
#include "app/GameMainObject.h"
#include "app/Handlers/ShellProtocolHandles.h"
#include "app/Managers/Character.h"
#include "app/Managers/CoinManager.h"
#include "app/Network/Network.h"
#include "app/Platform/PlatformServices.h"
#include "app/Screens/MainScreen.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "gamecore/CharacterSystem/Protocols/CharacterProtocols.h"
#include "gamecore/CoinSystem/CoinBase/CharacterCoinManagerBase.h"
#include "platform/Device/HeadlessDevice.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/app/FakeStores.h"
#include "tests/app/LogCapture.h"
#include "tests/app/ScriptedProtocolClient.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::CharacterSystem::Protocols;

constexpr const char* ConnectionXml = R"(<root><connection Id="1" Name="dev" Host="10.0.0.5" Port="7001" PortWs="7002"/></root>)";

std::shared_ptr<M2C_ClientLogin> LoginReply(ClientLoginResult result) {
    auto m = std::make_shared<M2C_ClientLogin>();
    m->Result = result;
    if (result == ClientLoginResult::Success) m->Data = std::make_shared<Structure::AccountData>();
    return m;
}

class LoadPhaseWatchTest : public testing::Test {
protected:
    LoadPhaseWatchTest() {
        GData::UninstallAll();
        InstallFakeStores();
        GData::Reset();
        MainScreen::Reset();
        ::Network::ClearProtocolHandles();
        AddShellProtocolHandles();
        PlatformServices::Install({std::make_shared<Platform::HeadlessDevice>(), std::make_shared<Platform::MemoryPreferences>(),
                                   nullptr, nullptr});
        auto platform = std::make_unique<ScriptedPlatformNative>();
        m_Platform = platform.get();
        PlatformNative::SetInstance(std::move(platform));
        const std::string xml = ConnectionXml;
        Engine::AssetCatalogue::instance().registerAsset(
            ServerOption::LocalConnectionPath,
            std::make_shared<Engine::TextAsset>("connection", std::vector<uint8_t>(xml.begin(), xml.end())));

        Engine::SceneObject& root = m_Scene.createObject("GameMain");
        root.addComponent<ServerOption>().ConnectionSource = ConnectionSource::LocalResource;
        auto& escape = root.addComponent<EscapeManager>();
        GameMainObject& main = root.addComponent<GameMainObject>();
        main.Escape = &escape;
        GData::gameMainObject = &main;
        GData::AlertCanvas = &m_Scene.createObject("AlertCanvas");
        GData::WorldParent = &m_Scene.createObject("World");
        m_Network = &m_Scene.createObject("NetworkControll").addComponent<::Network>();
        m_Clock.frames(1);
        // The login window's connection, its login accepted, the account in.
        m_First = m_Platform->NextClient();
        m_Network->startRoutine(m_Network->ConnectServer("10.0.0.5", 7001));
        m_Clock.frames(2);
        GData::Character().LoadAccountData(std::make_shared<Structure::AccountData>());
    }
    ~LoadPhaseWatchTest() override {
        LoadPhaseWatch::Stop();
        AlertWnd::Delete();
        m_Scene.step(0.0f);
        ::Network::ClearProtocolHandles();
        PlatformNative::SetInstance(nullptr);
        UIHost::Install(nullptr);
        Engine::AssetCatalogue::instance().remove(ServerOption::LocalConnectionPath);
        PlatformServices::Install({});
        GData::UninstallAll();
        GData::Reset();
    }

    static void EverythingArrives() {
        GData::CoinManager().LoadCoinData(std::make_shared<GameCore::CoinSystem::CoinBase::CoinRecord>());
        SetFakeStoresLoaded(true);
    }
    // Steps until the watch has connected again and sent its login on that client.
    std::shared_ptr<ScriptedProtocolClient> ExpectSecondLogin(const std::shared_ptr<ScriptedProtocolClient>& next) {
        m_Clock.runUntil([&] { return !next->SentOf<C2M_ClientLogin>().empty(); }, 20);
        EXPECT_EQ(next->SentOf<C2M_ClientLogin>().size(), 1u);
        EXPECT_EQ(m_Network->CurrentClient(), next);
        return next;
    }

    LogCapture m_Log;
    Engine::Scene m_Scene;
    Engine::ScriptedClock m_Clock{m_Scene, 0.5f};
    ScriptedPlatformNative* m_Platform = nullptr;
    ::Network* m_Network = nullptr;
    std::shared_ptr<ScriptedProtocolClient> m_First;
};

TEST_F(LoadPhaseWatchTest, LoadsThatAllArriveInTimeEndTheWatchQuietly) {
    LoadPhaseWatch::Start();
    m_Clock.frames(4);
    EverythingArrives();
    m_Clock.frames(2);
    EXPECT_FALSE(LoadPhaseWatch::Running());
    EXPECT_EQ(m_Platform->Connects.size(), 1u);
    EXPECT_EQ(m_First->DisposeCount, 0);
}

TEST_F(LoadPhaseWatchTest, ADroppedConnectionLogsInAgainAndTheResentLoadsEndIt) {
    LoadPhaseWatch::Start();
    m_Clock.frames(2);
    auto next = m_Platform->NextClient();
    m_First->IsConnected = false;
    m_First->PushDisconnect();
    ExpectSecondLogin(next);
    EXPECT_TRUE(m_Log.Contains("The connection ended before the account data arrived; logging in again."));
    EXPECT_FALSE(GData::Character().IsLoad) << "the flags are cleared for the loads of the new login";

    next->PushReceive(LoginReply(ClientLoginResult::Success));
    m_Clock.frames(2);
    EXPECT_TRUE(GData::Character().IsLoad);
    EverythingArrives();
    m_Clock.frames(2);
    EXPECT_FALSE(LoadPhaseWatch::Running());
}

TEST_F(LoadPhaseWatchTest, LoadsStillMissingAfterTheTimeOutLogInAgainOnAFreshConnection) {
    LoadPhaseWatch::Start();
    m_Clock.advance(LoadPhaseWatch::TimeoutSecs - 1.0f);
    EXPECT_EQ(m_First->DisposeCount, 0);
    auto next = m_Platform->NextClient();
    m_Clock.advance(1.5f);
    ExpectSecondLogin(next);
    EXPECT_EQ(m_First->DisposeCount, 1) << "the old connection is closed";
    EXPECT_TRUE(m_Log.Contains("The account data did not all arrive in time; logging in again."));
}

TEST_F(LoadPhaseWatchTest, ADuplicateLoginIsALoginFailureAndEndsTheWatch) {
    LoadPhaseWatch::Start();
    auto next = m_Platform->NextClient();
    m_First->IsConnected = false;
    m_First->PushDisconnect();
    ExpectSecondLogin(next);
    next->PushReceive(LoginReply(ClientLoginResult::RejectDuplicateLogin));
    m_Clock.frames(2);
    EXPECT_FALSE(LoadPhaseWatch::Running());
    ASSERT_NE(AlertWnd::Instance, nullptr);
    EXPECT_EQ(AlertWnd::Instance->CommentText->text(), "string#1106");
    m_Clock.advance(30.0f);
    EXPECT_EQ(next->SentOf<C2M_ClientLogin>().size(), 1u);
}

TEST_F(LoadPhaseWatchTest, AnUnansweredSecondLoginIsSentAgainOnAnotherConnection) {
    LoadPhaseWatch::Start();
    auto next = m_Platform->NextClient();
    m_First->IsConnected = false;
    m_First->PushDisconnect();
    ExpectSecondLogin(next);
    auto third = m_Platform->NextClient();
    m_Clock.advance(LoadPhaseWatch::TimeoutSecs + 0.5f);
    ExpectSecondLogin(third);
    EXPECT_TRUE(m_Log.Contains("Login timeout."));
}

TEST_F(LoadPhaseWatchTest, AConnectionThatCannotBeMadeShowsTheAlertWhoseButtonTriesAgain) {
    LoadPhaseWatch::Start();
    m_Platform->NextError("refused");
    m_First->IsConnected = false;
    m_First->PushDisconnect();
    m_Clock.runUntil([] { return AlertWnd::Instance != nullptr; }, 20);
    ASSERT_NE(AlertWnd::Instance, nullptr);
    EXPECT_EQ(AlertWnd::Instance->CommentText->text(), "string#1105");
    EXPECT_FALSE(LoadPhaseWatch::Running());
    auto next = m_Platform->NextClient();
    AlertWnd::Instance->ClickOkBtn();
    ExpectSecondLogin(next);
}

}  // namespace
}  // namespace Velmo::Testing
