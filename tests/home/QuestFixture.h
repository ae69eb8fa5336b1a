// A logged-in scene for the quest screens: the canvases, the hub with its transition mask and
// back-key stack, a network component over a scripted socket client with the quest handler
// routed, the quest, item and hero stores, a text table that answers "T{id}", and helpers to add
// quest rows, records and items.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/GameMainObject.h"
#include "app/Managers/Character.h"
#include "app/Network/Network.h"
#include "app/Platform/PlatformServices.h"
#include "app/Screens/MainScreen.h"
#include "app/Stores/IExploreStore.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "equipment/ItemManager.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingRowIndexes.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ItemSystem/SpecialItemSetting.h"
#include "gamecore/QuestSystem/QuestSetting.h"
#include "gamecore/StringSettingBase.h"
#include "heroes/HeroManager.h"
#include "home/JiugonggeManager.h"
#include "home/QuestManager.h"
#include "home/QuestProtocolHandle.h"
#include "platform/Device/HeadlessDevice.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/app/GameDataRows.h"
#include "tests/app/ScriptedProtocolClient.h"
#include "tests/support/LogCapture.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {

class QuestFixture : public testing::Test {
protected:
    using QuestData = GameCore::QuestSystem::Protocols::Structure::QuestData;
    using QuestSetting = GameCore::QuestSystem::QuestSetting;
    using QuestType = GameCore::QuestSystem::QuestType;
    using QuestPlace = GameCore::QuestSystem::QuestPlace;
    using FinishType = GameCore::QuestSystem::FinishType;
    using Status = QuestData::Status;
    inline static const DateTime Now{2025, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc};

    struct NoExplores final : IExploreStore {
        bool DataLoaded() const override { return true; }
        void ResetDataLoaded() override {}
        void SetAllExploreNotification(bool) const override {}
    };

    struct QuestRow {
        uint32_t id;
        QuestPlace place = QuestPlace::Normal;
        QuestType type = QuestType::PlayerLevel;
        int32_t num = 1;
        uint32_t target = 0;
        FinishType finish = FinishType::Once;
        uint32_t preQuest = 0;
        uint32_t group = 0;
        uint32_t dailyActive = 0;
        bool finishShow = false;
    };

    QuestFixture() {
        GData::UninstallAll();
        GData::Install<QuestManager>();
        GData::Install<ItemManager>();
        GData::Install<HeroManager>();
        GData::Install<JiugonggeManager>();
        GData::Install<NoExplores>();
        GData::Reset();
        GameCore::GameSettingContext::IndexesInUse().Clear();
        MainScreen::Reset();
        ::Network::ClearProtocolHandles();
        QuestManager::ShowPrompt = nullptr;
        QuestProtocolHandle::Screen = {[this](uint32_t textId) { m_Alerts.push_back(textId); }, nullptr};
        PlatformServices services;
        services.Device = std::make_shared<Platform::HeadlessDevice>(Platform::HeadlessDeviceSettings{});
        services.Preferences = std::make_shared<Platform::MemoryPreferences>();
        PlatformServices::Install(services);
        auto platform = std::make_unique<ScriptedPlatformNative>();
        m_Client = platform->NextClient();
        PlatformNative::SetInstance(std::move(platform));
        Engine::SceneObject& root = m_Scene.createObject("GameMain");
        auto& escape = root.addComponent<EscapeManager>();
        GData::gameMainObject = &root.addComponent<GameMainObject>();
        GData::gameMainObject->Escape = &escape;
        m_Escape = &escape;
        GData::MainCanvas = &m_Scene.createObject("MainCanvas");
        GData::AlertCanvas = &m_Scene.createObject("AlertCanvas");
        ::Network::AddProtocolHandle<QuestProtocolHandle>(RoutingOrder::QuestProtocolHandle);
        m_Network = &m_Scene.createObject("NetworkControll").addComponent<::Network>();
        m_Clock.frames(1);
        m_Network->startRoutine(m_Network->ConnectServer("127.0.0.1", 7001));
        MainScreen::Create(GData::MainCanvas.get());
        m_Clock.frames(2);
        GData::InstallUIHost();
        GData::SetServerTime(Now);
        auto account = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
        account->Level = 5;
        GData::Character().LoadAccountData(account);
        Quests().LoadQuest(std::vector<std::shared_ptr<QuestData>>{});
    }
    ~QuestFixture() override {
        AlertWnd::Delete();
        m_Scene.step(0.0f);
        MainScreen::Reset();
        ::Network::ClearProtocolHandles();
        QuestProtocolHandle::Screen = QuestProtocolHandle::ShellScreen();
        PlatformNative::SetInstance(nullptr);
        UIHost::Install(nullptr);
        PlatformServices::Install({});
        GameCore::GameSettingContext::IndexesInUse().Clear();
        GData::UninstallAll();
        GData::Reset();
    }

