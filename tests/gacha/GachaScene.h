// A logged-in scene for the draw and purchase tests: the root object with its back-key stack and
// root component, the canvases and world root, the hub with its one transition mask and a network
// component over a scripted socket client. A fixture fills the hub with its stores, then opens it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/GameMainObject.h"
#include "app/Network/Network.h"
#include "app/Platform/PlatformServices.h"
#include "app/Screens/MainScreen.h"
#include "app/Stores/IExploreStore.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "platform/Device/HeadlessDevice.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/app/ScriptedProtocolClient.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {

// The hub reads the expedition store when it starts.
struct GachaNoExplores final : IExploreStore {
    bool DataLoaded() const override { return true; }
    void ResetDataLoaded() override {}
    void SetAllExploreNotification(bool) const override {}
};

class GachaSceneTest : public testing::Test {
protected:
    explicit GachaSceneTest(float frameSecs) : m_Clock{m_Scene, frameSecs} {}
    ~GachaSceneTest() override {
        AlertWnd::Delete();
        MainScreen::Reset();
        UIHost::Install(nullptr);
        PlatformNative::SetInstance(nullptr);
        PlatformServices::Install({});
        GData::gameMainObject = nullptr;
        GData::UninstallAll();
        GData::Reset();
    }

    // Call with the fixture's stores installed.
    void OpenScene(DateTime now, Platform::HeadlessDeviceSettings device = {}) {
        GData::Install<GachaNoExplores>();
        GData::Reset();
        MainScreen::Reset();
        ::Network::ClearProtocolHandles();
        PlatformServices::Install({std::make_shared<Platform::HeadlessDevice>(device), m_Prefs, nullptr, nullptr});
        auto platform = std::make_unique<ScriptedPlatformNative>();
        m_Client = platform->NextClient();
        PlatformNative::SetInstance(std::move(platform));
        m_Root = &m_Scene.createObject("GameMain");
        auto& escape = m_Root->addComponent<EscapeManager>();
        m_Main = &m_Root->addComponent<GameMainObject>();
        m_Main->Escape = &escape;
        GData::gameMainObject = m_Main;
        GData::InstallUIHost();
        GData::MainCanvas = &m_Scene.createObject("MainCanvas");
        GData::AlertCanvas = &m_Scene.createObject("AlertCanvas");
        GData::WorldParent = &m_Scene.createObject("World");
        m_Network = &m_Scene.createObject("NetworkControll").addComponent<::Network>();
        m_Clock.frames(1);
        m_Network->startRoutine(m_Network->ConnectServer("127.0.0.1", 7001));
        MainScreen::Create(GData::MainCanvas.get());
        m_Clock.frames(2);
        GData::SetServerTime(now);
    }

    static EscapeManager& Escape() { return *UIHost::EscapeStack(); }
    static std::string AlertTitle() {
        return AlertWnd::Instance ? AlertWnd::Instance->TitleText->text() : std::string();
    }
    static std::string AlertBody() {
        return AlertWnd::Instance ? AlertWnd::Instance->CommentText->text() : std::string();
    }
    static bool MaskUp() { return MainScreen::Instance() && MainScreen::Instance()->MaskObj; }
    template <class T>
    std::vector<std::shared_ptr<const T>> Sent() const {
        return m_Client->SentOf<T>();
    }

    // Checked last, once the scene is gone.
    std::shared_ptr<Platform::MemoryPreferences> m_Prefs = std::make_shared<Platform::MemoryPreferences>();
    Engine::Scene m_Scene;
    Engine::ScriptedClock m_Clock;
    Engine::SceneObject* m_Root = nullptr;
    GameMainObject* m_Main = nullptr;
    ::Network* m_Network = nullptr;
    std::shared_ptr<ScriptedProtocolClient> m_Client;
};

}  // namespace Velmo::Testing
