// The battle window's turn loop, headless from the set-up to the end request: automatic and manual
// play whose recorded orders the server's replay accepts with the same result and field, also with
// units whose views are gone; the order pattern at wave ends and the record saved there; a window
// that starts on a saved record going on to the same orders and result; the refusals that spend or
// keep a turn; a manual turn's opening and the auto switch during it; the result show with its
// banner, camera and end request.
#include "battle/BattleWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "battle/BattleRecord.h"
#include "core/Utilities/MersenneTwister.h"
#include "core/Utilities/Probability.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/ScriptedClock.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "gamecore/battle/Model/SkillInfo.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/battle/HeldCutScene.h"
#include "tests/gamecore/BattleDataFixture.h"
#include "tests/support/BattleCorpus.h"
#include "tests/ui/TestUIHost.h"
#include "ui/UIHost.h"

namespace {

using namespace Velmo::Engine;
using GameCore::BattleSystem::Model::BattleModel;
using GameCore::BattleSystem::Model::BattleOrderPtr;
using GameCore::BattleSystem::Protocols::Structure::BattleKind;
using GameCore::BattleSystem::Protocols::Structure::BattleOrder;
using OrderType = BattleOrder::OrderType;
using Ruling = BattleModel::RulingResult;
namespace Corpus = GameCore::BattleSystem::Testing;

// Scenarios the window plays as the server sees them: no cleared stages (the test has no stage
// store), both battle kinds, one and several waves.
std::vector<Corpus::BattleScenario> WindowScenarios() {
    std::vector<Corpus::BattleScenario> out;
    int stages = 0;
    int raids = 0;
    for (const auto& s : Corpus::CorpusScenarios()) {
        if (!s.Cleared.empty()) continue;
        int& taken = s.Kind == BattleKind::GUILD_CRUSADE ? raids : stages;
        if (taken < (s.Kind == BattleKind::GUILD_CRUSADE ? 1 : 6)) {
            ++taken;
            out.push_back(s);
        }
    }
    return out;
}

bool Decided(Ruling r) { return r == Ruling::HERO_WIN || r == Ruling::MONSTER_WIN; }

class BattleWndTurnTest : public ::testing::Test {
protected:
    BattleWndTurnTest() {
        GData::Reset();
        GameCore::Testing::LoadBattleData(GData::Settings());
        PlatformServices::Install({nullptr, m_Prefs, nullptr, nullptr});
        Velmo::Utilities::Probability::SetR(&m_AppRandom);
        // The window's pictures are named by the loaded tables.
        m_Host.TextTable = &GData::Settings();
        UIHost::Install(&m_Host);
    }
    ~BattleWndTurnTest() override {
        UIHost::Install(nullptr);
        Velmo::Utilities::Probability::SetR(nullptr);
        PlatformServices::Install({});
        GData::Reset();
    }

    static std::string RecordKey() { return PlayerPrefsManager::AccountKey("BattleRecord"); }

    BattleWnd& Open(const Corpus::BattleScenario& scenario) {
        auto prefab = AssetCatalogue::instance().load<Prefab>(BattleWnd::Path);
        EXPECT_NE(prefab, nullptr);
        BattleWnd& wnd = m_Scene.instantiate(*prefab->component<BattleWnd>(), &m_World);
        wnd.BattleData = Corpus::MakeCreateBattleData(scenario);
        wnd.sceneObject().setActive(true);
        m_Wnd = &wnd;
        return wnd;
    }
    // Gone as after a sortie: the next battle starts without this one's record.
    void Close() {
        if (m_Wnd) destroy(&m_Wnd->sceneObject());
        m_Clock.frames(1);
        m_Prefs->DeleteKey(RecordKey());
        m_Prefs->Save();
    }
    // Frames until `done` holds, with `each` run every frame (the player's hand); false on the limit.
    bool RunUntil(const std::function<bool()>& done, const std::function<void()>& each = {}, int limit = 200000) {
        for (int frame = 0; frame < limit; ++frame) {
            if (!m_Wnd || done()) return m_Wnd != nullptr;
            if (each) each();
            m_Clock.frames(1);
        }
        return false;
    }
    // Until the end request has gone out; every change of the committed record (what a kill of the
    // app leaves to resume from) is kept.
    bool RunToEnd(const std::function<void()>& each = {}) {
        const bool ended = RunUntil([this] { return m_Wnd->EndPending(); },
                                    [this, each] {
                                        KeepSave();
                                        if (each) each();
                                    });
        KeepSave();
        return ended;
    }
    void KeepSave() {
        const std::string record = m_Prefs->Saved().GetString(RecordKey(), "");
        if (!record.empty() && (m_Saves.empty() || m_Saves.back() != record)) m_Saves.push_back(record);
    }
    // The server's check of the window's battle: the replay's result and field equal the window's.
    void ExpectReplayAgrees(const Corpus::BattleScenario& scenario) {
        BattleModel& model = *m_Wnd->Model;
        const auto& orders = model.BattleOrders;
        const std::vector<GameCore::BattleSystem::Model::StageDataPtr> none;
        BattleModel replay(GData::Settings(), Corpus::MakeCreateBattleData(scenario), none);
        replay.VerifyOrder(orders);
        EXPECT_EQ(Corpus::DescribeField(replay), Corpus::DescribeField(model));
        const auto verified =
            BattleModel::VerifyBattle(GData::Settings(), Corpus::MakeCreateBattleData(scenario), none, orders);
        EXPECT_EQ(Corpus::DescribeResult(verified), Corpus::DescribeResult(model.GetBattleEndReslutData()));
    }

