// A portrait slot: where each entrance starts and how long it runs, the material's opacity and
// tint, the face fall-back, leaving, shakes, the tremble and where an emote sits.
#include "story/DialogHero.h"

#include <gtest/gtest.h>

#include "tests/story/StageFixture.h"

namespace Velmo::Testing {
namespace {

using Engine::Color;
using Engine::Vector3;
using GameCore::FacialPos;
using GameCore::FacialType;
using GameCore::HeroDebut;
using GameCore::HeroExit;
using GameCore::HeroFacing;
using GameCore::HeroMaterial;
using GameCore::HeroShock;
using GameCore::Solution;

class DialogHeroTest : public StageFixture {
protected:
    // Initialize hands over the asset set and has to come before any SetData, which looks up body
    // and face in it. The row returned by Row(1) is dropped, because the entrances below name
    // their row by its id.
    DialogHeroTest() {
        Engine::SceneObject& root = m_Scene.createObject("DialogHero");
        BuildDialogHero(root);
        m_Hero = root.getComponent<DialogHero>();
        m_Hero->Initialize(m_Info.get());
        Row(1);
    }

    // Shows the same hero at Rest, by default with face 02. A repeated call with an unchanged hero
    // and face is not treated as a new portrait, so a test that needs a full set-up sets HeroGroup
    // to 0 first.
    void Show(HeroMaterial material = HeroMaterial::NONE, HeroFacing facing = HeroFacing::NONE, std::string face = "02") {
        m_Hero->SetData(Hero, face, material, facing, Rest);
    }
    // Runs the two halves of an entrance in their required order: SetDebutPosition places the
    // portrait for the row, then SetDebut starts the sound, the movement and the emote. Both get
    // row 1, the id that Recorded looks for.
    void Debut(HeroDebut kind, float alpha = 0.3f, float move = 0.8f, FacialType face = FacialType::NONE,
               bool sameDebut = false, Solution soundClose = Solution::NO) {
        m_Hero->SetDebutPosition(kind, 1);
        m_Hero->SetDebut(1, kind, alpha, move, face, FacialPos::FACE_RIGHT, 0.0f, 0.0f, sameDebut, DebutClip, soundClose);
    }
    // A row enters the records when its entrance has ended, not when it starts, so this serves as
    // the end signal.
    bool Recorded() const { return m_Hero->DebutRecords.contains(1); }

