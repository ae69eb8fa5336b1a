// The world map's stage taps and requests: the sortie check with its alerts and the AP chooser,
// the sortie window opened through the screen router's slot and the way back, story stages and
// their replies, sweep refusals, daily-limit restores, and the guild-raid load whose failure leaves
// no connecting mask behind.
#include "stages/MapOverlay.h"

#include <gtest/gtest.h>

#include "app/Network/Replies.h"
#include "app/Screens/WindowCreators.h"
#include "engine/Input/ObjectPath.h"
#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"
#include "gamecore/BattleSystem/Protocols/Structure/CreateBattleData.h"
#include "gamecore/Guilds/Protocols/GuildProtocols.h"
#include "social/GuildManager.h"
#include "stages/AreaStageWnd.h"
#include "stages/FatigueObj.h"
#include "stages/StageProtocolHandle.h"
#include "stages/TimeControlManager.h"
#include "tests/stages/FatigueFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::BattleSystem::Protocols::C2M_FastPass;
using GameCore::BattleSystem::Protocols::C2M_SaveStageStory;
using GameCore::BattleSystem::Protocols::M2C_FastPass;
using GameCore::BattleSystem::Protocols::M2C_SaveStageStory;
using GameCore::BattleSystem::Protocols::Structure::BattleKind;
using GameCore::StageSystem::AreaStageDegree;
using GameCore::StageSystem::AreaStageSetting;
using GameCore::StageSystem::AreaStageType;
using GameCore::StageSystem::StageSetting;
using GameCore::StageSystem::StageType;

// Finishes without waiting or doing anything, for window creators that have to return a routine.
Engine::Routine Nothing() { co_return; }

// One recorded call of the sortie window's creator, with the arguments as the map passed them. The
// back action is kept instead of run, so a test decides when the window closes.
struct Sortie {
    BattleKind kind;
    uint32_t stage;
    int32_t week;
    std::function<void()> back;
    uint32_t item;
};

// Gives each test a main area (stages 101 to 103) and an event area (stage 201), and replaces the
// sortie window with a recorder. Stages 102 and 103 both name 101 as the stage before them, so a
// test clears 101 before it taps a story.
class MapActionsTest : public FatigueFixture {
protected:
    MapActionsTest() {
        GData::Install<TimeControlManager>();
        GData::Install<GuildManager>();
        GData::WorldParent = &m_Scene.createObject("World");
        WindowCreators::MapOverlay = &MapOverlay::Create;
        // No window is built here. The lambda holds this fixture's address, which is why the
        // destructor has to drop it.
        WindowCreators::SallyWnd = [this](Engine::SceneObject&, BattleKind kind, uint32_t stage, int32_t week,
                                          std::function<void()> back, uint32_t item) {
            m_Sorties.push_back({kind, stage, week, std::move(back), item});
            return Nothing();
        };
        Area(1, AreaStageType::MAIN);
        Stage(101, StageType::MAIN, 1, 5);
        Stage(102, StageType::MAIN_STORY, 1, 0, 101);
        Stage(103, StageType::EVENT_STORY, 1, 0, 101);
        Area(2, AreaStageType::EVENT);
        Stage(201, StageType::FREE, 2, 5);
        // Area 1 counts as already seen, so the map does not present it as new when it opens.
        PlayerPrefsManager::SaveAreaStage(1);
        // With 0 minutes on the record there is AP enough for the stages that cost 5. The AP test
        // loads 3 * 48 = 144 minutes instead to come down to 2.
        Load(Record(TimeSpan::FromMinutes(0)));
    }
    ~MapActionsTest() override {
        // The creators are static and outlive the fixture. Left in place, the sortie recorder
        // would write into a destroyed m_Sorties.
        WindowCreators::Clear();
        StageSetting::StaticDataClear();
    }

