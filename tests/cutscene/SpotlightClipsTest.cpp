// The spotlight clips: opening with scale and colour over the clip or at once, moves from the
// spotlight's own place, rescaling, colours on the shared sheet, and the frozen game clock.
#include "cutscene/SpotlightClips.h"

#include "tests/cutscene/CutSceneStage.h"

namespace {

using namespace CutSceneTesting;

// Fixture that reads back the three colours a spotlight clip can write: the circle's mask, the
// side band's mask and the sheet behind them, which both kinds of spotlight share.
class SpotlightClipsTest : public CutSceneStage {
protected:
    Color SheetColor() const { return SpotBackground.getComponent<SpriteRenderer>()->color; }
    Color CircleColor() const { return CircleMask.getComponent<SpriteRenderer>()->color; }
    Color SideColor() const { return SideMask.getComponent<SpriteRenderer>()->color; }

    // Built with the mirror flag set, so clips that mirror their offset negate its x: an offset of
    // 2 leads to -2.
    HeroControl& attacker = View({-230.0f, 30.0f, 450.0f}, true);
};

TEST_F(SpotlightClipsTest, AnOpeningShrinksAndDarkensOverTheClipOrShowsItsEndAtOnce) {
    for (const bool followTime : {true, false}) {
        SCOPED_TRACE(followTime);
        SpotlightCircleOpen open;
        open.m_FollowTime = followTime;
        open.m_Position = SpotlightCircleOpen::PositionType::World;
        open.m_StartScale = {3.0f, 3.0f, 1.0f};
        open.m_EndScale = {1.0f, 1.0f, 1.0f};
        open.m_StartColor = {0.0f, 0.0f, 0.0f, 0.0f};
        open.m_EndColor = {0.0f, 0.0f, 0.0f, 0.8f};
        TimeLineEditor& e = CutScene(OneClip(open), &attacker);
        // Play() already shows the first moment of the clip, so the start scale, or the end scale
        // without follow time, can be checked before any frame has run.
        e.Play();
        EXPECT_TRUE(Circle.activeSelf());
        EXPECT_TRUE(SpotBackground.activeSelf());
        if (followTime) {
            ExpectNear(Circle.transform().localScale(), {3.0f, 3.0f, 1.0f});
            // Five frames are half the clip: the scale goes from 3 to 2 and the alpha from 0 to
            // 0.4, on the mask and the sheet alike.
            clock.frames(5);
            ExpectNear(Circle.transform().localScale(), {2.0f, 2.0f, 1.0f});
            EXPECT_NEAR(CircleColor().a, 0.4f, 1e-4f);
            EXPECT_NEAR(SheetColor().a, 0.4f, 1e-4f);
            clock.frames(5);
        }
        ExpectNear(Circle.transform().localScale(), {1.0f, 1.0f, 1.0f});
        EXPECT_NEAR(CircleColor().a, 0.8f, 1e-6f);
        EXPECT_NEAR(SheetColor().a, 0.8f, 1e-6f);
        // Closing matters for the loop too. The circle belongs to the stage, so if it stayed open,
        // the second pass would find it active whatever its own clip did.
        e.Delete();
        clock.frames(1);
        EXPECT_FALSE(Circle.activeSelf()) << "the teardown closes it";
    }
}

TEST_F(SpotlightClipsTest, MovesStartFromTheSpotlightsOwnPlaceAndMirrorTheirOffset) {
    SpotlightSideOpen side;
    side.m_Position = SpotlightSideOpen::PositionType::World;
    side.m_Offset = {50.0f, 0.0f, 0.0f};
    // With its own mirror flag off, this offset stays at +50 although the attacker is mirrored.
    // The circle's offset below is turned round.
    side.m_Mirror = false;
    side.m_FollowTime = false;
    SpotlightCircleMove circle;
    circle.m_Target = SpotlightClip::MoveType::MoveToFixedPosition;
    circle.m_Offset = {2.0f, 0.0f, 0.0f};
    TimeLineEditor& e = CutScene(Then(side, circle), &attacker);
    // Placed after the cut-scene is built, so the test passes only if the move reads its start
    // when it plays and not when it is bound.
    Circle.transform().setPosition({10.0f, 0.0f, 0.0f});
    e.Play();
    clock.frames(6);
    // Halfway from 10 to the mirrored target of -2. The fixed position is absolute: an offset
    // added to the starting place would end at 8.
    ExpectNear(Circle.transform().position(), {4.0f, 0.0f, 0.0f});
    clock.frames(5);
    ExpectNear(Circle.transform().position(), {-2.0f, 0.0f, 0.0f});
    ExpectNear(Side.transform().position(), {50.0f, 0.0f, 0.0f});

    // A second cut-scene on the same stage, with the default kind of move. It adds its offset to
    // where the band was left, so (50, 0) becomes (50, 10).
    SpotlightSideMove band;
    band.m_Offset = {0.0f, 10.0f, 0.0f};
    band.m_FollowTime = false;
    TimeLineEditor& f = CutScene(OneClip(band), &attacker);
    f.Play();
    ExpectNear(Side.transform().position(), {50.0f, 10.0f, 0.0f});
}

TEST_F(SpotlightClipsTest, AMoveTowardAMissingDefenderDriftsToTheTargetItHeld) {
    SpotlightCircleMove move;
    move.m_Target = SpotlightClip::MoveType::MoveToDefender;
    move.m_FollowTime = false;
    // No defender is passed in, so the move has no unit to aim at and goes to its untouched
    // target, the origin, instead of staying at x = 10.
    TimeLineEditor& e = CutScene(OneClip(move), &attacker);
    Circle.transform().setPosition({10.0f, 0.0f, 0.0f});
    e.Play();
    ExpectNear(Circle.transform().position(), {});
}

TEST_F(SpotlightClipsTest, ScalesStartFromTheCurrentScaleAndTheFrozenClockHoldsThem) {
    SpotlightCircleScale scale;
    scale.m_Scale = {4.0f, 4.0f, 1.0f};
    TimeLineEditor& e = CutScene(OneClip(scale), &attacker);
    Circle.transform().setLocalScale({2.0f, 2.0f, 1.0f});
    e.Play();
    clock.frames(5);
    ExpectNear(Circle.transform().localScale(), {3.0f, 3.0f, 1.0f});
    // With the time scale at zero, frames still pass but the clip does not advance, so the scale
    // stays at the halfway value between 2 and 4.
    scene.setTimeScale(0.0f);
    clock.frames(3);
    ExpectNear(Circle.transform().localScale(), {3.0f, 3.0f, 1.0f});
    // Pausing takes the scale to the clip's end value, even though the game clock stands still.
    e.PlayToPause();
    ExpectNear(Circle.transform().localScale(), {4.0f, 4.0f, 1.0f});
}

TEST_F(SpotlightClipsTest, TheLastColourWrittenWinsOnTheSharedSheet) {
    SpotlightCircleColor circle;
    circle.m_FollowTime = false;
    circle.m_EndColor = {1.0f, 0.0f, 0.0f, 1.0f};
    SpotlightSideColor side;
    side.m_FollowTime = false;
    side.m_EndColor = {0.0f, 0.0f, 1.0f, 1.0f};
    // The clips run one after the other, red first and blue second. Each mask keeps its own
    // colour, while the shared sheet ends up with the later one.
    TimeLineEditor& e = CutScene(Then(circle, side), &attacker);
    e.Play();
    clock.frames(2);
    ExpectNear(SheetColor(), {0.0f, 0.0f, 1.0f, 1.0f});
    ExpectNear(CircleColor(), {1.0f, 0.0f, 0.0f, 1.0f});
    ExpectNear(SideColor(), {0.0f, 0.0f, 1.0f, 1.0f});
    EXPECT_FALSE(Circle.activeSelf()) << "colours are written whether the spotlight is open or not";
}

}  // namespace
