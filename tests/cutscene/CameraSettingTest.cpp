// The camera clip: its targets for each focus, mirroring, the eased arc and the angle, the jump
// without follow time, the frozen game clock, and the shadow record's interpolation.
#include "cutscene/CameraSetting.h"

#include <cmath>

#include "tests/cutscene/CutSceneStage.h"

namespace {

using namespace CutSceneTesting;
using Focus = CameraSetting::CameraLookAtType;

// LookAt and Distance are written between SetData, which CutScene() calls, and Play, so they are
// the values a clip starts from. The values in Parameter() remain the cut-scene's origin.
class CameraSettingTest : public CutSceneStage {
protected:
    TimeLineEditor& Play(CameraSetting clip, HeroControl* attacker = nullptr, Vector3 lookAt = {},
                         float distance = 1800.0f) {
        TimeLineEditor& e = CutScene(OneClip(clip), attacker);
        e.LookAt = lookAt;
        e.Distance = distance;
        e.Play();
        return e;
    }
};

// The z of an offset or a view goes into the distance and not the look-at, whose z stays 0. From
// the start distance of 1800 an offset of -100 gives 1700. The attacker at z 400 gives 600, which
// is the origin's 1000 less 400, and BackToOrigin gives that 1000 again. Mirroring turns only the
// x of the offset: 2 becomes -2.
TEST_F(CameraSettingTest, TargetsByFocusWithTheMirroredAttacker) {
    HeroControl& right = View({300.0f, 50.0f, 400.0f});
    HeroControl& left = View({300.0f, 50.0f, 400.0f}, true);
    struct Case {
        const char* name;
        Focus focus;
        Vector3 offset;
        HeroControl* attacker;
        Vector3 lookAt;
        float distance;
    };
    const std::vector<Case> cases{
        {"offset", Focus::Offset, {2.0f, 1.0f, -100.0f}, &right, {2.0f, 1.0f, 0.0f}, 1700.0f},
        {"offset, mirrored", Focus::Offset, {2.0f, 1.0f, -100.0f}, &left, {-2.0f, 1.0f, 0.0f}, 1700.0f},
        {"attacker", Focus::Attacker, {}, &right, {300.0f, 50.0f, 0.0f}, 600.0f},
        {"fixed position", Focus::FixedPosition, {5.0f, 6.0f, 700.0f}, &right, {5.0f, 6.0f, 0.0f}, 700.0f},
        {"back to origin", Focus::BackToOrigin, {}, &right, {0.0f, 0.0f, 0.0f}, 1000.0f},
        {"defender missing: targets stay as made", Focus::Defender, {}, &right, {0.0f, 0.0f, 0.0f}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CameraSetting clip;
        // Without follow time the targets are reached inside Play, so the checks need no frame of
        // the clock.
        clip.m_FollowTime = false;
        clip.m_FocusType = c.focus;
        clip.m_FocusOffset = c.offset;
        TimeLineEditor& e = Play(clip, c.attacker);
        ExpectNear(e.LookAt, c.lookAt);
        EXPECT_FLOAT_EQ(e.Distance, c.distance);
        // The camera stands back from the look-at along z: looking at (2, 1, 0) from 1700 puts it
        // at (2, 1, -1700).
        ExpectNear(Camera.transform().position(), c.lookAt - Vector3(0.0f, 0.0f, c.distance));
        // The cases share one stage camera, so the finished cut-scene is deleted and a frame run
        // before the next one starts.
        e.Delete();
        clock.frames(1);
    }
}

// Both easings are read at t = 0.5. With power 2 the look-at and distance have covered 0.5 * 0.5 =
// 0.25 of their way, so x is 25 and the distance 2000 - 0.25 * 1000 = 1750. The angle ignores the
// power and stands at 20 of 40.
TEST_F(CameraSettingTest, TheLookAtRidesAnArcEasedByThePowerWhileTheAngleMovesLinearly) {
    CameraSetting clip;
    clip.m_FocusType = Focus::FixedPosition;
    clip.m_FocusOffset = {100.0f, 0.0f, 1000.0f};
    clip.m_Hight = 100.0f;
    clip.m_HightPower = 0.5f;
    clip.m_Power = 2.0f;
    clip.m_Rotation = CameraSetting::CameraRotationType::FixedAngle;
    clip.m_Angle = {0.0f, 0.0f, 40.0f};
    TimeLineEditor& e = Play(clip, nullptr, {}, 2000.0f);
    EXPECT_FLOAT_EQ(e.LookAt.y, 0.0f) << "no lift at t = 0";
    clock.frames(5);
    EXPECT_NEAR(e.LookAt.x, 25.0f, 1e-3f) << "a quarter of the way at t = 0.5 with power 2";
    EXPECT_NEAR(e.LookAt.y, 100.0f, 1e-3f) << "the arc peaks at t = 0.5";
    EXPECT_NEAR(e.Distance, 1750.0f, 1e-2f);
    EXPECT_NEAR(e.CameraRotation().z, 20.0f, 1e-3f) << "the angle half way";
    clock.frames(5);
    ExpectNear(e.LookAt, {100.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(e.Distance, 1000.0f);
    ExpectNear(e.CameraRotation(), {0.0f, 0.0f, 40.0f});
}

// The lift follows a sine on both sides of the peak: half way up it is about 70.7 of 100, not 50.
// A peak at 0 or 1 leaves one side without length, where a plain t / peak or (1 - t) / (1 - peak)
// would be 0 / 0. The last row runs past the end and must give no lift.
TEST_F(CameraSettingTest, TheArcLiftsZeroPeakZeroAndStaysFiniteWhenItPeaksAtTheEnd) {
    struct Case {
        float t, peak, lift;
    };
    for (const Case c :
         {Case{0.0f, 0.5f, 0.0f}, Case{0.25f, 0.5f, 100.0f * std::sin(0.7853982f)}, Case{0.5f, 0.5f, 100.0f},
          Case{1.0f, 0.5f, 0.0f}, Case{0.0f, 0.0f, 100.0f}, Case{0.5f, 1.0f, 100.0f * std::sin(0.7853982f)},
          Case{1.0f, 1.0f, 0.0f}, Case{1.2f, 0.5f, 0.0f}}) {
        const float lift = ClipMath::ArcLift(c.t, c.peak, 100.0f);
        EXPECT_FALSE(std::isnan(lift)) << "t " << c.t << " peak " << c.peak;
        EXPECT_NEAR(lift, c.lift, 1e-3f) << "t " << c.t << " peak " << c.peak;
    }

    // A camera clip peaking at its end lands on its target, not on NaN.
    CameraSetting clip;
    clip.m_FocusType = Focus::FixedPosition;
    clip.m_FocusOffset = {10.0f, 0.0f, 500.0f};
    clip.m_Hight = 50.0f;
    clip.m_HightPower = 1.0f;
    TimeLineEditor& e = Play(clip);
    // The height is added to y, so a bad lift would show there first. Each frame is checked
    // because the end value alone could hide one on the way.
    for (int i = 0; i < 10; ++i) {
        clock.frames(1);
        EXPECT_FALSE(std::isnan(Camera.transform().position().y));
    }
    ExpectNear(e.LookAt, {10.0f, 0.0f, 0.0f});
}

// The clip stands at t = 0.2 when the clock is frozen, and the remaining eight frames bring it to
// t = 1. The attacker moves only after the freeze, so ending at x 400 proves that its position is
// read again during the clip.
TEST_F(CameraSettingTest, AFollowedAttackerIsTrackedEachFrameAndAFrozenClockHoldsTheCamera) {
    HeroControl& attacker = View({300.0f, 50.0f, 400.0f});
    CameraSetting clip;
    clip.m_FocusType = Focus::Attacker;
    clip.m_HightPower = 0.5f;
    TimeLineEditor& e = Play(clip, &attacker, {}, 1000.0f);
    clock.frames(2);
    const Vector3 before = Camera.transform().position();
    scene.setTimeScale(0.0f);
    clock.frames(3);
    ExpectNear(Camera.transform().position(), before);
    scene.setTimeScale(1.0f);
    attacker.SetLocalPosition({400.0f, 50.0f, 400.0f});
    clock.frames(8);
    ExpectNear(e.LookAt, {400.0f, 50.0f, 0.0f});
    EXPECT_FLOAT_EQ(e.Distance, 600.0f) << "the distance is not recomputed";
}

TEST_F(CameraSettingTest, WithoutFollowTimeTheCameraJumpsOnceAndAPausedClipLandsOnItsTarget) {
    CameraSetting jump;
    jump.m_FollowTime = false;
    jump.m_FocusOffset = {0.0f, 0.0f, -100.0f};
    TimeLineEditor& e = Play(jump, nullptr, {}, 1000.0f);
    EXPECT_FLOAT_EQ(e.Distance, 900.0f);
    // A marker value: a clip still writing on later frames would bring back 900.
    e.Distance = 50.0f;
    clock.frames(3);
    EXPECT_FLOAT_EQ(e.Distance, 50.0f) << "nothing happens on the following frames";

    CameraSetting glide;
    glide.m_FocusOffset = {0.0f, 0.0f, -100.0f};
    TimeLineEditor& g = Play(glide, nullptr, {}, 1000.0f);
    clock.frames(2);
    // The clip is only at t = 0.2 here, so 900 comes from the pause finishing the move, not from
    // the frames played.
    g.PlayToPause();
    EXPECT_FLOAT_EQ(g.Distance, 900.0f);
}

// The start values are those the view holds when the record is made, so SetShadowSetting has to
// come first. Half way from offset 0 to 10 is 5, and from scale 1 to 2 is 1.5. A factor of 3 is
// held at the end value. With a null view the record keeps a zero end offset, whatever was passed
// in.
TEST_F(CameraSettingTest, TheShadowRecordInterpolatesFromTheViewsSetting) {
    HeroControl& view = View({0.0f, 0.0f, 225.0f});
    view.SetShadowSetting({}, Vector3::one());
    ShadowSettingInfo shadow(&view, {10.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 1.0f});
    shadow.SetSetting(0.5f);
    ExpectNear(view.SettingShadowOffset, {5.0f, 0.0f, 0.0f});
    ExpectNear(view.SettingShadowScale, {1.5f, 1.5f, 1.0f});
    shadow.SetSetting(3.0f);
    ExpectNear(view.SettingShadowOffset, {10.0f, 0.0f, 0.0f});
    ShadowSettingInfo none(nullptr, {10.0f, 0.0f, 0.0f}, Vector3::one());
    none.SetSetting(1.0f);
    ExpectNear(none.EndOffset, {});
}

}  // namespace