    // The degree is fixed to NORMAL, so these areas belong to the day map.
    static void Area(uint32_t id, AreaStageType type) {
        auto row = std::make_shared<AreaStageSetting>();
        row->Id = id;
        row->Type = type;
        row->Degree = AreaStageDegree::NORMAL;
        row->Pic = "Area" + std::to_string(id);
        AddRow(GData::Settings().AreaStage, row);
    }
    // A before of 0 leaves the stage without a predecessor, and a timesLimit of 0 is what the
    // stages without a daily limit use.
    static void Stage(uint32_t id, StageType type, uint32_t area, int32_t ap, uint32_t before = 0,
                      uint32_t timesLimit = 0) {
        auto row = std::make_shared<StageSetting>();
        row->Id = id;
        row->Type = type;
        row->AreaStage = area;
        row->CostAP = ap;
        row->BeforeStage = before;
        row->TimesLimit = timesLimit;
        // Each stage gets a dialog id of its own: stage 102 has 1002.
        row->StartDialog = 900 + id;
        AddRow(GData::Settings().Stage, row);
        // The rows are made by hand and not loaded, so the hook that follows loading has to be
        // called here, once the row is in its table.
        row->OnLoadFinished();
    }
    static const StageSetting* Row(uint32_t id) { return GData::Settings().Stage->Find(id); }
    // Builds a record through the fixture's helper and hands it to the stage manager, as an update
    // from the server would be.
    static void Clear(uint32_t id, uint32_t times = 1) {
        GData::Get<StageManager>().UpdateStage(StageRecords({{id, times}}).front());
    }

    // Opens the map through the main screen and then looks for it under the world parent, since
    // the opening call does not hand it back. The 60 frames let its start-up finish, because the
    // tests tap stages right away.
    MapOverlay& OpenMap() {
        MainScreen::OpenMapWnd(OpenMapInfo());
        m_Clock.frames(60);
        for (std::size_t i = 0; i < GData::WorldParent->childCount(); ++i)
            if (auto* map = GData::WorldParent->child(i).getComponent<MapOverlay>()) {
                EXPECT_TRUE(map->Started);
                return *map;
            }
        // A fatal gtest assertion needs a function returning void, so a missing map ends the test
        // by an exception.
        throw std::runtime_error("no map");
    }

    // In order of opening. Entries stay after their window is closed, so the tests compare growing
    // counts.
    std::vector<Sortie> m_Sorties;
};

TEST_F(MapActionsTest, TheSortieCheckRefusesSpentStagesAndShortAPAndOffersRefills) {
    Stage(104, StageType::MAIN, 1, 5, 0, 2);
    auto spent = StageRecords({{104, 2}}).front();
    // Two clears today against a limit of 2 leave none. The refresh time 12 hours ahead keeps that
    // count in force.
    spent->DailyTimes = 2;
    spent->UpdateTime = Now;
    spent->RefreshTime = Now + TimeSpan::FromHours(12);
    GData::Get<StageManager>().UpdateStage(spent);
    MapOverlay& map = OpenMap();
    ASSERT_TRUE(map.FatigueObj);

    // AP is still sufficient at this point, so the alert can only come from the daily count.
    map.ClickStage(Row(104));
    EXPECT_EQ(AlertBody(), "string#278") << "no clears left today";
    EXPECT_FALSE(map.Lock);
    CloseAlert();

    // 2 AP of the 5 needed and no refill: alert 211.
    Load(Record(TimeSpan::FromMinutes(3 * 48)));
    map.ClickStage(Row(101));
    EXPECT_EQ(AlertBody(), "string#211");
    EXPECT_FALSE(map.Lock);
    CloseAlert();

    // With an AP item the chooser opens instead; nothing is sent.
    Own(APItem, 1);
    map.ClickStage(Row(101));
    m_Clock.frames(5);
    EXPECT_EQ(AlertBody(), "");
    EXPECT_NE(Engine::ObjectPath::FindWindow(m_Scene, "SelectItemWnd"), nullptr);
    EXPECT_TRUE(m_Sorties.empty());
    // The chooser must not hold the map's lock, or closing it without a choice would leave the map
    // dead.
    EXPECT_FALSE(map.Lock);
}

