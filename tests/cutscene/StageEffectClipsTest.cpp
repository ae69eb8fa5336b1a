// The sound and stage-effect clips: the voice picked among its alternatives by the shared
// generator, a looping sound stopped at a pause and not started again, the hurt voices, the shake
// curve and its rest at the end, the shadow's end state, the background tint and the layers' moves
// with mirroring and their way back to where the cut-scene was bound.
#include "cutscene/StageEffectClips.h"

#include <cmath>

#include "app/GData.h"
#include "app/Sound/SoundManager.h"
#include "core/Utilities/MersenneTwister.h"
#include "core/Utilities/Probability.h"
#include "tests/cutscene/CutSceneStage.h"

namespace {

using namespace CutSceneTesting;
using Velmo::Utilities::MersenneTwister;
using Velmo::Utilities::Probability;

// Fixture with a sound manager registered globally and three units on the stage. Sounds are
// checked through the players the cut-scene collects, and random picks by replaying the same seed
// on a second generator.
class StageEffectClipsTest : public CutSceneStage {
protected:
    StageEffectClipsTest() {
        SoundManager::Reset();
        GData::Sound = &scene.createObject("Sound").addComponent<SoundManager>();
    }
    ~StageEffectClipsTest() override {
        // The generator is handed over as a plain pointer to a local of the test body. That local
        // is already gone when this destructor runs, so the pointer must be cleared before
        // anything draws from it again.
        Probability::SetR(nullptr);
        GData::Sound = nullptr;
    }

    static std::shared_ptr<AudioClip> Clip(const char* name) { return std::make_shared<AudioClip>(name, 5.0f); }

