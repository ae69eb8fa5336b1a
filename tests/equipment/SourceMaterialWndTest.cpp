// The where-to-get-material window: it opens under the given parent naming the material and then
// lifts the screen's mask (also when its asset is missing), and its back button and a battle start
// each run their own action and close it. Over the stage pieces (stood in for here) it lists the
// dropping stages, sweeps them, sorties and jumps to the guild raid.
#include "equipment/SourceMaterialWnd.h"

#include <gtest/gtest.h>

#include "app/Network/Replies.h"
#include "app/Screens/WindowCreators.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/Guilds/Protocols/GuildProtocols.h"
#include "gamecore/ItemSystem/ItemSourceSetting.h"
#include "gamecore/StageSystem/Protocols/StageProtocols.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "social/GuildManager.h"
#include "app/Attribution/AttributionReporter.h"
#include "platform/Device/AttributionService.h"
#include "gamecore/CharacterSystem/Protocols/Structure/AccountData.h"
#include "app/Managers/Character.h"
#include "tests/equipment/StyleFixture.h"

#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "tests/engine/LiveTree.h"
#include "ui/Dialogs/AlertYesNoWnd.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {
namespace {

// Stands in for the game's host. It counts or records what the window asks of it and sends
// routines to a component of the test's scene, so the scripted clock can drive them.
class MaskHost final : public UIHost {
public:
    // Not owned. While it is null, StartCoroutine starts nothing and returns an empty handle.
    Engine::Component* RoutineHost = nullptr;
    bool Missing = false;
    // The counts run on until a test resets them, so a test that opens the window twice expects
    // the sum.
    int MaskOuts = 0, Frees = 0;
    std::vector<std::string> Released;

    Engine::SceneObject* AlertCanvas() const override { return nullptr; }
    // Not owned either; a test that points it at a local table has to set it back to null before
    // that table goes.
    const GameCore::GameSettingContext* Table = nullptr;

    const GameCore::GameSettingContext* Settings() const override { return Table; }
    EscapeManager* Escape() const override { return nullptr; }
    Engine::RoutineHandle StartCoroutine(Engine::Routine routine) override {
        return RoutineHost ? RoutineHost->startRoutine(std::move(routine)) : Engine::RoutineHandle{};
    }
    Engine::Camera* MainCamera() const override { return nullptr; }
    void QuitApplication() override {}
    void OutChangeMask() override { ++MaskOuts; }
    void UnloadAssetBundleOfAsset(const std::string& path) override { Released.push_back(path); }
    void UnloadUnusedAssets() override { ++Frees; }
    // A missing asset is imitated by asking the base loader for a name that does not exist, so the
    // failure passes through the same loading code as a success.
    std::shared_ptr<Engine::AssetRequest> LoadAssetAsync(std::string_view path) override {
        return UIHost::LoadAssetAsync(Missing ? std::string_view("GUI/NoSuchWindow") : path);
    }
};

class SourceMaterialWndTest : public testing::Test {
protected:
    SourceMaterialWndTest() {
        m_Item.Id = 5001;
        m_Item.Name = "火之石";
        // The routines only need some component to run on; the canvas serves for that.
        m_Host.RoutineHost = &m_Scene.createObject("Host").addComponent<Engine::Canvas>();
        UIHost::Install(&m_Host);
    }
    // Runs before the members are destroyed, so the scene's teardown no longer finds a host that
    // is already gone.
    ~SourceMaterialWndTest() override { UIHost::Install(nullptr); }

    // The info points at m_Item and does not copy it, so later changes to m_Item are seen by the
    // window. The two actions only count their calls.
    SourceMaterialWnd* Open() {
        SourceMaterialInfo info;
        info.ItemXml = &m_Item;
        info.SourceOpenType = SourceMaterialInfo::SourceType::HERO_RANKUP;
        Engine::RoutineHandle open = m_Host.RoutineHost->startRoutine(SourceMaterialWnd::Create(
            m_Parent, [this] { ++m_Backs; }, [this] { ++m_Battles; }, info));
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. If the wait runs out, the lookup below still runs and may find no
        // window.
        EXPECT_TRUE(m_Clock.runUntil([&] { return !open.isRunning(); }, 10));
        return m_Parent.getComponentInChildren<SourceMaterialWnd>();
    }