TEST_F(MapActionsTest, ABattleStageOpensTheSortieThroughTheStageListAndItsBackActionFreesTheMap) {
    MapOverlay& map = OpenMap();
    map.ClickStage(Row(201));  // a free stage of an event area sorties through the event window
    m_Clock.frames(30);
    ASSERT_EQ(m_Sorties.size(), 1u);
    EXPECT_EQ(m_Sorties[0].stage, 201u);
    EXPECT_TRUE(map.Lock);
    // Plays the player closing the sortie window. The lock is held from the tap until this action
    // has run.
    m_Sorties[0].back();
    m_Clock.frames(30);
    EXPECT_FALSE(map.Lock);

    // From the stage list of the forest, as the player goes.
    map.ClickAreaStage(map.AreaStages.front().get());
    m_Clock.frames(30);
    // The next tap is meant to come from the open list, so the list has to have started first.
    ASSERT_TRUE(map.AreaStageWnd->Started());
    map.ClickStage(Row(101));
    m_Clock.frames(30);
    ASSERT_EQ(m_Sorties.size(), 2u);
    EXPECT_EQ(m_Sorties[1].kind, BattleKind::NORMAL);
    EXPECT_EQ(m_Sorties[1].stage, 101u);
    EXPECT_EQ(m_Sorties[1].week, 0);
    EXPECT_EQ(m_Sorties[1].item, 0u);
    EXPECT_FALSE(map.FatigueObj->sceneObject().activeSelf()) << "the AP bar hides behind the sortie";
    // The second tap meets the lock and is dropped, so the count stays at 2.
    map.ClickStage(Row(101));
    EXPECT_EQ(m_Sorties.size(), 2u) << "locked while the sortie window is up";
    m_Sorties[1].back();
    m_Clock.frames(30);
    EXPECT_FALSE(map.Lock);
    EXPECT_TRUE(map.FatigueObj->sceneObject().activeSelf());

    // Without a sortie window to open, the map comes back at once instead of staying locked.
    auto sallyWnd = std::move(WindowCreators::SallyWnd);
    // Moving from a function wrapper does not promise to leave it empty, so it is emptied
    // explicitly.
    WindowCreators::SallyWnd = nullptr;
    map.ClickStage(Row(101));
    m_Clock.frames(30);
    EXPECT_FALSE(map.Lock);
    EXPECT_TRUE(map.FatigueObj->sceneObject().activeSelf());
    WindowCreators::SallyWnd = std::move(sallyWnd);

    // A battle starting removes the map and what it made.
    Engine::Ref<MapOverlay> live(&map);
    // Both references are taken before the battle starts. Afterwards the map is destroyed, and
    // reading its AreaStageWnd member to find the list would touch a dead object.
    Engine::Ref<::AreaStageWnd> list = map.AreaStageWnd;
    auto battle = std::make_shared<GameCore::BattleSystem::Protocols::Structure::CreateBattleData>();
    // The battle is for stage 101, the one sortied above.
    battle->Parameter = 101;
    MainScreen::CheckBattleBeforDialog(battle);
    m_Clock.frames(2);
    EXPECT_FALSE(live);
    EXPECT_FALSE(list);
}

TEST_F(MapActionsTest, AWeekStageOpenedWithAnItemSortiesCarryingIt) {
    Area(3, AreaStageType::WEEK);
    Stage(301, StageType::WEEK, 3, 5);
    Stage(901, StageType::WEEK, 99, 5);  // its area has no row
    MapOverlay& map = OpenMap();
    const auto* key = GData::Settings().Item->Find(APItem);
    // Stage 901 names area 99, which has no row. The call has to end there, with neither a sortie
    // nor a lock left behind.
    map.OpenWeekStageSelectItem(Row(901), key);
    m_Clock.frames(5);
    EXPECT_TRUE(m_Sorties.empty());
    EXPECT_FALSE(map.Lock);

    // The week area's list is where the unlock dialog is chosen from.
    for (const auto& marker : map.AreaStages)
        if (marker->AreaStageId == 3) map.ClickAreaStage(marker.get());
    m_Clock.frames(30);
    ASSERT_FALSE(map.Lock);
    map.OpenWeekStageSelectItem(Row(301), key);
    // Checked before a frame runs: the lock is taken inside the call, which leaves no gap for a
    // second tap.
    EXPECT_TRUE(map.Lock);
    m_Clock.frames(30);
    ASSERT_EQ(m_Sorties.size(), 1u);
    EXPECT_EQ(m_Sorties[0].stage, 301u);
    // The id of the key's row travels through the map to the creator's last argument; an ordinary
    // battle tap passes 0 there.
    EXPECT_EQ(m_Sorties[0].item, APItem);
}

