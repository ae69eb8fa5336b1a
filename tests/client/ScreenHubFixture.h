// A logged-in client's scene without the boot chain: the root component, the canvases, the world
// parent, a network component over a scripted socket client, an in-memory preferences store and a
// host that records the pictures the shell loads and the bundle references it releases. Feature
// windows are stand-ins that a test puts in the router's window slots.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/GData.h"
#include "app/GameMainObject.h"
#include "app/Managers/Character.h"
#include "story/GuideManager.h"
#include "app/Network/Network.h"
#include "app/Platform/PlatformServices.h"
#include "app/Screens/MainScreen.h"
#include "app/Screens/WindowCreators.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "gamecore/CharacterSystem/Protocols/Structure/AccountData.h"
#include "gamecore/GuideSystem/GuideBase/CharacterGuideManagerBase.h"
#include "platform/Device/HeadlessDevice.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/support/LogCapture.h"
#include "tests/app/ScriptedProtocolClient.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/UIHost.h"
#include "client/InstallFeatures.h"

namespace Velmo::Testing {

// Stand-in windows: an object named after the window under the parent it was given, shown a frame
// after its create routine starts, as a loaded window is.
inline Engine::Routine OpenFake(std::vector<std::string>* log, std::string name, Engine::Ref<Engine::SceneObject> parent) {
    co_await Engine::NextFrame{};
    if (parent) parent->createChild(name);
    log->push_back(name);
}

class RecordingUIHost final : public UIHost {
public:
    std::vector<std::string> Loads;
    std::vector<std::string> Releases;

    Engine::SceneObject* AlertCanvas() const override { return GData::AlertCanvas.get(); }
    const GameCore::GameSettingContext* Settings() const override { return &GData::Settings(); }
    ::EscapeManager* Escape() const override { return GData::EscapeManager(); }
    Engine::RoutineHandle StartCoroutine(Engine::Routine routine) override {
        return GData::StartCoroutine(std::move(routine));
    }
    Engine::Camera* MainCamera() const override { return nullptr; }
    void QuitApplication() override {}
    std::shared_ptr<Engine::AssetRequest> LoadAssetAsync(std::string_view path) override {
        Loads.emplace_back(path);
        return UIHost::LoadAssetAsync(path);
    }
    void UnloadAssetBundleOfAsset(const std::string& path) override { Releases.push_back(path); }
    void OutChangeMask() override { MainScreen::OutChangeMask(); }
    void AfterChangeMask(std::function<void()> then) override { MainScreen::AfterMaskGone(std::move(then)); }
    std::optional<std::uint64_t> ChangeMaskId() const override { return MainScreen::ShownMaskId(); }
    // The kit's requests go through the hub's mask and the network, as in the game.
    void IntoChangeMask(std::function<void()> covered, bool loading, bool blur) override {
        MainScreen::IntoKitMask(std::move(covered), loading, blur);
    }
    void SendMessage(std::shared_ptr<const Network::Protocols::ProtocolBase> message,
                     const Serialization::TypeInfo* replyType, std::function<void()> onTimeout,
                     float timeoutSecs) override {
        // Without a network component the message is dropped and no time-out comes.
        if (::Network::Instance())
            ::Network::SendRequest(std::move(message), replyType, std::move(onTimeout), timeoutSecs);
    }
};

class ScreenHubFixture : public testing::Test {
protected:
    ScreenHubFixture() {
        GData::Reset();
        MainScreen::Reset();
        // The features' stores; their windows and handlers give way to the tests' stand-ins.
        InstallFeatures();
        WindowCreators::Clear();
        ::Network::ClearProtocolHandles();
        PlatformServices::Install({std::make_shared<Platform::HeadlessDevice>(Platform::HeadlessDeviceSettings{}),
                                   m_Prefs, nullptr, nullptr});
        auto platform = std::make_unique<ScriptedPlatformNative>();
        m_Platform = platform.get();
        PlatformNative::SetInstance(std::move(platform));

        Engine::SceneObject& root = m_Scene.createObject("GameMain");
        auto& escape = root.addComponent<EscapeManager>();
        m_Main = &root.addComponent<GameMainObject>();
        m_Main->Escape = &escape;
        GData::gameMainObject = m_Main;
        GData::MainCanvas = &m_Scene.createObject("MainCanvas");
        GData::AlertCanvas = &m_Scene.createObject("AlertCanvas");
        GData::WorldParent = &m_Scene.createObject("World");
        m_Network = &m_Scene.createObject("NetworkControll").addComponent<::Network>();
        m_Clock.frames(1);
        UIHost::Install(&m_Host);
        m_Client = m_Platform->NextClient();
        m_Network->startRoutine(m_Network->ConnectServer("127.0.0.1", 7001));
        m_Clock.frames(2);
    }
    ~ScreenHubFixture() override {
        WindowCreators::Clear();
        MainScreen::Reset();
        GuideWnd::Instance = nullptr;
        AlertWnd::Instance = nullptr;
        UIHost::Install(nullptr);
        PlatformNative::SetInstance(nullptr);
        PlatformServices::Install({});
        GData::Reset();
    }

