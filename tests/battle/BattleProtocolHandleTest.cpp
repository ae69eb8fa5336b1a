// The battle message handler: the create refusals with their alerts and the failure event first, one
// battle window for two successes, the end reply's account changes in their order before its event
// and the attribution events after it, the retreat and the dropped battle's changes, the support
// list, the story-stage event and the login's report of an unfinished battle.
#include "battle/BattleProtocolHandle.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/Attribution/AttributionReporter.h"
#include "app/GData.h"
#include "app/Managers/Character.h"
#include "app/Managers/CoinManager.h"
#include "app/Platform/PlatformServices.h"
#include "app/Screens/MainScreen.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "battle/BattleRecordManager.h"
#include "battle/BattleWnd.h"
#include "gamecore/FatigueSystem/FatigueBase/CharacterFatigueManagerBase.h"
#include "gamecore/HeroSystem/HeroBase/CharacterHeroManagerBase.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"
#include "gamecore/QuestSystem/QuestBase/CharacterQuestManagerBase.h"
#include "gamecore/StageSystem/StageBase/CharacterStageManagerBase.h"
#include "platform/Device/AttributionService.h"
#include "platform/Device/HeadlessDevice.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/gamecore/BattleDataFixture.h"
#include "tests/ui/TestUIHost.h"
#include "ui/Dialogs/AlertWnd.h"

