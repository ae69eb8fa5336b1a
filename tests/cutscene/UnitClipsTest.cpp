// The unit clips: the action name adjusted to the unit's style, moves towards a reference with
// the cast direction summed into one distance and along an arc, mirrored rotation, scaling by
// an offset, a tint held without follow time, nested ghost trails, and the drawing order.
#include "cutscene/UnitClips.h"

#include "tests/cutscene/CutSceneStage.h"

namespace {

using namespace CutSceneTesting;
using HeroType = TimeLineEnum::HeroType;
using Move = TimeLineEnum::MoveType;

// Supplies an unmirrored and a mirrored attacker and two mirrored defenders 100 apart in x, so
// that a defender's own direction towards the first one can be told from its place.
class UnitClipsTest : public CutSceneStage {
protected:
    HeroControl& attacker = View({230.0f, 30.0f, 450.0f});
    HeroControl& mirrored = View({-230.0f, 30.0f, 450.0f}, true);
    HeroControl& first = View({-200.0f, 0.0f, 400.0f}, true);
    HeroControl& second = View({-300.0f, 0.0f, 400.0f}, true);
};

TEST_F(UnitClipsTest, ActionNamesFollowTheUnitsStyle) {
    struct Case {
        const char* name;
        bool styleA;
        const char* played;
    };
    // A trailing dash is dropped and wa and wb are exchanged to match the style. Other names, such
    // as h, pass unchanged.
    const Case cases[] = {{"wa", false, "wb"}, {"wa-", false, "wb"}, {"wb", true, "wa"}, {"wb-", true, "wa"},
                          {"wa", true, "wa"},  {"wb", false, "wb"},  {"h", false, "h"},  {"h", true, "h"}};
    for (const Case& c : cases)
        EXPECT_EQ(UnitAction::ForStyle(c.name, c.styleA), c.played) << c.name << " style A " << c.styleA;

    // The style is set before Play, because the name is adjusted when the clip starts. The frame
    // range and the loop flag are handed on as they are.
    first.SetIsStyleA(false);
    UnitAction run;
    run.m_Target = HeroType::Defender;
    run.m_ActionName = "wa-";
    run.m_StartFrame = 1;
    run.m_EndFrame = 4;
    run.m_Loop = true;
    TimeLineEditor& e = CutScene(OneClip(run), &attacker, {Defender(&first)});
    e.Play();
    EXPECT_EQ(first.RecordActionName(), "wb");
    EXPECT_EQ(first.RecordStartFrame(), 1);
    EXPECT_EQ(first.RecordEndFrame(), 4);
    EXPECT_TRUE(first.RecordLoop());
}

TEST_F(UnitClipsTest, AMoveToTheFirstDefenderSumsTheCastDirectionIntoOneDistance) {
    UnitMove gather;
    gather.m_Target = HeroType::Defender;
    gather.m_Type = Move::MoveToDefender;
    gather.m_Offset = {0.0f, 10.0f, 0.0f};
    // The parts are added to a single distance, 10 + 0 + 5 = 15, and not used as a vector. The
    // second defender comes from x = -300, so it stops at -200 - 15 = -215, and its z stays 400
    // despite the 5.
    gather.m_CastDirection = {10.0f, 0.0f, 5.0f};
    // Without follow time the move is complete as soon as the clip starts, so no frames are
    // needed.
    gather.m_FollowTime = false;
    TimeLineEditor& e = CutScene(OneClip(gather), &attacker, {Defender(&first), Defender(&second)});
    e.Play();
    ExpectNear(first.LocalPosition(), {-200.0f, 10.0f, 400.0f});
    ExpectNear(second.LocalPosition(), {-215.0f, 10.0f, 400.0f});  // 15 along its own way from the first
}

TEST_F(UnitClipsTest, AMoveAlongAnArcPeaksAtItsHeightAndLandsOnItsTarget) {
    UnitMove hop;
    hop.m_Offset = {100.0f, 0.0f, 0.0f};
    hop.m_Hight = 100.0f;
    hop.m_HightPower = 0.5f;
    TimeLineEditor& e = CutScene(OneClip(hop), &attacker);
    e.Play();
    // Five frames are half of the clip: x has gone 50 of its 100, and the arc is at its full
    // height, 30 + 100 = 130.
    clock.frames(5);
    ExpectNear(attacker.LocalPosition(), {280.0f, 130.0f, 450.0f});
    clock.advance(1.0f);
    ExpectNear(attacker.LocalPosition(), {330.0f, 30.0f, 450.0f});

    // The attacker still stands where the hop left it, and this second controller has no
    // defenders, so the move has no reference and must not fall back to the origin.
    UnitMove nowhere;
    nowhere.m_Type = Move::MoveToDefender;
    TimeLineEditor& alone = CutScene(OneClip(nowhere), &attacker);
    alone.Play();
    clock.advance(1.5f);
    ExpectNear(attacker.LocalPosition(), {330.0f, 30.0f, 450.0f});  // no defender to move to: nothing moves
}

TEST_F(UnitClipsTest, RotationAndScaleOffsetsOnAMirroredAttacker) {
    UnitRotation turn;
    // On the mirrored attacker the turn about z changes its sign, so 30 becomes -30.
    turn.m_Angle = {0.0f, 0.0f, 30.0f};
    UnitScale widen;
    widen.m_Scale = {2.0f, 2.0f, 1.0f};
    widen.m_Target = HeroType::Defender;
    auto t = std::make_shared<TimelineAsset>("Pose");
    t->track("Turn").clip(0.0, 0.5, turn);
    t->track("Widen").clip(0.0, 0.5, widen);
    // The clip multiplies the scale the unit already has, part by part: 1 * 2, 1.5 * 2 and 1 * 1.
    // An uneven starting scale shows that it is not simply overwritten.
    first.SetLocalScale({1.0f, 1.5f, 1.0f});
    TimeLineEditor& e = CutScene(t, &mirrored, {Defender(&first)});
    e.Play();
    ExpectNear(mirrored.LocalRotation(), {0.0f, 0.0f, -30.0f});
    ExpectNear(first.LocalScale(), {2.0f, 3.0f, 1.0f});
}

TEST_F(UnitClipsTest, ATintWithoutFollowTimeKeepsItsStartColour) {
    // Following time is off by default here, so the end colour is not blended in halfway through,
    // nor is it applied once the clip is over.
    UnitColor tint;
    tint.m_StartColor = {1.0f, 0.2f, 0.2f, 1.0f};
    tint.m_EndColor = {0.0f, 0.0f, 1.0f, 1.0f};
    TimeLineEditor& e = CutScene(OneClip(tint), &attacker);
    e.Play();
    clock.frames(5);
    ExpectNear(attacker.SD->GetColor(), tint.m_StartColor);
    clock.advance(1.0f);
    ExpectNear(attacker.SD->GetColor(), tint.m_StartColor);
}

TEST_F(UnitClipsTest, NestedGhostTrailsEndOldestFirst) {
    UnitGhost ghost;
    auto t = std::make_shared<TimelineAsset>("Ghosts");
    t->track("Outer").clip(0.0, 1.0, ghost);
    t->track("Inner").clip(0.2, 0.3, ghost);
    // The idle tail keeps the timeline running after the outer trail ends at 1.0, so that trail
    // ends by its own clip and not through the end of the timeline.
    t->track("Tail").clip(1.0, 0.5, Idle{});
    TimeLineEditor& e = CutScene(t, &attacker);
    e.Play();
    EXPECT_EQ(attacker.GhostCount(), 1u);
    // Counts are read at points where the clips overlap differently: the inner trail runs from 0.2
    // to 0.5, so there are two after three frames and one again after seven.
    clock.frames(3);
    EXPECT_EQ(attacker.GhostCount(), 2u);
    clock.frames(4);
    EXPECT_EQ(attacker.GhostCount(), 1u);
    clock.advance(1.0f);
    EXPECT_EQ(attacker.GhostCount(), 0u);
}

TEST_F(UnitClipsTest, DrawingOrderAndMaskModeGoToEveryDefender) {
    UnitOrderInLayer order;
    order.Target = HeroType::Defender;
    order.OrderInLayer = 7;
    UnitMaskInteraction mask;
    mask.m_Target = HeroType::Defender;
    mask.MaskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    auto t = std::make_shared<TimelineAsset>("Layers");
    t->track("Order").clip(0.0, 0.2, order);
    t->track("Mask").clip(0.0, 0.2, mask);
    // The entry without a view sits between the other two, so the clips must step over it and
    // still reach the second unit.
    TimeLineEditor& e = CutScene(t, &attacker, {Defender(&first), Defender(nullptr), Defender(&second)});
    e.Play();
    for (HeroControl* unit : {&first, &second}) {
        EXPECT_EQ(unit->SD->SortingOrder(), 7);
        EXPECT_EQ(unit->Shadow->maskInteraction, SpriteMaskInteraction::VisibleInsideMask);
    }
    // The order is meant for defenders alone, so the attacker must not receive it.
    EXPECT_NE(attacker.SD->SortingOrder(), 7);
}

}  // namespace
