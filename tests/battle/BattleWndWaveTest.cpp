// The battle window's scenes between turns on a fixture battle: the heroes' run-in, the wave
// change with its camera, banner and new wave, and the jump arc off and back on the stage.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/Assets/Prefab.h"
#include "tests/battle/BattleWndFixture.h"
#include "tests/battle/HeldCutScene.h"

namespace BattleWndTesting {
namespace {

using OrderType = GameCore::BattleSystem::Protocols::Structure::BattleOrder::OrderType;

// Drives the battle window's between-turn routines frame by frame and checks where the figures
// stand at chosen moments. A test opens the window to a manual turn, starts one routine on it,
// steps the fixture's clock and compares each record's offset from its place, or the window's
// camera, banner, locks and turn state. The clock moves in frames of 1/8 s, so the expected
// positions are exact fractions of a movement. Positions within a movement are compared with a
// tolerance of 0.001 because they come from float interpolation.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class BattleWndWaveTest : public BattleWndFixture {};

// Replaces the tutorial's step with a counter, so a test can tell how often the window asked to go
// on.
class CountingGuide final : public GuideWnd {
public:
    int Steps = 0;
    void NextGuide() override { ++Steps; }
};

TEST_F(BattleWndWaveTest, TheHeroesRunInFromTheRunStart) {
    BattleWnd& wnd = OpenToManualTurn();
    EXPECT_EQ(wnd.RunStartPosition, Vector3(750.0f, 0.0f, 0.0f));
    Routine run = wnd.HeroRunIn();
    wnd.startRoutine(std::move(run));
    // No frame has passed yet: starting the routine runs it up to its first wait, which already
    // puts the heroes at the start offset.
    for (const auto& record : wnd.BattleHeroInfos) ExpectNear(Offset(record), Vector3(750.0f, 0.0f, 0.0f));
    m_Step.frames(2);
    // The run is linear over four frames, or 0.5 s: after two of them 750 * (1 - 2/4) = 375 is
    // left.
    for (const auto& record : wnd.BattleHeroInfos) ExpectNear(Offset(record), Vector3(375.0f, 0.0f, 0.0f));
    m_Step.frames(2);
    for (const auto& record : wnd.BattleHeroInfos) {
        EXPECT_EQ(Offset(record), Vector3());
        // Dead heroes are moved back like the others, but the pose is checked for living ones
        // only.
        if (record.IsAlive()) {
            EXPECT_EQ(record.Control->RecordActionName().substr(0, 1), "w") << "the wait pose";
        }
    }
}

TEST_F(BattleWndWaveTest, AWaveChangeMovesTheCameraRunsTheHeroesOffAndLaysOutTheNextWave) {
    BattleWnd& wnd = OpenToManualTurn();
    ASSERT_GT(wnd.Model->TotalWave(), 1);
    wnd.Model->WaveEnd();
    // Locked beforehand so that the unlocked state at the end shows that the routine itself
    // releases clicks.
    wnd.ClickLock = true;
    // The count before the change is also the index of the first order added by it, which is how
    // the wave's opening order is found further down.
    const std::size_t orders = wnd.Model->BattleOrders.size();
    Routine wave = wnd.NextWaveAnimation();
    wnd.startRoutine(std::move(wave));

    // After 0.5 s the camera has reached its wave-change view and the banner plays, while the
    // heroes' run-off is checked two frames later.
    m_Step.frames(4);
    EXPECT_EQ(wnd.NowDistance, 800.0f);
    EXPECT_EQ(wnd.NowLookAt, Vector3(270.0f, 30.0f, 0.0f));
    ASSERT_TRUE(wnd.Next);
    EXPECT_TRUE(wnd.Next->sceneObject().activeSelf());
    EXPECT_EQ(wnd.Next->currentState(), "P1");
    m_Step.frames(2);
    for (const auto& record : wnd.BattleHeroInfos) ExpectNear(Offset(record), Vector3(-340.0f, 0.0f, 0.0f));

    // Long enough for the rest of the scene, so what follows describes the settled state: the
    // camera back at the model's distance and the heroes at their own places.
    m_Step.advance(5.0f);
    EXPECT_FALSE(wnd.ClickLock);
    EXPECT_FALSE(wnd.Next->sceneObject().activeSelf());
    EXPECT_EQ(wnd.NowDistance, wnd.Model->CameraDistance());
    ASSERT_GT(wnd.Model->BattleOrders.size(), orders);
    EXPECT_EQ(wnd.Model->BattleOrders[orders]->Order, OrderType::WAVE_INITIALIZE);
    EXPECT_EQ(wnd.Model->NowWave, 2);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(wnd.BattleMonsterInfos[static_cast<std::size_t>(i)].Unit, wnd.Model->GetActivityMonster(i));
    for (const auto& record : wnd.BattleHeroInfos) EXPECT_EQ(Offset(record), Vector3());
}

TEST_F(BattleWndWaveTest, ATutorialWaveChangeAdvancesTheTutorialInsteadOfPlaying) {
    BattleWnd& wnd = OpenToManualTurn();
    CountingGuide& guide = m_World.createChild("Guide").addComponent<CountingGuide>();
    GuideWnd::Instance = &guide;
    wnd.Model->WaveEnd();
    // A turn that opens sets this to false, so its staying true is the evidence that the routine
    // handed none out.
    wnd.BattleStarted = true;
    Routine wave = wnd.NextWaveAnimation();
    wnd.startRoutine(std::move(wave));
    m_Step.advance(5.0f);
    EXPECT_EQ(guide.Steps, 1);
    EXPECT_TRUE(wnd.BattleStarted) << "no turn was handed out";
    EXPECT_FALSE(wnd.ClickLock);
}

TEST_F(BattleWndWaveTest, JumpsFollowTheArcToTheirSideAndBack) {
    BattleWnd& wnd = OpenToManualTurn();
    // Height a quarter or three quarters of the way along: 100 * sin(45 degrees), about 70.7,
    // against the peak of 100 at the middle.
    const float arc = 100.0f * std::sin(std::numbers::pi_v<float> / 4.0f);
    struct Case {
        const char* name;
        Routine (BattleWnd::*jump)();
        bool heroes;
        // After one, two and four frames of 1/8 s.
        Vector3 first, middle, end;
    };
    // Each jump covers 900 in four frames, so one frame is 225. Going out, heroes pass 225, 450
    // and 900; coming in they start at 900 and pass 675, 450 and 0. Monsters mirror this on the
    // negative side. An in case follows its out case, so the figures are off the stage when it
    // starts.
    const Case cases[] = {
        {"heroes out", &BattleWnd::HeroJumpOut, true, {225.0f, arc, 0.0f}, {450.0f, 100.0f, 0.0f}, {900.0f, 0.0f, 0.0f}},
        {"heroes in", &BattleWnd::HeroJumpIn, true, {675.0f, arc, 0.0f}, {450.0f, 100.0f, 0.0f}, {}},
        {"monsters out",
         &BattleWnd::MonsterJumpOut,
         false,
         {-225.0f, arc, 0.0f},
         {-450.0f, 100.0f, 0.0f},
         {-900.0f, 0.0f, 0.0f}},
        {"monsters in", &BattleWnd::MonsterJumpIn, false, {-675.0f, arc, 0.0f}, {-450.0f, 100.0f, 0.0f}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Routine jump = (wnd.*c.jump)();
        wnd.startRoutine(std::move(jump));
        const auto expect = [&](Vector3 offset) {
            if (c.heroes)
                for (const auto& record : wnd.BattleHeroInfos) ExpectNear(Offset(record), offset);
            else
                for (const auto& record : wnd.BattleMonsterInfos) ExpectNear(Offset(record), offset);
        };
        m_Step.frames(1);
        expect(c.first);
        m_Step.frames(1);
        expect(c.middle);
        m_Step.frames(2);
        expect(c.end);
    }
}

TEST_F(BattleWndWaveTest, AStyleChangeWithoutAPlayableSceneEndsAndTheSameHeroGoesOn) {
    BattleWnd& wnd = OpenToManualTurn();
    auto root = SceneObject::createDetached("StyleEffect");
    // A prefab holding nothing but a bare object: it loads like a style effect but has no
    // cut-scene to play.
    wnd.LoadInfo->ChangeStyleEffects.Set("Style_Plain", std::make_shared<Prefab>("Style_Plain", std::move(root)));
    struct Case {
        const char* name;
        const char* path;
        // The scene runs (the field lightens, the change ends through its end step) or is skipped.
        bool runs;
    };
    for (const Case& c : {Case{"no effect path", "", false}, Case{"effect not preloaded", "Style_Missing", true},
                          Case{"effect without a cut-scene", "Style_Plain", true}}) {
        SCOPED_TRACE(c.name);
        BattleHero* hero = wnd.HeroInfoObj->Hero;
        ASSERT_NE(hero, nullptr);
        wnd.HeroInfoObj->StyleChanging = true;
        // Hidden first, because only the end step shows it again. It therefore stays hidden in the
        // skipped case and tells the two paths apart.
        wnd.MenuBtn->setActive(false);
        Routine change = wnd.ChangeStyleAnimation(hero, c.path);
        wnd.startRoutine(std::move(change));
        // Read before any frame passes: a change that runs closes the turn at once, while one
        // without a path leaves it open.
        EXPECT_EQ(wnd.BattleStarted, c.runs);
        m_Step.advance(1.0f);
        EXPECT_FALSE(wnd.HeroInfoObj->StyleChanging);
        EXPECT_EQ(wnd.MenuBtn->activeSelf(), c.runs) << "the end step shows the menu button again";
        EXPECT_FALSE(wnd.BattleStarted) << "the same hero's turn is open again";
        EXPECT_EQ(wnd.HeroInfoObj->Hero, hero);
        // An instance of the effect must not stay behind under the window, even when it had
        // nothing to play.
        EXPECT_EQ(wnd.sceneObject().find("StyleEffect(Clone)"), nullptr);
    }
}

TEST_F(BattleWndWaveTest, AStyleChangeWithACutScenePlaysItAtTheChosenSpeedThenTheSameHeroGoesOn) {
    BattleWnd& wnd = OpenToManualTurn();
    wnd.LoadInfo->ChangeStyleEffects.Set("Style_Held", Velmo::Testing::HeldCutScene::Prefab());
    BattleHero* hero = wnd.HeroInfoObj->Hero;
    ASSERT_NE(hero, nullptr);
    // A layer other than the default, so that the later check proves the cut-scene is given the
    // window's layer.
    wnd.sceneObject().setLayer(5);
    wnd.SpeedControl->Speed = 3.0f;
    // Opens the skill description so that there is an overlay for the style change to close.
    wnd.LookSkillInfo(true, hero, hero->NormalATK());
    wnd.HeroInfoObj->StyleChanging = true;
    Routine change = wnd.ChangeStyleAnimation(hero, "Style_Held");
    wnd.startRoutine(std::move(change));
    Settle();

    Ref<Velmo::Testing::HeldCutScene> scene = wnd.sceneObject().getComponentInChildren<Velmo::Testing::HeldCutScene>();
    ASSERT_TRUE(scene && scene->Played) << "the style's cut-scene plays";
    EXPECT_EQ(scene->sceneObject().layer(), 5);
    EXPECT_EQ(scene->Args.Attacker, wnd.GetHeroControl(hero->UniqueId()));
    EXPECT_TRUE(scene->Args.Defenders.empty());
    EXPECT_EQ(scene->Args.HeroGroupId, std::to_string(hero->SubGroupId()));
    EXPECT_TRUE(scene->Args.SkillNamePic.empty());
    EXPECT_FALSE(wnd.SkillDescriptionWnd->sceneObject().activeSelf()) << "the other overlays close";
    EXPECT_FALSE(wnd.MenuBtn->activeSelf()) << "the interface around the hero closes";
    EXPECT_EQ(m_Scene.time().timeScale, 3.0f);
    EXPECT_TRUE(wnd.HeroInfoObj->StyleChanging) << "the change lasts as long as its cut-scene";
    EXPECT_TRUE(wnd.BattleStarted);

    // The held scene lasts until the test ends it, which lets the state during the change be
    // checked without counting frames.
    scene->End();
    EXPECT_EQ(scene->Resets, 1);
    m_Step.frames(1);
    // The reference turns false once its object is destroyed, so this checks removal and not just
    // hiding.
    EXPECT_FALSE(scene) << "the end step removes the cut-scene";
    EXPECT_EQ(m_Scene.time().timeScale, 1.0f);
    EXPECT_FALSE(wnd.SpeedControl->NeedChangeSpeed());
    EXPECT_FALSE(wnd.HeroInfoObj->StyleChanging);
    EXPECT_TRUE(wnd.MenuBtn->activeSelf());
    Settle();
    EXPECT_FALSE(wnd.BattleStarted) << "the same hero's turn is open again";
    EXPECT_EQ(wnd.HeroInfoObj->Hero, hero);
}

}  // namespace
}  // namespace BattleWndTesting