    // The two coordinates differ and neither is zero, so an entrance that drops or swaps an axis
    // cannot end here by accident.
    const Vector3 Rest{50.0f, 20.0f, 0.0f};
    std::shared_ptr<Engine::AudioClip> DebutClip = std::make_shared<Engine::AudioClip>("debut", 60.0f);
    DialogHero* m_Hero = nullptr;
};

TEST_F(DialogHeroTest, EachEntranceStartsWhereItsKindSaysAndEndsAtRestAfterItsWait) {
    struct Case {
        HeroDebut kind;
        float startAlpha;
        Vector3 start;
        // Follows from the durations that Debut passes by default: 0.3 s for the pure fade, 0.8 s
        // for the kinds that move, and none for the instant show.
        float wait;
    };
    // The name gives the direction of travel, not the side it starts from: a LEFT kind begins at x
    // 1500 and an UPWARD kind at y -1500, with the other axis already at Rest. The fading kinds
    // begin at opacity 0, except LEFT_ALPHA_IN at 0.3, and the MOVE_IN kinds are opaque
    // throughout.
    const Case cases[] = {
        {HeroDebut::INSTANT_SHOW, 1.0f, {50.0f, 20.0f, 0.0f}, 0.0f},
        {HeroDebut::ALPHA_IN, 0.0f, {50.0f, 20.0f, 0.0f}, 0.3f},
        // Pre-placed above, but brought in from below.
        {HeroDebut::UPWARD_ALPHA_IN, 0.0f, {50.0f, -1500.0f, 0.0f}, 0.8f},
        {HeroDebut::DOWN_ALPHA_IN, 0.0f, {50.0f, 1500.0f, 0.0f}, 0.8f},
        {HeroDebut::LEFT_ALPHA_IN, 0.3f, {1500.0f, 20.0f, 0.0f}, 0.8f},
        {HeroDebut::RIGHT_ALPHA_IN, 0.0f, {-1500.0f, 20.0f, 0.0f}, 0.8f},
        {HeroDebut::UPWARD_MOVE_IN, 1.0f, {50.0f, -1500.0f, 0.0f}, 0.8f},
        {HeroDebut::DOWN_MOVE_IN, 1.0f, {50.0f, 1500.0f, 0.0f}, 0.8f},
        {HeroDebut::LEFT_MOVE_IN, 1.0f, {1500.0f, 20.0f, 0.0f}, 0.8f},
        {HeroDebut::RIGHT_MOVE_IN, 1.0f, {-1500.0f, 20.0f, 0.0f}, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // Both resets are needed between cases. With row 1 still recorded the next entrance would
        // not move the portrait, and with the old HeroGroup the next Show would count as a repeat
        // of the same hero.
        m_Hero->DebutRecords.clear();
        m_Hero->HeroGroup = 0;
        Show();
        Debut(c.kind);
        EXPECT_FLOAT_EQ(m_Hero->Alpha(), c.startAlpha);
        EXPECT_EQ(m_Hero->Position(), c.start);
        if (c.wait > 0.0f) {
            // Brackets the end of the entrance. For 0.8 s the row is unrecorded at 0.77 s and
            // recorded at 0.82 s.
            m_Clock.advance(c.wait - 0.03f);
            EXPECT_FALSE(Recorded());
        }
        m_Clock.advance(0.05f);
        EXPECT_TRUE(Recorded());
        EXPECT_FLOAT_EQ(m_Hero->Alpha(), 1.0f);
        EXPECT_EQ(m_Hero->Position(), Rest);
    }
}

TEST_F(DialogHeroTest, UpwardAlphaInIsPrePlacedAboveBeforeItMovesInFromBelow) {
    Show();
    // SetDebut is left out on purpose of this check, which looks at the pre-placing by itself: y
    // is 1500 here, while the entrance that follows it starts from y -1500.
    m_Hero->SetDebutPosition(HeroDebut::UPWARD_ALPHA_IN, 1);
    EXPECT_EQ(m_Hero->Position(), Vector3(50.0f, 1500.0f, 0.0f));
}

TEST_F(DialogHeroTest, TheEntranceWaitsForTheBodyAndAnAlreadyRecordedRowOnlyShowsItsEmote) {
    // The body is stored under the hero id written in decimal, so this leaves the hero known but
    // without a body.
    DropPicture("100");
    Show();
    Debut(HeroDebut::ALPHA_IN);
    // Far longer than the 0.3 s fade, so it is the lack of a body that holds the entrance back.
    // The entrance sound does not wait for the picture and has been played.
    m_Clock.advance(1.0f);
    EXPECT_TRUE(m_Hero->StopDebut);
    EXPECT_FALSE(Recorded());
    EXPECT_FLOAT_EQ(m_Hero->Alpha(), 0.0f);
    EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"debut"});

    m_Info->HeroPics.Find(Hero)->Set("100", Body);
    // Makes the next Show look the pictures up again and find the body that was just put back.
    m_Hero->HeroGroup = 0;
    Show();
    Debut(HeroDebut::LEFT_MOVE_IN, 0.3f, 0.8f, FacialType::HAPPY);
    m_Clock.advance(0.85f);
    ASSERT_TRUE(Recorded());
    // Any emote from the entrance is gone after this wait, so an animator found further down must
    // come from the second Debut.
    m_Clock.advance(4.1f);
    EXPECT_FALSE(m_Hero->m_FaceAnimator);