    // Declared first because the clock and the parent are built from the scene, and so destroyed
    // after everything that refers to it.
    Engine::Scene m_Scene;
    Engine::ScriptedClock m_Clock{m_Scene, 0.1f};
    Engine::SceneObject& m_Parent = m_Scene.createObject("SourceWndParent");
    MaskHost m_Host;
    GameCore::ItemSystem::ItemSetting m_Item;
    int m_Backs = 0, m_Battles = 0;
};

TEST_F(SourceMaterialWndTest, OpensUnderItsParentNamingTheMaterialAndLiftsTheMask) {
    SourceMaterialWnd* wnd = Open();
    ASSERT_NE(wnd, nullptr);
    EXPECT_TRUE(wnd->sceneObject().activeInHierarchy());
    EXPECT_EQ(LabelAt(*wnd, "Panel/ItemName"), "火之石");
    EXPECT_EQ(wnd->Info.SourceOpenType, SourceMaterialInfo::SourceType::HERO_RANKUP);
    EXPECT_EQ(m_Host.MaskOuts, 1);

    // The second opening fails to load, so the window found is still the first one. The mask has
    // to be lifted all the same, or the screen would stay covered: the count goes from 1 to 2.
    m_Host.Missing = true;
    Open();
    EXPECT_EQ(m_Parent.getComponentsInChildren<SourceMaterialWnd>(true).size(), 1u);  // none more opened
    EXPECT_EQ(m_Host.MaskOuts, 2);
}

TEST_F(SourceMaterialWndTest, TheBackButtonAndABattleStartEachRunTheirActionAndCloseIt) {
    // Both rounds share the counters. Back runs first and leaves m_Backs at 1; the battle round
    // must keep it there, which shows that a battle start does not run the back action too.
    for (bool battle : {false, true}) {
        SCOPED_TRACE(battle ? "battle" : "back");
        // The Ref turns false once the window is destroyed, where a plain pointer would be left
        // dangling.
        Engine::Ref<SourceMaterialWnd> wnd(Open());
        ASSERT_TRUE(wnd);
        if (battle)
            wnd->StartBattle();
        else
            At<Engine::Button>(*wnd, "Panel/BackBtn").onClick.invoke();
        // The closing is looked at one frame later, when the window has been destroyed and its
        // asset given back.
        m_Clock.frames(1);
        EXPECT_FALSE(wnd);
        EXPECT_EQ(m_Backs, 1);
        EXPECT_EQ(m_Battles, battle ? 1 : 0);
        EXPECT_EQ(m_Host.Released, std::vector<std::string>{SourceMaterialWnd::Path});
        EXPECT_EQ(m_Host.Frees, 1);
        // The host outlives the round, so its records are cleared for the next one to expect a
        // single release again.
        m_Host.Released.clear();
        m_Host.Frees = 0;
    }
}

TEST_F(SourceMaterialWndTest, TheHeaderDrawsTheMaterialFromTheAtlasOfItsKind) {
    // The registered atlases hold the icons the item table names in their folders, so an atlas of
    // the wrong kind has no sprite of the material's icon.
    GameCore::GameSettingContext settings{GameCore::GameSettingContext::ClientOptions()};
    // The row is a second setting beside m_Item with the same id. The window draws from m_Item
    // through its Info, while the host's table holds this row, so each case below writes the icon
    // to both.
    auto row = std::make_shared<GameCore::ItemSystem::ItemSetting>();
    row->Id = m_Item.Id;
    AddRow(settings.Item, row);
    m_Host.Table = &settings;
    SourceMaterialWnd* wnd = Open();
    ASSERT_NE(wnd, nullptr);
    using GameCore::ItemSystem::ItemType;
    struct Case {
        ItemType type;
        const char* folder;
        const char* icon;
        float scale;
    };
    for (const Case& c :
         {Case{ItemType::Badge, "Badge", "badge_icon", 0.75f}, Case{ItemType::Crystal, "Crystal", "crystal_icon", 1.0f},
          Case{ItemType::UpgradeMaterial, "Item", "material_icon", 1.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        row->FolderName = c.folder;
        row->Icon = c.icon;
        m_Item.ItemType = c.type;
        m_Item.Icon = c.icon;
        // With the old sprite removed, whatever is shown afterwards was set by the SetData call of
        // this case.
        wnd->ItemPic->sprite = nullptr;
        // The copied info still points at m_Item, whose type and icon have just changed, so the
        // header is redrawn without opening the window again.
        SourceMaterialInfo info = wnd->Info;
        wnd->SetData(info);
        EXPECT_EQ(wnd->ItemPic->spriteName(), c.icon);
        EXPECT_FLOAT_EQ(wnd->ItemPic->transform().localScale().x, c.scale);
    }
    // The settings are a local and end with this function, before the fixture does, so the host
    // must not keep pointing at them.
    m_Host.Table = nullptr;
}

using FastPassResult = SourceMaterialWnd::FastPassReply::ResultType;
using GameCore::StageSystem::StageType;

TEST(SourceMaterialWndFastPass, EachRefusedSweepHasItsAlert) {
    // Zero means that there is no alert to show. It stands for success and also for a result
    // outside the known ones, such as 9, which the sweep test below uses too.
    const std::vector<std::pair<FastPassResult, uint32_t>> cases{{FastPassResult::SUCCESS, 0},
                                                                 {FastPassResult::STAGE_DATA_ERROR, 210},
                                                                 {FastPassResult::AREASTAGE_DATA_ERROR, 210},
                                                                 {FastPassResult::STAGE_IS_CLOSE, 212},
                                                                 {FastPassResult::STAGE_NOT_CLEAR, 292},
                                                                 {FastPassResult::OVER_DAILY_TIMES_LIMIT, 278},
                                                                 {FastPassResult::AP_NOT_ENOUGH, 211},
                                                                 {FastPassResult::FAST_PASS_TIMES_NOT_ENOUGH, 293},
                                                                 {FastPassResult::TIMES_IS_ZERO, 300},
                                                                 {static_cast<FastPassResult>(9), 0}};
    for (const auto& [result, text] : cases)
        EXPECT_EQ(SourceMaterialWnd::FastPassFailTextId(result), text) << static_cast<int>(result);
}

// A stand-in for the AP bar, the counter, the controller and a stage row.
struct Piece final : Engine::Component {
    // Keeps the place the window asked for, so a test can check the layout without the real piece.
    Engine::Vector3 Position{};
    // Null until the row creator or SetRowStage fills it; the stage belongs to the settings table.
    const GameCore::StageSystem::StageSetting* Stage = nullptr;
};

// Material 5001 drops in stages 1002 (main story) and 1001 (event); 9999 names no stage. Stage
// 1001 unlocks fast pass.
class SourceMaterialStagesTest : public StyleFixture {
protected:
    // The window's pieces are static hooks. The constructor fills them with lambdas that mostly
    // capture this fixture, so every hook set here needs its reset in the destructor.
    SourceMaterialStagesTest() {
        // The counter depends on stage 1001 being cleared, which the tests steer through
        // m_PassedUpTo.
        SetParameters({{GameCore::ParameterDefine::Open_Fast_Pass_Stage_Id, 1001}});
        auto& settings = GData::Settings();
        // The two types matter: a sweep of the event stage may open the count dialog, while one of
        // the main story stage may not.
        for (const auto& [id, type] : {std::pair{1001u, StageType::EVENT}, {1002u, StageType::MAIN_STORY}}) {
            auto stage = std::make_shared<GameCore::StageSystem::StageSetting>();
            stage->Id = id;
            stage->Type = type;
            AddRow(settings.Stage, stage);
        }
        auto source = std::make_shared<GameCore::ItemSystem::ItemSourceSetting>();
        source->Id = 5001;
        // The order is deliberately not ascending, so the list test can tell rows in source order
        // from sorted ones.
        source->StageIds = Velmo::Array<uint32_t>{1002, 9999, 1001};
        AddRow(settings.ItemSource, source);
        m_Item.Id = 5001;
        m_Item.Name = "Stone";
        using GameCore::ItemSystem::ItemFeature;
        // Two of the three items are Money, which lets the drops panel test see that only the
        // first of them gets a cell.
        for (const auto& [id, feature] :
             {std::pair{801u, ItemFeature::Money}, {802u, ItemFeature::NormalItem}, {803u, ItemFeature::Money}}) {
            auto row = std::make_shared<GameCore::ItemSystem::ItemSetting>();
            row->Id = id;
            row->Name = "I" + std::to_string(id);
            row->Comment = "C" + std::to_string(id);
            row->ItemFeature = feature;
            AddRow(settings.Item, row);
        }
        m_World = &m_Scene.createObject("World");
        GData::WorldParent = m_World;
        GData::Install<GuildManager>();

        using P = SourceMaterialParts;
        // Builds a creator for a named piece. The routine never suspends, so the piece is handed
        // to the window through made the first time the routine runs.
        auto piece = [this](const char* name) {
            return [this, name](P::Parent parent, Engine::Vector3 position, P::Made made) -> Engine::Routine {
                auto& p = m_Scene.createObject(name, &parent).addComponent<Piece>();
                p.Position = position;
                made(p);
                co_return;
            };
        };
        P::CreateFatigue = piece("Fatigue");
        P::CreateFastPassCounter = piece("Counter");
        // Keeps the actions the window gives its overlay, so a test can call m_Pass.Send as the
        // overlay would.
        P::CreateFastPassOverlay = [this](P::Parent parent, P::PassActions actions, P::Made made) -> Engine::Routine {
            m_Pass = actions;
            made(m_Scene.createObject("Overlay", &parent).addComponent<Piece>());
            co_return;
        };
        // The row's own actions are dropped; the tests call the window's methods directly instead
        // of clicking a row.
        P::CreateStageRow = [this](P::Parent parent, P::StageXml stage, P::RowActions) -> Engine::Component* {
            auto& row = m_Scene.createObject("Row", &parent).addComponent<Piece>();
            row.Stage = stage;
            return &row;
        };
        // Clears every stage up to a limit: 0 clears none, 1001 clears the event stage alone, and
        // 1002 clears both.
        P::StageIsPass = [this](uint32_t id) { return id != 0 && id <= m_PassedUpTo; };
        P::SortieCheck = [](P::StageXml, Engine::Component*) { return true; };
        // Read on each call, so a test can change the number of uses after the window has opened.
        P::FastPassTimes = [this] { return m_Uses; };
        // True tells the window that a refill chooser has been shown, and then no alert is due.
        P::OpenFastPassRefill = [this](Engine::Component&) { return m_Refill; };
        P::OpenFastPassWnd = [this](Engine::Component&, P::StageXml stage) { m_Opened.push_back(stage->Id); };
        // An empty optional clears the context, which is how the tests see that the window has
        // forgotten its sortie.
        P::SetSourceInfo = [this](std::optional<SourceMaterialInfo> info) { m_Context = info; };
        P::OpenRestoreWnd = [this](P::Parent, P::StageXml, P::StageAction start) { m_StartRestore = std::move(start); };
        // The window may stop listening after the fixture has gone, from the scene's teardown.
        P::WatchRestore = [reply = m_RestoreReply](std::function<void(int32_t, uint32_t)> heard) -> std::function<void()> {
            *reply = std::move(heard);
            return [reply] { *reply = nullptr; };
        };
        // The cast is unchecked and holds because every row comes from CreateStageRow above, which
        // makes a Piece.
        P::RowRestored = [this](Engine::Component& row) { m_Restored.push_back(static_cast<Piece&>(row).Stage->Id); };
        P::RowUnlock = [this](Engine::Component& row) { m_Unlocked.push_back(static_cast<Piece&>(row).Stage->Id); };
        // As the guild feature hears its store for the window.
        P::WatchCrusade = [](std::function<void(bool)> heard) -> std::function<void()> {
            // Two events of the store are folded into one callback: true for loaded raid data,
            // false for a refusal.
            auto& guild = GData::Get<GuildManager>();
            const auto loaded = guild.LoadGuildCrusade.Subscribe([heard] { heard(true); });
            const auto refused = guild.LoadGuildCrusadeFailed.Subscribe([heard] { heard(false); });
            return [loaded, refused] {
                // The window may stop listening during teardown, when the store is no longer
                // installed; then there is nothing left to unsubscribe from.
                if (!GData::IsInstalled(StoreSlot::GuildManager)) return;
                GData::Get<GuildManager>().LoadGuildCrusade.Unsubscribe(loaded);
                GData::Get<GuildManager>().LoadGuildCrusadeFailed.Unsubscribe(refused);
            };
        };
        // Only 801 and 802 should reach the panel: 9998 has no item row, and 803 is a second Money
        // item.
        P::StageDrops = [](P::StageXml) { return std::vector<uint32_t>{801, 9998, 802, 803}; };
        P::SetRowStage = [](Engine::Component& row, P::StageXml stage, bool) { static_cast<Piece&>(row).Stage = stage; };
        P::OpenWeekStage = [this](P::Parent, P::StageXml, auto confirmed) { m_WeekConfirmed = std::move(confirmed); };
        // Opens no screen. It notes the stage and the week item, index for index in two lists, and
        // keeps the back action so that a test can leave the sortie when it likes.
        WindowCreators::SallyWnd = [this](WindowCreators::Parent,
                                          GameCore::BattleSystem::Protocols::Structure::BattleKind, uint32_t stageId,
                                          int32_t, WindowCreators::Action back, uint32_t weekItem) -> Engine::Routine {
            m_Sorties.push_back(stageId);
            m_WeekItems.push_back(weekItem);
            m_SallyBack = std::move(back);
            co_return;
        };
    }
    // The hooks outlive the fixture, so one left set would call into a destroyed object in the
    // next test. They are cleared before the base class takes down the scene.
    ~SourceMaterialStagesTest() override {
        SourceMaterialParts::CreateFatigue = nullptr;
        SourceMaterialParts::CreateFastPassCounter = nullptr;
        SourceMaterialParts::CreateFastPassOverlay = nullptr;
        SourceMaterialParts::CreateStageRow = nullptr;
        SourceMaterialParts::StageIsPass = nullptr;
        SourceMaterialParts::SortieCheck = nullptr;
        SourceMaterialParts::FastPassTimes = nullptr;
        SourceMaterialParts::OpenFastPassRefill = nullptr;
        SourceMaterialParts::OpenFastPassWnd = nullptr;
        SourceMaterialParts::SetSourceInfo = nullptr;
        SourceMaterialParts::OpenRestoreWnd = nullptr;
        SourceMaterialParts::WatchRestore = nullptr;
        SourceMaterialParts::RowRestored = nullptr;
        SourceMaterialParts::RowUnlock = nullptr;
        SourceMaterialParts::OpenWeekStage = nullptr;
        SourceMaterialParts::StageDrops = nullptr;
        SourceMaterialParts::WatchCrusade = nullptr;
        SourceMaterialParts::SetRowStage = nullptr;
        WindowCreators::SallyWnd = nullptr;
        GData::WorldParent = nullptr;
    }

    // A stageId other than 0 opens the window as a return from a battle on that stage. Back and
    // battle actions are null here, so the tests check the window's own effects.
    SourceMaterialWnd* Open(uint32_t stageId = 0) {
        SourceMaterialInfo info;
        info.ItemXml = &m_Item;
        info.SourceOpenType = SourceMaterialInfo::SourceType::STRENGTHEN_BADGE;
        info.StageId = stageId;
        Engine::Routine create = SourceMaterialWnd::Create(*m_Canvas, nullptr, nullptr, info);
        m_Host.Stack->startRoutine(std::move(create));
        // A fixed number of frames covers the loading, the pieces and the list; tests that depend
        // on the last step check Started.
        m_Clock.frames(20);
        return m_Canvas->getComponentInChildren<SourceMaterialWnd>();
    }
    const GameCore::StageSystem::StageSetting* Stage(uint32_t id) const { return GData::Settings().Stage->Find(id); }
    static Piece& P(const Engine::Ref<Engine::Component>& c) { return static_cast<Piece&>(*c); }

    GameCore::ItemSystem::ItemSetting m_Item;
    Engine::SceneObject* m_World = nullptr;
    SourceMaterialParts::PassActions m_Pass;
    uint32_t m_PassedUpTo = 0, m_Uses = 0;
    bool m_Refill = false;
    std::vector<uint32_t> m_Opened, m_Sorties, m_WeekItems, m_Restored, m_Unlocked;
    SourceMaterialParts::StageAction m_StartRestore;
    // Shared with the WatchRestore hook, so the slot remains valid for a window that outlives the
    // fixture's own members.
    std::shared_ptr<std::function<void(int32_t, uint32_t)>> m_RestoreReply =
        std::make_shared<std::function<void(int32_t, uint32_t)>>();
    std::function<void(SourceMaterialParts::StageXml, const GameCore::ItemSystem::ItemSetting*)> m_WeekConfirmed;
    std::optional<SourceMaterialInfo> m_Context;
    WindowCreators::Action m_SallyBack;
};

TEST_F(SourceMaterialStagesTest, ListsTheDroppingStagesAndHidesTheCounterUntilFastPassIsUnlocked) {
    SourceMaterialWnd* w = Open();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->Started);
    std::vector<uint32_t> rows;
    for (const auto& row : w->StageObjs) rows.push_back(P(row).Stage->Id);
    // The rows follow the order of StageIds, and the unknown 9999 leaves no gap.
    EXPECT_EQ(rows, (std::vector<uint32_t>{1002, 1001}));
    ASSERT_TRUE(w->FatigueObj && w->FastPassObj && w->FastPassOverlay);
    EXPECT_EQ(P(w->FatigueObj).Position, (Engine::Vector3{-435, 335, 0}));
    EXPECT_EQ(P(w->FastPassObj).Position, (Engine::Vector3{-227, 335, 0}));
    EXPECT_TRUE(w->FatigueObj->sceneObject().activeSelf());
    // The counter has been created but is switched off, as m_PassedUpTo is still 0 and stage 1001
    // counts as not cleared.
    EXPECT_FALSE(w->FastPassObj->sceneObject().activeSelf());

    // Leaving a sortie screen without a battle clears the context and keeps the counter hidden.
    w->ClickStageObj(Stage(1001));
    m_Clock.frames(10);
    EXPECT_EQ(m_Sorties, (std::vector<uint32_t>{1001}));
    ASSERT_TRUE(m_Context);
    // The AP bar is put away while the sortie screen is open; the back action brings it out again.
    EXPECT_FALSE(w->FatigueObj->sceneObject().activeSelf());
    ASSERT_TRUE(m_SallyBack);
    m_SallyBack();
    EXPECT_FALSE(m_Context);
    EXPECT_TRUE(w->FatigueObj->sceneObject().activeSelf());
    EXPECT_FALSE(w->FastPassObj->sceneObject().activeSelf());
    // The same back action is run again after the stage is cleared. The counter now appears, so
    // the unlock is looked up at each return and not remembered from the opening.
    m_PassedUpTo = 1001;
    m_SallyBack();
    EXPECT_TRUE(w->FastPassObj->sceneObject().activeSelf());
}

TEST_F(SourceMaterialStagesTest, ReturningThroughReBattleSortiesTheSameStageAtOnce) {
    SourceMaterialWnd* w = Open(1001);
    ASSERT_TRUE(w);
    // The stage is used up by the immediate sortie. It is 0 in the window and in the saved context
    // alike, so opening again from that context would show the list instead of starting another
    // sortie.
    EXPECT_EQ(w->Info.StageId, 0u);
    EXPECT_EQ(m_Sorties, (std::vector<uint32_t>{1001}));
    ASSERT_TRUE(m_Context);
    EXPECT_EQ(m_Context->StageId, 0u);
}

TEST_F(SourceMaterialStagesTest, FastPassOpensTheCountDialogOnlyWhereItMay) {
    // Both stages count as cleared, which leaves the type, the uses and the refill to decide the
    // cases.
    m_PassedUpTo = 1002;
    struct Case {
        const char* name;
        uint32_t stage, uses;
        bool refill;
        std::vector<uint32_t> opened;
        bool alert;
    };
    // An alert is due only when there are no uses and no chooser was shown. The main story stage
    // opens neither the dialog nor an AlertWnd, even with uses left.
    const std::vector<Case> cases{
        {"event stage with uses", 1001, 3, false, {1001}, false},
        {"main story only warns", 1002, 3, false, {}, false},
        {"no uses, no refill", 1001, 0, false, {}, true},
        {"no uses, refill chooser", 1001, 0, true, {}, false},
    };
    SourceMaterialWnd* w = Open();
    ASSERT_TRUE(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Opened.clear();
        m_Uses = c.uses;
        m_Refill = c.refill;
        w->ClickFastPass(Stage(c.stage));
        EXPECT_EQ(m_Opened, c.opened);
        EXPECT_EQ(static_cast<bool>(AlertWnd::Instance), c.alert);
        // The alert is a single shared instance, so it is removed and a frame is run before the
        // next case reads it.
        AlertWnd::Delete();
        m_Clock.frames(1);
    }
    // A stage not cleared yet is ignored.
    m_PassedUpTo = 0;
    // Uses are available again, so only the uncleared stage can be what stops the dialog.
    m_Uses = 3;
    m_Opened.clear();
    w->ClickFastPass(Stage(1001));
    EXPECT_TRUE(m_Opened.empty());
}

TEST_F(SourceMaterialStagesTest, ASweepLocksTheWindowUntilItsReplyAndARefusalAlerts) {
    m_PassedUpTo = 1001;
    m_Uses = 3;
    SourceMaterialWnd* w = Open();
    ASSERT_TRUE(w);
    ASSERT_TRUE(m_Pass.Send);
    // Sent as the overlay would after its dialog is confirmed; the lock is taken at once, before
    // any reply.
    m_Pass.Send(1001, 2);
    EXPECT_TRUE(w->Lock);
    // This click would open the dialog on a free window, the stage being cleared and 3 uses left,
    // so the empty list comes from the lock.
    w->ClickFastPass(Stage(1001));
    EXPECT_TRUE(m_Opened.empty());

    SourceMaterialWnd::FastPassReply reply;
    // An unknown result neither frees the window nor shows an alert. It is raised first, while the
    // lock is still held, so that the known refusal after it can be seen to release it.
    reply.Result = static_cast<FastPassResult>(9);
    Arrive<GameCore::BattleSystem::Protocols::M2C_FastPass>();
    Replies<GameCore::BattleSystem::Protocols::M2C_FastPass>::Handled.Raise(reply);
    EXPECT_TRUE(w->Lock);
    EXPECT_FALSE(AlertWnd::Instance);
    reply.Result = FastPassResult::AP_NOT_ENOUGH;
    Replies<GameCore::BattleSystem::Protocols::M2C_FastPass>::Handled.Raise(reply);
    EXPECT_FALSE(w->Lock);
    EXPECT_TRUE(AlertWnd::Instance);
}

TEST_F(SourceMaterialStagesTest, ASweepDoneReportsThePlayersLevelARefusedOneDoesNot) {
    auto attribution = std::make_shared<Platform::RecordingAttribution>();
    // The services are installed globally, hence the reset at the end of the test.
    AttributionReporter::InstallServices(attribution, nullptr);
    m_Scene.createObject(AttributionReporter::ObjectName).addComponent<AttributionReporter>();
    auto account = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
    // Level 21 is past 20 without being equal to it, and it still has to be reported as
    // player_level_20.
    account->Level = 21;
    GData::Character().LoadAccountData(account);
    m_PassedUpTo = 1001;
    m_Uses = 3;
    SourceMaterialWnd* w = Open();
    ASSERT_TRUE(w && m_Pass.Send);
    // Counts over everything recorded since the start, so the expected values of the loop add up
    // from round to round.
    const auto levels = [&attribution] {
        size_t n = 0;
        for (const auto& e : attribution->Events()) n += e.Name == "player_level_20";
        return n;
    };
    // The refusal goes first: the count must still be 0 after it, so the one event seen later can
    // only come from the success.
    for (const auto result : {FastPassResult::AP_NOT_ENOUGH, FastPassResult::SUCCESS}) {
        SCOPED_TRACE(static_cast<int>(result));
        m_Pass.Send(1001, 1);
        SourceMaterialWnd::FastPassReply reply;
        reply.Result = result;
        Arrive<GameCore::BattleSystem::Protocols::M2C_FastPass>();
        Replies<GameCore::BattleSystem::Protocols::M2C_FastPass>::Handled.Raise(reply);
        EXPECT_EQ(levels(), result == FastPassResult::SUCCESS ? 1u : 0u);
        AlertWnd::Delete();
    }
    AttributionReporter::InstallServices(nullptr, nullptr);
}

TEST_F(SourceMaterialStagesTest, TimeOutsFreeTheWindowAndTheRaidAsksAgain) {
    m_PassedUpTo = 1001;
    m_Uses = 3;
    SourceMaterialWnd* w = Open();
    ASSERT_TRUE(w);
    struct Case {
        const char* name;
        std::function<void()> send;
    };
    // Both requests lock the window and raise the mask, and both must undo that when no reply
    // comes.
    const std::vector<Case> cases{
        {"sweep", [&] { m_Pass.Send(1001, 2); }},
        {"restore", [&] { w->StartRestoreStageTime(Stage(1001)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.send();
        m_Clock.frames(5);
        ASSERT_TRUE(w->Lock);
        ASSERT_TRUE(MaskUp());
        // No reply is given, so this carries the request past its time limit; the frames after it
        // let the mask go down.
        m_Clock.advance(11.0f);
        m_Clock.frames(30);
        EXPECT_FALSE(w->Lock);
        EXPECT_FALSE(MaskUp());
        EXPECT_FALSE(AlertWnd::Instance) << "a time-out says nothing";
    }

    // Counts only the boxes that are active, so one that was answered and hidden is not taken for
    // a new question.
    auto questions = [this] {
        std::vector<AlertYesNoWnd*> shown;
        for (AlertYesNoWnd* box : m_Host.Canvas->getComponentsInChildren<AlertYesNoWnd>())
            if (box->sceneObject().activeInHierarchy()) shown.push_back(box);
        return shown;
    };
    w->AskNeedJumpToCrusade();
    ASSERT_EQ(questions().size(), 1u);
    questions()[0]->ClickYesBtn();
    m_Clock.frames(5);
    ASSERT_EQ(m_Client->SentOf<GameCore::Guilds::Protocols::C2M_LoadCrusadeData>().size(), 1u);
    // The first question has to be gone before the time-out, or the box counted at the end could
    // be the old one.
    ASSERT_TRUE(questions().empty());
    m_Clock.advance(11.0f);
    m_Clock.frames(30);
    EXPECT_FALSE(MaskUp());
    EXPECT_EQ(questions().size(), 1u) << "asked again";
}

TEST_F(SourceMaterialStagesTest, ARestoreIsSentOnceAndItsReplyReachesTheRows) {
    SourceMaterialWnd* w = Open();
    ASSERT_TRUE(w);
    w->OpenRestoreWnd(Stage(1001));
    ASSERT_TRUE(m_StartRestore);
    // Started twice in a row, but only one request may go out: the first call locks the window and
    // the second is turned away.
    m_StartRestore(Stage(1001));
    m_StartRestore(Stage(1001));
    m_Clock.frames(2);
    using Request = GameCore::StageSystem::Protocols::C2M_RestoreStageLimitTimes;
    ASSERT_EQ(m_Client->SentOf<Request>().size(), 1u);
    EXPECT_EQ(m_Client->SentOf<Request>()[0]->StageId, 1001u);
    EXPECT_TRUE(w->Lock);

    // A reference to the shared slot and not a copy, so the last check sees the window emptying
    // it.
    auto& reply = *m_RestoreReply;
    ASSERT_TRUE(reply);
    Arrive<GameCore::StageSystem::Protocols::M2C_RestoreStageLimitTimes>();
    // A result other than 0 is a refusal: every row is unlocked again and none is restored. With
    // result 0 only the row of the stage named is restored.
    reply(2, 0);
    EXPECT_FALSE(w->Lock);
    EXPECT_EQ(m_Unlocked, (std::vector<uint32_t>{1002, 1001}));
    EXPECT_TRUE(m_Restored.empty());
    reply(0, 1001);
    EXPECT_EQ(m_Restored, (std::vector<uint32_t>{1001}));

    // Closed, the window hears no more replies.
    w->ClickBackBtn();
    m_Clock.frames(1);
    EXPECT_FALSE(reply);
}

TEST_F(SourceMaterialStagesTest, AConfirmedWeekUnlockSortiesWithTheChosenItem) {
    SourceMaterialWnd* w = Open();
    ASSERT_TRUE(w);
    w->ClickWeekStageLock(Stage(1001));
    ASSERT_TRUE(m_WeekConfirmed);
    GameCore::ItemSystem::ItemSetting key;
    key.Id = 7001;
    // The chosen item is a local, and what the sortie receives from it is its id, 7001, as the
    // week item.
    m_WeekConfirmed(Stage(1001), &key);
    m_Clock.frames(10);
    EXPECT_EQ(m_Sorties, (std::vector<uint32_t>{1001}));
    EXPECT_EQ(m_WeekItems, (std::vector<uint32_t>{7001}));
}

TEST_F(SourceMaterialStagesTest, TheDropsPanelListsOneMoneyCellAndTheBackKeyClosesIt) {
    SourceMaterialWnd* w = Open();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->StageObjs.size(), 2u);
    // Measured against the depth with the window already open, so only the entry added by the
    // panel is counted.
    const size_t depth = Depth();
    // The second row is stage 1001, following the source order 1002, 1001.
    w->OpenDropItem(w->StageObjs[1].get());
    ASSERT_TRUE(w->DropItemPart->activeSelf());
    ASSERT_TRUE(w->SelectStage);
    EXPECT_EQ(P(w->SelectStage).Stage->Id, 1001u);
    std::vector<uint32_t> shown;
    for (const auto& cell : w->ItemObjs)
        if (cell->sceneObject().activeSelf()) shown.push_back(cell->ItemXml->Id);
    EXPECT_EQ(shown, (std::vector<uint32_t>{801, 802}));
    // The first cell is selected without a click, which is why the name already reads I801.
    EXPECT_EQ(w->SelectItemObj.get(), w->ItemObjs[0].get());
    EXPECT_EQ(w->DropItemName->text(), "I801");
    w->ItemObjs[1]->ClickAction(w->ItemObjs[1].get());
    EXPECT_EQ(w->DropItemComment->text(), "C802");

    ASSERT_EQ(Depth(), depth + 1);
    // Copied before the call, because running the action takes its own entry off the stack.
    auto back = m_Host.Stack->ActionStack.back();
    back();
    EXPECT_FALSE(w->DropItemPart->activeSelf());
    EXPECT_EQ(Depth(), depth);
}

TEST_F(SourceMaterialStagesTest, AnyRaidDataReplyLiftsTheConnectingMaskAndOnlyALoadedOneLeaves) {
    SourceMaterialWnd* w = Open();
    ASSERT_TRUE(w);
    auto& guild = GData::Get<GuildManager>();
    using Error = GameCore::Guilds::Protocols::M2C_LoadCrusadeData::ErrorType;
    GameCore::Guilds::Protocols::M2C_LoadCrusadeData reply;

    // The window asks for the raid data behind the connecting mask.
    const auto ask = [this, w] {
        // Asks and answers in one go: the question is opened and the active box gets its Yes,
        // which sends the request behind the mask.
        w->AskNeedJumpToCrusade();
        for (AlertYesNoWnd* box : m_Host.Canvas->getComponentsInChildren<AlertYesNoWnd>())
            if (box->sceneObject().activeInHierarchy()) box->ClickYesBtn();
    };
    ask();
    m_Clock.frames(10);
    ASSERT_TRUE(MaskUp());
    // A refusal must lift the mask too, but the player stays in the window and can ask again.
    reply.Error = Error::ManagerError;
    Arrive<GameCore::Guilds::Protocols::M2C_LoadCrusadeData>();
    // The reply is handed to the store, and the window learns of it through the events that
    // WatchCrusade listens to.
    guild.Handle(reply);
    m_Clock.frames(30);
    EXPECT_FALSE(MaskUp());
    EXPECT_TRUE(m_Canvas->getComponentInChildren<SourceMaterialWnd>());

    AlertWnd::Delete();
    ask();
    m_Clock.frames(10);
    ASSERT_TRUE(MaskUp());
    // The same path with loaded data: the mask is lifted again, and this time the window closes as
    // it leaves for the raid.
    reply.Error = Error::Success;
    Arrive<GameCore::Guilds::Protocols::M2C_LoadCrusadeData>();
    guild.Handle(reply);
    m_Clock.frames(30);
    EXPECT_FALSE(MaskUp());
    EXPECT_FALSE(m_Canvas->getComponentInChildren<SourceMaterialWnd>());
}

}  // namespace
}  // namespace Velmo::Testing
