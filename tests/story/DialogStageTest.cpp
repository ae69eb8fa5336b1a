// The window's stage for one row: how long each transition holds before the next row shows,
// where a large background sits and where its pan ends, the scene-in's three-panel entrance and
// first-debut card, the entrance waits with partners, and the order of exits and scene-out.
#include "story/DialogStage.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/Input/HitTest.h"
#include "engine/UI/Pointer.h"
#include "story/DialogRowStaging.h"
#include "story/DialogSceneEffects.h"
#include "story/DialogScreen.h"
#include "story/DialogWnd.h"
#include "tests/engine/LiveTree.h"
#include "tests/story/StageFixture.h"

namespace Velmo::Testing {
namespace {

using Engine::Vector3;
using GameCore::DialogSetting;
using GameCore::HeroDebut;
using GameCore::HeroExit;
using GameCore::HeroPos;
using GameCore::SceneOut;
using GameCore::Solution;
using GameCore::Transitions;

class DialogStageTest : public StageFixture {
protected:
    DialogStageTest() {
        SoundManager::Initialize();
        Engine::SceneObject& root = m_Scene.createObject("DialogWnd");
        BuildDialogWnd(root);
        m_Wnd = root.getComponent<DialogWnd>();
        m_Wnd->DialogLoadInfo = m_Info;
        m_Wnd->Staging = std::make_shared<DialogRowStaging>();
        root.setActive(true);
        m_Stage = root.getComponent<DialogStage>();
        m_Wnd->Staging->Initialize(*m_Wnd);
        Engine::SceneObject& screen = m_Scene.createObject("DialogScreen");
        BuildDialogScreen(screen);
        screen.setActive(true);
        m_Screen = screen.getComponent<DialogScreen>();
        m_Screen->Initialize(m_Info);
        m_Wnd->m_DialogScreen = m_Screen;
        // Where the rows under test go on to.
        Row(Tail);
        m_Info->Backgrounds.Set(GData::AssetBundlePath + "bg/wide.png",
                                std::make_shared<Engine::Sprite>("wide", Engine::Vector2{1600.0f, 900.0f}));
        m_Info->Backgrounds.Set(GData::AssetBundlePath + "bg/other.png",
                                std::make_shared<Engine::Sprite>("other", Engine::Vector2{1280.0f, 720.0f}));
        m_Info->Bgms.Set("theme", std::make_shared<Engine::AudioClip>("theme", 60.0f));
        m_Info->Sounds.Set("rain", std::make_shared<Engine::AudioClip>("rain", 60.0f));
    }

    static constexpr uint32_t Tail = 999;

    double Now() const { return m_Scene.time().time; }
    // Steps frames until the condition holds and gives the seconds that took.
    double Until(const std::function<bool()>& condition) {
        const double start = Now();
        EXPECT_TRUE(m_Clock.runUntil(condition));
        return Now() - start;
    }
    DialogSetting& Speaker(uint32_t id, HeroPos pos, HeroDebut debut, float debutTime = 0.0f) {
        DialogSetting& row = Row(id);
        row.HeroPicId = Hero;
        row.HeroFaceId = "01";
        row.HeroPos = pos;
        row.HeroDebut = debut;
        row.DebutTime = debutTime;
        row.Talk = "line";
        row.NextId = Tail;
        return row;
    }
    DialogHero& Slot(HeroPos pos) { return *m_Stage->SlotOf(pos); }
    bool TextOpen(const DialogSetting& row) const { return m_Screen->IsDialogShow && m_Screen->NowDialog == &row; }
    // Makes the row current and runs its entrance; the seconds until its text opens.
    double TextOpensAfter(const DialogSetting& row) {
        m_Wnd->NowDialog = &row;
        m_Screen->SetDialog(&row);
        m_Stage->startRoutine(m_Stage->StartHeroDebut());
        return Until([&] { return TextOpen(row); });
    }
    float SceneAlpha() const { return m_Screen->SceneTweenA->getComponent<Engine::CanvasGroup>()->alpha(); }

