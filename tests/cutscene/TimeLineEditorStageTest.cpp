// The controller's stage: the camera on its look-at line, layer rotations, backdrops, spotlights
// opened on units or the field, the cut-in in front of the camera and the defenders' centre.
#include "cutscene/SpotlightClips.h"
#include "tests/cutscene/CutSceneStage.h"
#include "tests/ui/TestUIHost.h"

namespace {

using namespace CutSceneTesting;

// Each test gets its controller from CutScene and calls it directly, without Play, so every result
// comes from the call just made and not from a running clip.
class TimeLineEditorStageTest : public CutSceneStage {
protected:
    // An Idle clip gives the controller a valid timeline while adding nothing these tests look at.
    std::shared_ptr<TimelineAsset> Empty() { return OneClip(Idle{}); }
};

TEST_F(TimeLineEditorStageTest, TheCameraSitsDistanceBehindTheLookAtPointAlongItsView) {
    TimeLineEditor& e = CutScene(Empty());
    // Unrotated, the view runs along +z, so a distance of 10 puts the camera at z = 0 - 10.
    e.SetCamera({0.0f, 0.0f, 0.0f}, 10.0f);
    ExpectNear(Camera.transform().position(), {0.0f, 0.0f, -10.0f});
    // A yaw of 90 degrees turns the view to +x. The next SetCamera uses it: x = 1 - 10 = -9, while
    // y and z stay those of the look-at point.
    e.CameraRotation({0.0f, 90.0f, 0.0f});
    e.SetCamera({1.0f, 2.0f, 3.0f}, 10.0f);
    ExpectNear(Camera.transform().position(), {-9.0f, 2.0f, 3.0f});
}

TEST_F(TimeLineEditorStageTest, LayersTurnThroughTheirPropertiesAndOtherTransformsAreIgnored) {
    TimeLineEditor& e = CutScene(Empty());
    // The layer is picked by the object's address, and both the stored angle and the transform
    // must change, as a later read may use either.
    e.SetRotation(&Mid, {0.0f, 0.0f, 45.0f});
    ExpectNear(e.MidRotation(), {0.0f, 0.0f, 45.0f});
    ExpectNear(Mid.transform().localEulerAngles(), {0.0f, 0.0f, 45.0f});
    // The camera is not a layer and null is no object. Neither call may turn the camera or land in
    // another layer's stored angle, which the loop below checks.
    e.SetRotation(&Camera, {0.0f, 0.0f, 45.0f});
    e.SetRotation(nullptr, {0.0f, 0.0f, 45.0f});
    for (Vector3 r :
         {e.FloorRotation(), e.Back02Rotation(), e.Back01Rotation(), e.FrontRightRotation(), e.FrontLeftRotation()})
        ExpectNear(r, {});
    ExpectNear(Camera.transform().localEulerAngles(), {});
}

TEST_F(TimeLineEditorStageTest, BackdropsFollowTheCameraOrFreezeWhereTheFollowingOneStands) {
    TimeLineEditor& e = CutScene(Empty());
    // The following backdrop stands 500 in front of the camera. A backdrop that does not follow is
    // frozen there in world space: z = -1000 + 500 = -500, with the camera's x and y.
    SpriteBackground.transform().setLocalPosition({0.0f, 0.0f, 500.0f});
    Camera.transform().setPosition({10.0f, 20.0f, -1000.0f});
    // A null picture selects the plain-colour backdrop, and true selects the one that moves with
    // the camera.
    e.SetChangeBackground(nullptr, true);
    EXPECT_TRUE(Monochrome.activeSelf());
    EXPECT_FALSE(SpriteBackground.activeSelf());

    auto picture = std::make_shared<Sprite>("sky");
    e.SetChangeBackground(picture, false);
    EXPECT_TRUE(NoFollowSprite.activeSelf());
    EXPECT_FALSE(NoFollowMonochrome.activeSelf());
    EXPECT_EQ(NoFollowSprite.getComponent<SpriteRenderer>()->sprite, picture);
    ExpectNear(NoFollowSprite.transform().position(), {10.0f, 20.0f, -500.0f});

    const Color tint{0.2f, 0.3f, 0.4f, 0.5f};
    // The tint reaches the backdrops opened by both calls above, since the second call leaves the
    // first one's colour sheet open to tinting.
    e.SetChangeBackgroundColor(tint);
    ExpectNear(Monochrome.getComponent<SpriteRenderer>()->color, tint);
    ExpectNear(NoFollowSprite.getComponent<SpriteRenderer>()->color, tint);
    ExpectNear(SpriteBackground.getComponent<SpriteRenderer>()->color, Color::white());  // hidden: untinted
    // One call hides all four variants, whichever of them were opened before.
    e.ChangeBackgroundEnd();
    for (SceneObject* o : {&Monochrome, &NoFollowMonochrome, &SpriteBackground, &NoFollowSprite})
        EXPECT_FALSE(o->activeSelf());
}

TEST_F(TimeLineEditorStageTest, SpotlightsOpenOnTheirUnitOrFallBackToTheField) {
    // The attacker is mirrored, and that decides the sign of the x offset in every row, even for
    // the field and for the unmirrored defender: 2 becomes -2, so -230 gives -232 and 300 gives
    // 298.
    HeroControl& attacker = View({-230.0f, 30.0f, 450.0f}, true);
    HeroControl& target = View({300.0f, -55.0f, 225.0f});
    // Here `at` is the expected world position and `parent` the expected parent. They are checked
    // apart, because a spotlight that follows a unit hangs under it yet must open at the same
    // world point as one left on the field.
    struct Case {
        const char* name;
        SpotlightCircleOpen::PositionType position;
        bool needFollow, followY, withDefender;
        Vector3 at;
        SceneObject* parent;
    };
    SceneObject* field = &Field;
    const std::vector<Case> cases{
        {"defender without views opens on the field",
         SpotlightCircleOpen::PositionType::Defender,
         false,
         false,
         false,
         {-2.0f, 1.0f, 0.0f},
         field},
        {"on the attacker, mirrored offset",
         SpotlightCircleOpen::PositionType::Attacker,
         false,
         false,
         true,
         {-232.0f, 31.0f, 450.0f},
         field},
        {"following the attacker's height",
         SpotlightCircleOpen::PositionType::Attacker,
         true,
         true,
         true,
         {-232.0f, 31.0f, 450.0f},
         attacker.PositionY.get()},
        {"following the defender's ground",
         SpotlightCircleOpen::PositionType::Defender,
         true,
         false,
         true,
         {298.0f, -54.0f, 225.0f},
         target.PositionXZ.get()},
        {"centre of the defenders",
         SpotlightCircleOpen::PositionType::DefenderCenter,
         false,
         false,
         true,
         {298.0f, -54.0f, 225.0f},
         field},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a view the list still holds one entry, so the fallback to the field is tested
        // against a defender that has nothing to show, not against an empty list.
        std::vector<std::shared_ptr<DefenderInfo>> defenders{Defender(c.withDefender ? &target : nullptr)};
        TimeLineEditor& e = CutScene(Empty(), &attacker, defenders);
        SpotlightCircleOpen info;
        info.m_Position = c.position;
        info.m_Offset = {2.0f, 1.0f, 0.0f};
        info.m_NeedFollow = c.needFollow;
        info.m_FollowY = c.followY;
        // No time passes between opening and the checks, so the circle must have its end scale and
        // the mask its start colour as soon as the call returns.
        info.m_EndScale = {3.0f, 3.0f, 1.0f};
        info.m_StartColor = {0.0f, 0.0f, 0.0f, 0.5f};
        e.OpenSpotlightCircle(info);
        EXPECT_EQ(Circle.parent(), c.parent);
        Vector3 at = c.at;
        // The centre's depth is derived from the averaged height, here -55 before the offset is
        // added, and not from the unit's own z. The 225 in the table is therefore replaced for
        // this row.
        if (c.position == SpotlightCircleOpen::PositionType::DefenderCenter)
            at.z = HeroControl::GetShadowScaleOneZ(-55.0f);
        ExpectNear(Circle.transform().position(), at);
        ExpectNear(Circle.transform().localScale(), {3.0f, 3.0f, 1.0f});
        EXPECT_TRUE(Circle.activeSelf());
        EXPECT_TRUE(SpotBackground.activeSelf());
        ExpectNear(CircleMask.getComponent<SpriteRenderer>()->color, info.m_StartColor);
        e.CloseSpotlightCircle();
        EXPECT_FALSE(Circle.activeSelf());
        EXPECT_FALSE(SpotBackground.activeSelf());
        // The cases share one stage, so each controller is deleted and given a frame to go before
        // the next is built.
        e.Delete();
        clock.frames(1);
    }
}

TEST_F(TimeLineEditorStageTest, TheSideSpotlightHangsUnderTheCameraOrTheFieldAndClosingItDropsTheSharedSheet) {
    // This attacker is not mirrored, so the x offset keeps its sign: 230 + 2 = 232.
    HeroControl& attacker = View({230.0f, 30.0f, 450.0f});
    TimeLineEditor& e = CutScene(Empty(), &attacker);
    SpotlightSideOpen info;
    info.m_FollowCamera = true;
    info.m_Offset = {2.0f, 1.0f, 0.0f};
    e.OpenSpotlightSide(info);
    // Hanging under the camera changes only what the spotlight moves with. Its opening place is
    // still the attacker's world position plus the offset.
    EXPECT_EQ(Side.parent(), &Camera);
    ExpectNear(Side.transform().position(), {232.0f, 31.0f, 450.0f});
    SpotlightCircleOpen circle;
    circle.m_Position = SpotlightCircleOpen::PositionType::World;
    // The circle is opened while the side spotlight is still up, so both rely on the same
    // SpotBackground when the side one closes.
    e.OpenSpotlightCircle(circle);
    e.CloseSpotlightSide();
    EXPECT_FALSE(SpotBackground.activeSelf()) << "the sheet is shared: the circle loses its darkening too";
    EXPECT_TRUE(Circle.activeSelf());
}

TEST_F(TimeLineEditorStageTest, TheDefendersCentreDividesByEveryEntry) {
    HeroControl& target = View({10.0f, 20.0f, 300.0f});
    // With no defenders the centre is the zero vector, so the empty list must be handled before
    // any division by its size.
    TimeLineEditor& none = CutScene(Empty());
    ExpectNear(none.GetDefenderCenter(), {});
    // The entry without a view adds nothing to the sum but still counts in the divisor: x = 10 / 2
    // = 5 and y = 20 / 2 = 10. The depth is not averaged to 150 but follows from the resulting
    // height of 10.
    TimeLineEditor& e = CutScene(Empty(), nullptr, {Defender(&target), Defender(nullptr)});
    const Vector3 c = e.GetDefenderCenter();
    EXPECT_FLOAT_EQ(c.x, 5.0f);
    EXPECT_FLOAT_EQ(c.y, 10.0f);
    EXPECT_FLOAT_EQ(c.z, HeroControl::GetShadowScaleOneZ(10.0f));
}

TEST_F(TimeLineEditorStageTest, TheCutInStandsInFrontOfTheCameraAndItsMasksTurnAgainstIt) {
    HeroControl& attacker = View({-230.0f, 30.0f, 450.0f}, true);
    TimeLineEditor& e = CutScene(Empty(), &attacker);
    // The camera is rolled before the cut-in exists, so the masks must take up the current angle
    // when they are created, not only on later turns.
    e.CameraRotation({0.0f, 0.0f, 10.0f});
    e.CreateSetIn({1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}, false);
    ASSERT_TRUE(e.SetInObj);
    SetIn& cutIn = *e.SetInObj;
    EXPECT_EQ(cutIn.sceneObject().parent(), &Camera);
    EXPECT_EQ(cutIn.sceneObject().name(), "SetInReverse(Clone)") << "the mirrored attacker's template";
    ExpectNear(cutIn.transform().localPosition(), {0.0f, 0.0f, 1228.0f});
    ExpectNear(cutIn.m_Background->color, {1.0f, 0.0f, 0.0f, 1.0f});
    ExpectNear(cutIn.m_ParticleLine->startColor, {0.0f, 1.0f, 0.0f, 1.0f});
    // The cut-in starts with its parts hidden: the background and particles are inactive and the
    // hero picture is fully transparent until the animation runs.
    EXPECT_FALSE(cutIn.m_Background->sceneObject().activeSelf());
    EXPECT_FALSE(cutIn.m_Particle->activeSelf());
    EXPECT_EQ(cutIn.m_HeroPic->color.a, 0.0f);
    // Countering a roll of 10 degrees means -10, which reads back as 350 because Euler angles are
    // reported from 0 to 360.
    ExpectNear(cutIn.m_RightMask->transform().localEulerAngles(), {0.0f, 0.0f, 350.0f});

    // A turn while the cut-in stands must reach it at once, with no frame in between: 360 - 20 =
    // 340.
    e.CameraRotation({0.0f, 0.0f, 20.0f});
    ExpectNear(cutIn.m_RightMask->transform().localEulerAngles(), {0.0f, 0.0f, 340.0f});
    ExpectNear(cutIn.m_ParticleTransform->transform().localEulerAngles(), {0.0f, 0.0f, 340.0f});

    // The template's animation brings its parts in, takes them out and removes the cut-in.
    const Ref<SetIn> alive(&cutIn);
    clock.frames(1);
    EXPECT_TRUE(cutIn.m_Background->sceneObject().activeSelf());
    EXPECT_TRUE(cutIn.m_Particle->activeSelf());
    EXPECT_EQ(cutIn.m_HeroPic->color.a, 1.0f);
    EXPECT_EQ(cutIn.m_SkillName->color.a, 1.0f);
    EXPECT_EQ(cutIn.m_LeftMask->color.a, 1.0f);
    clock.advance(1.6f);
    EXPECT_FALSE(cutIn.m_Background->sceneObject().activeSelf());
    EXPECT_EQ(cutIn.m_HeroPic->color.a, 0.0f);
    clock.advance(0.5f);
    EXPECT_FALSE(alive);
}

TEST_F(TimeLineEditorStageTest, WithoutAPreloadedUnitTheCutInLoadsItsPicturesByPath) {
    const std::string folder = "Assets/Bundles/HeroSkill/1001/";
    auto setin = std::make_shared<Sprite>("setin");
    auto skill = std::make_shared<Sprite>("skill");
    // The pictures have to be in the catalogue before CreateSetIn asks for them by path.
    AssetCatalogue::instance().registerAsset(folder + "setin.png", setin);
    AssetCatalogue::instance().registerAsset(folder + "skill.png", skill);
    Velmo::Testing::TestUIHost host;
    host.RoutineHost = &scene.createObject("GameMain").addComponent<Velmo::Engine::Animator>();
    UIHost::Install(&host);
    TimeLineEditor& e = CutScene(Empty());
    e.CreateSetIn(Color::white(), Color::white(), true);
    ASSERT_TRUE(e.SetInObj);
    EXPECT_EQ(e.SetInObj->name(), "SetIn(Clone)");
    // The pictures are read only after the load has been given two frames.
    clock.frames(2);
    EXPECT_EQ(e.SetInObj->m_HeroPic->sprite, setin);
    EXPECT_EQ(e.SetInObj->m_SkillName->sprite, skill) << "an empty skill-name picture loads \"skill\"";
    // The catalogue and the installed host outlive the test. The sprites would stay visible to
    // later tests, and the host is a local whose pointer must be cleared before it goes out of
    // scope.
    AssetCatalogue::instance().remove(folder + "setin.png");
    AssetCatalogue::instance().remove(folder + "skill.png");
    UIHost::Install(nullptr);
}

}  // namespace