namespace {

using namespace GameCore::BattleSystem::Protocols;
using Log = std::vector<std::string>;
namespace Fatigue = GameCore::FatigueSystem::FatigueBase;
namespace Heroes = GameCore::HeroSystem::HeroBase;
namespace Items = GameCore::ItemSystem::ItemBase;
namespace Quests = GameCore::QuestSystem::QuestBase;
namespace Stages = GameCore::StageSystem::StageBase;

// GData builds the noted stores from the settings alone, so they cannot be handed the fixture's
// log and reach it through this pointer. It is null outside a test, and Note then does nothing.
Log* g_Log = nullptr;
void Note(const char* what) {
    if (g_Log) g_Log->push_back(what);
}

// Stores that note each update they take, so the order of a reply's changes shows.
template <class Base, StoreSlot S>
struct Noted : Base, ClientStore {
    // The slot is part of the type, so InstallNoted and Store<T>() need nothing but the type to
    // register a store and find it again.
    static constexpr StoreSlot Slot = S;
    using Base::Base;
    // Reports its data as loaded from the start, and the reset below does nothing, so no login
    // load has to be played first.
    bool DataLoaded() const override { return true; }
    void ResetDataLoaded() override {}
};
// Notes the call and passes it on to the real base, so the data changes as usual and can be read
// afterwards. The using line brings back the base's other UpdateQuest overloads, which the
// override would otherwise hide by name; the hero, stage and item stores do the same.
struct NotedQuests : Noted<Quests::CharacterQuestManagerBase, StoreSlot::QuestManager> {
    using CharacterQuestManagerBase::UpdateQuest;
    using Noted::Noted;
    void UpdateQuest(std::span<const std::shared_ptr<Quests::QuestData>> quests) override {
        Note("quests");
        CharacterQuestManagerBase::UpdateQuest(quests);
    }
};
struct NotedFatigue : Noted<Fatigue::CharacterFatigueManagerBase, StoreSlot::FatigueManager> {
    using Noted::Noted;
    // Takes one shared record and moves it on to the base, so the store ends up with the very
    // object of the reply; the retreat test compares the pointers.
    void UpdateFatigueData(std::shared_ptr<Fatigue::FatigueRecord> data) override {
        Note("fatigue");
        CharacterFatigueManagerBase::UpdateFatigueData(std::move(data));
    }
};
struct NotedHeroes : Noted<Heroes::CharacterHeroManagerBase, StoreSlot::HeroManager> {
    using CharacterHeroManagerBase::UpdateHero;
    using Noted::Noted;
    // Runs once per hero, so a reply with two hero records leaves two "hero" entries in the log.
    void UpdateHero(const Heroes::HeroPtr& hero) override {
        Note("hero");
        CharacterHeroManagerBase::UpdateHero(hero);
    }
};
struct NotedStages : Noted<Stages::CharacterStageManagerBase, StoreSlot::StageManager> {
    using CharacterStageManagerBase::UpdateStage;
    using Noted::Noted;
    void UpdateStage(const Stages::StagePtr& stage) override {
        Note("stage");
        CharacterStageManagerBase::UpdateStage(stage);
    }
};
// Updates and deletions are noted under different words, because their order within one reply
// decides which items remain.
struct NotedItems : Noted<Items::CharacterItemManagerBase, StoreSlot::ItemManager> {
    using CharacterItemManagerBase::DeleteItem;
    using CharacterItemManagerBase::UpdateItem;
    using Noted::Noted;
    void UpdateItem(std::span<const Items::ItemPtr> items) override {
        Note("items");
        CharacterItemManagerBase::UpdateItem(items);
    }
    // An entry here means the handler really asked for a deletion; a reply with an empty delete
    // list leaves none.
    void DeleteItem(std::span<const Items::ItemPtr> items) override {
        Note("delete");
        CharacterItemManagerBase::DeleteItem(items);
    }
};

template <class T>
void InstallNoted() {
    // Registers a factory instead of an object: GData calls it with its own settings and owns the
    // store that comes back.
    GData::Install(T::Slot, [](GameCore::GameSettingContext& settings) -> std::unique_ptr<ClientStore> {
        return std::make_unique<T>(settings);
    });
}

// One owner for the account and for the item, hero and stage records of the replies.
const Velmo::Guid kAccount = Velmo::Guid::Parse("6f1c2b3a-4d5e-4f60-8a9b-0c1d2e3f4a5b");

// The number becomes the last digit of the id, so n must be from 0 to 9 for the id to keep its
// length. Equal numbers give equal ids: Item(1) in a delete list names the item that Item(1)
// added.
std::shared_ptr<Items::ItemData> Item(uint32_t n) {
    return std::make_shared<Items::ItemData>(
        Velmo::Guid::Parse("00000000-0000-4000-8000-00000000000" + std::to_string(n)), kAccount, 9001, 1);
}

// Calls the handler with hand-made replies, with no network between. The stores, the coin event
// and the guild callback all write to one log, so a test can compare the complete order of effects
// as a list.
class BattleProtocolHandleTest : public Velmo::Testing::KitTest {
protected:
    // The stores are registered first, then GData is reset, and the settings are loaded after
    // that, so the reset cannot take the loaded rows away again.
    BattleProtocolHandleTest() {
        GData::UninstallAll();
        GData::Install<BattleRecordManager>();
        InstallNoted<NotedQuests>();
        InstallNoted<NotedFatigue>();
        InstallNoted<NotedHeroes>();
        InstallNoted<NotedStages>();
        InstallNoted<NotedItems>();
        GData::Reset();
        GameCore::Testing::LoadBattleData(GData::Settings());
        PlatformServices::Install(
            {std::make_shared<Velmo::Platform::HeadlessDevice>(Velmo::Platform::HeadlessDeviceSettings{}), m_Prefs,
             nullptr, nullptr});
        GData::AlertCanvas = m_Host.Canvas;
        m_Host.TextTable = &GData::Settings();
        auto account = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
        account->UniqueId = kAccount;
        // Level 5 differs from the 12 and 20 used in the replies, so both a change and the lack of
        // one can be seen.
        account->Level = 5;
        GData::Character().SetData(account);
        // Set after the stores and the account are prepared, so nothing from the setup gets into
        // the log.
        g_Log = &m_Log;
        // The real coin manager stays in use, and its update event is what gets noted. The id is
        // kept because the event outlives the fixture and must be unsubscribed in the destructor.
        m_Coins = CoinManager::UpdateCoinAction().Subscribe([] { Note("coins"); });
        m_Guild = [](const BattleProtocolHandle::GuildCharacterPtr&) { Note("guild"); };
        BattleProtocolHandle::UpdateGuildCharacter = m_Guild;
        // A success sets this static flag, and while it is true a further success is dropped; a
        // value left by another test would spoil this one.
        BattleWnd::IsBattleOpen = false;
    }
    // The events and callbacks are static, and some listeners capture this fixture, so they are
    // removed before it goes. g_Log is cleared for the same reason: it points at a member.
    ~BattleProtocolHandleTest() override {
        for (auto id : m_Subscriptions) Unsubscribe(id);
        CoinManager::UpdateCoinAction().Unsubscribe(m_Coins);
        BattleProtocolHandle::UpdateGuildCharacter = nullptr;
        BattleProtocolHandle::UpdateBattleSupport = nullptr;
        BattleWnd::IsBattleOpen = false;
        GData::MainWndNeedPlayVoice = false;
        g_Log = nullptr;
        AlertWnd::Delete();
        // Done just for the tests that called AttachReporter; the others never gave the reporter
        // any services.
        if (m_Reporter) {
            AttributionReporter::InstallServices(nullptr, nullptr);
            AttributionReporter::Configure({}, {}, false);
        }
        PlatformServices::Install({});
        GData::UninstallAll();
        GData::Reset();
    }