    DialogWnd* m_Wnd = nullptr;
    DialogStage* m_Stage = nullptr;
    DialogScreen* m_Screen = nullptr;
};

TEST_F(DialogStageTest, EachTransitionHoldsItsTimeBeforeTheNextRowShows) {
    struct Case {
        Transitions kind;
        double lasts;
    };
    const Case cases[] = {
        {Transitions::NONE, 0.0},
        {Transitions::LEFT_CROSS_BRUSH_LINE, 1.6},
        {Transitions::FULL_RED_ALPHA_IN_AND_OUT, 2.6},
        {Transitions::NEXT_BACKGROUND_ALPHA_IN, 1.0},
        {Transitions::CIRCLE_TRANSITIONS, 1.1},
        {Transitions::SPOT_RUNNING, 0.7},
    };
    DialogSetting& ending = Row(1);
    DialogSetting& next = Row(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        ending.Transitions = c.kind;
        m_Wnd->NowDialog = &ending;
        const double start = Now();
        m_Stage->startRoutine(m_Stage->StartTransitions(&next));
        if (c.lasts > 0.0) {
            EXPECT_TRUE(m_Wnd->IsTransitions);
            m_Clock.advance(static_cast<float>(c.lasts) - 0.03f);
            EXPECT_EQ(m_Wnd->NowDialog, &ending);
        }
        Until([&] { return m_Wnd->NowDialog == &next; });
        EXPECT_NEAR(Now() - start, c.lasts, 0.011);
        EXPECT_FALSE(m_Wnd->IsTransitions);
        m_Clock.advance(2.0f);  // the screen's own covers end
        // What a transition leaves on the screen lets the next tap through to the story.
        auto* fx = m_Screen->getComponent<DialogSceneEffects>();
        ASSERT_NE(fx, nullptr);
        for (const Engine::Image* layer :
             {fx->CircleTransitions.get(), fx->Mask.get(), fx->SceneBackground.get(), fx->GlintBackground.get()}) {
            ASSERT_NE(layer, nullptr);
            EXPECT_FALSE(Engine::HitTest::IsTarget(layer->sceneObject())) << layer->sceneObject().name();
        }
    }
}

TEST_F(DialogStageTest, AColourTransitionSwitchesBackgroundAndMusicOnlyForANewBackground) {
    m_Info->Bgms.Set("fresh", std::make_shared<Engine::AudioClip>("fresh", 60.0f));
    DialogSetting& ending = Row(1);
    ending.BGFolder = "bg";
    ending.BGPic = "other";
    ending.Transitions = Transitions::FULL_BLACK_ALPHA_IN_AND_OUT;
    DialogSetting& same = Row(2);
    same.BGFolder = "bg";
    same.BGPic = "other";
    same.BGM = "theme";
    m_Wnd->NowDialog = &ending;
    m_Stage->startRoutine(m_Stage->StartTransitions(&same));
    m_Clock.advance(2.55f);
    EXPECT_FALSE(m_Wnd->Background->sprite);
    EXPECT_NE(SoundManager::BgmPlayer()->ClipName(), "theme");
    // The next row's own scene-in places its background and plays its music.
    m_Clock.advance(0.1f);
    ASSERT_EQ(m_Wnd->NowDialog, &same);
    EXPECT_EQ(m_Wnd->Background->spriteName(), "other");
    EXPECT_EQ(SoundManager::BgmPlayer()->ClipName(), "theme");

    DialogSetting& fresh = Row(3);
    fresh.BGFolder = "bg";
    fresh.BGPic = "wide";
    fresh.BGM = "fresh";
    m_Wnd->NowDialog = &ending;
    m_Stage->startRoutine(m_Stage->StartTransitions(&fresh));
    m_Clock.advance(1.05f);
    EXPECT_EQ(m_Wnd->Background->spriteName(), "other");
    m_Clock.advance(0.1f);
    EXPECT_EQ(m_Wnd->Background->spriteName(), "wide");
    EXPECT_EQ(SoundManager::BgmPlayer()->ClipName(), "fresh");
}

TEST_F(DialogStageTest, ALargeBackgroundKeepsTheNamedEdgeOnScreen) {
    struct Case {
        GameCore::SceneAlign align;
        Vector3 at;
    };
    const Case cases[] = {
        {GameCore::SceneAlign::LEFT, {160.0f, 0.0f, 0.0f}},   {GameCore::SceneAlign::TOP, {0.0f, -90.0f, 0.0f}},
        {GameCore::SceneAlign::RIGHT, {-160.0f, 0.0f, 0.0f}}, {GameCore::SceneAlign::DOWN, {0.0f, 90.0f, 0.0f}},
        {GameCore::SceneAlign::CENTER, {0.0f, 0.0f, 0.0f}},
    };
    DialogSetting& row = Row(1);
    row.BGFolder = "bg";
    row.BGPic = "wide";
    m_Wnd->NowDialog = &row;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.align));
        row.SceneAlign = c.align;
        m_Stage->PlaceBackground(m_Wnd->Background, row);
        EXPECT_EQ(m_Wnd->Background->transform().localPosition(), c.at);
        EXPECT_FALSE(m_Wnd->MirrorBackground->sceneObject().activeSelf());
    }
}

