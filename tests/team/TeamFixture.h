// A logged-in scene for the team feature's tests: the canvases, the hub with its one transition
// mask, the window kit's host, a network component over a scripted socket client, the team and
// support stores and an in-memory preferences store.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/Network/Network.h"
#include "app/Platform/PlatformServices.h"
#include "app/Screens/MainScreen.h"
#include "app/Stores/IExploreStore.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "platform/Device/HeadlessDevice.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "heroes/HeroManager.h"
#include "team/EditTeamManager.h"
#include "team/SupportManager.h"
#include "tests/app/ScriptedProtocolClient.h"
#include "tests/support/LogCapture.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Kit/Request.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {

// The hub reads the expedition store when it starts.
struct NoExplores final : IExploreStore {
    bool DataLoaded() const override { return true; }
    void ResetDataLoaded() override {}
    void SetAllExploreNotification(bool) const override {}
};

class TeamFixture : public testing::Test {
protected:
    TeamFixture() {
        GData::UninstallAll();
        GData::Install<EditTeamManager>();
        GData::Install<SupportManager>();
        GData::Install<NoExplores>();
        GData::Install<HeroManager>();
        GData::Reset();
        MainScreen::Reset();
        ::Network::ClearProtocolHandles();
        PlatformServices::Install({std::make_shared<Platform::HeadlessDevice>(Platform::HeadlessDeviceSettings{}),
                                   m_Prefs, nullptr, nullptr});
        auto platform = std::make_unique<ScriptedPlatformNative>();
        m_Client = platform->NextClient();
        PlatformNative::SetInstance(std::move(platform));
        // Requests raise their masks and reach the network through the host.
        GData::InstallUIHost();
        GData::MainCanvas = &m_Scene.createObject("MainCanvas");
        GData::AlertCanvas = &m_Scene.createObject("AlertCanvas");
        m_Network = &m_Scene.createObject("NetworkControll").addComponent<::Network>();
        m_Clock.frames(1);
        m_Network->startRoutine(m_Network->ConnectServer("127.0.0.1", 7001));
        MainScreen::Create(GData::MainCanvas.get());
        m_Clock.frames(2);
    }
    ~TeamFixture() override {
        AlertWnd::Delete();
        UIHost::Install(nullptr);
        MainScreen::Reset();
        PlatformNative::SetInstance(nullptr);
        PlatformServices::Install({});
        GData::UninstallAll();
        GData::Reset();
    }

    static bool MaskUp() { return MainScreen::Instance() && MainScreen::Instance()->MaskObj; }
    // A request waiting for a reply of `reply`'s type under its connecting mask, as a window sends
    // it; what it carries does not matter here. A blurred mask fades out over frames; a plain one
    // goes at once.
    static void Await(Kit::Request& request, const std::shared_ptr<Network::Protocols::ProtocolBase>& reply,
                      bool blur = false) {
        ASSERT_TRUE(request.Send(reply->GetType(), reply, {.Blur = blur}));
    }
    static std::string AlertBody() {
        return AlertWnd::Instance ? AlertWnd::Instance->CommentText->text() : std::string();
    }
    void CloseAlert() {
        AlertWnd::Delete();
        m_Clock.frames(1);
    }
    // Teams 0 to 7, each with the support marker in slot 2.
    static void EightTeams() {
        std::vector<std::shared_ptr<GameCore::EditTeamSystem::Protocols::Structure::EditTeamData>> teams;
        for (int32_t team = 0; team < 8; ++team) {
            auto data = std::make_shared<GameCore::EditTeamSystem::Protocols::Structure::EditTeamData>();
            data->Team = team;
            data->EditDatas = {std::make_shared<GameCore::EditTeamSystem::Protocols::Structure::EditData>(2, Guid())};
            teams.push_back(std::move(data));
        }
        GData::Get<EditTeamManager>().LoadEditTeam(teams);
    }
    template <class T>
    std::vector<std::shared_ptr<const T>> Sent() const {
        return m_Client->SentOf<T>();
    }

    // Hands a message to the network component as if the server had sent it, and runs its frame.
    void Receive(std::shared_ptr<Network::Protocols::ProtocolBase> message) {
        m_Client->PushReceive(std::move(message));
        m_Clock.frames(1);
    }

    LogCapture m_Log;
    std::shared_ptr<Platform::MemoryPreferences> m_Prefs = std::make_shared<Platform::MemoryPreferences>();
    Engine::Scene m_Scene;
    Engine::ScriptedClock m_Clock{m_Scene, 0.1f};
    ::Network* m_Network = nullptr;
    std::shared_ptr<ScriptedProtocolClient> m_Client;
};

}  // namespace Velmo::Testing