    // The account the login handed over; an empty name is an account without a role yet.
    static void Account(const std::string& name, int32_t loginDays = 1) {
        auto data = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
        data->UniqueId = *Guid::TryParse("6f1c2b3a-4d5e-4f60-8a9b-0c1d2e3f4a5b");
        if (!name.empty()) data->Name = name;
        data->LoginDays = loginDays;
        GData::Character().LoadAccountData(std::move(data));
    }

    // The feature tutorials that can come due (10, 11, 13, 14), all done.
    static constexpr int64_t FeatureTutorialsDone = (1 << 10) | (1 << 11) | (1 << 13) | (1 << 14);

    // The main tutorial's groups 1 to `finalGroup`, the account at `mainStep` of them; the
    // feature tutorials as `dispersionFlag` has them.
    static void Tutorial(uint32_t mainStep, uint32_t finalGroup = 3, int64_t dispersionFlag = FeatureTutorialsDone) {
        auto record = std::make_shared<GameCore::GuideSystem::GuideBase::GuideRecord>();
        record->MainGuideStep = mainStep;
        record->DispersionFlag = dispersionFlag;
        GData::Get<GuideManager>().LoadGuideData(std::move(record));
        for (uint32_t group = 1; group <= finalGroup; ++group)
            GData::Get<GuideManager>().MainGuideGroups[group] = {group};
    }

    // The stand-ins of the home window and the tutorial overlay.
    void FakeHomeAndTutorial() {
        WindowCreators::MainWnd = [this](Engine::SceneObject& parent) { return OpenFake(&m_Opened, "MainWnd", &parent); };
        WindowCreators::GuideWnd = [this](uint32_t group) {
            return OpenFake(&m_Opened, "Guide:" + std::to_string(group), GData::AlertCanvas);
        };
    }

    MainScreen& Hub() {
        MainScreen* hub = MainScreen::Create(GData::MainCanvas.get());
        EXPECT_NE(hub, nullptr);
        return *hub;
    }

    template <class T>
    size_t SentCount() const {
        return m_Client->SentOf<T>().size();
    }

    LogCapture m_Log;
    std::shared_ptr<Platform::MemoryPreferences> m_Prefs = std::make_shared<Platform::MemoryPreferences>();
    Engine::Scene m_Scene;
    Engine::ScriptedClock m_Clock{m_Scene, 0.1f};
    RecordingUIHost m_Host;
    ScriptedPlatformNative* m_Platform = nullptr;
    GameMainObject* m_Main = nullptr;
    ::Network* m_Network = nullptr;
    std::shared_ptr<ScriptedProtocolClient> m_Client;
    std::vector<std::string> m_Opened;
};

}  // namespace Velmo::Testing
