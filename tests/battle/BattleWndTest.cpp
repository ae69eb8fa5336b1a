// The battle window: opening a fixture battle up to its first turn (slots, panels, camera, first
// order), the field of view, the failed starts, resuming from a saved record (decided, between
// waves, unreadable), the guild-raid boss panel, and the HUD's bookkeeping of views and overlays.
#include "battle/BattleWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "app/GData.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "battle/BattleRecord.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Console.h"
#include "engine/ScriptedClock.h"
#include "engine/Scene/Scene.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/gamecore/BattleDataFixture.h"
#include "tests/support/BattleCorpus.h"
#include "tests/support/BattleDriver.h"
#include "tests/ui/TestUIHost.h"

namespace {

using namespace Velmo::Engine;
using GameCore::BattleSystem::Protocols::Structure::BattleKind;
using GameCore::BattleSystem::Protocols::Structure::BattleOrder;
using OrderType = BattleOrder::OrderType;
namespace Corpus = GameCore::BattleSystem::Testing;

// Picks the first corpus scenario of the wanted kind and falls back to the corpus's first one when
// there is none, so a test that depends on the kind has to check it on the window. The list is
// static because a reference into it is returned.
const Corpus::BattleScenario& Scenario(BattleKind kind) {
    static const auto scenarios = Corpus::CorpusScenarios();
    for (const auto& s : scenarios)
        if (s.Kind == kind) return s;
    return scenarios.front();
}

// Member order matters: the clock and the world object are built from m_Scene, so the scene is
// declared before both. The destructor body runs before the members go, so a window a test leaves
// open is still in the scene when the host and services are taken away.
class BattleWndTest : public ::testing::Test {
protected:
    BattleWndTest() {
        GData::Reset();
        // The tables are loaded before the host gets a pointer to them and before a window is
        // copied from its asset, which needs their names.
        GameCore::Testing::LoadBattleData(GData::Settings());
        // The fixture shares this store with the services, so a test can plant a record before the
        // window starts and read afterwards what the window did to it.
        PlatformServices::Install({nullptr, m_Prefs, nullptr, nullptr});
        // The asset's atlases read the icon names of the tables the host has loaded.
        m_Host.TextTable = &GData::Settings();
        UIHost::Install(&m_Host);
    }
    ~BattleWndTest() override {
        UIHost::Install(nullptr);
        PlatformServices::Install({});
        GData::Reset();
    }

    static std::string RecordKey() { return PlayerPrefsManager::AccountKey("BattleRecord"); }

    // A window copied from its asset, shown with the set-up; the camera's aspect is set first.
    BattleWnd& Open(std::shared_ptr<const GameCore::BattleSystem::Protocols::Structure::CreateBattleData> data,
                    float aspect = 16.0f / 9.0f) {
        auto prefab = AssetCatalogue::instance().load<Prefab>(BattleWnd::Path);
        EXPECT_NE(prefab, nullptr);
        BattleWnd& wnd = m_Scene.instantiate(*prefab->component<BattleWnd>(), &m_World);
        // The set-up and the aspect go in before activation, because activating the window begins
        // its start sequence. A null set-up is allowed here and is how the failed start is
        // provoked.
        wnd.BattleData = std::move(data);
        wnd.MainCamera->aspect = aspect;
        wnd.sceneObject().setActive(true);
        // Tests ask this Ref whether the window still exists: it turns false once the window is
        // destroyed, while the returned reference would dangle.
        m_Wnd = &wnd;
        return wnd;
    }
    // Runs until the start sequence has handed the turns over (or the window is gone).
    bool RunToFirstTurn() {
        // The limit of 2000 frames at 1/30 s is about 67 s of scripted time, so a start sequence
        // that hangs fails the test instead of blocking it.
        for (int frame = 0; frame < 2000; ++frame) {
            if (!m_Wnd || m_Wnd->InitailIsFinished) break;
            m_Clock.frames(1);
        }
        // False covers both a window that closed itself and one that ran out of frames.
        return m_Wnd && m_Wnd->InitailIsFinished;
    }
    // The orders of the scenario's whole battle, played by the driver.
    static std::vector<GameCore::BattleSystem::Model::BattleOrderPtr> PlayedOrders(const Corpus::BattleScenario& s) {
        Corpus::BattleDriver driver(GData::Settings(), Corpus::MakeCreateBattleData(s), {}, s.AppSeed, s.Script);
        driver.Play();
        return driver.Orders();
    }