TEST_F(MapActionsTest, AStoryStageIsRecordedBehindTheMaskAndAMismatchedOneOnlyLogs) {
    Clear(101);
    MapOverlay& map = OpenMap();
    // The predecessor is cleared, so it is the stage type that stops this tap: no message goes out
    // and the lock is free again.
    map.ClickStage(Row(103));  // an event story in a main area
    m_Clock.frames(5);
    EXPECT_FALSE(map.Lock);
    EXPECT_TRUE(Sent<C2M_SaveStageStory>().empty());

    map.ClickStage(Row(102));
    m_Clock.frames(5);
    ASSERT_EQ(Sent<C2M_SaveStageStory>().size(), 1u);
    EXPECT_EQ(Sent<C2M_SaveStageStory>()[0]->StageId, 102u);
    EXPECT_TRUE(map.Lock);
    auto refused = std::make_shared<M2C_SaveStageStory>();
    refused->ErrorType = M2C_SaveStageStory::Error::DataError;
    // Arrive ends the waiting request, while the contents reach the map through the raised event
    // below. Both are needed to play one reply.
    Arrive<M2C_SaveStageStory>();
    Replies<GameCore::BattleSystem::Protocols::M2C_SaveStageStory>::Handled.Raise(*refused);
    m_Clock.frames(5);
    EXPECT_EQ(AlertBody(), "string#4106");
    EXPECT_FALSE(map.Lock);
    EXPECT_FALSE(MaskUp());
    CloseAlert();

    // No reply: the time-out frees the map and takes the mask away.
    map.ClickStage(Row(102));
    m_Clock.frames(5);
    ASSERT_TRUE(map.Lock);
    // Eleven seconds reach past the request's time-out.
    m_Clock.advance(11.0f);
    EXPECT_FALSE(map.Lock);
    EXPECT_FALSE(MaskUp());
}

TEST_F(MapActionsTest, AStoryWithFirstClearItemsStampsTheFirstOnceTheDialogEnds) {
    Clear(101);
    std::vector<std::function<void()>> dialogEnds;
    WindowCreators::DialogWnd = [&](const DialogWndCreateArgs& args) {
        dialogEnds.push_back(args.BackAction);
        return Nothing();
    };
    // Each entry pairs the stamped item's id, or 0 for a null drop, with the action that closes
    // the stamp.
    std::vector<std::pair<uint32_t, std::function<void()>>> stamps;
    WindowCreators::ShowFirstPassItem =
        [&](Engine::SceneObject&, std::shared_ptr<const GameCore::BattleSystem::Protocols::Structure::DropItemData> drop,
            std::function<void()> closed) { stamps.emplace_back(drop ? drop->ItemId : 0u, std::move(closed)); };
    MapOverlay& map = OpenMap();
    // Plays one whole round: tap story 102, then answer with its clear record and the given
    // first-clear items. The last 30 frames let the dialog open.
    const auto storySaved = [&](std::vector<uint32_t> items) {
        map.ClickStage(Row(102));
        m_Clock.frames(5);
        auto reply = std::make_shared<M2C_SaveStageStory>();
        reply->UpdateStage = StageRecords({{102, 1}}).front();
        for (uint32_t id : items) {
            auto drop = std::make_shared<GameCore::BattleSystem::Protocols::Structure::DropItemData>();
            drop->ItemId = id;
            drop->Amount = 1;
            reply->GetFirstPassItems.push_back(drop);
        }
        Arrive<M2C_SaveStageStory>();
        Replies<GameCore::BattleSystem::Protocols::M2C_SaveStageStory>::Handled.Raise(*reply);
        m_Clock.frames(30);
    };

    storySaved({5001, 5002});
    ASSERT_EQ(dialogEnds.size(), 1u);
    dialogEnds[0]();
    m_Clock.frames(5);
    ASSERT_EQ(stamps.size(), 1u);
    // Two items were given, 5001 and 5002, and only the first gets a stamp.
    EXPECT_EQ(stamps[0].first, 5001u);
    EXPECT_TRUE(map.Lock) << "the map waits for the stamp";
    stamps[0].second();
    m_Clock.frames(30);
    EXPECT_FALSE(map.Lock);

    // A round without items still shows its dialog, so dialogEnds grows to 2 while stamps stays at
    // 1, and the dialog's end alone frees the map.
    storySaved({});
    ASSERT_EQ(dialogEnds.size(), 2u);
    dialogEnds[1]();
    m_Clock.frames(30);
    EXPECT_EQ(stamps.size(), 1u) << "nothing to stamp";
    EXPECT_FALSE(map.Lock);
}

