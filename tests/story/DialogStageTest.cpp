// The window's stage for one row: how long each transition holds before the next row shows,
// where a large background sits and where its pan ends, the scene-in's three-panel entrance and
// first-debut card, the entrance waits with partners, and the order of exits and scene-out.
#include "story/DialogStage.h"

#include <gtest/gtest.h>

#include "engine/UI/Pointer.h"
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
        BuildDialogStage(root);
        m_Stage = root.getComponent<DialogStage>();
        m_Stage->m_DialogLoadInfo = &m_Info;
        Engine::SceneObject& screen = m_Scene.createObject("DialogScreen");
        BuildDialogSceneEffects(screen);
        m_Stage->Screen = screen.getComponent<DialogSceneEffects>();
        const char* parts[] = {"Heroes/LeftHeroPart", "Heroes/RightHeroPart", "Heroes/CenterHeroPart"};
        for (size_t i = 0; i < 8; ++i) {
            Engine::SceneObject& parent = ObjectAt(root, i < 3 ? parts[i] : "Heroes/CustomPart");
            Engine::SceneObject& slot = parent.createChild("Slot" + std::to_string(i));
            BuildDialogHero(slot);
            m_Stage->Heroes[i] = slot.getComponent<DialogHero>();
            m_Stage->Heroes[i]->Initialize(&m_Info);
        }
        m_Stage->ShowTalk = [this](const DialogSetting* row) {
            m_Shown.push_back(row);
            m_ShownAt = Now();
        };
        m_Stage->OpenDialog = [this](const DialogSetting* row) {
            m_Opened.push_back(row);
            m_OpenedAt = Now();
        };
        m_Stage->CheckNext = [this] { m_NextAt = Now(); };
        m_Info.Backgrounds.Set(GData::AssetBundlePath + "bg/wide.png",
                               std::make_shared<Engine::Sprite>("wide", Engine::Vector2{1600.0f, 900.0f}));
        m_Info.Backgrounds.Set(GData::AssetBundlePath + "bg/other.png",
                               std::make_shared<Engine::Sprite>("other", Engine::Vector2{1280.0f, 720.0f}));
        m_Info.Bgms.Set("theme", std::make_shared<Engine::AudioClip>("theme", 60.0f));
        m_Info.Sounds.Set("rain", std::make_shared<Engine::AudioClip>("rain", 60.0f));
    }

    double Now() const { return m_Scene.time().time; }
    DialogSetting& Speaker(uint32_t id, HeroPos pos, HeroDebut debut, float debutTime = 0.0f) {
        DialogSetting& row = Row(id);
        row.HeroPicId = Hero;
        row.HeroFaceId = "01";
        row.HeroPos = pos;
        row.HeroDebut = debut;
        row.DebutTime = debutTime;
        row.Talk = "line";
        return row;
    }
    DialogHero& Slot(HeroPos pos) { return *m_Stage->SlotOf(pos); }
    // Runs the row's entrance and gives the seconds until its text opens.
    double TextOpensAfter(const DialogSetting& row) {
        m_Stage->NowDialog = &row;
        m_Opened.clear();
        const double start = Now();
        m_Stage->startRoutine(m_Stage->StartHeroDebut());
        m_Clock.runUntil([&] { return !m_Opened.empty(); });
        return m_OpenedAt - start;
    }

    DialogStage* m_Stage = nullptr;
    std::vector<const DialogSetting*> m_Shown;
    std::vector<const DialogSetting*> m_Opened;
    double m_ShownAt = -1.0;
    double m_OpenedAt = -1.0;
    double m_NextAt = -1.0;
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
        m_Stage->NowDialog = &ending;
        m_Shown.clear();
        const double start = Now();
        m_Stage->startRoutine(m_Stage->StartTransitions(&next));
        if (c.lasts > 0.0) {
            EXPECT_TRUE(m_Stage->IsTransitions);
            m_Clock.advance(static_cast<float>(c.lasts) - 0.03f);
            EXPECT_TRUE(m_Shown.empty());
        }
        m_Clock.runUntil([&] { return !m_Shown.empty(); });
        ASSERT_EQ(m_Shown, std::vector<const DialogSetting*>{&next});
        EXPECT_NEAR(m_ShownAt - start, c.lasts, 0.011);
        EXPECT_FALSE(m_Stage->IsTransitions);
        m_Clock.advance(2.0f);  // the screen's own covers end
    }
}