    HeroControl& attacker = View({230.0f, 30.0f, 450.0f});
    // Same height and depth as the attacker, but on the other side and with the mirror flag set,
    // for the tests that expect x to be negated.
    HeroControl& mirrored = View({-230.0f, 30.0f, 450.0f}, true);
    HeroControl& target = View({-300.0f, -55.0f, 225.0f}, true);
};

TEST_F(StageEffectClipsTest, AVoiceWithAlternativesIsPickedByTheSharedGeneratorModuloTheirCount) {
    for (int32_t seed : {1, 7, 12345}) {
        // Two generators with one seed: the clip draws from the first, and the second predicts the
        // result. This holds only while the clip's pick is the first draw made.
        MersenneTwister shared(seed), expected(seed);
        Probability::SetR(&shared);
        OtherPlayVoice voice;
        voice.clip = Clip("a");
        voice.ExtraClips = {Clip("b"), Clip("c")};
        TimeLineEditor& e = CutScene(OneClip(voice), &attacker);
        e.Play();
        ASSERT_EQ(e.SoundPlayers.size(), 1u);
        // The clip's main voice has index 0 and the extra ones follow in order, so a draw that
        // leaves remainder 2 picks "c".
        const char* names[] = {"a", "b", "c"};
        EXPECT_EQ(e.SoundPlayers[0]->ClipName(), names[expected.Next() % 3]) << "seed " << seed;
        scene.destroy(e.sceneObject());
        clock.frames(1);
    }
}

TEST_F(StageEffectClipsTest, ALoopingSoundStopsWhenPausedAndIsNotStartedAgain) {
    OtherPlayVoice hum;
    hum.clip = Clip("hum");
    hum.loop = true;
    TimeLineEditor& e = CutScene(OneClip(hum), &attacker);
    e.Play();
    ASSERT_EQ(e.SoundPlayers.size(), 1u);
    // A handle of its own keeps the later checks on the very player that was started, whatever
    // happens to the list.
    auto player = e.SoundPlayers[0];
    EXPECT_TRUE(player->IsPlaying());
    clock.frames(2);
    e.PlayToPause();
    EXPECT_FALSE(player->IsPlaying());
    e.PauseToPlay();
    clock.frames(1);
    // Resuming must neither add a second player nor revive the first.
    EXPECT_EQ(e.SoundPlayers.size(), 1u);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(StageEffectClipsTest, HurtVoicesPlayForEveryDefenderThatHasThem) {
    MersenneTwister shared(99), expected(99);
    Probability::SetR(&shared);
    auto one = Defender(&mirrored);
    one->HurtVoices({Clip("ouch")});
    auto two = Defender(&target);
    two->HurtVoices({Clip("argh"), Clip("ugh")});
    auto silent = Defender(&attacker);
    // The defender without voices stands in the middle. It must add no player, so the third
    // defender's voice comes second in the list.
    TimeLineEditor& e = CutScene(OneClip(OtherPlayHurtVoice{}), &attacker, {one, silent, two});
    e.Play();
    ASSERT_EQ(e.SoundPlayers.size(), 2u);
    EXPECT_EQ(e.SoundPlayers[0]->ClipName(), "ouch");
    const char* names[] = {"argh", "ugh"};
    // A single voice must not consume a draw. If "ouch" took one, the pick here would come from
    // the second number while this expects the first.
    EXPECT_EQ(e.SoundPlayers[1]->ClipName(), names[expected.Next() % 2])
        << "one draw, for the defender with two voices";
}

TEST_F(StageEffectClipsTest, AShakeSwingsAlongTheSineOfTheAngleReachedAndEndsAtRest) {
    struct Case {
        float f;
        float swing;
    };
    // Two oscillations: 720 degrees over the clip.
    const Case cases[] = {{0.0f, 0.0f},   {0.125f, 1.0f},  {0.25f, 0.0f}, {0.375f, -1.0f},
                          {0.625f, 1.0f}, {0.875f, -1.0f}, {1.0f, 0.0f}};
    // The swing is the sine of f times the full angle: 0.125 of 720 is 90 degrees and gives 1,
    // 0.375 is 270 and gives -1, and 0.625 is 450, which is 90 again.
    for (const Case& c : cases) EXPECT_NEAR(OtherShack::Swing(c.f, 720.0f), c.swing, 1e-5f) << c.f;

    OtherShack shake;
    shake.m_Target = OtherShack::ShackTarget::Attacker;
    // One oscillation, so 360 degrees over the clip and 108 of them at t = 0.3.
    shake.m_Speed = 1;
    shake.m_AmplitudeX = 10.0f;
    shake.m_AmplitudeY = 4.0f;
    TimeLineEditor& e = CutScene(OneClip(shake), &mirrored);
    e.Play();
    clock.frames(3);  // t = 0.3: sin(108 degrees)
    const float s = std::sin(108.0f / 180.0f * 3.1415927f);
    // The sine is about 0.951, so the place is roughly (-9.51, 3.80). The unit's mirroring turns x
    // round and leaves y alone.
    ExpectNear(mirrored.Shack->transform().localPosition(), {-10.0f * s, 4.0f * s, 0.0f});
    clock.advance(1.0f);
    ExpectNear(mirrored.Shack->transform().localPosition(), {});
}

TEST_F(StageEffectClipsTest, AShadowWithoutFollowTimeTakesItsEndAtTheStart) {
    OtherShadowSetting shadow;
    shadow.m_FollowTime = false;
    shadow.m_Target = TimeLineEnum::HeroType::Defender;
    shadow.m_Offset = {20.0f, 5.0f, 0.0f};
    shadow.m_Scale = {0.5f, 0.5f, 1.0f};
    TimeLineEditor& e = CutScene(OneClip(shadow), &attacker, {Defender(&target)});
    e.Play();
    // The target was built with the mirror flag, yet the offset arrives unchanged, with x still at
    // +20.
    ExpectNear(target.SettingShadowOffset, {20.0f, 5.0f, 0.0f});
    ExpectNear(target.SettingShadowScale, {0.5f, 0.5f, 1.0f});
}

TEST_F(StageEffectClipsTest, ATintWithoutFollowTimeShowsTheEndColourForTheWholeClip) {
    OtherBackgroundChange tint;
    tint.m_Type = OtherBackgroundChange::ChangeBackgroundType::SetColor;
    tint.m_FollowTime = false;
    tint.m_StartColor = {1.0f, 0.0f, 0.0f, 1.0f};
    tint.m_EndColor = {0.0f, 0.0f, 1.0f, 1.0f};
    Monochrome.setActive(true);
    TimeLineEditor& e = CutScene(OneClip(tint), &attacker);
    e.Play();
    // The first check comes before any frame and the last at t = 1.1, after the one-second clip
    // has ended, so the start colour must not show at either edge.
    for (int i = 0; i < 12; ++i) {
        ExpectNear(Monochrome.getComponent<SpriteRenderer>()->color, tint.m_EndColor);
        clock.frames(1);
    }
}

TEST_F(StageEffectClipsTest, LayersMoveMirroredAndComeBackToWhereTheCutSceneWasBound) {
    // Moved before the cut-scene is created, because the places held at binding are the ones the
    // way back leads to. They are not zero, so a return to the plain origin would be noticed.
    Floor.transform().setLocalPosition({0.0f, -10.0f, 0.0f});
    Mid.transform().setLocalPosition({5.0f, 0.0f, 0.0f});
    OtherBackgroundMove sway;
    sway.m_Offset = {100.0f, 0.0f, 0.0f};
    sway.m_FollowTime = false;
    sway.m_Angle = {0.0f, 10.0f, 0.0f};
    sway.m_YMirror = false;
    OtherBackgroundMove back;
    back.m_Target = OtherBackgroundMove::BackgroundMoveTarget::Floor;
    back.m_Type = OtherBackgroundMove::BackgroundMoveType::BackToOrigin;
    back.m_RotationType = OtherBackgroundMove::BackgroundRotationType::BackToOrigin;
    auto t = std::make_shared<TimelineAsset>("Layers");
    t->track("Sway").clip(0.0, 0.2, sway);
    t->track("Back").clip(0.3, 0.5, back);
    // Runs from 0.8 to 1.3, so the timeline goes on after the way back has finished at 0.8.
    t->track("Tail").clip(0.8, 0.5, Idle{});
    TimeLineEditor& e = CutScene(t, &mirrored);
    e.Play();
    ExpectNear(Floor.transform().localPosition(), {-100.0f, -10.0f, 0.0f});
    // The default target moves this layer together with the floor, each from its own place: 5 -
    // 100 = -95.
    ExpectNear(Mid.transform().localPosition(), {-95.0f, 0.0f, 0.0f});
    ExpectNear(e.FloorRotation(), {0.0f, 10.0f, 0.0f});  // its own mirror flag off
    clock.frames(5);                                     // t = 0.5, the way back at 0.4 of its length
    // At t = 0.5 the way back has run 0.2 of its 0.5 seconds, so f = 0.4: x goes from -100 to -60
    // and the angle from 10 to 6.
    EXPECT_NEAR(Floor.transform().localPosition().x, -60.0f, 1e-3f);
    EXPECT_NEAR(e.FloorRotation().y, 6.0f, 1e-3f);
    clock.advance(1.0f);
    ExpectNear(Floor.transform().localPosition(), {0.0f, -10.0f, 0.0f});
    // The rotation follows the frames only: it stays where the clip's last frame (f = 0.8) left it.
    ExpectNear(e.FloorRotation(), {0.0f, 2.0f, 0.0f});
}

}  // namespace
