// The hub and host the area-stage windows' tests share: the stage and schedule stores, the coins,
// an item store of the test's own, a kit host answering from the hub, the scripted clock at a
// fixed server time, and builders for area, stage, monster, item, shop and text rows.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "gamecore/CoinSystem/Protocols/Structure/CoinData.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/MonsterSetting.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "gamecore/StringSettingBase.h"
#include "gamecore/StageSystem/AreaStageSetting.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "gamecore/TimeControlSystem/Protocols/Structure/TimeControlData.h"
#include "stages/StageManager.h"
#include "stages/TimeControlManager.h"
#include "tests/app/GameDataRows.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {

// Serves the area windows from the hub's game data and from pointers the fixture sets. Compared
// with a bare host it adds an item store and a record of the sounds played.
class AreaHost final : public UIHost {
public:
    Engine::SceneObject* Canvas = nullptr;
    EscapeManager* Stack = nullptr;
    Engine::Component* RoutineHost = nullptr;
    // Borrowed from the fixture, which owns the store. It is null until the fixture sets it.
    const GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase* ItemStore = nullptr;
    std::vector<std::shared_ptr<Engine::AudioClip>> Sounds;

    Engine::SceneObject* AlertCanvas() const override { return Canvas; }
    const GameCore::GameSettingContext* Settings() const override { return &GData::Settings(); }
    EscapeManager* Escape() const override { return Stack; }
    Engine::RoutineHandle StartCoroutine(Engine::Routine routine) override {
        // There is no null check, so RoutineHost must be set before any routine is started.
        return RoutineHost->startRoutine(std::move(routine));
    }
    Engine::Camera* MainCamera() const override { return nullptr; }
    void QuitApplication() override {}
    // Keeps the clips in the order they were played and leaves out the other two arguments, so
    // tests can tell which sounds came but not how they were played.
    void PlaySound(std::shared_ptr<Engine::AudioClip> clip, bool, float) override { Sounds.push_back(std::move(clip)); }
    const GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase* Items() const override { return ItemStore; }
};

// Fixture for the area-stage windows. Its builders write rows into the hub's tables and records
// into the stores, and the windows then read them through the installed host. Tests add the areas,
// stages and records they need before they open a window.
class AreaTest : public testing::Test {
protected:
    using StageSetting = GameCore::StageSystem::StageSetting;
    using StageType = GameCore::StageSystem::StageType;
    using AreaStageSetting = GameCore::StageSystem::AreaStageSetting;
    using AreaStageType = GameCore::StageSystem::AreaStageType;
    using StageData = GameCore::StageSystem::Protocols::Structure::StageData;
    using TimeControlData = GameCore::TimeControlSystem::Protocols::Structure::TimeControlData;
    using TimeControlType = GameCore::TimeControlSystem::Protocols::Structure::TimeControlType;

    // A Wednesday, noon.
    static inline const DateTime Now{2026, 3, 4, 12, 0, 0};

    AreaTest() {
        // Starts from an empty hub, so stores left behind by an earlier test cannot answer for
        // this one.
        GData::UninstallAll();
        GData::Install<StageManager>();
        GData::Install<TimeControlManager>();
        GData::Reset();
        // The stage rows keep static data that outlives a test and is not part of the hub. It is
        // cleared at both ends, so stages filed by one test do not turn up under the areas of
        // another.
        StageSetting::StaticDataClear();
        Engine::SceneObject& root = m_Scene.createObject("GameMain");
        m_Host.Stack = &root.addComponent<EscapeManager>();
        m_Host.RoutineHost = m_Host.Stack;
        m_Host.Canvas = &m_Scene.createObject("AlertCanvas");
        // Built after the Reset because it is given the hub's settings. The host gets just the raw
        // pointer, and ownership stays with m_Items.
        m_Items = std::make_unique<GameCore::ItemSystem::ItemBase::CharacterItemManagerBase>(GData::Settings());
        m_Host.ItemStore = m_Items.get();
        UIHost::Install(&m_Host);
        // Fixes the server time, so open days and refresh times give the same result whenever the
        // tests run.
        GData::SetServerTime(Now);
    }
    // The alert goes first and the scene is stepped while the host is still installed. The host is
    // then uninstalled before m_Items and m_Host are destroyed, so nothing can reach them through
    // it afterwards.
    ~AreaTest() override {
        AlertWnd::Delete();
        m_Scene.step(0.0f);
        UIHost::Install(nullptr);
        StageSetting::StaticDataClear();
        GData::UninstallAll();
        GData::Reset();
    }