    Velmo::Testing::TestUIHost m_Host;
    std::shared_ptr<Velmo::Platform::MemoryPreferences> m_Prefs = std::make_shared<Velmo::Platform::MemoryPreferences>();
    Velmo::Utilities::MersenneTwister m_AppRandom{7};
    Scene m_Scene;
    ScriptedClock m_Clock{m_Scene, 1.0f / 30.0f};
    SceneObject& m_World = m_Scene.createObject("World");
    Ref<BattleWnd> m_Wnd;
    std::vector<std::string> m_Saves;
};

TEST_F(BattleWndTurnTest, AutomaticPlayEndsWithOrdersTheReplayAccepts) {
    PlayerPrefsManager::SetAutoBattle(true);
    for (const auto& scenario : WindowScenarios()) {
        SCOPED_TRACE(scenario.Name);
        m_Saves.clear();
        BattleWnd& wnd = Open(scenario);
        ASSERT_TRUE(RunToEnd());
        ASSERT_TRUE(Decided(wnd.Model->Result));
        EXPECT_TRUE(wnd.ClickLock);
        ExpectReplayAgrees(scenario);

        // The record is saved at every wave end, ending there, and last with the whole list.
        const auto& orders = wnd.Model->BattleOrders;
        const auto waveEnds =
            std::count_if(orders.begin(), orders.end(), [](const auto& o) { return o->Order == OrderType::WAVE_END; });
        ASSERT_EQ(m_Saves.size(), static_cast<std::size_t>(waveEnds) + 1) << Corpus::DescribeOrders(orders);
        for (std::size_t i = 0; i + 1 < m_Saves.size(); ++i) {
            auto saved = BattleRecord::Parse(m_Saves[i]);
            ASSERT_TRUE(saved && !saved->empty());
            EXPECT_EQ(saved->back()->Order, OrderType::WAVE_END);
        }
        EXPECT_EQ(m_Saves.back(), BattleRecord::ToJson(orders));

        // A wave is closed by its round's end, and the next begins without a round start.
        for (std::size_t i = 0; i < orders.size(); ++i) {
            if (orders[i]->Order != OrderType::WAVE_END) continue;
            ASSERT_GT(i, 0u);
            EXPECT_EQ(orders[i - 1]->Order, OrderType::ROUND_END);
            ASSERT_LT(i + 1, orders.size());
            EXPECT_EQ(orders[i + 1]->Order, OrderType::WAVE_INITIALIZE);
        }
        Close();
    }
}

TEST_F(BattleWndTurnTest, AStoreThatRefusesItsCommitsLeavesTheBattleGoingAndTheNextCommitSavesTheRecord) {
    PlayerPrefsManager::SetAutoBattle(true);
    for (const auto& scenario : WindowScenarios()) {
        if (scenario.Waves.size() < 2) continue;
        SCOPED_TRACE(scenario.Name);
        m_Prefs->RefuseSaves = true;
        BattleWnd& wnd = Open(scenario);
        // Every wave's end and the result commit the record; each commit is refused.
        ASSERT_TRUE(RunToEnd()) << "the battle goes on to its end request";
        EXPECT_TRUE(Decided(wnd.Model->Result));
        EXPECT_EQ(m_Prefs->Saved().GetString(RecordKey(), ""), "");
        m_Prefs->RefuseSaves = false;
        EXPECT_TRUE(PlayerPrefsManager::Commit());
        EXPECT_EQ(m_Prefs->Saved().GetString(RecordKey(), ""), BattleRecord::ToJson(wnd.Model->BattleOrders));
        Close();
        return;
    }
    FAIL() << "no scenario of two waves";
}

TEST_F(BattleWndTurnTest, DamagesOnUnitsWithoutAViewStillReachTheAfterUseStep) {
    // The views only show; a unit without one takes every effect the replay gives it.
    PlayerPrefsManager::SetAutoBattle(true);
    for (const auto& scenario : WindowScenarios()) {
        SCOPED_TRACE(scenario.Name);
        BattleWnd& wnd = Open(scenario);
        ASSERT_TRUE(RunUntil([&] { return wnd.InitailIsFinished; }));
        for (auto& record : wnd.BattleMonsterInfos) record.Control = nullptr;
        wnd.BattleHeroInfos[0].Control = nullptr;
        ASSERT_TRUE(RunToEnd());
        ExpectReplayAgrees(scenario);
        Close();
    }
}

TEST_F(BattleWndTurnTest, ManualPlayWaitsForThePanelAndEndsWithOrdersTheReplayAccepts) {
    PlayerPrefsManager::SetAutoBattle(false);
    const auto scenario = WindowScenarios().front();
    BattleWnd& wnd = Open(scenario);
    int turns = 0;
    ASSERT_TRUE(RunToEnd([&] {
        if (wnd.BattleStarted || !wnd.HeroInfoObj->Hero || wnd.HeroInfoObj->Playing()) return;
        // An open turn: the panel takes one skill and the change-hero button is offered.
        EXPECT_TRUE(wnd.HeroInfoObj->CanClickSkill);
        EXPECT_TRUE(wnd.ChangeHeroBtn->activeSelf());
        const std::size_t before = wnd.Model->BattleOrders.size();
        wnd.HeroInfoObj->UseSkill(wnd.HeroInfoObj->Hero->NormalATK());
        EXPECT_TRUE(wnd.BattleStarted);
        EXPECT_FALSE(wnd.ChangeHeroBtn->activeSelf());
        ++turns;
        // The use is recorded once the selection mask has lifted, 0.3 s on.
        m_Clock.advance(0.35f);
        ASSERT_GT(wnd.Model->BattleOrders.size(), before);
        EXPECT_EQ(wnd.Model->BattleOrders[before]->Order, OrderType::USE_SKILL);
    }));
    EXPECT_GT(turns, 0);
    ExpectReplayAgrees(scenario);
}

TEST_F(BattleWndTurnTest, AStartOnASavedRecordGoesOnToTheSameOrdersAndResult) {
    // Normal attacks only: no ally picks, whose draws the replayed part would not repeat.
    PlayerPrefsManager::SetAutoBattle(true);
    PlayerPrefsManager::SetOpenAutoSkill(false);
    for (const auto& scenario : WindowScenarios()) {
        const auto count = static_cast<std::size_t>(scenario.Waves.size());
        if (count < 2) continue;
        SCOPED_TRACE(scenario.Name);
        m_Saves.clear();
        BattleWnd& through = Open(scenario);
        ASSERT_TRUE(RunToEnd());
        const std::string played = BattleRecord::ToJson(through.Model->BattleOrders);
        const auto result = through.Model->Result;
        ASSERT_GE(m_Saves.size(), 2u);
        const std::string firstWave = m_Saves.front();
        Close();

        // The second window starts where the first stood after its first wave.
        m_Prefs->SetString(RecordKey(), firstWave);
        m_Saves.clear();
        BattleWnd& resumed = Open(scenario);
        ASSERT_TRUE(RunToEnd());
        EXPECT_EQ(resumed.Model->Result, result);
        EXPECT_EQ(BattleRecord::ToJson(resumed.Model->BattleOrders), played);
        Close();
    }
}

// A manual turn that the player has not taken yet.
class BattleWndManualTurnTest : public BattleWndTurnTest {
protected:
    BattleWnd& OpenAtManualTurn() {
        PlayerPrefsManager::SetAutoBattle(false);
        BattleWnd& wnd = Open(WindowScenarios().front());
        EXPECT_TRUE(RunUntil([&] { return wnd.InitailIsFinished && !wnd.BattleStarted && wnd.HeroInfoObj->Hero; }));
        return wnd;
    }
};

TEST_F(BattleWndManualTurnTest, RefusedUsesRecordOnlyWhatTheReplayRefusesAndTheBarMovesOn) {
    enum class Kind { NoAttacker, NoSkill, UnknownAttacker, CoolingDown };
    struct Case {
        const char* name;
        Kind kind;
        bool recorded;
    };
    const Case cases[] = {
        {"no attacker", Kind::NoAttacker, false},
        {"no skill", Kind::NoSkill, false},
        {"unknown attacker", Kind::UnknownAttacker, false},
        {"cooling down", Kind::CoolingDown, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleWnd& wnd = OpenAtManualTurn();
        auto* hero = wnd.HeroInfoObj->Hero;
        ASSERT_TRUE(hero);
        auto skill =
            c.kind == Kind::NoSkill ? nullptr : (c.kind == Kind::CoolingDown ? hero->Upanishads() : hero->NormalATK());
        if (c.kind == Kind::CoolingDown) {
            ASSERT_TRUE(skill);
            skill->CooldownRound(2);
        }
        const Velmo::Guid attacker = c.kind == Kind::NoAttacker        ? Velmo::Guid()
                                     : c.kind == Kind::UnknownAttacker ? Velmo::Guid::NewGuid()
                                                                       : hero->UniqueId();
        const std::size_t before = wnd.Model->BattleOrders.size();
        wnd.SkillAnimation(attacker, skill, hero->Target);
        const auto& orders = wnd.Model->BattleOrders;
        const bool recorded = orders.size() > before && orders[before]->Order == OrderType::USE_SKILL &&
                              wnd.Model->GetBattleUnit(orders[before]->Unit.get()) == hero;
        EXPECT_EQ(recorded, c.recorded);
        // Nothing was paid, and the turn went to the next unit.
        if (c.kind == Kind::CoolingDown) {
            EXPECT_EQ(skill->CooldownRound(), 2);
        }
        EXPECT_NE(wnd.ActionFrameControl->NowActionFrame ? wnd.ActionFrameControl->NowActionFrame->UniqueId()
                                                         : Velmo::Guid(),
                  hero->UniqueId());
        Close();
    }
}

TEST_F(BattleWndManualTurnTest, SwitchingAutoOnDuringATurnMakesTheHeroActAtOnce) {
    BattleWnd& wnd = OpenAtManualTurn();
    const Velmo::Guid hero = wnd.HeroInfoObj->UniqueId();
    const std::size_t before = wnd.Model->BattleOrders.size();
    wnd.ClickAuto(true);
    EXPECT_TRUE(PlayerPrefsManager::AutoBattle());
    EXPECT_TRUE(wnd.AutoBattleControl->IsAutoBattle);
    EXPECT_TRUE(wnd.BattleStarted);
    EXPECT_FALSE(wnd.ChangeHeroBtn->activeSelf());
    ASSERT_GT(wnd.Model->BattleOrders.size(), before);
    EXPECT_EQ(wnd.Model->BattleOrders[before]->Order, OrderType::USE_SKILL);
    EXPECT_EQ(wnd.Model->GetBattleUnit(wnd.Model->BattleOrders[before]->Unit.get()), wnd.Model->GetBattleUnit(hero));
    // While an action plays the switch only changes later turns.
    const std::size_t now = wnd.Model->BattleOrders.size();
    wnd.ClickAuto(false);
    EXPECT_FALSE(PlayerPrefsManager::AutoBattle());
    EXPECT_EQ(wnd.Model->BattleOrders.size(), now);
}

TEST_F(BattleWndManualTurnTest, TheResultShowPlaysItsBannerAndSendsTheEnd) {
    struct Case {
        Ruling result;
        const char* banner;
        bool winCamera;
    };
    for (const Case& c : {Case{Ruling::HERO_WIN, "P1", true}, Case{Ruling::MONSTER_WIN, "P3", false}}) {
        SCOPED_TRACE(c.banner);
        BattleWnd& wnd = OpenAtManualTurn();
        const float distance = wnd.NowDistance;
        wnd.RulingShow(c.result);
        EXPECT_TRUE(wnd.ClickLock);
        ASSERT_TRUE(wnd.MissonComplete);
        EXPECT_TRUE(wnd.MissonComplete->sceneObject().activeSelf());
        EXPECT_TRUE(wnd.MissonComplete->isInState(c.banner));
        EXPECT_FALSE(wnd.EndPending()) << "the end waits for the banner";
        ASSERT_TRUE(RunUntil([&] { return wnd.EndPending(); }, {}, 300));
        if (c.winCamera) {
            EXPECT_FLOAT_EQ(wnd.NowDistance, 700.0f);
            EXPECT_EQ(wnd.NowLookAt, Vector3(60.0f, -20.0f, 0.0f));
        } else {
            EXPECT_FLOAT_EQ(wnd.NowDistance, distance);
        }
        EXPECT_EQ(m_Prefs->Saved().GetString(RecordKey(), ""), BattleRecord::ToJson(wnd.Model->BattleOrders));
        Close();
    }
}

TEST_F(BattleWndManualTurnTest, ASkillsCutSceneIsStagedByItsTypeAndPlaysAtTheChosenSpeed) {
    struct Case {
        const char* name;
        uint32_t group;
        bool cutIn;
        bool link;
        bool skip;
    };
    const Case cases[] = {
        {"initiative", 1004, true, false, true}, {"trigger", 1010, true, false, true},
        {"link", 1011, false, true, true},       {"ultimate", 1007, false, false, true},
        {"normal", 1001, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleWnd& wnd = OpenAtManualTurn();
        auto* hero = wnd.HeroInfoObj->Hero;
        ASSERT_TRUE(hero);
        hero->ZOL(hero->MaxZOL());
        auto skill = std::make_shared<GameCore::BattleSystem::Model::SkillInfo>(GData::Settings(), c.group, 1);
        wnd.LoadInfo->TimeLineSkills.Set(skill->Id(), Velmo::Testing::HeldCutScene::Prefab());
        wnd.sceneObject().setLayer(5);
        wnd.SpeedControl->Speed = 2.0f;
        // Left over from an earlier cut-scene.
        bool staleSkip = false;
        wnd.UpanishadsControl->SkipUpanishadsAction = [&staleSkip] { staleSkip = true; };
        wnd.LookSkillInfo(true, hero, skill);
        ASSERT_TRUE(wnd.SkillDescriptionWnd->sceneObject().activeSelf());

        wnd.SkillAnimation(hero->UniqueId(), skill, hero->Target);
        Ref<Velmo::Testing::HeldCutScene> scene =
            wnd.sceneObject().getComponentInChildren<Velmo::Testing::HeldCutScene>();
        ASSERT_TRUE(scene && scene->Played);
        EXPECT_EQ(scene->sceneObject().layer(), 5);
        EXPECT_FALSE(wnd.SkillDescriptionWnd->sceneObject().activeSelf()) << "the other overlays close";
        EXPECT_FALSE(wnd.MenuBtn->activeSelf()) << "the interface around the fight closes";
        EXPECT_TRUE(wnd.SpeedControl->NeedChangeSpeed());
        EXPECT_EQ(m_Scene.time().timeScale, 2.0f);
        EXPECT_EQ(wnd.SkillSetInObj->AnimationRoutine.isRunning(), c.cutIn);
        EXPECT_EQ(wnd.SkillSetInObj->SkillSetInName->text() == skill->Name(), c.cutIn);
        EXPECT_EQ(wnd.LinkSkillSetInObj->AnimationRoutine.isRunning(), c.link);
        EXPECT_EQ(wnd.UpanishadsControl->sceneObject().activeSelf(), c.skip);
        EXPECT_EQ(wnd.UpTweenP->sceneObject().activeSelf(), !c.skip);
        EXPECT_EQ(wnd.ActionFrameControl->sceneObject().activeSelf(), !c.skip);
        EXPECT_EQ(wnd.AutoBattleControl->AutoBtnTweenA->sceneObject().activeSelf(), !c.skip);
        if (c.skip) {
            // The layer's animation brings the skip button; its tap stops the cut-scene.
            EXPECT_FALSE(wnd.UpanishadsControl->SkipBtn->activeSelf());
            ASSERT_TRUE(RunUntil([&] { return wnd.UpanishadsControl->SkipBtn->activeSelf(); }, {}, 60));
            wnd.UpanishadsControl->SkipBtn->getComponent<Button>()->onPointerClick({});
            EXPECT_TRUE(scene->Skipped);
        } else {
            EXPECT_FALSE(wnd.UpanishadsControl->SkipUpanishadsAction) << "no skip for a cut-scene without a cut-in";
        }
        EXPECT_FALSE(staleSkip);

        scene->End();
        ASSERT_TRUE(RunUntil([&] { return !scene; }, {}, 600));
        ASSERT_TRUE(RunUntil([&] { return !wnd.SpeedControl->NeedChangeSpeed(); }, {}, 600));
        EXPECT_EQ(m_Scene.time().timeScale, 1.0f);
        ASSERT_TRUE(RunUntil([&] { return wnd.MenuBtn->activeSelf(); }, {}, 600));
        EXPECT_FALSE(wnd.UpanishadsControl->sceneObject().activeSelf());
        EXPECT_TRUE(wnd.UpTweenP->sceneObject().activeSelf());
        EXPECT_TRUE(wnd.ActionFrameControl->sceneObject().activeSelf());
        EXPECT_TRUE(wnd.AutoBattleControl->AutoBtnTweenA->sceneObject().activeSelf());
        Close();
    }
}

}  // namespace
