// A shell scene without the boot chain: the server options over a local connection file, the root
// component with its back-key stack, the alert canvas and world parent, and a network component
// connected through a scripted platform bridge, with the shell's handlers in the routing table
// and an in-memory preferences store. Each slot of the hub holds a stand-in store.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Config/ServerOption.h"
#include "app/GData.h"
#include "app/GameMainObject.h"
#include "app/Handlers/ShellProtocolHandles.h"
#include "app/Network/Network.h"
#include "app/Platform/PlatformServices.h"
#include "app/Screens/MainScreen.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "platform/Device/HeadlessDevice.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/app/FakeStores.h"
#include "tests/support/LogCapture.h"
#include "tests/app/ScriptedProtocolClient.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Dialogs/AlertYesNoWnd.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {

class ScriptedShellTest : public testing::Test {
protected:
    static constexpr const char* ConnectionXml =
        R"(<root><connection Id="1" Name="dev" Host="10.0.0.5" Port="7001" PortWs="7002"/></root>)";

    ScriptedShellTest() {
        GData::UninstallAll();
        InstallFakeStores();
        GData::Reset();
        MainScreen::Reset();
        ::Network::ClearProtocolHandles();
        AddShellProtocolHandles();
        PlatformServices::Install({m_Device, m_Prefs, nullptr, nullptr});
        auto platform = std::make_unique<ScriptedPlatformNative>();
        m_Platform = platform.get();
        PlatformNative::SetInstance(std::move(platform));
        UseLocalConnectionFile(ConnectionXml);

        Engine::SceneObject& root = m_Scene.createObject("GameMain");
        root.addComponent<ServerOption>().ConnectionSource = ConnectionSource::LocalResource;
        auto& escape = root.addComponent<EscapeManager>();
        m_Main = &root.addComponent<GameMainObject>();
        m_Main->Escape = &escape;
        GData::gameMainObject = m_Main;
        GData::MainCanvas = &m_Scene.createObject("MainCanvas");
        GData::AlertCanvas = &m_Scene.createObject("AlertCanvas");
        GData::WorldParent = &m_Scene.createObject("World");
        m_Network = &m_Scene.createObject("NetworkControll").addComponent<::Network>();
        m_Clock.frames(1);
        m_First = m_Platform->NextClient();
        m_Network->startRoutine(m_Network->ConnectServer("10.0.0.5", 7001));
        m_Clock.frames(2);
    }
    ~ScriptedShellTest() override {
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

    // The yes/no box on the alert canvas, if one is open.
    static AlertYesNoWnd* OpenYesNo() {
        return GData::AlertCanvas ? GData::AlertCanvas->getComponentInChildren<AlertYesNoWnd>() : nullptr;
    }
    static std::string AlertText() {
        return AlertWnd::Instance && AlertWnd::Instance->CommentText ? AlertWnd::Instance->CommentText->text()
                                                                     : std::string();
    }

    LogCapture m_Log;
    std::shared_ptr<Platform::HeadlessDevice> m_Device = std::make_shared<Platform::HeadlessDevice>();
    std::shared_ptr<Platform::MemoryPreferences> m_Prefs = std::make_shared<Platform::MemoryPreferences>();
    Engine::Scene m_Scene;
    Engine::ScriptedClock m_Clock{m_Scene, 0.5f};
    ScriptedPlatformNative* m_Platform = nullptr;
    GameMainObject* m_Main = nullptr;
    ::Network* m_Network = nullptr;
    std::shared_ptr<ScriptedProtocolClient> m_First;
};

}  // namespace Velmo::Testing