    std::shared_ptr<Velmo::Platform::MemoryPreferences> m_Prefs = std::make_shared<Velmo::Platform::MemoryPreferences>();
    Velmo::Testing::TestUIHost m_Host;
    Scene m_Scene;
    ScriptedClock m_Clock{m_Scene, 1.0f / 30.0f};
    SceneObject& m_World = m_Scene.createObject("World");
    Ref<BattleWnd> m_Wnd;
};

TEST_F(BattleWndTest, AFixtureBattleOpensLaysOutItsSlotsAndReachesItsFirstTurn) {
    BattleWnd& wnd = Open(Corpus::MakeCreateBattleData(Scenario(BattleKind::NORMAL)));
    ASSERT_TRUE(RunToFirstTurn());
    ASSERT_TRUE(wnd.Model);
    EXPECT_FALSE(wnd.LoadScreen);
    // Which half holds depends on who moves first: an action already under way sets BattleStarted,
    // while a hero waiting for the player stands in the panel.
    EXPECT_TRUE(wnd.BattleStarted || wnd.HeroInfoObj->Hero) << "the sequencer handed out the first turn";
    ASSERT_FALSE(wnd.Model->BattleOrders.empty());
    EXPECT_EQ(wnd.Model->BattleOrders.front()->Order, OrderType::WAVE_INITIALIZE);
    EXPECT_TRUE(wnd.ActionFrameControl->NowActionFrame);
    // The tolerance takes in both exactly 60 and the 60.00075 that 60 * 1.7778 / (16/9) would
    // give; the field of view test below is the strict one.
    EXPECT_NEAR(wnd.MainCamera->fieldOfView, 60.0f, 1e-2f);
    EXPECT_FLOAT_EQ(wnd.WhiteMask->color.a, 0.0f);
    EXPECT_EQ(wnd.NowDistance, wnd.Model->CameraDistance());

    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& hero = wnd.BattleHeroInfos[static_cast<std::size_t>(i)];
        ASSERT_TRUE(hero.Control);
        EXPECT_EQ(hero.Unit, wnd.Model->GetActivityHero(i));
        EXPECT_EQ(hero.Control->InitialPosition, BattleWnd::RightPosition[static_cast<std::size_t>(i)]);
        EXPECT_FALSE(hero.Control->FlipX());
        const auto& monster = wnd.BattleMonsterInfos[static_cast<std::size_t>(i)];
        ASSERT_TRUE(monster.Control);
        EXPECT_TRUE(monster.Control->FlipX());
        EXPECT_EQ(monster.Unit, wnd.Model->GetActivityMonster(i));
        ASSERT_TRUE(monster.InfoObj);
        // The panels run leftwards from the first slot at one height: x is -64, -252 and -440 for
        // slots 0, 1 and 2.
        EXPECT_EQ(monster.InfoObj->transform().localPosition(),
                  Vector3(-64.0f - 188.0f * static_cast<float>(i), 295.0f, 0.0f));
        EXPECT_TRUE(monster.InfoObj->SelectUnitAction);
    }
    // The views call back into their records, which stay where they were wired.
    EXPECT_EQ(wnd.GetHeroControl(wnd.Model->GetActivityHero(1)->UniqueId()), wnd.BattleHeroInfos[1].Control.get());

