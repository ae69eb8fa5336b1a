// The flow and time clips: a stop point ends the cut-scene on the next frame; a pause point holds
// only the flee cut-scene, while one in a skill's own cut-scene is a data error that ends it; a
// flee point plays the flee cut-scene for the missed defenders and resumes it, also when it ends
// before the flee cut-scene reached its pause point; a time-scale clip scales the game clock for
// its length and keeps the player's speed choice made meanwhile.
#include "cutscene/FlowClips.h"

#include "battle/ActionFrameControl.h"
#include "cutscene/UnitClips.h"
#include "tests/cutscene/CutSceneStage.h"
#include "tests/cutscene/FixtureCutScenes.h"

namespace {

using namespace CutSceneTesting;

class FlowClipsTest : public CutSceneStage {
protected:
    FlowClipsTest() { FixtureCutScenes::Register(); }

    // The flee cut-scenes standing in the scene.
    std::vector<TimeLineEditor*> Flees() {
        std::vector<TimeLineEditor*> out;
        for (std::size_t i = 0; i < scene.rootCount(); ++i)
            if (TimeLineEditor* e = scene.root(i).getComponent<TimeLineEditor>(); e && e->IsFleeCutScene)
                out.push_back(e);
        return out;
    }

    HeroControl& attacker = View({230.0f, 30.0f, 450.0f});
    HeroControl& hit = View({-230.0f, 30.0f, 450.0f}, true);
    HeroControl& missed = View({-300.0f, -55.0f, 225.0f}, true);
};

TEST_F(FlowClipsTest, AStopPointAtTheStartEndsTheCutSceneOnTheNextFrame) {
    TimeLineEditor& e = CutScene(OneClip(OtherStopPoint{}, 0.5), &attacker, {Defender(&hit)});
    int ends = 0;
    e.EndAction = [&](TimeLineEditor&) { ++ends; };
    attacker.SetLocalPosition({0.0f, 0.0f, 0.0f});
    e.Play();
    EXPECT_TRUE(e.Stop);
    EXPECT_EQ(ends, 0);
    clock.frames(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(e.Director->state(), PlayState::Stopped);
    ExpectNear(attacker.LocalPosition(), attacker.InitialPosition);
    clock.frames(3);
    EXPECT_EQ(ends, 1);
}

TEST_F(FlowClipsTest, APausePointInASkillsOwnCutSceneIsLoggedWithTheSkillAndEndsIt) {
    TimeLineEditor& e = CutScene(OneClip(OtherPausePoint{}, 0.2), &attacker, {Defender(&hit)});
    e.SkillId = "1000101";
    int ends = 0;
    e.EndAction = [&](TimeLineEditor&) { ++ends; };
    e.Play();
    clock.frames(4);
    EXPECT_EQ(ends, 1) << "the battle goes on";
    EXPECT_FALSE(e.Pause);
    EXPECT_TRUE(console.contains("Pause point in the cut-scene of skill 1000101"));
}

TEST_F(FlowClipsTest, AFleePointPlaysTheFleeCutSceneForTheMissedAndResumesItAtItsEnd) {
    struct Case {
        const char* name;
        double fleeClip;     // length of the flee-point clip
        bool heldMeanwhile;  // the flee cut-scene waits at its pause point before the clip ends
    };
    // The flee cut-scene reaches its pause point 0.25 s after it starts.
    const Case cases[] = {{"clip outlasts the dodge", 1.0, true}, {"clip ends before the pause point", 0.1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimeLineEditor& e = CutScene(OneClip(OtherFleePoint{}, c.fleeClip), &attacker,
                                     {Defender(&hit), Defender(&missed, {Effect::ATTACK, true, false, 0})});
        ASSERT_EQ(e.MissDefenders.size(), 1u);
        e.Play();
        std::vector<TimeLineEditor*> flees = Flees();
        ASSERT_EQ(flees.size(), 1u);
        Ref<TimeLineEditor> flee(*flees[0]);
        ASSERT_EQ(flee->Defenders().size(), 1u);
        EXPECT_EQ(TimeLineEditor::ViewOf(flee->Defenders()[0]), &missed);
        // Bound to the same stage, the side spotlight included.
        EXPECT_EQ(flee->SpotlightSide, e.SpotlightSide);
        EXPECT_EQ(flee->SpotlightSideMask, e.SpotlightSideMask);
        EXPECT_EQ(flee->HeroGroupId, e.HeroGroupId);
        clock.advance(0.4f);
        if (c.heldMeanwhile) {
            ASSERT_TRUE(flee);
            EXPECT_TRUE(flee->Pause);
        }
        clock.advance(2.0f);
        EXPECT_FALSE(flee) << "the flee cut-scene ended and removed itself";
        ExpectNear(missed.LocalPosition(), missed.InitialPosition);
        scene.destroy(e.sceneObject());
        clock.frames(1);
    }
}

TEST_F(FlowClipsTest, AFleePointWhereEveryTargetMissedPlaysNothing) {
    TimeLineEditor& e =
        CutScene(OneClip(OtherFleePoint{}, 0.3), &attacker, {Defender(&missed, {Effect::ATTACK, true, false, 0})});
    EXPECT_TRUE(e.MissDefenders.empty());
    e.Play();
    EXPECT_TRUE(Flees().empty());
}

TEST_F(FlowClipsTest, ATimeScaleClipScalesTheClockForItsLengthUnlessSomeoneElseChangedIt) {
    SpeedControl& speed = scene.createObject("Speed").addComponent<SpeedControl>();
    struct Case {
        const char* name;
        void (*meanwhile)(Scene&, SpeedControl&);
        float during;
        float after;
    };
    const Case cases[] = {
        {"untouched", [](Scene&, SpeedControl&) {}, 1.0f, 2.0f},
        // The player's speed switch lands on the clip's own value: the player's choice stands.
        {"speed control to 1", [](Scene&, SpeedControl& s) { s.SetNeedChangeSpeed(false); }, 1.0f, 1.0f},
        {"menu opened and closed",
         [](Scene& s, SpeedControl&) {
             s.setTimeScale(0.0f);
             s.setTimeScale(1.0f);
         },
         1.0f, 2.0f},
        {"another value", [](Scene& s, SpeedControl&) { s.setTimeScale(3.0f); }, 3.0f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene.setTimeScale(2.0f);
        OtherTimeScale slow;
        slow.m_Scale = 0.5f;
        TimeLineEditor& e = CutScene(OneClip(slow, 1.0), &attacker, {Defender(&hit)});
        e.Play();
        EXPECT_EQ(scene.time().timeScale, 1.0f);
        clock.frames(2);
        c.meanwhile(scene, speed);
        EXPECT_EQ(scene.time().timeScale, c.during);
        clock.runUntil([&] { return e.Director->time() >= 1.0 || e.Director->state() != PlayState::Playing; });
        clock.frames(1);
        EXPECT_EQ(scene.time().timeScale, c.after);
        scene.destroy(e.sceneObject());
        clock.frames(1);
    }
}

}  // namespace