    // Every event noted under its own name while the test runs.
    void Listen() {
        // The alert is read inside the listener, at the moment of the event, since afterwards the
        // order of event and alert could no longer be told. The number in each pair tells
        // Unsubscribe which event the id belongs to.
        m_Subscriptions.push_back({0, BattleProtocolHandle::CreateBattleFailAction.Subscribe([this] {
                                       Note("create failed");
                                       m_AlertAtFailure = AlertShown();
                                   })});
        // The level is taken while the event is running, which shows whether the account had been
        // updated by then.
        m_Subscriptions.push_back({1, BattleProtocolHandle::BattleEndResponse.Subscribe([this](const M2C_BattleEnd&) {
                                       Note("end event");
                                       m_LevelAtEvent = GData::Character().Level();
                                   })});
        m_Subscriptions.push_back({2, BattleProtocolHandle::ExitBattleResponse.Subscribe([] { Note("exit event"); })});
        m_Subscriptions.push_back({3, BattleProtocolHandle::GetSupportAction.Subscribe([] { Note("support event"); })});
        m_Subscriptions.push_back({4, BattleProtocolHandle::StageStoryAction.Subscribe(
                                          [](const M2C_SaveStageStory&) { Note("story event"); })});
    }
    // The numbers must match those given out in Listen; ids are handed back to the event that
    // issued them. The default branch stands for 4, the story event.
    static void Unsubscribe(std::pair<int, uint64_t> id) {
        switch (id.first) {
        case 0: BattleProtocolHandle::CreateBattleFailAction.Unsubscribe(id.second); break;
        case 1: BattleProtocolHandle::BattleEndResponse.Unsubscribe(id.second); break;
        case 2: BattleProtocolHandle::ExitBattleResponse.Unsubscribe(id.second); break;
        case 3: BattleProtocolHandle::GetSupportAction.Unsubscribe(id.second); break;
        default: BattleProtocolHandle::StageStoryAction.Unsubscribe(id.second); break;
        }
    }
    // No value means that no alert is on show, either because none exists or because it is
    // inactive. That stays distinct from an alert with an empty text.
    static std::optional<std::string> AlertShown() {
        if (!AlertWnd::Instance || !AlertWnd::Instance->sceneObject().activeSelf()) return std::nullopt;
        return AlertWnd::Instance->CommentText->text();
    }
    // The configuration and the recording service are in place before the component is added, and
    // a frame passes before the first reply is handled.
    void AttachReporter() {
        AttributionReporter::Configure("0123456789abcdef", "com.example.game", false);
        AttributionReporter::InstallServices(m_Attribution, nullptr);
        m_Reporter = &m_Scene.createObject(AttributionReporter::ObjectName).addComponent<AttributionReporter>();
        m_Clock.frames(1);
    }
    // Names alone, in the order in which the events were recorded.
    std::vector<std::string> Tracked() const {
        std::vector<std::string> names;
        for (const auto& e : m_Attribution->Events()) names.push_back(e.Name);
        return names;
    }
    template <class T>
    T& Store() {
        // A dynamic_cast to a reference throws std::bad_cast when the slot holds another type, so
        // a wrong registration stops the test instead of giving a wrong reading.
        return dynamic_cast<T&>(*GData::Find(T::Slot));
    }