    // Leaving undoes a battle speed, drops the record and closes the window.
    BattleWnd::IsBattleOpen = true;
    m_Prefs->SetString(RecordKey(), "[]");
    // Committed on purpose: without this the later check on Saved() would pass even if leaving the
    // battle only dropped the uncommitted value.
    m_Prefs->Save();
    // A speed other than 1, so that the reset on leaving can be seen.
    m_Scene.setTimeScale(3.0f);
    wnd.ExitBattle(BattleWnd::ReportEndActionType::GoToMainWnd, 0);
    // The window object goes away with the next frame, so one is run before looking at m_Wnd.
    m_Clock.frames(1);
    EXPECT_FALSE(m_Wnd);
    EXPECT_FALSE(BattleWnd::IsBattleOpen);
    EXPECT_FLOAT_EQ(m_Scene.time().timeScale, 1.0f);
    // HasKey sees the current values and Saved() the last commit; a deletion without a commit
    // would pass only the first check.
    EXPECT_FALSE(m_Prefs->HasKey(RecordKey()));
    EXPECT_FALSE(m_Prefs->Saved().Has(RecordKey())) << "the drop is committed: a kill resumes nothing";
}

// Below 1.7778 the view widens to 60 * 1.7778 / aspect, so 4:3 gives about 80; from there up it
// stays 60. A 1920 x 1080 screen is about 0.00002 short of the limit, and the bare formula would
// give 60.00075, which EXPECT_FLOAT_EQ tells apart from 60. The 1.7777 case, at about 60.0034,
// shows that the allowance is narrower than 0.0001.
TEST_F(BattleWndTest, ANarrowScreenWidensTheFieldOfViewAndAWideOneKeepsIt) {
    struct Case {
        float aspect;
        float fov;
    };
    // 16:9 as a screen of 1920 x 1080 reports it keeps its view exactly, though it lies a hair
    // under 1.7778.
    for (const Case& c : {Case{4.0f / 3.0f, 60.0f * 1.7778f / (4.0f / 3.0f)}, Case{1920.0f / 1080.0f, 60.0f},
                          Case{1.7777f, 60.0f * 1.7778f / 1.7777f}, Case{2.0f, 60.0f}}) {
        SCOPED_TRACE(c.aspect);
        BattleWnd& wnd = Open(Corpus::MakeCreateBattleData(Scenario(BattleKind::NORMAL)), c.aspect);
        m_Clock.frames(1);
        EXPECT_FLOAT_EQ(wnd.MainCamera->fieldOfView, c.fov);
        // Each case removes its window and runs a frame, so the next one opens in a scene without
        // it.
        destroy(&wnd.sceneObject());
        m_Clock.frames(1);
    }
}

TEST_F(BattleWndTest, AStartWithoutSetUpOrStageRowLeavesAndDeletesTheRecord) {
    // The corpus hands out a const set-up; the cast allows its stage number to be replaced with
    // one the loaded tables have no row for.
    auto noStage = std::const_pointer_cast<GameCore::BattleSystem::Protocols::Structure::CreateBattleData>(
        Corpus::MakeCreateBattleData(Scenario(BattleKind::NORMAL)));
    noStage->Parameter = 99999;
    struct Case {
        const char* name;
        std::shared_ptr<const GameCore::BattleSystem::Protocols::Structure::CreateBattleData> data;
    };
    for (const Case& c : {Case{"no set-up", nullptr}, Case{"no stage row", noStage}}) {
        SCOPED_TRACE(c.name);
        // The record's content is irrelevant here; it only has to exist so that its deletion
        // shows.
        m_Prefs->SetString(RecordKey(), "[]");
        // The returned reference is dropped because the window is expected to be gone two frames
        // later; m_Wnd is asked instead.
        Open(c.data);
        m_Clock.frames(2);
        EXPECT_FALSE(m_Wnd);
        EXPECT_FALSE(m_Prefs->HasKey(RecordKey()));
    }
}