    static QuestManager& Quests() { return GData::Get<QuestManager>(); }
    // Through the row's load check, which files it in the place groups as a table load does.
    static std::shared_ptr<QuestSetting> Add(const QuestRow& q) {
        auto row = std::make_shared<QuestSetting>();
        row->Id = q.id;
        row->Name = "Quest" + std::to_string(q.id);
        row->QuestPlace = q.place;
        row->QuestType = q.type;
        row->FinishNum = q.num;
        row->FinishTarget = q.target;
        row->FinishType = q.finish;
        row->PreQuest = q.preQuest;
        row->QuestGroupId = q.group;
        row->DailyActive = q.dailyActive;
        row->FinishShow = q.finishShow ? GameCore::Solution::YES : GameCore::Solution::NO;
        row->Open = GameCore::Solution::YES;
        row->OnLoadFinished();
        AddRow(GData::Settings().Quest, row);
        return row;
    }
    // A record; `stale` puts its refresh time before now.
    static std::shared_ptr<QuestData> Record(uint32_t id, Status step, bool stale = false) {
        auto quest = std::make_shared<QuestData>();
        quest->QuestId = id;
        quest->SetStep(step);
        quest->RefreshTime = stale ? Now - TimeSpan::FromHours(1) : Now + TimeSpan::FromDays(1);
        return quest;
    }
    static void Have(std::shared_ptr<QuestData> record) { Quests().CharacterQuestManagerBase::UpdateQuest(record); }
    static void Item(uint32_t id,
                     GameCore::ItemSystem::ItemFeature feature = GameCore::ItemSystem::ItemFeature::NormalItem,
                     int32_t parameter1 = 0) {
        auto row = std::make_shared<GameCore::ItemSystem::ItemSetting>();
        row->Id = id;
        row->Name = "Item" + std::to_string(id);
        row->ItemFeature = feature;
        row->Parameter1 = parameter1;
        AddRow(GData::Settings().Item, row);
    }
    static void Special(uint32_t id, std::vector<uint32_t> items, std::vector<int32_t> probs) {
        auto row = std::make_shared<GameCore::ItemSystem::SpecialItemSetting>();
        row->Id = id;
        row->ItemXids = Velmo::Array<uint32_t>(std::move(items));
        row->ItemProbs = Velmo::Array<int32_t>(std::move(probs));
        AddRow(GData::Settings().SpecialItem, row);
    }
    static void Text(uint32_t id, std::string text) {
        auto row = std::make_shared<GameCore::StringSetting>();
        row->id = id;
        row->text = std::move(text);
        AddRow(GData::Settings().String, row);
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
    void BackKey() {
        m_Scene.input().releaseBackKey();
        m_Clock.frames(1);
    }
    // The open message box's text, empty without one.
    static std::string AlertText() {
        return AlertWnd::Instance && AlertWnd::Instance->CommentText ? AlertWnd::Instance->CommentText->text()
                                                                     : std::string();
    }

    LogCapture m_Log;
    Engine::Scene m_Scene;
    Engine::ScriptedClock m_Clock{m_Scene, 0.1f};
    ::Network* m_Network = nullptr;
    EscapeManager* m_Escape = nullptr;
    std::shared_ptr<ScriptedProtocolClient> m_Client;
    std::vector<uint32_t> m_Alerts;
};

}  // namespace Velmo::Testing
