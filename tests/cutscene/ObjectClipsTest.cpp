// The object clips: copies per defender or fixed count tied to defenders by index, placement and
// mirroring, follow anchors, moves with arc, time curve and targets, turning, scaling, removal,
// and the frozen game clock.
#include "cutscene/ObjectClips.h"

#include <cmath>

#include "tests/cutscene/CutSceneStage.h"

namespace {

using namespace CutSceneTesting;
using Position = TimeLineEnum::PositionType;
using Move = TimeLineEnum::MoveType;

// The tests build a small timeline, play it and read the records registered under "mark".
// Expectations count frames of 0.1 s: Then() starts its second clip at 0.1 s and lets it run for
// one second, so frame 6 is the middle of that clip and frame 11 its end. A change to either
// length shifts the expected midpoints.
class ObjectClipsTest : public CutSceneStage {
protected:
    // The root is inactive, so a test can tell that creating a copy switches it on. The child has
    // to be added before the move, which hands the root over to the Prefab.
    ObjectClipsTest() {
        auto root = SceneObject::createDetached("Mark");
        root->setActive(false);
        root->createChild("Glow");
        Template = std::make_shared<Prefab>("Mark", std::move(root));
    }

    // The count matters for a Fixed amount, where 0 gives an empty batch. With Attacker the
    // default 0 still yields one copy.
    ObjectCreate Create(Position position, HeldClips::AmountType amount = HeldClips::AmountType::Attacker,
                        int32_t count = 0) {
        ObjectCreate c;
        c.m_ObjectKey = "mark";
        c.m_Object = Template;
        c.m_Position = position;
        c.m_AmountType = amount;
        c.m_Amount = count;
        return c;
    }

    // Reads the world position of the middle level of a record, so the holder's anchor, its
    // mirroring and the clip's moves are all included.
    static Vector3 At(const std::shared_ptr<ObjectInfo>& info) { return info->ParentObj->transform().position(); }

