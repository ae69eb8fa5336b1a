// A logged-in scene for the achievement and title windows: the canvases, the hub with its
// transition mask and back-key stack, a network component over a scripted socket client with the
// account and quest handlers, the quest, hero and item stores, and helpers that add quest rows,
// records, heroes and texts (a missing text reads "string#" and its id).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/GameMainObject.h"
#include "app/Handlers/ShellProtocolHandles.h"
#include "app/Managers/Character.h"
#include "app/Network/Network.h"
#include "app/Network/RoutingTable.h"
#include "app/Platform/PlatformServices.h"
#include "app/Screens/MainScreen.h"
#include "app/Stores/IExploreStore.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "equipment/ItemManager.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingRowIndexes.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/ItemSystem/ItemSetting.h"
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
#include "ui/Kit/Request.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {

// Sets up the process-wide state that the achievement windows read and takes it down again around
// each test. The constructor goes from stores and protocol handlers through platform services and
// scene objects to a scripted connection, the UI host, a fixed server time and a level 12 account.
// The static helpers write rows and records straight into GData, while Receive sends messages
// through the scripted client and the network component. The destructor has to clear all that is
// static, since the next test in the same process would inherit it.
class AchievementFixture : public testing::Test {
protected:
    using QuestSetting = GameCore::QuestSystem::QuestSetting;
    using QuestData = QuestManager::QuestData;
    using QuestType = GameCore::QuestSystem::QuestType;
    using QuestPlace = GameCore::QuestSystem::QuestPlace;
    using Status = QuestData::Status;
    // Record places its refresh time one day after this moment, on 2 March at 12:00, so records
    // are still current at the server time set in the constructor.
    inline static const DateTime Now{2025, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc};

    // Reports its data as loaded and ignores the rest, which satisfies code that asks for an
    // explore store without any explore rows.
    struct NoExplores final : IExploreStore {
        bool DataLoaded() const override { return true; }
        void ResetDataLoaded() override {}
        void SetAllExploreNotification(bool) const override {}
    };

    AchievementFixture() {
        // An earlier test may have left stores behind, so they are dropped before this test's own
        // are installed.
        GData::UninstallAll();
        GData::Install<QuestManager>();
        GData::Install<HeroManager>();
        GData::Install<ItemManager>();
        GData::Install<JiugonggeManager>();
        GData::Install<NoExplores>();
        GData::Reset();
        GameCore::GameSettingContext::IndexesInUse().Clear();
        MainScreen::Reset();
        ::Network::ClearProtocolHandles();
        // The handler table is static and was cleared just above, so constructing the fixture
        // again does not register the same handlers on top of the old ones.
        AddShellProtocolHandles();
        ::Network::AddProtocolHandle<QuestProtocolHandle>(RoutingOrder::QuestProtocolHandle);
        PlatformServices services;
        services.Device = std::make_shared<Platform::HeadlessDevice>(Platform::HeadlessDeviceSettings{});
        // Member initialisers run before the constructor body, so m_Prefs already exists here. The
        // services share the pointer, which lets a test look at the stored values directly.
        services.Preferences = m_Prefs;
        PlatformServices::Install(services);
        auto platform = std::make_unique<ScriptedPlatformNative>();
        // The client must be fetched before the next statement moves the platform away and leaves
        // this pointer empty. The shared pointer then keeps the client reachable for Sent and
        // Receive.
        m_Client = platform->NextClient();
        PlatformNative::SetInstance(std::move(platform));
        Engine::SceneObject& root = m_Scene.createObject("GameMain");
        auto& escape = root.addComponent<EscapeManager>();
        m_Escape = &escape;
        GData::gameMainObject = &root.addComponent<GameMainObject>();
        GData::gameMainObject->Escape = &escape;
        GData::MainCanvas = &m_Scene.createObject("MainCanvas");
        GData::AlertCanvas = &m_Scene.createObject("AlertCanvas");
        m_Network = &m_Scene.createObject("NetworkControll").addComponent<::Network>();
        m_Clock.frames(1);
        m_Network->startRoutine(m_Network->ConnectServer("127.0.0.1", 7001));
        MainScreen::Create(GData::MainCanvas.get());
        // The connection runs as a routine, so it needs frames to progress before the UI host is
        // installed and the account is set.
        m_Clock.frames(2);
        GData::InstallUIHost();
        GData::SetServerTime(Now);
        Level(12);
    }
    ~AchievementFixture() override {
        AlertWnd::Delete();
        // A step of zero seconds lets the scene deal with the deleted alert without moving time
        // on, while the stores and services are still installed.
        m_Scene.step(0.0f);
        MainScreen::Reset();
        ::Network::ClearProtocolHandles();
        PlatformNative::SetInstance(nullptr);
        UIHost::Install(nullptr);
        PlatformServices::Install({});
        // Quest files its rows in static groups, which outlive the fixture; left in place, they
        // would turn up in the next test's groups.
        QuestSetting::StaticDataClear();
        GameCore::GameSettingContext::IndexesInUse().Clear();
        GData::UninstallAll();
        GData::Reset();
    }