TEST_F(BattleWndTest, ASavedRecordIsReplayedBeforePlay) {
    const auto& scenario = Scenario(BattleKind::NORMAL);
    const auto played = PlayedOrders(scenario);
    const auto firstWaveEnd =
        std::find_if(played.begin(), played.end(), [](const auto& o) { return o->Order == OrderType::WAVE_END; });
    ASSERT_NE(firstWaveEnd, played.end());
    // The + 1 keeps the WAVE_END itself in the saved part: if it stands at index 20, 21 orders are
    // saved and orders[21] is the first one the resumed window adds.
    const std::vector<GameCore::BattleSystem::Model::BattleOrderPtr> firstWave(played.begin(), firstWaveEnd + 1);

    // replayed is how many orders come from the record, plays whether the battle is still open
    // afterwards, and kept whether the record survives the start.
    struct Case {
        const char* name;
        std::string record;
        std::size_t replayed;
        bool plays;
        bool kept;
    };
    // The decided record holds the whole battle, so nothing is left to play. The unreadable one
    // lacks its closing bracket: no order is taken from it, the battle starts afresh and the
    // record is removed.
    const Case cases[] = {
        {"decided", BattleRecord::ToJson(played), played.size(), false, true},
        {"between waves", BattleRecord::ToJson(firstWave), firstWave.size(), true, true},
        {"unreadable", "[{\"Order\":9}", 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Prefs->SetString(RecordKey(), c.record);
        ScopedConsoleCapture console;
        BattleWnd& wnd = Open(Corpus::MakeCreateBattleData(scenario));
        // Even a decided record runs the start sequence to its end, so this wait holds for all
        // three cases.
        ASSERT_TRUE(RunToFirstTurn());
        const auto& orders = wnd.Model->BattleOrders;
        // Guards the index below, since the replayed count is also the position of the first new
        // order.
        ASSERT_GT(orders.size(), c.replayed);
        // The set-up binds the current wave once more, after the replayed orders.
        EXPECT_EQ(orders[c.replayed]->Order, OrderType::WAVE_INITIALIZE);
        // A decided battle locks clicks, as there is no turn left to take.
        EXPECT_EQ(wnd.ClickLock, !c.plays);
        EXPECT_EQ(m_Prefs->HasKey(RecordKey()), c.kept);
        const auto result = wnd.Model->Result;
        using Ruling = GameCore::BattleSystem::Model::BattleModel::RulingResult;
        EXPECT_EQ(result == Ruling::HERO_WIN || result == Ruling::MONSTER_WIN, !c.plays);
        destroy(&wnd.sceneObject());
        m_Clock.frames(1);
    }
}

TEST_F(BattleWndTest, AGuildRaidShowsOneBossPanelWithoutSelection) {
    BattleWnd& wnd = Open(Corpus::MakeCreateBattleData(Scenario(BattleKind::GUILD_CRUSADE)));
    ASSERT_TRUE(RunToFirstTurn());
    // Scenario falls back to another kind when the corpus has no raid, so the kind is asserted
    // before the panels are judged.
    ASSERT_EQ(wnd.Kind(), BattleKind::GUILD_CRUSADE);
    EXPECT_FALSE(wnd.BattleMonsterInfos[0].InfoObj);
    EXPECT_FALSE(wnd.BattleMonsterInfos[2].InfoObj);
    ASSERT_TRUE(wnd.BattleMonsterInfos[1].InfoObj);
    // The boss uses the middle slot but not that slot's usual x of -252; its single panel has a
    // place of its own.
    EXPECT_EQ(wnd.BattleMonsterInfos[1].InfoObj->transform().localPosition(), Vector3(-380.0f, 295.0f, 0.0f));
    EXPECT_FALSE(wnd.BattleMonsterInfos[1].InfoObj->SelectUnitAction);
    EXPECT_EQ(wnd.BattleMonsterInfos[1].InfoObj->Kind, BattleKind::GUILD_CRUSADE);
}

TEST_F(BattleWndTest, TheHudFindsViewsAndKeepsOverlaysApart) {
    BattleWnd& wnd = Open(Corpus::MakeCreateBattleData(Scenario(BattleKind::NORMAL)));
    ASSERT_TRUE(RunToFirstTurn());
    EXPECT_EQ(wnd.GetHeroControl(Velmo::Guid()), nullptr);
    // Despite its name the lookup covers monsters too, while the empty id above matches no unit.
    EXPECT_EQ(wnd.GetHeroControl(wnd.BattleMonsterInfos[1].UniqueId()), wnd.BattleMonsterInfos[1].Control.get());

    // The HP option: every hero but the one in the panel shows its bar.
    auto* shown = wnd.Model->GetActivityHero(0);
    // The panel's hero is set directly, so the exception is known whoever has the first turn.
    wnd.HeroInfoObj->Hero = shown;
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        PlayerPrefsManager::SetHP(on);
        wnd.ShowHeroHP();
        for (const auto& record : wnd.BattleHeroInfos)
            if (record.Control) {
                // The bar is switched through the object two levels above HP. With the option on,
                // every hero but the shown one has it active; with it off, none has.
                EXPECT_EQ(record.Control->HP->sceneObject().parent()->parent()->activeSelf(), on && record.Unit != shown);
            }
    }

    // The description box: no opening during an action, closing always.
    auto skill = shown->NormalATK();
    // From here on the flags are set by hand and no frame is run, so the turn loop cannot change
    // them between a call and its check, and each call has to take effect at once.
    wnd.BattleStarted = true;
    wnd.LookSkillInfo(true, shown, skill);
    EXPECT_FALSE(wnd.SkillDescriptionWnd->sceneObject().activeSelf());
    wnd.BattleStarted = false;
    wnd.LookSkillInfo(true, shown, skill);
    EXPECT_TRUE(wnd.SkillDescriptionWnd->sceneObject().activeSelf());
    EXPECT_EQ(wnd.SkillDescriptionWnd->SkillName->text(), skill->Name());
    wnd.BattleStarted = true;
    wnd.LookSkillInfo(false, shown, skill);
    EXPECT_FALSE(wnd.SkillDescriptionWnd->sceneObject().activeSelf());
    // An ultimate's cost reads in whole percent of one bar.
    wnd.BattleStarted = false;
    const auto ultimate = shown->Upanishads();
    ASSERT_TRUE(ultimate);
    wnd.LookSkillInfo(true, shown, ultimate);
    EXPECT_EQ(wnd.SkillDescriptionWnd->Cost->text(),
              GameCore::GameSettingContextExtensions::Format(GData::Settings(), 2, "100%"));
    // Showing the normal attack over the still open box has to clear the cost the ultimate left
    // there.
    wnd.LookSkillInfo(true, shown, skill);
    EXPECT_EQ(wnd.SkillDescriptionWnd->Cost->text(), "");

    // The menu opens only outside actions and selection; closing it gives the time back.
    ASSERT_TRUE(wnd.MenuWnd);
    SceneObject& menu = *wnd.MenuWnd;
    ASSERT_FALSE(menu.activeSelf());
    wnd.IsSelectMode = true;
    wnd.Menu();
    EXPECT_FALSE(menu.activeSelf());
    wnd.IsSelectMode = false;
    wnd.BattleStarted = false;
    // Opened by hand so that the menu can be seen to close it.
    wnd.SkillDescriptionWnd->sceneObject().setActive(true);
    wnd.Menu();
    EXPECT_TRUE(menu.activeSelf());
    EXPECT_FALSE(wnd.SkillDescriptionWnd->sceneObject().activeSelf());
    // The open menu stops scene time; a close that left the scale at 0 would freeze the battle.
    EXPECT_FLOAT_EQ(m_Scene.time().timeScale, 0.0f);
    wnd.CloseOtherOverlay();
    EXPECT_FALSE(menu.activeSelf());
    EXPECT_FLOAT_EQ(m_Scene.time().timeScale, 1.0f);
}

}  // namespace
