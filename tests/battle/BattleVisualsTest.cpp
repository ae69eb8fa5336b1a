// The small battle visuals: status icons in turn, the scrolling layer's wrap, the counters, the
// round banner's guard, the element line's colour and angle, the cut-in's guards and the skip.
#include <gtest/gtest.h>

#include "battle/BuffEffectControl.h"
#include "battle/CycleBackground.h"
#include "battle/ElementLineControl.h"
#include "battle/HeroControl.h"
#include "battle/RoundShow.h"
#include "battle/SkillSetIn.h"
#include "battle/WaveObj.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/ScriptedClock.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "tests/battle/BattleWndParts.h"
#include "tests/gamecore/battle/BattleTestData.h"
#include "tests/support/BattleCorpus.h"
#include "tests/ui/TestUIHost.h"

namespace {

using namespace Velmo::Engine;
using GameCore::BattleSystem::Model::BattleModel;
using GameCore::HeroSystem::Element;
namespace Corpus = GameCore::BattleSystem::Testing;

// Each test gets its own scene, clock and settings. The clock is built from the scene, so m_Scene
// has to stay declared above m_Clock.
class BattleVisualsTest : public ::testing::Test {
protected:
    // Builds a new model on each call, with the stages the scenario lists as cleared, so a test
    // may change NowWave or Round without touching another model. An index outside the corpus
    // makes at() throw, which fails the test.
    std::unique_ptr<BattleModel> Model(size_t scenarioIndex) {
        const Corpus::BattleScenario scenario = Corpus::CorpusScenarios().at(scenarioIndex);
        return std::make_unique<BattleModel>(*m_Context, Corpus::MakeCreateBattleData(scenario),
                                             Corpus::MakeStages(scenario.Cleared));
    }

