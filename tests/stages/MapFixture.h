// A logged-in scene for the world map's tests: canvases, world parent, the screen router with its
// one transition mask, a network component over a scripted socket client, the stage stores and an
// in-memory preferences store, with helpers for area and stage rows and cleared stages.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/Atlases/Atlases.h"
#include "app/GData.h"
#include "app/Network/Network.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Screens/MainScreen.h"
#include "app/Screens/WindowCreators.h"
#include "app/Stores/IExploreStore.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "gamecore/StageSystem/AreaStageSetting.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "platform/Device/HeadlessDevice.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "stages/MapOverlay.h"
#include "stages/StageManager.h"
#include "stages/TimeControlManager.h"
#include "tests/app/GameDataRows.h"
#include "tests/app/ScriptedProtocolClient.h"
#include "tests/support/LogCapture.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {

// Builds the static world that the map relies on and tears it down again, so that tests do not see
// each other's state. A test adds area and stage rows, marks stages as cleared, opens the map
// through the screen router, and then reads what was sent or pushes replies in.
class MapFixture : public testing::Test {
protected:
    using AreaStageDegree = GameCore::StageSystem::AreaStageDegree;
    using AreaStageType = GameCore::StageSystem::AreaStageType;
    using StageType = GameCore::StageSystem::StageType;
    using AreaStageSetting = GameCore::StageSystem::AreaStageSetting;
    using StageSetting = GameCore::StageSystem::StageSetting;

    // Stands in for the expedition store: it reports itself as loaded at once, so nothing waits
    // for expedition data, and it ignores resets and notifications.
    struct NoExplores final : IExploreStore {
        bool DataLoaded() const override { return true; }
        void ResetDataLoaded() override {}
        void SetAllExploreNotification(bool) const override {}
    };

    // Leftovers of an earlier test go first. The stores, the clock, the device services and the
    // socket platform are in place before the network component connects, and the canvases before
    // the router is created on one of them.
    MapFixture() {
        GData::UninstallAll();
        GData::Install<StageManager>();
        GData::Install<TimeControlManager>();
        GData::Install<NoExplores>();
        GData::Reset();
        GData::SetServerTime(DateTime(2026, 3, 2, 12, 0, 0));
        MainScreen::Reset();
        ::Network::ClearProtocolHandles();
        PlatformServices::Install({std::make_shared<Platform::HeadlessDevice>(Platform::HeadlessDeviceSettings{}),
                                   m_Prefs, nullptr, nullptr});
        auto platform = std::make_unique<ScriptedPlatformNative>();
        // Fetched before the platform is moved away, since the local pointer is empty after that.
        // This client is the one through which Sent and Receive work.
        m_Client = platform->NextClient();
        PlatformNative::SetInstance(std::move(platform));
        GData::MainCanvas = &m_Scene.createObject("MainCanvas");
        GData::AlertCanvas = &m_Scene.createObject("AlertCanvas");
        GData::WorldParent = &m_Scene.createObject("World");
        m_Network = &m_Scene.createObject("NetworkControll").addComponent<::Network>();
        m_Clock.frames(1);
        // Connecting is a routine as well, so it needs the frames below before requests can go
        // out.
        m_Network->startRoutine(m_Network->ConnectServer("127.0.0.1", 7001));
        MainScreen::Create(GData::MainCanvas.get());
        m_Clock.frames(2);
        // The shell's host: the map's requests, masks and back key go through it.
        GData::InstallUIHost();
        SetParameters({});
        // Registers how a map overlay is made; the destructor clears the registration.
        WindowCreators::MapOverlay = &MapOverlay::Create;
    }
    // Takes back the static state while the scene is still alive, because members are destroyed
    // after this body. Whatever the constructor installs must be undone here, or it would leak
    // into the next test.
    ~MapFixture() override {
        AlertWnd::Delete();
        MainScreen::Reset();
        UIHost::Install(nullptr);
        WindowCreators::Clear();
        StageSetting::StaticDataClear();
        PlatformNative::SetInstance(nullptr);
        PlatformServices::Install({});
        GData::UninstallAll();
        GData::Reset();
    }

