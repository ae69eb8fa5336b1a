// A logged-in scene for the story player's tests: the root with its back-key stack, sound service
// and batch preloader, the canvases, the hub and a network component over a scripted socket
// client, and story rows written straight into the game data. Assets a test serves are put in
// the catalogue under their paths, which is what the preloader loads.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Assets/LoadResourceManager.h"
#include "app/GData.h"
#include "app/GameMainObject.h"
#include "app/Network/Network.h"
#include "app/Platform/PlatformServices.h"
#include "app/Screens/MainScreen.h"
#include "app/Sound/SoundManager.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "engine/UI/Canvas.h"
#include "gamecore/DialogSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/QuestSystem/Protocols/QuestProtocols.h"
#include "platform/Device/HeadlessDevice.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "story/DialogScreen.h"
#include "story/DialogWnd.h"
#include "tests/app/GameDataRows.h"
#include "tests/app/ScriptedProtocolClient.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Dialogs/AlertYesNoWnd.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {

// A row of the story table; the test sets what else it needs.
inline std::shared_ptr<GameCore::DialogSetting> StoryRow(uint32_t id, uint32_t next, std::string talk = "Hello.") {
    auto row = std::make_shared<GameCore::DialogSetting>();
    row->Id = id;
    row->NextId = next;
    row->NameType = GameCore::NameType::HERO;
    row->Name = std::string("Rin");
    row->Talk = std::move(talk);
    return row;
}

class StorySceneTest : public testing::Test {
protected:
    explicit StorySceneTest(float frameSecs = 0.01f) : m_Clock{m_Scene, frameSecs} {
        GData::UninstallAll();
        GData::Reset();
        MainScreen::Reset();
        SoundManager::Reset();
        ::Network::ClearProtocolHandles();
        PlatformServices::Install({m_Device, m_Prefs, nullptr, nullptr});
        auto platform = std::make_unique<ScriptedPlatformNative>();
        m_Client = platform->NextClient();
        PlatformNative::SetInstance(std::move(platform));
        m_Root = &m_Scene.createObject("GameMain");
        auto& escape = m_Root->addComponent<EscapeManager>();
        m_Main = &m_Root->addComponent<GameMainObject>();
        m_Main->Escape = &escape;
        m_Main->Sound = &m_Root->addComponent<SoundManager>();
        m_Main->LoadResource = m_Loader = &m_Root->addComponent<LoadResourceManager>();
        GData::gameMainObject = m_Main;
        GData::InstallUIHost();
        GData::Sound = m_Main->Sound;
        GData::MainCanvas = &m_Scene.createObject("MainCanvas");
        GData::MainCanvas->addComponent<Engine::Canvas>();
        GData::AlertCanvas = &m_Scene.createObject("AlertCanvas");
        GData::AlertCanvas->addComponent<Engine::Canvas>().sortingOrder = 10;
        GData::WorldParent = m_Root;
        m_Network = &m_Scene.createObject("NetworkControll").addComponent<::Network>();
        m_Clock.frames(1);
        m_Network->startRoutine(m_Network->ConnectServer("127.0.0.1", 7001));
        m_Clock.frames(2);
        GData::Settings().Dialog = nullptr;
    }
    ~StorySceneTest() override {
        for (const std::string& path : m_Served) Engine::AssetCatalogue::instance().remove(path);
        AlertWnd::Delete();
        m_Scene.step(0.0f);
        MainScreen::Reset();
        UIHost::Install(nullptr);
        PlatformNative::SetInstance(nullptr);
        PlatformServices::Install({});
        SoundManager::Reset();
        GData::gameMainObject = nullptr;
        GData::Settings().Dialog = nullptr;
        GData::UninstallAll();
        GData::Reset();
    }

    static void AddRows(std::initializer_list<std::shared_ptr<GameCore::DialogSetting>> rows) {
        for (const auto& row : rows) AddRow(GData::Settings().Dialog, row);
    }
    // `path` under the bundle root, as the rows' paths are.
    void Serve(const std::string& path, std::shared_ptr<Engine::Asset> asset) {
        Engine::AssetCatalogue::instance().registerAsset(path, std::move(asset));
        m_Served.push_back(path);
    }

    // Opens a story and runs the frames it takes to show the window.
    DialogWnd* Open(DialogWndCreateArgs args) {
        if (!args.Parent) args.Parent = GData::MainCanvas;
        m_Main->startRoutine(DialogWnd::Create(std::move(args)));
        m_Clock.frames(3);
        return Window();
    }
    static DialogWnd* Window() {
        return GData::MainCanvas ? GData::MainCanvas->getComponentInChildren<DialogWnd>() : nullptr;
    }
    static DialogScreen* Screen() {
        DialogWnd* wnd = Window();
        return wnd ? wnd->m_DialogScreen.get() : nullptr;
    }
    static AlertYesNoWnd* OpenYesNo() {
        return GData::AlertCanvas ? GData::AlertCanvas->getComponentInChildren<AlertYesNoWnd>() : nullptr;
    }
    // Runs frames until the condition holds; the scene time when it does.
    float RunUntil(const std::function<bool()>& condition, int maxFrames = 20000) {
        EXPECT_TRUE(m_Clock.runUntil(condition, maxFrames));
        return m_Scene.time().time;
    }
    std::vector<std::vector<uint32_t>> Completions() const {
        std::vector<std::vector<uint32_t>> out;
        for (const auto& sent : m_Client->SentOf<GameCore::QuestSystem::Protocols::C2M_FinsihIntactDialog>())
            out.emplace_back(sent->DialogIds.begin(), sent->DialogIds.end());
        return out;
    }

    std::shared_ptr<Platform::HeadlessDevice> m_Device = std::make_shared<Platform::HeadlessDevice>();
    std::shared_ptr<Platform::MemoryPreferences> m_Prefs = std::make_shared<Platform::MemoryPreferences>();
    Engine::Scene m_Scene;
    Engine::ScriptedClock m_Clock;
    Engine::SceneObject* m_Root = nullptr;
    GameMainObject* m_Main = nullptr;
    LoadResourceManager* m_Loader = nullptr;
    ::Network* m_Network = nullptr;
    std::shared_ptr<ScriptedProtocolClient> m_Client;
    std::vector<std::string> m_Served;
};

}  // namespace Velmo::Testing