    // A second entrance of the same row does not move the portrait; it only starts the emote.
    Debut(HeroDebut::LEFT_MOVE_IN, 0.3f, 0.8f, FacialType::HAPPY);
    EXPECT_EQ(m_Hero->Position(), Rest);
    ASSERT_TRUE(m_Hero->m_FaceAnimator);
    EXPECT_EQ(m_Hero->m_FaceAnimator->parent(), m_Hero->FacePart.get());
    // As a same-time partner not even that.
    m_Clock.advance(4.1f);
    Debut(HeroDebut::LEFT_MOVE_IN, 0.3f, 0.8f, FacialType::HAPPY, true);
    EXPECT_FALSE(m_Hero->m_FaceAnimator);
}

TEST_F(DialogHeroTest, TranslucentPortraitsFadeToFourFifthsAndShadowsStayBlack) {
    Show(HeroMaterial::TRANSLUCENT);
    // False fades the portrait in and true fades it out again.
    m_Hero->HeroAlpha(false);
    EXPECT_FLOAT_EQ(m_Hero->Alpha(), 0.0f);
    m_Clock.advance(0.3f);
    // About half of the fade has passed, and half of the translucent end value 0.8 is 0.4. The
    // tolerance allows for a frame that lands slightly off the middle.
    EXPECT_NEAR(m_Hero->Alpha(), 0.4f, 0.02f);
    m_Clock.advance(0.31f);
    EXPECT_FLOAT_EQ(m_Hero->Alpha(), 0.8f);
    m_Hero->HeroAlpha(true);
    m_Clock.advance(0.61f);
    EXPECT_FLOAT_EQ(m_Hero->Alpha(), 0.0f);

    Show(HeroMaterial::SHADOW);
    m_Hero->SetHeroTalk();
    EXPECT_EQ(m_Hero->HeroPic->color, Color::black());
    m_Hero->SetHeroUnTalk();
    EXPECT_EQ(m_Hero->HeroPic->color, Color::black());
    // A black tint is used for the body, but the face is made fully transparent through its group.
    EXPECT_FLOAT_EQ(m_Hero->HeroFaceCanvasGroup->alpha(), 0.0f);

    // Showing the same hero and face again only clears a grey tint.
    Show(HeroMaterial::NONE);
    // Puts the grey tint on first, so that the repeated Show below has something to clear.
    m_Hero->SetHeroUnTalk();
    EXPECT_EQ(m_Hero->HeroFace->color, m_Hero->HeroGrey);
    Show(HeroMaterial::NONE);
    EXPECT_EQ(m_Hero->HeroFace->color, Color::white());
    EXPECT_EQ(m_Hero->HeroPic->color, Color::white());
    EXPECT_EQ(m_Hero->HeroFace->sprite, Face02);
}

TEST_F(DialogHeroTest, AMissingFaceFallsBackToTheDefaultThenHidesAndTheBookPlacesBoth) {
    // Face 07 is not in the set, so the default 01 takes its place. The positions checked below
    // hold for the replacement as well.
    Show(HeroMaterial::NONE, HeroFacing::NONE, "07");
    EXPECT_EQ(m_Hero->HeroFace->sprite, Face01);
    EXPECT_TRUE(m_Hero->HeroFace->sceneObject().activeSelf());
    EXPECT_EQ(m_Hero->HeroPic->transform().localPosition(), Vector3(-5.0f, 6.0f, 0.0f));
    EXPECT_EQ(m_Hero->HeroFace->transform().localPosition(), Vector3(7.0f, -8.0f, 0.0f));

    DropPicture("01");
    // Asks for 08 and not 07 again, because an unchanged hero and face would skip the new lookup
    // and leave the old default on screen.
    Show(HeroMaterial::NONE, HeroFacing::NONE, "08");
    EXPECT_FALSE(m_Hero->HeroFace->sceneObject().activeSelf());

    // A hero the book does not know: nothing can be shown.
    m_Hero->SetData(999, "01", HeroMaterial::NONE, HeroFacing::NONE, Rest);
    EXPECT_TRUE(m_Hero->StopDebut);
}

TEST_F(DialogHeroTest, LeavingEndsTheEmoteFirstAndInstantOutStopsTheShakeAtRest) {
    Show();
    Debut(HeroDebut::INSTANT_SHOW, 0.0f, 0.0f, FacialType::ANGRY);
    ASSERT_TRUE(m_Hero->m_FaceAnimator);
    // For a portrait, leaving with NONE ends the emote and keeps the picture visible. The prop in
    // DialogItem treats the same value differently and hides at once.
    m_Hero->SetExit(HeroExit::NONE, 0.3f, 0.8f, nullptr);
    m_Clock.advance(0.06f);
    EXPECT_FALSE(m_Hero->m_FaceAnimator);
    EXPECT_FLOAT_EQ(m_Hero->Alpha(), 1.0f);

    // This shake has no end of its own, so the exit below has to stop it.
    m_Hero->SetHeroShock(HeroShock::HERO_PIC_SHAKE_CONTINUE);
    m_Clock.advance(0.1f);
    EXPECT_NE(m_Hero->Position(), Rest);
    m_Hero->SetExit(HeroExit::INSTANT_OUT, 0.0f, 0.0f, nullptr);
    m_Clock.advance(0.06f);
    EXPECT_FLOAT_EQ(m_Hero->Alpha(), 0.0f);
    EXPECT_FALSE(m_Hero->ShockRoutine);
    // The shake has already stopped, but the position is checked a little later, which leaves time
    // for the way back to Rest.
    m_Clock.advance(0.1f);
    EXPECT_EQ(m_Hero->Position(), Rest);

    // A hidden portrait does not leave again: no exit sound.
    m_Hero->SetExit(HeroExit::ALPHA_OUT, 0.3f, 0.8f, std::make_shared<Engine::AudioClip>("exit", 60.0f));
    // The empty check has to come first, because back() on an empty list is undefined.
    EXPECT_TRUE(SoundsPlayed().empty() || SoundsPlayed().back() != "exit");
}

TEST_F(DialogHeroTest, MoveOutStaysVisibleUntilItArrives) {
    Show();
    Debut(HeroDebut::INSTANT_SHOW, 0.0f, 0.0f);
    m_Hero->SetExit(HeroExit::UPWARD_MOVE_OUT, 0.3f, 0.8f, nullptr);
    m_Clock.advance(0.7f);
    EXPECT_FLOAT_EQ(m_Hero->Alpha(), 1.0f);
    // The upward exit heads for larger y. At 0.7 s of the 0.8 s move the portrait is far up and
    // still fully opaque, since a MOVE_OUT does not fade.
    EXPECT_GT(m_Hero->Position().y, 1000.0f);
    m_Clock.advance(0.2f);
    EXPECT_FLOAT_EQ(m_Hero->Alpha(), 0.0f);
    // The portrait is not left off stage: once hidden it stands at Rest again.
    EXPECT_EQ(m_Hero->Position(), Rest);
}

TEST_F(DialogHeroTest, AOnceShakeSwingsAboutTheSlotOriginAndEndsThere) {
    Show();
    Debut(HeroDebut::INSTANT_SHOW, 0.0f, 0.0f);
    m_Hero->SetHeroShock(HeroShock::HERO_PIC_SHAKE_LR_ONCE);
    // A once shake jumps to the slot's origin and ends there too, not at Rest (50, 20). The first
    // swing goes about 10 units to the left.
    EXPECT_EQ(m_Hero->Position(), Vector3::zero());
    m_Clock.advance(0.06f);
    EXPECT_NEAR(m_Hero->Position().x, -10.0f, 0.5f);
    m_Clock.advance(0.3f);
    EXPECT_EQ(m_Hero->Position(), Vector3::zero());
}

TEST_F(DialogHeroTest, TheTrembleTakesElevenStepsOfTwentyMillisecondsAndMayBeSilent) {
    // Without an entrance sound, whatever SoundsPlayed reports below comes from the tremble.
    DebutClip = nullptr;
    Show();
    Debut(HeroDebut::INSTANT_SHOW, 0.0f, 0.0f);
    // Frames of 5 ms give about four looks at every 20 ms step, so no target is passed over
    // between two frames.
    m_Clock.setFrameDelta(0.005f);
    std::vector<Vector3> targets;
    m_Hero->SetFace(FacialType::TREMBLE, FacialPos::FACE_RIGHT, 0.0f, 0.0f, Solution::YES);
    // Eleven steps of 20 ms take 220 ms, and 60 frames cover 300 ms. The limit ends the loop even
    // if the tremble never would.
    for (int i = 0; i < 60 && m_Hero->TrembleRoutine; ++i) {
        // A target is noted when it differs from the one before it, so the count is of changes,
        // not of frames.
        if (targets.empty() || targets.back() != m_Hero->HeroTweenP->to) targets.push_back(m_Hero->HeroTweenP->to);
        m_Clock.frames(1);
    }
    EXPECT_EQ(targets.size(), 11u);
    EXPECT_FALSE(m_Hero->TrembleRoutine);
    EXPECT_TRUE(SoundsPlayed().empty());
    // The tremble moves the portrait itself and creates no emote object.
    EXPECT_FALSE(m_Hero->m_FaceAnimator);

    // The last argument closes the sound: YES kept the first tremble silent, and NO lets this one
    // be heard.
    m_Hero->SetFace(FacialType::TREMBLE, FacialPos::FACE_RIGHT, 0.0f, 0.0f, Solution::NO);
    EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"TrembleSound"});
    // Ends the tremble midway. No clock step follows, so stopping and returning to Rest must both
    // happen inside this call.
    m_Hero->FinishFace();
    EXPECT_FALSE(m_Hero->TrembleRoutine);
    EXPECT_EQ(m_Hero->Position(), Rest);
}