    // Through the row's load check, which files it in the place groups as a table load does.
    static QuestSetting& Quest(uint32_t id, QuestType type, int32_t num, QuestPlace place = QuestPlace::Achievement) {
        auto row = std::make_shared<QuestSetting>();
        row->Id = id;
        row->QuestType = type;
        row->FinishNum = num;
        row->QuestPlace = place;
        row->Open = GameCore::Solution::YES;
        row->FinishShow = GameCore::Solution::YES;
        // The placeholder takes the name a quest is about: with hero book 12 named Aria, the row
        // reads "CondAria".
        row->Condition = std::string("Cond{0}");
        AddRow(GData::Settings().Quest, row);
        // The row is handed back writable after it was filed, so a test can set further fields.
        // Changes that matter to the grouping need a Regroup afterwards.
        return *row;
    }
    // Files the rows again (after a test changed them) and regroups the store.
    static void Regroup() {
        auto& table = GData::Settings().Quest;
        GameCore::GameSettingContext::IndexesInUse().Clear();
        // Indexes and static groups are both emptied before the rows are filed again; otherwise
        // each row would be added to what the first load left there.
        QuestSetting::StaticDataClear();
        // The table is null until a first quest row is added, and then there is nothing to file.
        if (table)
            for (const auto& row : *table) std::const_pointer_cast<QuestSetting>(row)->OnLoadFinished();
        // Runs last because the store builds its groups from the ones the loop has just filled.
        GData::Get<QuestManager>().SetGroupDatas();
    }
    static std::shared_ptr<QuestData> Record(uint32_t id, Status step, int32_t count = 0) {
        auto quest = std::make_shared<QuestData>();
        quest->QuestId = id;
        quest->SetStep(step);
        quest->FinCount = count;
        quest->RefreshTime = Now + TimeSpan::FromDays(1);
        // The qualified name calls the base class's UpdateQuest directly and so goes past anything
        // QuestManager declares under that name.
        GData::Get<QuestManager>().CharacterQuestManagerBase::UpdateQuest(std::vector{quest});
        return quest;
    }
    // Hands over a new account each time instead of changing the old one, so a call without a
    // designation also puts the title id back to 0.
    static void Level(int32_t level, uint32_t designation = 0) {
        auto account = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
        account->Level = level;
        account->DesignationId = designation;
        GData::Character().SetData(account);
    }
    // Adds a hero book and one hero that belongs to it. The hero's id is the book's times 100 plus
    // 1, so book 12 gets hero 1201; OwnHero relies on the same formula.
    static void Book(uint32_t id, const char* shortName) {
        auto book = std::make_shared<GameCore::HeroSystem::HeroBookSetting>();
        book->Id = id;
        book->HeroShortName = std::string(shortName);
        AddRow(GData::Settings().HeroBook, book);
        auto hero = std::make_shared<GameCore::HeroSystem::HeroSetting>();
        hero->Id = id * 100 + 1;
        hero->BaseGroupID = id;
        hero->SubGroupID = id;
        AddRow(GData::Settings().Hero, hero);
    }
    // Each call makes a new Guid, so a second call for the same book adds another hero and leaves
    // the first as it was. After levels 3 and 7 for book 12, the best favorability is 7.
    static void OwnHero(uint32_t book, int32_t favorability) {
        auto hero = std::make_shared<GameCore::HeroSystem::Protocols::Structure::HeroData>(Guid::NewGuid(), Guid(),
                                                                                           book * 100 + 1);
        hero->FavorabilityLevel = favorability;
        GData::Get<HeroManager>().UpdateHero(hero);
    }
    static void Item(uint32_t id) {
        auto row = std::make_shared<GameCore::ItemSystem::ItemSetting>();
        row->Id = id;
        row->Name = "Item" + std::to_string(id);
        AddRow(GData::Settings().Item, row);
    }
    static void Text(uint32_t id, std::string text) {
        auto row = std::make_shared<GameCore::StringSetting>();
        row->id = id;
        row->text = std::move(text);
        AddRow(GData::Settings().String, row);
    }
    // Gives an empty string when no alert is up as well as when the alert has no text, so an empty
    // result does not prove that an alert is showing.
    static std::string AlertBody() {
        return AlertWnd::Instance && AlertWnd::Instance->CommentText ? AlertWnd::Instance->CommentText->text()
                                                                     : std::string();
    }
    static bool MaskUp() { return MainScreen::Instance() && MainScreen::Instance()->MaskObj; }
    template <class T>
    std::vector<std::shared_ptr<const T>> Sent() const {
        return m_Client->SentOf<T>();
    }
    // Hands a message to the network component as if the server had sent it, and runs its frames.
    void Receive(std::shared_ptr<Network::Protocols::ProtocolBase> message) {
        m_Client->PushReceive(std::move(message));
        // At 0.1 seconds a frame this moves the scene on by 0.3 seconds, so timers in open windows
        // advance too.
        m_Clock.frames(3);
    }
    void BackKey() {
        m_Scene.input().releaseBackKey();
        m_Clock.frames(1);
    }

    LogCapture m_Log;
    std::shared_ptr<Platform::MemoryPreferences> m_Prefs = std::make_shared<Platform::MemoryPreferences>();
    Engine::Scene m_Scene;
    // Built from m_Scene and therefore declared after it. Members are destroyed in reverse order,
    // so the clock goes before the scene it drives.
    Engine::ScriptedClock m_Clock{m_Scene, 0.1f};
    ::Network* m_Network = nullptr;
    // Points at a component that the scene owns, as m_Network does; neither is to be deleted here.
    EscapeManager* m_Escape = nullptr;
    std::shared_ptr<ScriptedProtocolClient> m_Client;
};

}  // namespace Velmo::Testing