TEST_F(DialogStageTest, AColourTransitionSwitchesBackgroundAndMusicOnlyForANewBackground) {
    DialogSetting& ending = Row(1);
    ending.BGFolder = "bg";
    ending.BGPic = "other";
    ending.Transitions = Transitions::FULL_BLACK_ALPHA_IN_AND_OUT;
    DialogSetting& same = Row(2);
    same.BGFolder = "bg";
    same.BGPic = "other";
    same.BGM = "theme";
    m_Stage->NowDialog = &ending;
    m_Stage->startRoutine(m_Stage->StartTransitions(&same));
    m_Clock.advance(2.7f);
    EXPECT_FALSE(m_Stage->Background->sprite);
    EXPECT_NE(SoundManager::BgmPlayer()->ClipName(), "theme");

    same.BGPic = "wide";
    m_Stage->startRoutine(m_Stage->StartTransitions(&same));
    m_Clock.advance(1.05f);
    EXPECT_FALSE(m_Stage->Background->sprite);
    m_Clock.advance(0.1f);
    EXPECT_EQ(m_Stage->Background->spriteName(), "wide");
    EXPECT_EQ(SoundManager::BgmPlayer()->ClipName(), "theme");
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
    m_Stage->NowDialog = &row;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.align));
        row.SceneAlign = c.align;
        m_Stage->PlaceBackground(m_Stage->Background, row);
        EXPECT_EQ(m_Stage->Background->transform().localPosition(), c.at);
        EXPECT_FALSE(m_Stage->MirrorBackground->sceneObject().activeSelf());
    }
}