    std::shared_ptr<Prefab> Template;
    // The literals in the expectations derive from these places, such as 232 for the attacker's x
    // plus an offset of 2, so moving a hero means recomputing them.
    HeroControl& attacker = View({230.0f, 30.0f, 450.0f});
    HeroControl& target0 = View({-230.0f, 30.0f, 450.0f}, true);
    HeroControl& target1 = View({-300.0f, -55.0f, 225.0f}, true);
    HeroControl& target2 = View({-500.0f, 20.0f, 420.0f}, true);
};

TEST_F(ObjectClipsTest, CopiesPerDefenderAreTiedByIndexAndFlyEachToItsOwnDefender) {
    ObjectMove move;
    move.m_ObjectKey = "mark";
    move.m_Type = Move::MoveToDefender;
    // Without following time the move reaches its target as soon as its clip starts, which is why
    // two frames are enough below.
    move.m_FollowTime = false;
    TimeLineEditor& e = CutScene(Then(Create(Position::Attacker, HeldClips::AmountType::Defender), move), &attacker,
                                 {Defender(&target0), Defender(&target1), Defender(&target2)});
    e.Play();
    auto list = e.GetObjects("mark");
    ASSERT_EQ(list->size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& info = (*list)[i];
        // The copies all start at the attacker although there is one per defender: amount and
        // position are independent settings.
        ExpectNear(At(info), attacker.Position());
        EXPECT_EQ(info->MirrorObj->parent(), &e.sceneObject());
        EXPECT_EQ(info->ParentObj->parent(), info->MirrorObj.get());
        EXPECT_EQ(info->Obj->parent(), info->ParentObj.get());
        EXPECT_TRUE(info->Obj->activeSelf());
        EXPECT_EQ(info->MirrorObj->name(), "mark");
    }
    // The tie follows the order of the defender list, so copy 1 belongs to the second defender.
    EXPECT_EQ((*list)[1]->Defender, &target1);
    clock.frames(2);
    ExpectNear(At((*list)[0]), target0.Position());
    ExpectNear(At((*list)[1]), target1.Position());
    ExpectNear(At((*list)[2]), target2.Position());
}

// One untied record stops the move for the whole batch: the first two copies have a defender, yet
// they stay where they were created as well.
TEST_F(ObjectClipsTest, AFixedCountBeyondTheDefendersLeavesRecordsUntiedAndAMoveToDefenderThenMovesNothing) {
    ObjectMove move;
    move.m_ObjectKey = "mark";
    move.m_Type = Move::MoveToDefender;
    move.m_FollowTime = false;
    TimeLineEditor& e = CutScene(Then(Create(Position::World, HeldClips::AmountType::Fixed, 3), move), &attacker,
                                 {Defender(&target0), Defender(&target1)});
    // Moved away from the world origin, so that a copy placed at the cut-scene can be told from
    // one that was never placed.
    e.sceneObject().transform().setPosition({1.0f, 2.0f, 3.0f});
    e.Play();
    auto list = e.GetObjects("mark");
    ASSERT_EQ(list->size(), 3u);
    EXPECT_TRUE((*list)[0]->Defender);
    EXPECT_TRUE((*list)[1]->Defender);
    EXPECT_FALSE((*list)[2]->Defender);
    clock.frames(2);
    for (const auto& info : *list) ExpectNear(At(info), {1.0f, 2.0f, 3.0f});
}

// The offset is (2, 1, 0) throughout. An unmirrored attacker at x 230 gives 232; a mirrored one
// gives 230 - 2 = 228 and a half turn about y, unless the mirror flags are off. Following changes
// the parent of the holder and not the starting place, and a fixed parent ignores both the offset
// and the follow flag.
TEST_F(ObjectClipsTest, PlacementMirroringAndFollowAnchors) {
    struct Case {
        const char* name;
        Position position;
        bool follow, mirrorFlags;
        bool flipped;
        Vector3 at;
        std::function<SceneObject*(TimeLineEditor&)> anchor;
        bool turned;
    };
    // Stands exactly where the attacker stands, so a difference between the cases comes from
    // mirroring alone.
    HeroControl& flipped = View({230.0f, 30.0f, 450.0f}, true);
    Camera.transform().setPosition({0.0f, 0.0f, -1000.0f});
    auto self = [](TimeLineEditor& e) { return &e.sceneObject(); };
    const std::vector<Case> cases{
        {"at the attacker", Position::Attacker, false, true, false, {232.0f, 31.0f, 450.0f}, self, false},
        {"mirrored attacker", Position::Attacker, false, true, true, {228.0f, 31.0f, 450.0f}, self, true},
        {"mirrored, flags off", Position::Attacker, false, false, true, {232.0f, 31.0f, 450.0f}, self, false},
        {"following the attacker's height",
         Position::Attacker,
         true,
         true,
         false,
         {232.0f, 31.0f, 450.0f},
         [&](TimeLineEditor&) { return attacker.PositionY.get(); },
         false},
        {"at the camera, fixed on screen",
         Position::Camera,
         true,
         true,
         false,
         {2.0f, 1.0f, -1000.0f},
         [&](TimeLineEditor&) { return &Camera; },
         false},
        {"defenders' centre",
         Position::DefenderCenter,
         false,
         true,
         false,
         {-228.0f, 31.0f, HeroControl::GetShadowScaleOneZ(30.0f)},
         self,
         false},
        {"fixed parent: not placed", Position::FixedParent, true, true, false, {0.0f, 0.0f, 0.0f}, self, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectCreate create = Create(c.position);
        create.m_Offset = {2.0f, 1.0f, 0.0f};
        create.m_Follow = c.follow;
        create.m_PositionMirror = c.mirrorFlags;
        create.m_AngleMirror = c.mirrorFlags;
        TimeLineEditor& e = CutScene(OneClip(create, 0.1), c.flipped ? &flipped : &attacker, {Defender(&target0)});
        e.Play();
        auto list = e.GetObjects("mark");
        ASSERT_EQ(list->size(), 1u);
        ExpectNear(At(list->front()), c.at);
        // The anchor is the holder's parent: the cut-scene object when nothing is followed,
        // otherwise the followed hero's height object or the camera.
        EXPECT_EQ(list->front()->MirrorObj->parent(), c.anchor(e));
        ExpectNear(list->front()->MirrorObj->transform().localEulerAngles(),
                   c.turned ? Vector3{0.0f, 180.0f, 0.0f} : Vector3{});
        e.Delete();
        clock.frames(1);
    }
}

// The power bends time along the line: half way with power 2 is 0.5 squared, so x is 10 * 0.25 =
// 2.5. The height is added on a sine that tops out at the peak fraction: with the peak at 0.5 the
// middle has the full 2, with the peak at 1 it has got to 45 degrees, 2 * 0.707 = 1.414.
TEST_F(ObjectClipsTest, AMoveArcsAboveItsLineEasesByItsPowerAndLandsExactly) {
    struct Case {
        const char* name;
        float power, height, peak;
        float midX, midY;
    };
    for (const Case c : {Case{"arc", 1.0f, 2.0f, 0.5f, 5.0f, 2.0f}, Case{"power 2", 2.0f, 0.0f, 0.0f, 2.5f, 0.0f},
                         Case{"peak at the end", 1.0f, 2.0f, 1.0f, 5.0f, 2.0f * std::sin(0.7853982f)}}) {
        SCOPED_TRACE(c.name);
        ObjectMove move;
        move.m_ObjectKey = "mark";
        move.m_Type = Move::MoveOffset;
        move.m_Offset = {10.0f, 0.0f, 0.0f};
        move.m_Power = c.power;
        move.m_Hight = c.height;
        move.m_HightPower = c.peak;
        TimeLineEditor& e = CutScene(Then(Create(Position::World), move), &attacker);
        e.Play();
        auto info = e.GetObjects("mark")->front();
        // 0.6 s, which is 0.5 s into the one-second move.
        clock.frames(6);
        EXPECT_NEAR(At(info).x, c.midX, 1e-3f);
        EXPECT_NEAR(At(info).y, c.midY, 1e-3f);
        clock.frames(5);
        ExpectNear(At(info), {10.0f, 0.0f, 0.0f});
        // A peak at 0 or 1 leaves one side of the arc without length, where dividing by that
        // length could yield NaN.
        EXPECT_FALSE(std::isnan(At(info).y));
        e.Delete();
        clock.frames(1);
    }
}

// The components of the cast are summed into one distance that shortens the way: from x 150 toward
// the attacker at 230, 30 + 0 + 10 = 40 stops the copy at 190. Going back to the origin ignores
// both the offset and the place of creation.
TEST_F(ObjectClipsTest, MoveTargetsPushByTheSummedCastAndBackToOriginGoesToTheWorldOrigin) {
    struct Case {
        const char* name;
        Move type;
        Vector3 offset, cast;
        Vector3 target;
    };
    const std::vector<Case> cases{
        {"to the attacker, stopping short", Move::MoveToAttacker, {}, {30.0f, 0.0f, 10.0f}, {190.0f, 30.0f, 450.0f}},
        {"fixed position", Move::MoveToFixedPosition, {7.0f, 8.0f, 9.0f}, {}, {7.0f, 8.0f, 9.0f}},
        {"back to origin", Move::BackToOrigin, {7.0f, 8.0f, 9.0f}, {}, {0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectMove move;
        move.m_ObjectKey = "mark";
        move.m_Type = c.type;
        move.m_Offset = c.offset;
        move.m_CastDirection = c.cast;
        move.m_FollowTime = false;
        TimeLineEditor& e = CutScene(Then(Create(Position::World), move), &attacker);
        // Shares y and z with the attacker, so the approach runs along x and the shortening shows
        // in that coordinate alone.
        e.sceneObject().transform().setPosition({150.0f, 30.0f, 450.0f});
        e.Play();
        clock.frames(2);
        ExpectNear(At(e.GetObjects("mark")->front()), c.target);
        e.Delete();
        clock.frames(1);
    }
}

// No attacker is passed, yet the creation still registers one copy; only the move has nothing to
// aim at.
TEST_F(ObjectClipsTest, AMoveTowardAMissingAttackerDoesNothing) {
    ObjectMove move;
    move.m_ObjectKey = "mark";
    move.m_Type = Move::MoveToAttacker;
    TimeLineEditor& e = CutScene(Then(Create(Position::World), move));
    e.sceneObject().transform().setPosition({4.0f, 0.0f, 0.0f});
    e.Play();
    // Runs past the move's end at 1.1 s, so the final landing step is covered too.
    clock.frames(12);
    ExpectNear(At(e.GetObjects("mark")->front()), {4.0f, 0.0f, 0.0f});
}

// Turns are relative, 90 + 90 = 180 degrees, while a scale clip names an absolute target and
// starts from the record's current scale.
TEST_F(ObjectClipsTest, TurnsAddUpThroughTheRecordAndScalesStartWhereTheLastEnded) {
    auto t = std::make_shared<TimelineAsset>("Turns");
    ObjectRotation quarter;
    quarter.m_ObjectKey = "mark";
    quarter.m_Angle = {0.0f, 0.0f, 90.0f};
    ObjectScale grow;
    grow.m_ObjectKey = "mark";
    grow.m_Scale = {2.0f, 2.0f, 2.0f};
    ObjectScale shrink = grow;
    shrink.m_Scale = {1.0f, 1.0f, 1.0f};
    t->track("Create").clip(0.0, 0.1, Create(Position::World));
    t->track("Turn").clip(0.1, 0.5, quarter).clip(0.6, 0.5, quarter);
    t->track("Scale").clip(0.1, 0.5, grow).clip(0.6, 1.0, shrink);
    // Keeps the timeline running beyond the last scale clip, so its end value can be read at 1.7 s
    // while the cut-scene still plays.
    t->track("Tail").clip(1.6, 0.5, Idle{});
    TimeLineEditor& e = CutScene(t, &attacker);
    e.Play();
    auto info = e.GetObjects("mark")->front();
    clock.frames(6);
    ExpectNear(info->LocalRotation(), {0.0f, 0.0f, 90.0f});
    ExpectNear(info->LocalScale(), {2.0f, 2.0f, 2.0f});
    // At 1.1 s the second turn has just ended, while the longer shrink from 2 to 1 is half done.
    clock.frames(5);
    ExpectNear(info->LocalRotation(), {0.0f, 0.0f, 180.0f});
    ExpectNear(info->LocalScale(), {1.5f, 1.5f, 1.5f});  // half way from where the first clip ended
    clock.frames(6);
    ExpectNear(info->LocalScale(), {1.0f, 1.0f, 1.0f});
}

TEST_F(ObjectClipsTest, ReusingAKeyRemovingAndAnEmptyBatch) {
    auto t = std::make_shared<TimelineAsset>("Keys");
    ObjectRemove remove;
    remove.m_ObjectKey = "mark";
    ObjectRemove never;
    never.m_ObjectKey = "never";
    t->track("Create").clip(0.0, 0.1, Create(Position::World)).clip(0.2, 0.1, Create(Position::World));
    // Both removals start together; the one for an unknown key must neither fail nor add an entry
    // for that key.
    t->track("Remove").clip(0.4, 0.1, remove).clip(0.4, 0.1, never);
    t->track("Empty").clip(0.6, 0.1, Create(Position::World, HeldClips::AmountType::Fixed, 0));
    t->track("Tail").clip(0.7, 0.5, Idle{});
    TimeLineEditor& e = CutScene(t, &attacker);
    e.Play();
    // A Ref turns false once its object is destroyed, so it can be asked after the record itself
    // has been replaced.
    Ref<SceneObject> first = e.GetObjects("mark")->front()->MirrorObj;
    clock.frames(3);
    EXPECT_FALSE(first) << "the second batch replaces the first";
    Ref<SceneObject> second = e.GetObjects("mark")->front()->MirrorObj;
    clock.frames(2);
    EXPECT_FALSE(second);
    // Counting the key tells a removed entry from one that holds an empty list, which the last
    // step of this test relies on.
    EXPECT_EQ(e.Objects.count("mark"), 0u);
    EXPECT_EQ(e.Objects.count("never"), 0u);
    clock.frames(2);
    ASSERT_EQ(e.Objects.count("mark"), 1u) << "an empty batch is registered too";
    EXPECT_TRUE(e.GetObjects("mark")->empty());
}

// Game time drives the move, so a time scale of 0 holds it, but running the cut-scene to its end
// must still land the object on its target.
TEST_F(ObjectClipsTest, AFrozenClockHoldsAMoveAndItsEndStillComes) {
    ObjectMove move;
    move.m_ObjectKey = "mark";
    move.m_Offset = {10.0f, 0.0f, 0.0f};
    TimeLineEditor& e = CutScene(Then(Create(Position::World), move), &attacker);
    e.Play();
    auto info = e.GetObjects("mark")->front();
    // Stops 0.3 s into the move, so the held position is neither the start nor the target.
    clock.frames(4);
    const Vector3 held = At(info);
    scene.setTimeScale(0.0f);
    clock.frames(3);
    ExpectNear(At(info), held);
    e.PlayToPause();
    ExpectNear(At(info), {10.0f, 0.0f, 0.0f});
}

}  // namespace