    std::shared_ptr<Velmo::Platform::MemoryPreferences> m_Prefs = std::make_shared<Velmo::Platform::MemoryPreferences>();
    // Declared before the handler, which is constructed with it; members are built in this order
    // and destroyed in the reverse one.
    Velmo::Network::Protocols::ProtocolRouter<> m_Router;
    BattleProtocolHandle m_Handle{m_Router};
    Log m_Log;
    uint64_t m_Coins = 0;
    std::function<void(const BattleProtocolHandle::GuildCharacterPtr&)> m_Guild;
    std::vector<std::pair<int, uint64_t>> m_Subscriptions;
    std::optional<std::string> m_AlertAtFailure;
    int32_t m_LevelAtEvent = 0;
    // Shared with AttributionReporter, so the test reads the same recording that the reporter
    // writes to.
    std::shared_ptr<Velmo::Platform::RecordingAttribution> m_Attribution =
        std::make_shared<Velmo::Platform::RecordingAttribution>();
    AttributionReporter* m_Reporter = nullptr;
};

TEST_F(BattleProtocolHandleTest, RegistersTheEightBattleMessages) {
    EXPECT_EQ(m_Router.Count(), 8u);
    auto exit = std::make_shared<M2C_ExitBattle>();
    Listen();
    // Goes through the router to show that a message reaches its handler by type; the other tests
    // call Handle directly.
    EXPECT_TRUE(m_Router.Dispatch(exit));
    ASSERT_FALSE(m_Log.empty());
    // Just the last entry is compared, as the event comes after any changes the reply makes to the
    // stores.
    EXPECT_EQ(m_Log.back(), "exit event");
}

TEST_F(BattleProtocolHandleTest, ARefusedCreateRaisesTheFailureFirstThenAlertsItsText) {
    struct Case {
        uint8_t code;
        std::optional<std::string> alert;
    };
    const Case cases[] = {
        {2, "關卡資料錯誤"},
        {6, "找不到隊伍"},
        {7, "隊伍中沒有英雄"},
        {15, "請先通過前一個關卡"},
        {18, "週末關卡貨幣錯誤"},
        // Outside the table: the failure is heard, nothing is shown.
        {19, std::nullopt},
        {0, std::nullopt},
    };
    Listen();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        // Both are cleared per case; otherwise the alert of the previous code would still be up
        // when the listener looks for one.
        m_Log.clear();
        AlertWnd::Delete();
        M2C_CreateBattle reply;
        // The cast lets the table hold plain numbers, including those that have no alert text.
        reply.Result = static_cast<CreateBattleResultType>(c.code);
        m_Handle.Handle(reply);
        EXPECT_EQ(m_Log, Log{"create failed"});
        // No value is also what the member starts with, so this check counts only together with
        // the log above, which proves that the listener ran.
        EXPECT_EQ(m_AlertAtFailure, std::nullopt) << "the failure event comes before the alert";
        EXPECT_EQ(AlertShown(), c.alert);
        EXPECT_FALSE(BattleWnd::IsBattleOpen);
    }
}

TEST_F(BattleProtocolHandleTest, TwoCreateSuccessesOpenOneBattleAndASuccessWithoutASetUpIsARefusal) {
    Listen();
    M2C_CreateBattle reply;
    reply.Result = CreateBattleResultType::SUCCESS;
    // An empty record is enough here: the handler needs Data to be present before it treats the
    // reply as a success.
    reply.Data = std::make_shared<Structure::CreateBattleData>();
    reply.UpdateQuests.push_back(std::make_shared<Quests::QuestData>());
    m_Handle.Handle(reply);
    EXPECT_TRUE(BattleWnd::IsBattleOpen);
    EXPECT_TRUE(GData::MainWndNeedPlayVoice);
    EXPECT_EQ(m_Log, Log{"quests"});
    // The battle flag is still set from the first reply, so nothing of this one is applied, not
    // even its quests: the log keeps its single entry.
    m_Handle.Handle(reply);
    EXPECT_EQ(m_Log, Log{"quests"}) << "the second success is dropped";

    // Both flags are put back by hand. With the battle flag still set, the next reply could be
    // dropped as a duplicate and would not show the refusal.
    BattleWnd::IsBattleOpen = false;
    GData::MainWndNeedPlayVoice = false;
    m_Log.clear();
    M2C_CreateBattle empty;
    empty.Result = CreateBattleResultType::SUCCESS;
    // The result says success but Data is null: the failure event is raised, no battle opens, and
    // no alert appears because the result has no refusal text.
    m_Handle.Handle(empty);
    EXPECT_FALSE(BattleWnd::IsBattleOpen);
    EXPECT_FALSE(GData::MainWndNeedPlayVoice);
    EXPECT_EQ(m_Log, Log{"create failed"});
    EXPECT_EQ(AlertShown(), std::nullopt);
}