TEST_F(DialogStageTest, APanStartsAfterTheSceneInTimeAndEndsAtTheNamedEdge) {
    DialogSetting& row = Row(1);
    row.BGFolder = "bg";
    row.BGPic = "wide";
    row.SceneAlign = GameCore::SceneAlign::TOP;
    row.SceneMirror = GameCore::SceneMirror::GOTORIGHT;
    m_Stage->NowDialog = &row;
    m_Stage->PlaceBackground(m_Stage->Background, row);
    ASSERT_TRUE(m_Stage->MirrorBackground->sceneObject().activeSelf());
    EXPECT_EQ(m_Stage->MirrorBackground->transform().localPosition(), Vector3(0.0f, -90.0f, 0.0f));

    m_Stage->startRoutine(m_Stage->StartSceneMirror(0.3f));
    m_Clock.advance(0.29f);
    EXPECT_EQ(m_Stage->MirrorBackground->transform().localPosition(), Vector3(0.0f, -90.0f, 0.0f));
    // MirrorTime 0: one second.
    m_Clock.advance(0.99f);
    EXPECT_TRUE(m_Stage->IsSceneMirror);
    m_Clock.advance(0.03f);
    EXPECT_FALSE(m_Stage->IsSceneMirror);
    EXPECT_EQ(m_Stage->MirrorBackground->transform().localPosition(), Vector3(-160.0f, -90.0f, 0.0f));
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
    m_Stage->NowDialog = &row;
    m_Stage->startRoutine(m_Stage->StartHeroDebut());
    DialogHero& left = Slot(HeroPos::LEFT);
    m_Clock.advance(0.11f);
    EXPECT_FLOAT_EQ(left.HeroTweenP->duration, 0.8f);
    EXPECT_FLOAT_EQ(left.Alpha(), 1.0f);
    EXPECT_EQ(left.HeroTweenP->from, Vector3(1500.0f, 0.0f, 0.0f));
    EXPECT_EQ(left.HeroPic->color, Engine::Color::white());
    m_Clock.advance(1.0f);

    m_Opened.clear();
    m_Stage->NowDialog = &row;
    m_Stage->IsSceneIn = true;
    m_Stage->DebutRecords.clear();
    left.DebutRecords.clear();
    const double start = Now();
    m_Stage->startRoutine(m_Stage->StartHeroDebut());
    m_Clock.advance(1.5f);
    EXPECT_TRUE(m_Opened.empty());
    m_Stage->IsSceneIn = false;
    m_Clock.frames(1);
    ASSERT_EQ(m_Opened.size(), 1u);
    EXPECT_GE(m_OpenedAt - start, 0.9 - 1e-6);
    EXPECT_FALSE(m_Stage->IsHeroDebut);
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

TEST_F(DialogStageTest, TheThreePanelEntranceOpensTheTextFourPointSixSecondsAfterTheHandOff) {
    DialogSetting& row = Speaker(1, HeroPos::LEFT, HeroDebut::INSTANT_SHOW);
    row.Li_Ke_Debut = Solution::YES;
    m_Stage->NowDialog = &row;
    const double start = Now();
    m_Stage->startRoutine(m_Stage->StartSceneIn());
    EXPECT_TRUE(m_Stage->IsLiKeDebut);
    EXPECT_TRUE(m_Stage->LiKeDebutArea->activeSelf());
    EXPECT_FALSE(m_Stage->IsHeroDebut);
    m_Clock.runUntil([&] { return !m_Opened.empty(); });
    EXPECT_NEAR(m_OpenedAt - start, 4.6, 0.011);
    EXPECT_FALSE(m_Stage->IsSceneIn);
    EXPECT_FALSE(Slot(HeroPos::LEFT).sceneObject().getComponent<DialogHero>()->DebutRecords.contains(1));
    EXPECT_EQ(m_Stage->LiKeDebutCenterTweenP->transform().localPosition(), Vector3::zero());
    EXPECT_FLOAT_EQ(m_Stage->LiKeDebutLeftCanvasGroup->alpha(), 0.0f);
    // The next transition hides the area.
    m_Stage->CloseLiKeDebut();
    EXPECT_FALSE(m_Stage->LiKeDebutArea->activeSelf());
}

TEST_F(DialogStageTest, AfterTheFirstDebutCardTheSceneInRunsAgainWithoutTheCard) {
    DialogSetting& row = Speaker(1, HeroPos::LEFT, HeroDebut::INSTANT_SHOW);
    row.SceneEffect = GameCore::SceneEffect::HERO_FIRST_DEBUT;
    m_Stage->NowDialog = &row;
    m_Stage->startRoutine(m_Stage->StartSceneIn());
    m_Clock.advance(0.11f);  // the frame's fade
    EXPECT_TRUE(m_Stage->IsHeroOnesDebut);
    m_Clock.advance(0.75f);
    ASSERT_TRUE(m_Stage->m_FirstDebut);
    Engine::Ref<DialogHeroFirstDebut> card = m_Stage->m_FirstDebut;
    EXPECT_EQ(LabelAt(*card, "Hero/Name"), "Aria");

    Engine::Pointer::tap(ObjectAt(*card, "ClickArea"));
    m_Clock.advance(0.35f);
    EXPECT_FALSE(card);
    m_Clock.advance(0.6f);
    EXPECT_FALSE(m_Stage->IsHeroOnesDebut);
    m_Opened.clear();
    m_Clock.advance(1.0f);
    EXPECT_FALSE(m_Stage->m_FirstDebut);
    EXPECT_FALSE(m_Stage->IsSceneIn);
    EXPECT_FALSE(m_Stage->IsHeroDebut);
    EXPECT_EQ(m_Opened, std::vector<const DialogSetting*>{&row});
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
        m_Stage->Screen->SceneTweenA->getComponent<Engine::CanvasGroup>()->setAlpha(0.0f);
        m_NextAt = -1.0;
        const double start = Now();
        m_Stage->startRoutine(m_Stage->EndDialog());
        m_Clock.advance(0.2f);
        if (exit == HeroExit::INSTANT_OUT) {
            EXPECT_GT(m_Stage->Screen->SceneAlpha(), 0.0f);
            EXPECT_FLOAT_EQ(left.Alpha(), 1.0f);
        } else {
            EXPECT_FLOAT_EQ(m_Stage->Screen->SceneAlpha(), 0.0f);
            EXPECT_LT(left.Alpha(), 1.0f);
        }
        m_Clock.runUntil([&] { return m_NextAt >= 0.0; });
        // 0.1 frame fade, 0.3 scene-out wait, and 0 or 0.3 exit wait.
        EXPECT_NEAR(m_NextAt - start, exit == HeroExit::INSTANT_OUT ? 0.4 : 0.7, 0.011);
        m_Clock.advance(0.1f);  // a leaving ends the emote first
        EXPECT_FLOAT_EQ(left.Alpha(), 0.0f);
        EXPECT_FALSE(m_Stage->IsExit);
    }
}