TEST_F(MapActionsTest, SweepRefusalsShowTheirAlertsAndFreeTheMapAndATimeOutDoesToo) {
    MapOverlay& map = OpenMap();
    struct Case {
        M2C_FastPass::ResultType result;
        const char* alert;
    };
    // Each refusal has its own text, so a reply mapped to the wrong alert fails here.
    const Case cases[] = {{M2C_FastPass::ResultType::OVER_DAILY_TIMES_LIMIT, "string#278"},
                          {M2C_FastPass::ResultType::TIMES_IS_ZERO, "string#300"},
                          {M2C_FastPass::ResultType::AP_NOT_ENOUGH, "string#211"}};
    for (const Case& c : cases) {
        map.SendFastPass(101, 0);
        m_Clock.frames(3);
        ASSERT_TRUE(map.Lock);
        ASSERT_FALSE(Sent<C2M_FastPass>().empty());
        // Messages of the earlier rounds stay in the list, so the newest one is read.
        EXPECT_EQ(Sent<C2M_FastPass>().back()->Times, 0u) << "a count of 0 is the server's to refuse";
        auto reply = std::make_shared<M2C_FastPass>();
        reply->Result = c.result;
        reply->StageId = 101;
        // As the shell and the battle handler do: the request ends, the mask goes, then the reply
        // is raised.
        Arrive<M2C_FastPass>();
        MainScreen::OutChangeMask(
            [reply] { Replies<GameCore::BattleSystem::Protocols::M2C_FastPass>::Handled.Raise(*reply); });
        m_Clock.frames(3);
        EXPECT_EQ(AlertBody(), c.alert);
        EXPECT_FALSE(map.Lock);
        // Without this the next round could read the alert of the round before.
        CloseAlert();
    }
    // Lets the time-out span pass once with no sweep waiting. The sweep below then starts a wait
    // of its own.
    m_Clock.advance(11.0f);
    map.SendFastPass(101, 1);
    m_Clock.frames(3);
    ASSERT_TRUE(map.Lock);
    m_Clock.advance(11.0f);
    EXPECT_FALSE(map.Lock);
    EXPECT_FALSE(MaskUp());
}

TEST_F(MapActionsTest, ARestoreReplyOfAnyResultFreesTheMap) {
    MapOverlay& map = OpenMap();
    using Restore = GameCore::StageSystem::Protocols::M2C_RestoreStageLimitTimes;
    map.StartRestoreStageTime(Row(101));
    m_Clock.frames(3);
    EXPECT_TRUE(map.Lock);
    ASSERT_EQ(Sent<GameCore::StageSystem::Protocols::C2M_RestoreStageLimitTimes>().size(), 1u);
    auto reply = std::make_shared<Restore>();
    // A refusal is used on purpose: the lock must go even though nothing was restored.
    reply->Result = Restore::ResultType::PointNotEnough;
    Arrive<Restore>();
    StageProtocolHandle::RestoreStageTimeAction().Raise(*reply);
    // No frame runs after the event is raised, so the handler itself has to release the lock.
    EXPECT_FALSE(map.Lock);

    map.StartRestoreStageTime(Row(101));
    m_Clock.frames(3);
    ASSERT_TRUE(map.Lock);
    m_Clock.advance(11.0f);
    EXPECT_FALSE(map.Lock);
    EXPECT_FALSE(MaskUp());
}

TEST_F(MapActionsTest, AFailedRaidLoadLeavesNoConnectingMaskAndATimeOutAsksAgain) {
    MapOverlay& map = OpenMap();
    // No action is given for the time-out, as this request is answered.
    map.SendLoadCrusadeData(nullptr);
    m_Clock.frames(3);
    ASSERT_EQ(Sent<GameCore::Guilds::Protocols::C2M_LoadCrusadeData>().size(), 1u);
    ASSERT_TRUE(MaskUp());
    GameCore::Guilds::Protocols::M2C_LoadCrusadeData refused;
    refused.Error = GameCore::Guilds::Protocols::M2C_LoadCrusadeData::ErrorType::ManagerError;
    Arrive<GameCore::Guilds::Protocols::M2C_LoadCrusadeData>();
    // The guild manager gets the refusal directly, and the alert and the mask's removal follow
    // from it.
    GData::Get<GuildManager>().Handle(refused);
    m_Clock.frames(3);
    EXPECT_EQ(AlertBody(), "string#5753");
    EXPECT_FALSE(MaskUp()) << "the map stays usable";
    CloseAlert();

    int asked = 0;
    // The action passed in is what a time-out runs. Counting its calls shows that it runs exactly
    // once, after the mask has been taken away.
    map.SendLoadCrusadeData([&asked] { ++asked; });
    m_Clock.frames(3);
    m_Clock.advance(11.0f);
    EXPECT_FALSE(MaskUp());
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace Velmo::Testing