TEST_F(DialogStageTest, APanStartsAfterTheSceneInTimeAndEndsAtTheNamedEdge) {
    DialogSetting& row = Row(1);
    row.BGFolder = "bg";
    row.BGPic = "wide";
    row.SceneAlign = GameCore::SceneAlign::TOP;
    row.SceneMirror = GameCore::SceneMirror::GOTORIGHT;
    m_Wnd->NowDialog = &row;
    m_Stage->PlaceBackground(m_Wnd->Background, row);
    ASSERT_TRUE(m_Wnd->MirrorBackground->sceneObject().activeSelf());
    EXPECT_EQ(m_Wnd->MirrorBackground->transform().localPosition(), Vector3(0.0f, -90.0f, 0.0f));

    m_Stage->startRoutine(m_Stage->StartSceneMirror(0.3f));
    m_Clock.advance(0.29f);
    EXPECT_EQ(m_Wnd->MirrorBackground->transform().localPosition(), Vector3(0.0f, -90.0f, 0.0f));
    // MirrorTime 0: one second.
    m_Clock.advance(0.99f);
    EXPECT_TRUE(m_Wnd->IsSceneMirror);
    m_Clock.advance(0.03f);
    EXPECT_FALSE(m_Wnd->IsSceneMirror);
    EXPECT_EQ(m_Wnd->MirrorBackground->transform().localPosition(), Vector3(-160.0f, -90.0f, 0.0f));
}

TEST_F(DialogStageTest, PartnersWaitTheExplicitTimeOrTheLargerDefaultSoFar) {
    struct Case {
        const char* name;
        float firstTime;
        HeroDebut first;
        float secondTime;
        HeroDebut second;
        double wait;
    };
    const Case cases[] = {
        {"default then explicit", 0.0f, HeroDebut::RIGHT_MOVE_IN, 0.5f, HeroDebut::RIGHT_MOVE_IN, 0.5},
        {"explicit then a move default", 0.5f, HeroDebut::ALPHA_IN, 0.0f, HeroDebut::RIGHT_MOVE_IN, 0.8},
        {"explicit then a fade default", 0.5f, HeroDebut::ALPHA_IN, 0.0f, HeroDebut::ALPHA_IN, 0.5},
    };
    uint32_t id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogSetting& row = Speaker(id, HeroPos::LEFT, HeroDebut::INSTANT_SHOW);
        Speaker(id + 1, HeroPos::RIGHT, c.first, c.firstTime);
        Speaker(id + 2, HeroPos::CENTER, c.second, c.secondTime);
        row.DebutAtSameTimeDialogInfo = std::to_string(id + 1) + ";" + std::to_string(id + 2);
        EXPECT_NEAR(TextOpensAfter(row), c.wait, 0.011);
        EXPECT_TRUE(m_Stage->DebutRecords.contains(id + 1));
        EXPECT_TRUE(m_Stage->DebutRecords.contains(id + 2));
        // The partner enters with the default face, silent.
        EXPECT_EQ(Slot(HeroPos::RIGHT).HeroFace->color, Slot(HeroPos::RIGHT).HeroGrey);
        id += 10;
    }

    // A later row whose portrait came in as a partner (row 11, a move-in) opens its text at once.
    EXPECT_NEAR(TextOpensAfter(*GData::Settings().Dialog->Find(11)), 0.0, 0.011);
}

