// A logged-in scene for the tutorial store and its replies: the canvases, the hub with its
// transition mask and alert host, a network component over a scripted socket client, the stores a
// main-group save writes to, a recorded attribution service, and a loaded progress record.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Attribution/AttributionReporter.h"
#include "app/GData.h"
#include "app/GameMainObject.h"
#include "app/Network/Network.h"
#include "app/Platform/PlatformServices.h"
#include "app/Screens/MainScreen.h"
#include "app/Stores/IExploreStore.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "equipment/ItemManager.h"
#include "gacha/GuideDrawState.h"
#include "gamecore/StringSettingBase.h"
#include "heroes/HeroManager.h"
#include "platform/Device/AttributionService.h"
#include "platform/Device/HeadlessDevice.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "stages/FatigueManager.h"
#include "stages/StageManager.h"
#include "story/GuideManager.h"
#include "story/GuideProtocolHandle.h"
#include "tests/app/GameDataRows.h"
#include "tests/app/ScriptedProtocolClient.h"
#include "tests/support/LogCapture.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Help/HelpWnd.h"
#include "ui/Kit/Request.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {

class GuideFixture : public testing::Test {
protected:
    using GuideRecord = GameCore::GuideSystem::GuideBase::GuideRecord;

    // The hub reads the expedition store when it starts.
    struct NoExplores final : IExploreStore {
        bool DataLoaded() const override { return true; }
        void ResetDataLoaded() override {}
        void SetAllExploreNotification(bool) const override {}
    };

    // Builds the scene from the inside out: stores, platform services and socket client, then the
    // objects that use them, then the hub, and last a progress record. A new store or service has
    // to be installed before the first frame is stepped, since components may read it from then
    // on.
    GuideFixture() {
        // Stores are static across tests, so leftovers go before this fixture's own are installed.
        GData::UninstallAll();
        GData::Install<GuideManager>();
        GData::Install<StageManager>();
        GData::Install<FatigueManager>();
        GData::Install<HeroManager>();
        GData::Install<ItemManager>();
        GData::Install<NoExplores>();
        GData::Reset();
        GuideDrawState::Reset();
        MainScreen::Reset();
        ::Network::ClearProtocolHandles();
        PlatformServices services;
        services.Device = std::make_shared<Platform::HeadlessDevice>(Platform::HeadlessDeviceSettings{});
        services.Preferences = std::make_shared<Platform::MemoryPreferences>();
        PlatformServices::Install(services);
        auto platform = std::make_unique<ScriptedPlatformNative>();
        // The client is taken before the platform is moved into PlatformNative; keeping a shared
        // pointer lets the test read back what was sent.
        m_Client = platform->NextClient();
        PlatformNative::SetInstance(std::move(platform));
        Engine::SceneObject& root = m_Scene.createObject("GameMain");
        auto& escape = root.addComponent<EscapeManager>();
        GData::gameMainObject = &root.addComponent<GameMainObject>();
        GData::gameMainObject->Escape = &escape;
        GData::MainCanvas = &m_Scene.createObject("MainCanvas");
        GData::AlertCanvas = &m_Scene.createObject("AlertCanvas");
        m_Network = &m_Scene.createObject("NetworkControll").addComponent<::Network>();
        // Gives the network component a frame to start before its connect routine runs.
        m_Clock.frames(1);
        m_Network->startRoutine(m_Network->ConnectServer("127.0.0.1", 7001));
        MainScreen::Create(GData::MainCanvas.get());
        m_Clock.frames(2);
        GData::InstallUIHost();
        AttributionReporter::InstallServices(m_Attribution, nullptr);
        m_Scene.createObject(AttributionReporter::ObjectName).addComponent<AttributionReporter>();
        m_Clock.frames(1);

        auto record = std::make_shared<GuideRecord>();
        // Step 3 is the baseline that the failure tests expect to find unchanged after a refused
        // reply.
        record->MainGuideStep = 3;
        Guide().LoadGuideData(record);
    }
    // Undoes the constructor's static installs while the scene still exists, since m_Scene is a
    // member and is destroyed after this body.
    ~GuideFixture() override {
        GuideWnd::Instance = nullptr;
        AlertWnd::Delete();
        // A step of zero seconds lets the alert's deletion be processed without moving time on.
        m_Scene.step(0.0f);
        AttributionReporter::InstallServices(nullptr, nullptr);
        MainScreen::Reset();
        ::Network::ClearProtocolHandles();
        PlatformNative::SetInstance(nullptr);
        UIHost::Install(nullptr);
        PlatformServices::Install({});
        GuideDrawState::Reset();
        GData::UninstallAll();
        GData::Reset();
    }

    static GuideManager& Guide() { return GData::Get<GuideManager>(); }
    // Makes a new record on each call, so a test changes the held progress by passing another one;
    // flag 0 means no feature tutorial is done.
    static std::shared_ptr<GuideRecord> Record(uint32_t step, int64_t flag = 0) {
        auto record = std::make_shared<GuideRecord>();
        record->MainGuideStep = step;
        record->DispersionFlag = flag;
        return record;
    }
    // Reads as false when the hub itself is absent, so no separate check is needed.
    static bool MaskUp() { return MainScreen::Instance() && MainScreen::Instance()->MaskObj; }
    // An empty string means no alert is open, which lets a test compare text without first
    // checking the instance.
    static std::string AlertBody() {
        return AlertWnd::Instance ? AlertWnd::Instance->CommentText->text() : std::string();
    }
    static void Text(uint32_t id, std::string text) {
        auto row = std::make_shared<GameCore::StringSetting>();
        row->id = id;
        row->text = std::move(text);
        AddRow(GData::Settings().String, row);
    }
    // A reply as the network component hands it over: the requests waiting for it end first.
    template <class Reply>
    void Deliver(const Reply& reply) {
        // The arrival is announced by reply type before the handler runs, so a request still
        // waiting for this type does not run into its time-out.
        Kit::Request::Arrived(Reply::StaticType());
        m_Handle.Handle(reply);
    }
    template <class T>
    std::vector<std::shared_ptr<const T>> Sent() const {
        // The list covers the whole test, so tests that send more than once compare with an
        // earlier count or expect the running total.
        return m_Client->SentOf<T>();
    }
    // The tutorial overlay as its later steps will show it: present while the object lives.
    void OverlayUp() { GuideWnd::Instance = &m_Scene.createObject("GuideWnd").addComponent<GuideWnd>(); }
    std::vector<std::string> TrackedEvents() const {
        std::vector<std::string> names;
        for (const auto& e : m_Attribution->Events()) names.push_back(e.Name);
        return names;
    }

    LogCapture m_Log;
    Engine::Scene m_Scene;
    // The clock steps m_Scene, so the scene has to stay declared before it.
    Engine::ScriptedClock m_Clock{m_Scene, 0.1f};
    ::Network* m_Network = nullptr;
    std::shared_ptr<ScriptedProtocolClient> m_Client;
    std::shared_ptr<Platform::RecordingAttribution> m_Attribution = std::make_shared<Platform::RecordingAttribution>();
    Network::Protocols::ProtocolRouter<> m_Router;
    // Built on m_Router, which therefore has to stay declared above it.
    GuideProtocolHandle m_Handle{m_Router};
};

}  // namespace Velmo::Testing