TEST_F(BattleProtocolHandleTest, TheEndReplyUpdatesTheAccountInOrderBeforeItsEvent) {
    struct Case {
        const char* name;
        bool deletes;
        Log expected;
    };
    // The two cases differ only in the delete list. The window's event comes last in both, so its
    // listeners find the account, the stores and the guild record already updated.
    const Case cases[] = {
        {"with deleted items",
         true,
         {"coins", "fatigue", "hero", "hero", "stage", "items", "quests", "guild", "delete", "end event"}},
        {"without", false, {"coins", "fatigue", "hero", "hero", "stage", "items", "quests", "guild", "end event"}},
    };
    Listen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Log.clear();
        M2C_BattleEnd reply;
        reply.UpdateAccount = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
        reply.UpdateAccount->UniqueId = kAccount;
        reply.UpdateAccount->Level = 12;
        reply.UpdateCointData = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
        reply.UpdateCointData->Money = 700;
        reply.UpdateFatigueData = std::make_shared<GameCore::FatigueSystem::Protocols::Structure::FatigueData>();
        // The hero's number goes into the second group of the id, giving 0001 and 0002, so the two
        // records are separate heroes.
        for (uint32_t heroId : {1u, 2u}) {
            auto added = std::make_shared<Structure::AddExpHero>();
            added->Hero = std::make_shared<GameCore::HeroSystem::Protocols::Structure::HeroData>(
                Velmo::Guid::Parse("2b3c4d5e-000" + std::to_string(heroId) + "-4000-8000-000000000001"), kAccount,
                heroId);
            reply.UpdateHeros.push_back(added);
        }
        // Three entries are sent but the log shows "hero" twice: an entry without a record is
        // passed over and the rest of the reply is still applied.
        reply.UpdateHeros.push_back(std::make_shared<Structure::AddExpHero>());  // without a hero record
        reply.UpdateStage = std::make_shared<GameCore::StageSystem::Protocols::Structure::StageData>(kAccount, 10001);
        reply.UpdateItems.push_back(Item(1));
        reply.UpdateItems.push_back(Item(2));
        reply.UpdateQuests.push_back(std::make_shared<Quests::QuestData>());
        reply.GuildCharacter = std::make_shared<GameCore::Guilds::Protocols::Structure::GuildCharacterData>();
        // The same reply adds item 1 and deletes it, so the order of the two steps can be seen in
        // the result.
        if (c.deletes) reply.DeleteItems.push_back(Item(1));
        m_Handle.Handle(reply);
        EXPECT_EQ(m_Log, c.expected);
        EXPECT_EQ(m_LevelAtEvent, 12) << "the account is the reply's when the window hears it";
        EXPECT_EQ(GData::CoinManager().Money(), 700u);
        EXPECT_NE(Store<NotedStages>().GetStage(10001), nullptr);
        // Items 1 and 2 are added and 1 is then deleted, which leaves 1. Deleting first would
        // leave 2. The second case starts with item 2 still in the store and adds both again;
        // equal ids replace each other, so the count is 2 and not 3.
        EXPECT_EQ(Store<NotedItems>().Datas().size(), c.deletes ? 1u : 2u);
    }
}

TEST_F(BattleProtocolHandleTest, AnEndReplyWithoutRecordsKeepsTheAccountsOwn) {
    // A refused battle's reply carries no records: the account, coins and AP stay.
    M2C_BattleEnd reply;
    reply.Result = M2C_BattleEnd::ResultType::DATA_ERROR;
    Listen();
    m_Handle.Handle(reply);
    // The lists are passed on even when empty, so "items" and "quests" appear, while the missing
    // account, coin, fatigue, stage and guild records are skipped. The event is still raised, so a
    // waiting window gets its answer.
    EXPECT_EQ(m_Log, (Log{"items", "quests", "end event"}));
    EXPECT_EQ(GData::Character().Level(), 5);
    EXPECT_EQ(m_LevelAtEvent, 5);
}