TEST_F(DialogStageTest, NoExitWithExitPartnersTakesNobodyOut) {
    Speaker(2, HeroPos::RIGHT, HeroDebut::INSTANT_SHOW).HeroExit = HeroExit::INSTANT_OUT;
    DialogSetting& row = Speaker(1, HeroPos::LEFT, HeroDebut::INSTANT_SHOW);
    row.DebutAtSameTimeDialogInfo = "2";
    row.ExitAtSameTimeDialogInfo = "2";
    TextOpensAfter(row);
    m_Stage->startRoutine(m_Stage->EndDialog());
    m_Clock.advance(0.5f);
    EXPECT_GE(m_NextAt, 0.0);
    EXPECT_FLOAT_EQ(Slot(HeroPos::LEFT).Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Slot(HeroPos::RIGHT).Alpha(), 1.0f);
}

TEST_F(DialogStageTest, ARepeatSoundLoopsUntilARowStopsItWithZero) {
    DialogSetting& rain = Speaker(1, HeroPos::LEFT, HeroDebut::INSTANT_SHOW);
    rain.SceneRepeatSound = "rain";
    TextOpensAfter(rain);
    ASSERT_TRUE(m_Stage->LoopSoundPlayer);
    EXPECT_EQ(m_Stage->LoopSoundPlayer->ClipName(), "rain");
    EXPECT_TRUE(m_Stage->LoopSoundPlayer->IsPlaying());
    TextOpensAfter(Speaker(2, HeroPos::LEFT, HeroDebut::INSTANT_SHOW));
    EXPECT_TRUE(m_Stage->LoopSoundPlayer && m_Stage->LoopSoundPlayer->IsPlaying());
    DialogSetting& stop = Speaker(3, HeroPos::LEFT, HeroDebut::INSTANT_SHOW);
    stop.SceneRepeatSound = "0";
    TextOpensAfter(stop);
    EXPECT_FALSE(m_Stage->LoopSoundPlayer);
}

TEST_F(DialogStageTest, ALastingParticleStaysUntilARowRevertsIt) {
    DialogSetting& rain = Row(1);
    rain.SceneParticle = GameCore::SceneParticle::RAIN;
    rain.SceneParticle_X = 12.0f;
    m_Stage->NowDialog = &rain;
    m_Stage->startRoutine(m_Stage->StartSceneIn());
    m_Clock.advance(0.2f);
    ASSERT_FALSE(m_Stage->Particles.empty());
    Engine::Ref<Engine::SceneObject> copy = m_Stage->Particles.front();
    EXPECT_EQ(copy->parent(), m_Stage->ParticlePart.get());
    EXPECT_FLOAT_EQ(copy->transform().localPosition().x, 12.0f);
    DialogSetting& revert = Row(2);
    revert.SceneParticle = GameCore::SceneParticle::CONTINUE_PARTICLE_REVERT;
    m_Stage->NowDialog = &revert;
    m_Stage->startRoutine(m_Stage->StartSceneIn());
    m_Clock.frames(1);
    EXPECT_FALSE(copy);
}

}  // namespace
}  // namespace Velmo::Testing