TEST_F(DialogHeroTest, AnEmoteOnAMirroredPortraitSitsEightyThreeUnitsFurtherLeft) {
    struct Case {
        FacialPos side;
        float offset;
        Vector3 rotation;
    };
    const Case cases[] = {{FacialPos::FACE_RIGHT, -40.0f, {0.0f, 0.0f, 0.0f}},
                          {FacialPos::FACE_LEFT, 35.0f, {0.0f, 180.0f, 0.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.side));
        float plainX = 0.0f;
        // The plain facing has to come first, because it fills in plainX, against which the
        // mirrored one is measured.
        for (HeroFacing facing : {HeroFacing::NONE, HeroFacing::OPPOSITE}) {
            Show(HeroMaterial::NONE, facing);
            Debut(HeroDebut::INSTANT_SHOW, 0.0f, 0.0f);
            m_Hero->SetFace(FacialType::LIKE, c.side, 10.0f, 30.0f, Solution::NO);
            const Vector3 at = m_Hero->FacePart->transform().localPosition();
            // Rest (50, 20) + face (7, -8) + (10 + offset, 30 - 120).
            if (facing == HeroFacing::NONE) {
                // For the right side x is 50 + 7 + 10 - 40 = 27, and for the left side 50 + 7 + 10
                // + 35 = 102. Both have y 20 - 8 + 30 - 120 = -78. Mirrored, the two x values
                // become -56 and 19.
                EXPECT_EQ(at, Vector3(67.0f + c.offset, -78.0f, 0.0f));
                plainX = at.x;
            } else {
                EXPECT_FLOAT_EQ(at.x, plainX - 83.0f);
            }
            const Vector3 turn = m_Hero->FacePart->transform().localEulerAngles();
            // An emote on the left is the same object turned half round about the vertical axis.
            EXPECT_NEAR(turn.y, c.rotation.y, 0.01f);
        }
    }
}

TEST_F(DialogHeroTest, TheClipMaskFollowsTheRowAndFacingsTurnTheBody) {
    // YES switches the clip mask off for this row. Row 1 does not set it and keeps the mask.
    Row(2).HeroAlphaClose = Solution::YES;
    Show(HeroMaterial::NONE, HeroFacing::REVERSE);
    m_Hero->SetDebutPosition(HeroDebut::INSTANT_SHOW, 2);
    EXPECT_FALSE(m_Hero->HeroRectMask->enabled());
    // Going back to row 1 shows that the mask is set anew for the row given, and does not stay off
    // after row 2.
    m_Hero->SetDebutPosition(HeroDebut::INSTANT_SHOW, 1);
    EXPECT_TRUE(m_Hero->HeroRectMask->enabled());
    // REVERSE is a half turn in the picture plane, so the body stands on its head.
    EXPECT_NEAR(m_Hero->RorationPart->transform().localEulerAngles().z, 180.0f, 0.01f);
}

}  // namespace
}  // namespace Velmo::Testing