TEST_F(BattleProtocolHandleTest, AttributionFollowsTheEndReply) {
    struct Case {
        const char* name;
        uint32_t stage;
        uint32_t winTimes;
        M2C_BattleEnd::ResultType result;
        Structure::WeekStageOpenType open;
        std::vector<std::string> expected;
    };
    using R = M2C_BattleEnd::ResultType;
    using Open = Structure::WeekStageOpenType;
    // The stage event needs three things at once: stage 30005, a win, and a win count of 1. Cases
    // two to four each break one of them. The points event depends on how the week stage was
    // opened and comes before the level event.
    const Case cases[] = {
        {"first clear of the main stage", 30005, 1, R::WIN, Open::NONE, {"player_level_20", "main_stage_30005"}},
        {"a later clear", 30005, 2, R::WIN, Open::NONE, {"player_level_20"}},
        {"a defeat", 30005, 1, R::LOSE, Open::NONE, {"player_level_20"}},
        {"another stage", 10001, 1, R::WIN, Open::NONE, {"player_level_20"}},
        {"a week stage opened with points", 10001, 2, R::WIN, Open::POINT, {"cost_point_9", "player_level_20"}},
        {"a week stage opened with an item", 10001, 2, R::WIN, Open::ITEM, {"player_level_20"}},
    };
    AttachReporter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a stored level of 0, so the reply's level 20 is a rise each time,
        // whatever the case before has stored.
        PlayerPrefsManager::SetPlayerLevel(0);
        // The recording keeps the events of all earlier cases. If it holds 2 now, the comparison
        // below starts at index 2 and sees just those of this reply.
        const std::size_t before = m_Attribution->Events().size();
        M2C_BattleEnd reply;
        reply.Result = c.result;
        reply.WeekStageOpenType = c.open;
        reply.UpdateAccount = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
        reply.UpdateAccount->UniqueId = kAccount;
        reply.UpdateAccount->Level = 20;
        reply.UpdateStage = std::make_shared<GameCore::StageSystem::Protocols::Structure::StageData>(kAccount, c.stage);
        reply.UpdateStage->WinTimes = c.winTimes;
        m_Handle.Handle(reply);
        const auto all = Tracked();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), c.expected);
    }
}