TEST_F(DialogStageTest, ALeftMoveInMovesForFourFifthsAndOpensTheTextOnlyAfterTheSceneIn) {
    DialogSetting& row = Speaker(1, HeroPos::LEFT, HeroDebut::LEFT_MOVE_IN);
    row.HeroPicMove_X = -300.0f;
    EXPECT_GE(TextOpensAfter(row), 0.9 - 1e-6);
    DialogHero& left = Slot(HeroPos::LEFT);
    EXPECT_EQ(left.Position(), Vector3(-300.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(left.HeroTweenP->duration, 0.8f);
    EXPECT_FLOAT_EQ(left.Alpha(), 1.0f);
    EXPECT_EQ(left.HeroTweenP->from, Vector3(1500.0f, 0.0f, 0.0f));
    EXPECT_EQ(left.HeroPic->color, Engine::Color::white());

    m_Screen->SetDialog(&row);
    m_Wnd->IsSceneIn = true;
    m_Stage->DebutRecords.clear();
    left.DebutRecords.clear();
    m_Stage->startRoutine(m_Stage->StartHeroDebut());
    m_Clock.advance(1.5f);
    EXPECT_FALSE(TextOpen(row));
    EXPECT_TRUE(m_Wnd->IsHeroDebut);
    m_Wnd->IsSceneIn = false;
    m_Clock.frames(1);
    EXPECT_TRUE(TextOpen(row));
    EXPECT_FALSE(m_Wnd->IsHeroDebut);
}

TEST_F(DialogStageTest, AllGrayShowsEveryPortraitSilentSpeakerIncluded) {
    DialogSetting& partner = Speaker(2, HeroPos::RIGHT, HeroDebut::INSTANT_SHOW);
    DialogSetting& row = Speaker(1, HeroPos::LEFT, HeroDebut::INSTANT_SHOW);
    row.DebutAtSameTimeDialogInfo = "2";
    row.HeroPicMaterial = GameCore::HeroMaterial::ALL_GRAY;
    (void)partner;
    TextOpensAfter(row);
    for (HeroPos pos : {HeroPos::LEFT, HeroPos::RIGHT})
        EXPECT_EQ(Slot(pos).HeroPic->color, Slot(pos).HeroGrey) << static_cast<int>(pos);
}

TEST_F(DialogStageTest, TheSceneInPlacesTheBackgroundByItsKindAndThePreviousRowsSceneOut) {
    struct Case {
        const char* name;
        GameCore::SceneIn sceneIn;
        SceneOut previousOut;
        double placedAfter;
    };
    const Case cases[] = {
        {"plain: no frame fade", GameCore::SceneIn::NONE, SceneOut::NONE, 0.0},
        {"alpha out after a row that covered", GameCore::SceneIn::BLACK_ALPHA_OUT, SceneOut::BLACK_ALPHA_IN, 0.1},
        {"alpha out after a plain row", GameCore::SceneIn::BLACK_ALPHA_OUT, SceneOut::NONE, 0.15},
    };
    DialogSetting& previous = Row(1);
    uint32_t id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        previous.SceneOut = c.previousOut;
        DialogSetting& row = Row(id++);
        row.BGFolder = "bg";
        row.BGPic = id % 2 == 0 ? "wide" : "other";
        row.SceneIn = c.sceneIn;
        m_Wnd->LastDialog = &previous;
        m_Wnd->NowDialog = &row;
        m_Wnd->Background->sprite = nullptr;
        m_Stage->startRoutine(m_Stage->StartSceneIn());
        EXPECT_NEAR(Until([&] { return m_Wnd->Background->spriteName() == Velmo::StrOrEmpty(row.BGPic); }),
                    c.placedAfter, 0.011);
        m_Clock.advance(1.0f);
    }
}

TEST_F(DialogStageTest, TheThreePanelEntranceOpensTheTextFourPointSixSecondsAfterTheHandOff) {
    DialogSetting& row = Speaker(1, HeroPos::LEFT, HeroDebut::INSTANT_SHOW);
    row.Li_Ke_Debut = Solution::YES;
    m_Wnd->NowDialog = &row;
    m_Screen->SetDialog(&row);
    m_Stage->startRoutine(m_Stage->StartSceneIn());
    EXPECT_TRUE(m_Wnd->IsLiKeDebut);
    EXPECT_TRUE(m_Wnd->LiKeDebutArea->activeSelf());
    EXPECT_FALSE(m_Wnd->IsHeroDebut);
    EXPECT_NEAR(Until([&] { return TextOpen(row); }), 4.6, 0.011);
    EXPECT_FALSE(m_Wnd->IsSceneIn);
    EXPECT_FALSE(Slot(HeroPos::LEFT).DebutRecords.contains(1));
    EXPECT_EQ(m_Stage->LiKeDebutCenterTweenP->transform().localPosition(), Vector3::zero());
    EXPECT_FLOAT_EQ(m_Stage->LiKeDebutLeftCanvasGroup->alpha(), 0.0f);
    // The next transition hides the area.
    m_Stage->CloseLiKeDebut();
    EXPECT_FALSE(m_Wnd->LiKeDebutArea->activeSelf());
}

TEST_F(DialogStageTest, AfterTheFirstDebutCardTheSceneInRunsAgainWithoutTheCard) {
    DialogSetting& row = Speaker(1, HeroPos::LEFT, HeroDebut::INSTANT_SHOW);
    row.SceneEffect = GameCore::SceneEffect::HERO_FIRST_DEBUT;
    m_Wnd->NowDialog = &row;
    m_Screen->SetDialog(&row);
    m_Stage->startRoutine(m_Stage->StartSceneIn());
    m_Clock.advance(0.11f);  // the frame's fade
    EXPECT_TRUE(m_Wnd->IsHeroOnesDebut);
    m_Clock.advance(0.75f);
    ASSERT_TRUE(m_Stage->m_FirstDebut);
    Engine::Ref<DialogHeroFirstDebut> card = m_Stage->m_FirstDebut;
    EXPECT_EQ(LabelAt(*card, "Hero/Name"), "Aria");

    Engine::Pointer::tap(ObjectAt(*card, "ClickArea"));
    m_Clock.advance(0.35f);
    EXPECT_FALSE(card);
    m_Clock.advance(0.6f);
    EXPECT_FALSE(m_Wnd->IsHeroOnesDebut);
    m_Screen->SetDialog(&row);
    m_Clock.advance(1.0f);
    EXPECT_FALSE(m_Stage->m_FirstDebut);
    EXPECT_FALSE(m_Wnd->IsSceneIn);
    EXPECT_FALSE(m_Wnd->IsHeroDebut);
    EXPECT_TRUE(TextOpen(row));
}

TEST_F(DialogStageTest, WithAllLeavingInstantOutTheSceneOutComesFirstAndWithAlphaOutLast) {
    for (HeroExit exit : {HeroExit::INSTANT_OUT, HeroExit::ALPHA_OUT}) {
        SCOPED_TRACE(static_cast<int>(exit));
        DialogSetting& row = Speaker(static_cast<uint32_t>(exit), HeroPos::LEFT, HeroDebut::INSTANT_SHOW);
        row.AllHeroExit = Solution::YES;
        row.HeroExit = exit;
        row.SceneOut = SceneOut::BLACK_ALPHA_IN;
        TextOpensAfter(row);
        DialogHero& left = Slot(HeroPos::LEFT);
        ASSERT_FLOAT_EQ(left.Alpha(), 1.0f);
        m_Screen->SceneTweenA->getComponent<Engine::CanvasGroup>()->setAlpha(0.0f);
        const int32_t rows = m_Wnd->NowSentences;
        const double start = Now();
        m_Stage->startRoutine(m_Stage->EndDialog());
        m_Clock.advance(0.2f);
        if (exit == HeroExit::INSTANT_OUT) {
            EXPECT_GT(SceneAlpha(), 0.0f);
            EXPECT_FLOAT_EQ(left.Alpha(), 1.0f);
        } else {
            EXPECT_FLOAT_EQ(SceneAlpha(), 0.0f);
            EXPECT_LT(left.Alpha(), 1.0f);
        }
        // The window goes on to the next row: 0.1 frame fade, 0.3 scene-out wait, and 0 or 0.3
        // exit wait.
        Until([&] { return m_Wnd->NowSentences != rows; });
        EXPECT_NEAR(Now() - start, exit == HeroExit::INSTANT_OUT ? 0.4 : 0.7, 0.011);
        m_Clock.advance(0.1f);  // a leaving ends the emote first
        EXPECT_FLOAT_EQ(left.Alpha(), 0.0f);
        EXPECT_FALSE(m_Wnd->IsExit);
    }
}

TEST_F(DialogStageTest, NoExitWithExitPartnersTakesNobodyOut) {
    Speaker(2, HeroPos::RIGHT, HeroDebut::INSTANT_SHOW).HeroExit = HeroExit::INSTANT_OUT;
    DialogSetting& row = Speaker(1, HeroPos::LEFT, HeroDebut::INSTANT_SHOW);
    row.DebutAtSameTimeDialogInfo = "2";
    row.ExitAtSameTimeDialogInfo = "2";
    TextOpensAfter(row);
    const int32_t rows = m_Wnd->NowSentences;
    m_Stage->startRoutine(m_Stage->EndDialog());
    m_Clock.advance(0.5f);
    EXPECT_NE(m_Wnd->NowSentences, rows);
    EXPECT_FLOAT_EQ(Slot(HeroPos::LEFT).Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Slot(HeroPos::RIGHT).Alpha(), 1.0f);
}

TEST_F(DialogStageTest, ARepeatSoundLoopsUntilARowStopsItWithZero) {
    DialogSetting& rain = Speaker(1, HeroPos::LEFT, HeroDebut::INSTANT_SHOW);
    rain.SceneRepeatSound = "rain";
    TextOpensAfter(rain);
    ASSERT_TRUE(m_Wnd->LoopSoundPlayer);
    EXPECT_EQ(m_Wnd->LoopSoundPlayer->ClipName(), "rain");
    EXPECT_TRUE(m_Wnd->LoopSoundPlayer->IsPlaying());
    TextOpensAfter(Speaker(2, HeroPos::LEFT, HeroDebut::INSTANT_SHOW));
    EXPECT_TRUE(m_Wnd->LoopSoundPlayer && m_Wnd->LoopSoundPlayer->IsPlaying());
    DialogSetting& stop = Speaker(3, HeroPos::LEFT, HeroDebut::INSTANT_SHOW);
    stop.SceneRepeatSound = "0";
    TextOpensAfter(stop);
    EXPECT_FALSE(m_Wnd->LoopSoundPlayer);
}

TEST_F(DialogStageTest, ALastingParticleStaysUntilARowRevertsIt) {
    DialogSetting& rain = Row(1);
    rain.SceneParticle = GameCore::SceneParticle::RAIN;
    rain.SceneParticle_X = 12.0f;
    m_Wnd->NowDialog = &rain;
    m_Stage->startRoutine(m_Stage->StartSceneIn());
    m_Clock.advance(0.2f);
    ASSERT_FALSE(m_Wnd->Particles.empty());
    Engine::Ref<Engine::SceneObject> copy = m_Wnd->Particles.front();
    EXPECT_EQ(copy->parent(), m_Wnd->ParticlePart.get());
    EXPECT_FLOAT_EQ(copy->transform().localPosition().x, 12.0f);
    DialogSetting& revert = Row(2);
    revert.SceneParticle = GameCore::SceneParticle::CONTINUE_PARTICLE_REVERT;
    m_Wnd->NowDialog = &revert;
    m_Stage->startRoutine(m_Stage->StartSceneIn());
    m_Clock.frames(1);
    EXPECT_FALSE(copy);
}

}  // namespace
}  // namespace Velmo::Testing