    // Adds an area row and returns a plain pointer to it. The table owns the row, so the pointer
    // is good for as long as the table keeps it. The name and picture come from the id: area 7 has
    // the picture map_7.
    static const AreaStageSetting* Area(uint32_t id, AreaStageType type, float x, float y,
                                        AreaStageDegree degree = AreaStageDegree::NORMAL) {
        auto row = std::make_shared<AreaStageSetting>();
        row->Id = id;
        row->Name = "Area" + std::to_string(id);
        row->Type = type;
        row->Degree = degree;
        row->Pic = "map_" + std::to_string(id);
        row->Parameter1 = x;
        row->Parameter2 = y;
        AddRow(GData::Settings().AreaStage, row);
        // The area atlases read the table's pictures anew, as after a load of the game data.
        Atlases::TablesLoaded();
        return row.get();
    }
    // Adds a stage row and returns a pointer that the table owns. OnLoadFinished is called by
    // hand, after the fields are set and the row is in the table, because no table load runs here
    // to call it.
    static const StageSetting* Stage(uint32_t id, StageType type, uint32_t area, uint32_t before = 0, int32_t costAP = 5) {
        auto row = std::make_shared<StageSetting>();
        row->Id = id;
        row->Type = type;
        row->AreaStage = area;
        row->BeforeStage = before;
        row->CostAP = costAP;
        AddRow(GData::Settings().Stage, row);
        row->OnLoadFinished();
        return row.get();
    }
    static void Clear(std::vector<uint32_t> ids) {
        // Each stage is sent to the store as a record of its own, in the order given.
        for (uint32_t id : ids) GData::Get<StageManager>().UpdateStage(StageRecords({{id, 1}}).front());
    }

    // Opens the map and lets its start-up run; none when it did not come up.
    MapOverlay* Open(OpenMapInfo info, int frames = 40) {
        // Goes through the router, as a player's request would, and not straight to
        // MapOverlay::Create.
        MainScreen::OpenMapWnd(info);
        m_Clock.frames(frames);
        return Map();
    }
    // Looks through the direct children of the world parent each time and keeps no pointer, so a
    // map that has been removed in the meantime is not returned.
    MapOverlay* Map() const {
        for (std::size_t i = 0; i < GData::WorldParent->childCount(); ++i)
            if (auto* map = GData::WorldParent->child(i).getComponent<MapOverlay>()) return map;
        return nullptr;
    }
    // Empty when no alert is open, so a test can check for silence with a plain comparison.
    static std::string AlertBody() {
        return AlertWnd::Instance ? AlertWnd::Instance->CommentText->text() : std::string();
    }
    template <class T>
    std::vector<std::shared_ptr<const T>> Sent() const {
        return m_Client->SentOf<T>();
    }
    // Queues the message as if the server had sent it and runs one frame, so that the network can
    // handle it before the test goes on.
    void Receive(std::shared_ptr<Network::Protocols::ProtocolBase> message) {
        m_Client->PushReceive(std::move(message));
        m_Clock.frames(1);
    }
    // False as well when there is no router at all.
    static bool MaskUp() { return MainScreen::Instance() && MainScreen::Instance()->MaskObj; }

    LogCapture m_Log;
    // Set up before the constructor body runs, which passes it to the platform services; a test
    // can fill or read it directly.
    std::shared_ptr<Platform::MemoryPreferences> m_Prefs = std::make_shared<Platform::MemoryPreferences>();
    Engine::Scene m_Scene;
    // Refers to m_Scene, so it has to be declared after it: members are built in this order and
    // destroyed in reverse.
    Engine::ScriptedClock m_Clock{m_Scene, 0.1f};
    ::Network* m_Network = nullptr;
    std::shared_ptr<ScriptedProtocolClient> m_Client;
};

}  // namespace Velmo::Testing