    std::unique_ptr<GameCore::GameSettingContext> m_Context = GameCore::BattleSystem::Model::Testing::LoadContext();
    Scene m_Scene;
    ScriptedClock m_Clock{m_Scene};
};

// A status icon template: one animation whose end runs the icon's end action.
TEST_F(BattleVisualsTest, StatusIconsPlayInTurnAndTheCycleStartsAgain) {
    // The status icons of the registered unit view.
    auto prefab = AssetCatalogue::instance().load<Prefab>(HeroControl::Path);
    // The prefab is dereferenced on the next line, so a failed load has to end the test here.
    ASSERT_NE(prefab, nullptr);
    HeroControl& view = m_Scene.instantiate(*prefab->component<HeroControl>(), nullptr);
    view.sceneObject().setActive(true);
    BuffEffectControl& control = *view.BuffEffect;
    ASSERT_TRUE(control.Started);

    auto model = Model(0);
    auto* unit = model->AllHeros().front();
    control.UpdateBuffEffect(unit);
    EXPECT_TRUE(control.ShowBuffEffects.empty()) << "a unit without statuses shows none";

    // The control's cycle as a cursed and sleeping unit would fill it.
    control.ShowBuffEffects = {control.Curse, control.Sleep};
    // Filling the list by hand goes round UpdateBuffEffect, so the cursor is set by hand too. The
    // next call then shows entry 0, the curse icon, and leaves the sleep icon hidden.
    control.Index = 0;
    control.NextBuffEffectPlay();
    // Reads both flags afresh at each call, as (curse, sleep), so one lambda serves every step of
    // the cycle.
    const auto shown = [&] {
        return std::pair{control.Curse->sceneObject().activeSelf(), control.Sleep->sceneObject().activeSelf()};
    };
    EXPECT_EQ(shown(), std::pair(true, false));
    // Called directly in place of the animation reaching its end. The curse icon stays shown while
    // the sleep icon joins it; icons are hidden only when the whole list has played.
    control.Curse->AnimatorEnd();
    EXPECT_EQ(shown(), std::pair(true, true));
    control.Sleep->AnimatorEnd();
    EXPECT_EQ(shown(), std::pair(true, false)) << "both hidden, then the curse icon again";

    // No unit at all must clear the icons even in the middle of a cycle.
    control.UpdateBuffEffect(nullptr);
    EXPECT_EQ(shown(), std::pair(false, false));
}

TEST_F(BattleVisualsTest, TheScrollingLayerMovesPerFrameAndWrapsPastResetX) {
    CycleBackground& layer = m_Scene.createObject("Layer").addComponent<CycleBackground>();
    // The expected positions show a step of 5 a frame: 3 becomes 13 in two frames. From 1230 one
    // step reaches 1235, and the layer lands on 3 rather than 0, so the wrap does not simply snap
    // to the origin. The y of 7 shows that only x is touched.
    layer.transform().setLocalPosition({1230.0f, 7.0f, 0.0f});
    m_Clock.frames(1);
    EXPECT_EQ(layer.transform().localPosition().x, 1230.0f) << "off until switched on";
    layer.SetSwitch(true);
    m_Clock.frames(1);
    EXPECT_EQ(layer.transform().localPosition(), Vector3(3.0f, 7.0f, 0.0f));
    m_Clock.frames(2);
    EXPECT_EQ(layer.transform().localPosition().x, 13.0f);
    // Switching off puts x back to 0 at once; no frame is run before the check.
    layer.SetSwitch(false);
    EXPECT_EQ(layer.transform().localPosition().x, 0.0f);
}

TEST_F(BattleVisualsTest, CountersShowWaveAndRoundOrTheRaidsRounds) {
    SceneObject& object = m_Scene.createObject("Wave");
    WaveObj& counters = object.addComponent<WaveObj>();
    // The object is built in code, so each part and label that the counters write to is wired
    // here. The raid has a round label of its own under its own part.
    counters.NormalPart = &object.createChild("Normal");
    counters.GuildCrusadPart = &object.createChild("Raid");
    counters.Wave = &counters.NormalPart->createChild("Wave").addComponent<Label>();
    counters.Round = &counters.NormalPart->createChild("Round").addComponent<Label>();
    counters.GuildCrusadeRound = &counters.GuildCrusadPart->createChild("Round").addComponent<Label>();

    // No model has been handed over yet, so the wave label shows dashes instead of numbers.
    counters.UpdateData();
    EXPECT_EQ(counters.Wave->text(), "--/--");

    auto stage = Model(1);
    // The text "2/3" below depends on this total, so other scenario data stops the test here
    // rather than at the label.
    ASSERT_EQ(stage->TotalWave(), 3);
    stage->NowWave = 2;
    stage->Round = 4;
    counters.Initialize(stage.get());
    counters.UpdateData();
    EXPECT_EQ(counters.Wave->text(), "2/3");
    EXPECT_EQ(counters.Round->text(), "4");
    EXPECT_TRUE(counters.NormalPart->activeSelf());
    EXPECT_FALSE(counters.GuildCrusadPart->activeSelf());

    // The same counters now take a raid model, so the part shown for the stage before has to be
    // switched off again. A raid shows its round against MaxRound.
    auto raid = Model(7);
    raid->Round = 3;
    counters.Initialize(raid.get());
    counters.UpdateData();
    EXPECT_EQ(counters.GuildCrusadeRound->text(), "3/" + std::to_string(raid->MaxRound));
    EXPECT_FALSE(counters.NormalPart->activeSelf());
}

TEST_F(BattleVisualsTest, ASecondRoundBannerWhileOneRunsIsIgnored) {
    RoundShow& banner = *BattleWndParts::Copy(m_Scene, "Canvas/Interface/RoundShow").getComponent<RoundShow>();
    const auto& slide = *banner.TweenP;
    banner.Play(2);
    // Play is refused while Playing() holds, so the text stays "2" instead of changing to "3" in
    // mid-show.
    banner.Play(3);
    EXPECT_EQ(banner.Round->text(), "2");
    EXPECT_TRUE(banner.Playing());
    // After a second the guard is already cleared although the slide out to x -1700 still runs.
    // That is why the next Play(3) is accepted without waiting for the slide to finish.
    m_Clock.advance(1.0f);
    EXPECT_FALSE(banner.Playing()) << "cleared as the banner starts sliding out";
    EXPECT_TRUE(slide.enabled());
    EXPECT_EQ(slide.to, Vector3(-1700.0f, 170.0f, 0.0f));
    banner.Play(3);
    EXPECT_EQ(banner.Round->text(), "3");
}

TEST_F(BattleVisualsTest, TheElementLineTakesTheDefendersCounterAndPointsAtIt) {
    ElementLineControl& control =
        *BattleWndParts::Copy(m_Scene, "Canvas/Interface/ElementLines/Line1").getComponent<ElementLineControl>();

    struct Case {
        Element attacker;
        const char* sprite;
        bool weak, normal, guard;
    };
    // The land row rates wind 0.5 and water -0.5.
    const Case cases[] = {
        {Element::WIND, "Element_Line_Weak", true, false, false},
        {Element::WATER, "Element_Line_Guard", false, false, true},
        {Element::FIRE, "Element_Line_Normal", false, true, false},
    };
    // One control goes through all the cases, so SetData also has to switch off the marker that
    // the case before left on.
    for (const Case& c : cases) {
        control.SetData(*m_Context, c.attacker, Element::LAND, {300.0f, 0.0f, 0.0f}, {-100.0f, 300.0f, 0.0f});
        EXPECT_EQ(control.Line->spriteName(), c.sprite);
        EXPECT_EQ(control.Weak->activeSelf(), c.weak);
        EXPECT_EQ(control.Normal->activeSelf(), c.normal);
        EXPECT_EQ(control.Guard->activeSelf(), c.guard);
    }
    const Transform& line = control.Line->transform();
    EXPECT_EQ(line.position(), Vector3(300.0f, 0.0f, 0.0f));
    // From (300, 0) to (-100, 300) is a step of (-400, 300), and the root of 160000 + 90000 is
    // 500. The height stays 20.
    EXPECT_EQ(line.size(), Vector2(500.0f, 20.0f));
    // The slope is atan(300 / 400) = 36.87 degrees. The line's local left side points at the
    // defender, which needs a turn of -36.87, and the angle is read back in the range 0 to 360 as
    // 323.13.
    EXPECT_NEAR(line.localEulerAngles().z, 360.0f - 36.869896f, 1e-3f);
}

TEST_F(BattleVisualsTest, TheSkillCutInNeedsAHeroAndASkillAndHidesAgainAfterASecond) {
    // The hero icons are named by the tables the host has loaded.
    Velmo::Testing::TestUIHost host;
    host.TextTable = m_Context.get();
    // Install gets the address of a local, so the host has to be taken out again before the test
    // returns.
    UIHost::Install(&host);
    SkillSetIn& cutIn = *BattleWndParts::Copy(m_Scene, "Canvas/Interface/SkillSetIn").getComponent<SkillSetIn>();
    const auto& alpha = *cutIn.SkillSetInTweenAlpha;
    cutIn.Initialize();

    auto model = Model(0);
    auto* hero = model->AllHeros().front();
    // A hero without a skill must not start the routine.
    cutIn.Play(hero, nullptr);
    EXPECT_FALSE(cutIn.AnimationRoutine.isRunning());
    cutIn.Play(hero, hero->NormalATK());
    EXPECT_TRUE(cutIn.AnimationRoutine.isRunning());
    EXPECT_EQ(cutIn.SkillSetInName->text(), hero->NormalATK()->Name());
    // One and a half seconds is well past the second the cut-in stays, so both the routine and the
    // fade back have ended.
    m_Clock.advance(1.5f);
    EXPECT_FALSE(cutIn.AnimationRoutine.isRunning());
    EXPECT_EQ(alpha.tweenFactor(), 0.0f) << "reset to its start";
    EXPECT_EQ(cutIn.SkillSetInHeroIcon->spriteName(), std::to_string(hero->SubGroupId()));
    // The checks above are EXPECTs, which do not leave the test when they fail, so this line is
    // still reached and no pointer to the dead host remains.
    UIHost::Install(nullptr);
}

TEST_F(BattleVisualsTest, TappingSkipTwiceDuringOneUltimateSkipsOnce) {
    SceneObject& object = m_Scene.createObject("Upanishads");
    UpanishadsControl& layer = object.addComponent<UpanishadsControl>();
    layer.SkipBtn = &object.createChild("Skip");
    int skips = 0;
    int autoShown = 0;
    layer.OpenAuotBtnAction = [&] { ++autoShown; };
    layer.Open();
    EXPECT_FALSE(layer.SkipBtn->activeSelf());
    layer.SkipUpanishadsAction = [&] { ++skips; };
    layer.ShowSkipBtn();
    EXPECT_TRUE(layer.SkipBtn->activeSelf());
    layer.ClickSkip();
    // The second tap must do nothing: the skip action runs once, and the auto button's action has
    // also run once over the whole sequence.
    layer.ClickSkip();
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(autoShown, 1);
    layer.Close();
    EXPECT_FALSE(object.activeSelf());
}

}  // namespace