TEST_F(BattleProtocolHandleTest, ARetreatAndADroppedBattleApplyAPQuestsAndTheGuildRecord) {
    struct Case {
        const char* name;
        bool listening;
        bool restore;
        Log expected;
    };
    // The dropped battle runs with a listener attached and still must not raise the exit event,
    // while a retreat applies its changes whether or not anyone listens.
    const Case cases[] = {
        {"retreat with a window", true, false, {"fatigue", "quests", "guild", "exit event"}},
        {"retreat without one", false, false, {"fatigue", "quests", "guild"}},
        {"dropped battle", true, true, {"fatigue", "quests", "guild"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Listeners are switched on and off between cases: on for the first, off for the second,
        // on again for the third. The exchange empties the list as it unsubscribes, so this test
        // for empty works and the destructor does not remove an id twice.
        if (c.listening && m_Subscriptions.empty()) Listen();
        if (!c.listening)
            for (auto id : std::exchange(m_Subscriptions, {})) Unsubscribe(id);
        m_Log.clear();
        const auto fatigue = std::make_shared<GameCore::FatigueSystem::Protocols::Structure::FatigueData>();
        const auto quest = std::make_shared<Quests::QuestData>();
        const auto guild = std::make_shared<GameCore::Guilds::Protocols::Structure::GuildCharacterData>();
        if (c.restore) {
            M2C_RestoreBattle reply;
            reply.Result = M2C_RestoreBattle::ResultType::REMOVE_SUCCESS;
            reply.UpdateFatigue = fatigue;
            reply.UpdateQuests.push_back(quest);
            reply.GuildCharacter = guild;
            m_Handle.Handle(reply);
        } else {
            M2C_ExitBattle reply;
            reply.UpdateFatigue = fatigue;
            reply.UpdateQuests.push_back(quest);
            reply.GuildCharacter = guild;
            m_Handle.Handle(reply);
        }
        EXPECT_EQ(m_Log, c.expected);
        // Compares pointers, not contents. Each case makes its own record, so one left in the
        // store by the previous case would not pass.
        EXPECT_EQ(Store<NotedFatigue>().Data(), fatigue);
    }
}

TEST_F(BattleProtocolHandleTest, SupportStoryAndTheLoginReportReachTheirListeners) {
    Listen();
    std::size_t friends = 0, passers = 0;
    // The callback writes to locals of this test by reference, so it must not be called after the
    // test ends; the destructor clears it.
    BattleProtocolHandle::UpdateBattleSupport = [&](std::span<const BattleProtocolHandle::FriendInfoPtr> f,
                                                    std::span<const BattleProtocolHandle::FriendInfoPtr> p) {
        Note("support");
        friends = f.size();
        passers = p.size();
    };
    M2C_GetSupport support;
    support.SupportFriends.push_back(std::make_shared<GameCore::FriendSystem::Protocols::Structure::FriendInfo>());
    support.SupportPassers.push_back(std::make_shared<GameCore::FriendSystem::Protocols::Structure::FriendInfo>());
    // One friend and two passers: the unequal counts would show if the two lists were swapped.
    support.SupportPassers.push_back(std::make_shared<GameCore::FriendSystem::Protocols::Structure::FriendInfo>());
    m_Handle.Handle(support);
    EXPECT_EQ(m_Log, (Log{"support", "support event"}));
    EXPECT_EQ(friends, 1u);
    EXPECT_EQ(passers, 2u);

    m_Log.clear();
    m_Handle.Handle(M2C_SaveStageStory{});
    EXPECT_EQ(m_Log, Log{"story event"});

    auto& records = GData::Get<BattleRecordManager>();
    M2C_NotifyHaveCreateBattle none;
    // A report without battle data is still an answer: the manager counts as loaded, but there is
    // no battle to resume.
    m_Handle.Handle(none);
    EXPECT_TRUE(records.IsLoad);
    EXPECT_FALSE(records.HaveBattleRecord());
    M2C_NotifyHaveCreateBattle held;
    held.BattleData = std::make_shared<Structure::CreateBattleData>();
    m_Handle.Handle(held);
    EXPECT_TRUE(records.HaveBattleRecord());
    // Clears the loaded mark, so the manager again counts as not having heard from the login.
    records.ResetDataLoaded();
    EXPECT_FALSE(records.IsLoad);
}

// The reply is not passed on at once: its event waits until the screen mask has been taken away.
// The test covers the case without a main screen first, then a reply that arrives while a mask is
// up.
TEST_F(BattleProtocolHandleTest, ASweepReplyIsHeardOnceTheScreenMaskIsGone) {
    std::vector<uint32_t> heard;
    const auto id =
        BattleProtocolHandle::FastPassAction.Subscribe([&](const M2C_FastPass& m) { heard.push_back(m.StageId); });
    M2C_FastPass reply;
    reply.StageId = 10002;
    // Without the screen router there is no mask to wait for, and nothing to hear it.
    m_Handle.Handle(reply);
    EXPECT_TRUE(heard.empty());

    GData::MainCanvas = &m_Scene.createObject("MainCanvas");
    ASSERT_NE(MainScreen::Create(GData::MainCanvas.get()), nullptr);
    m_Clock.frames(2);
    // Puts up a connecting mask and lets ten frames pass, so the reply arrives while the mask is
    // there.
    MainScreen::IntoChangeMask([] {}, ChangeMask::MaskType::CONNECTING, false);
    m_Clock.frames(10);
    m_Handle.Handle(reply);
    m_Clock.frames(10);
    // Comparing the whole list shows that the sweep was heard exactly once, and that the earlier
    // reply without a screen was not kept and delivered late.
    EXPECT_EQ(heard, std::vector<uint32_t>{10002});
    EXPECT_FALSE(MainScreen::Instance()->MaskObj);
    // The listener refers to the local list, so it is removed before the list goes out of scope.
    // The screen is reset here too, since the fixture's destructor does not do it.
    BattleProtocolHandle::FastPassAction.Unsubscribe(id);
    MainScreen::Reset();
}

}  // namespace