    // An empty name is replaced by one made from the id: area 7 gets "Area7" and the picture
    // "area7". The table shares the row, so a test may still change it through the returned
    // reference.
    static AreaStageSetting& Area(uint32_t id, AreaStageType type, std::string name = "") {
        auto row = std::make_shared<AreaStageSetting>();
        row->Id = id;
        row->Type = type;
        row->Name = name.empty() ? "Area" + std::to_string(id) : name;
        row->Pic = "area" + std::to_string(id);
        AddRow(GData::Settings().AreaStage, row);
        return *row;
    }
    // Fills in the same cost of 10 and level of 5 for every stage, and derives the labels from the
    // id: stage 3 becomes "Stage3" in chapter "1-3". A test that needs other values sets them on
    // the returned row.
    static StageSetting& AddStage(uint32_t id, StageType type, uint32_t area, uint32_t before = 0) {
        auto row = std::make_shared<StageSetting>();
        row->Id = id;
        row->Type = type;
        row->AreaStage = area;
        row->BeforeStage = before;
        row->Name = "Stage" + std::to_string(id);
        row->Chapter = "1-" + std::to_string(id);
        row->CostAP = 10;
        row->Level = 5;
        AddRow(GData::Settings().Stage, row);
        // Has to come after the area is set, since the filing uses it. A change of AreaStage
        // through the returned reference comes too late for this call.
        row->OnLoadFinished();  // files it under its area
        return *row;
    }
    static void Text(uint32_t id, std::string text) {
        auto row = std::make_shared<GameCore::StringSetting>();
        row->id = id;
        row->text = std::move(text);
        AddRow(GData::Settings().String, row);
    }
    static void Monster(uint32_t id, GameCore::HeroSystem::Element element, std::string drops = "") {
        auto row = std::make_shared<GameCore::HeroSystem::MonsterSetting>();
        row->Id = id;
        row->Element = element;
        row->DropItemInfo = std::move(drops);
        AddRow(GData::Settings().Monster, row);
    }
    // The name, comment and icon are made from the id, so item 5 reads "Item5", "About5" and
    // "icon5" and a window's output shows which row it used. The feature has no default, so each
    // test states it.
    static GameCore::ItemSystem::ItemSetting& Item(uint32_t id, GameCore::ItemSystem::ItemFeature feature,
                                                   std::string name = "") {
        auto row = std::make_shared<GameCore::ItemSystem::ItemSetting>();
        row->Id = id;
        row->ItemFeature = feature;
        row->Name = name.empty() ? "Item" + std::to_string(id) : name;
        row->Comment = "About" + std::to_string(id);
        row->FolderName = "Item";
        row->Icon = "icon" + std::to_string(id);
        AddRow(GData::Settings().Item, row);
        return *row;
    }
    static void Shop(uint32_t id, uint32_t price) {
        auto row = std::make_shared<GameCore::ShopSystem::ShopItemSetting>();
        row->Id = id;
        row->Price = price;
        AddRow(GData::Settings().ShopItem, row);
    }
    // Paid and free points are separate fields of one record. Both are written on each call, so
    // leaving out the second argument sets the free points to 0.
    static void Points(uint32_t paid, uint32_t free = 0) {
        auto coin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
        coin->Point = paid;
        coin->FreePoint = free;
        GData::CoinManager().UpdateCoinData(coin);
    }
    void Own(uint32_t itemId, uint32_t amount) {
        auto record = std::make_shared<GameCore::ItemSystem::Protocols::Structure::ItemData>();
        // A fresh unique id on each call means that two calls for the same item make two records,
        // not one record with a changed amount.
        record->UniqueId = Guid::NewGuid();
        record->ItemId = itemId;
        record->Amount = amount;
        m_Items->UpdateItem(record);
    }
    // The account's record of a stage.
    static std::shared_ptr<StageData> Record(uint32_t stageId, uint32_t wins, uint32_t daily = 0) {
        auto record = std::make_shared<StageData>();
        record->StageId = stageId;
        record->WinTimes = wins;
        record->DailyTimes = daily;
        record->UpdateTime = Now;
        // Both refresh times lie ahead of the fixed server time, at 18:00 the same day and at noon
        // three days later, so the counts given here are not yet due for a refresh.
        record->RefreshTime = Now.AddHours(6);
        record->RefreshRestoreTime = Now.AddDays(3);
        GData::Get<StageManager>().UpdateStage(record);
        // The store is given this same record, and the caller gets it back to compare with or
        // adjust.
        return record;
    }
    // An area schedule record, added after the ones before it.
    static void Schedule(int64_t uniqueId, uint32_t areaId, uint32_t openDays) {
        auto record = std::make_shared<TimeControlData>();
        record->UniqueId = uniqueId;
        // The parameter is read together with this type: for an area schedule it holds the area's
        // id.
        record->ControlType = TimeControlType::AREA_STAGE;
        record->Parameter = areaId;
        record->OpenDays = openDays;
        GData::Get<TimeControlManager>().UpdateTimeControlData(record);
    }
    // Compares the whole text with "string#" and the id, so id 719 matches just an alert that
    // reads "string#719". It is false when no alert is open.
    bool AlertShows(uint32_t textId) const {
        return AlertWnd::Instance && AlertWnd::Instance->CommentText &&
               AlertWnd::Instance->CommentText->text() == "string#" + std::to_string(textId);
    }

    Engine::Scene m_Scene;
    Engine::ScriptedClock m_Clock{m_Scene, 0.1f};
    AreaHost m_Host;
    std::unique_ptr<GameCore::ItemSystem::ItemBase::CharacterItemManagerBase> m_Items;
};

}  // namespace Velmo::Testing
