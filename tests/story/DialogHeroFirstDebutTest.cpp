// The hero's first-debut panel: its show from the hidden layout, the face fall-back, and the
// tap that plays it back, calls the window and removes the panel.
#include "story/DialogHeroFirstDebut.h"

#include <gtest/gtest.h>

#include "engine/UI/Pointer.h"
#include "tests/engine/LiveTree.h"
#include "tests/story/StageFixture.h"

namespace Velmo::Testing {
namespace {

using Engine::Vector3;

class DialogHeroFirstDebutTest : public StageFixture {
protected:
    // The panel is handed its asset set before SetData is called, because the body and face
    // pictures are looked up there. The tests alter m_Row first and pass it to SetData afterwards,
    // so the change is in place when the panel reads it.
    DialogHeroFirstDebutTest() {
        Engine::SceneObject& root = m_Scene.createObject("DialogHeroFirstDebut");
        BuildDialogHeroFirstDebut(root);
        m_Panel = root.getComponent<DialogHeroFirstDebut>();
        m_Panel->m_DialogLoadInfo = m_Info.get();
        m_Ref = m_Panel;
        m_Row = &Row(1);
        m_Row->HeroPicId = Hero;
        m_Row->HeroFaceId = "02";
        m_Row->Talk = "{0} meets a wandering swordswoman.";
    }
    Vector3 HeroAt() const { return m_Panel->DebutHeroTweenP->transform().localPosition(); }
    Vector3 InfoAt() const { return m_Panel->DebutInfoTweenP->transform().localPosition(); }

    GameCore::DialogSetting* m_Row = nullptr;
    DialogHeroFirstDebut* m_Panel = nullptr;
    // Tells whether the panel still exists. Once the panel has removed itself m_Panel points at
    // nothing usable, so the tests that close it ask this reference instead.
    Engine::Ref<DialogHeroFirstDebut> m_Ref;
    int m_Closed = 0;
};

TEST_F(DialogHeroFirstDebutTest, TheShowSlidesEveryPartInAndTheLineLast) {
    m_Panel->SetData(m_Row);
    // No time has passed since SetData, so these are the hidden values: the hero waits to the
    // right at x 450, fully transparent, and the pattern is scaled to zero.
    EXPECT_EQ(HeroAt(), Vector3(450.0f, -117.0f, 0.0f));
    EXPECT_FLOAT_EQ(m_Panel->DebutHeroCanvasGroup->alpha(), 0.0f);
    EXPECT_EQ(m_Panel->DebutPatternTweenS->transform().localScale(), Vector3::zero());
    EXPECT_EQ(LabelAt(*m_Panel, "Hero/Name"), "Aria");
    // Without an account record the player is "Player".
    EXPECT_EQ(LabelAt(*m_Panel, "Info/Text"), "Player meets a wandering swordswoman.");
    EXPECT_EQ(m_Panel->DebutHeroFace->sprite, Face02);
    EXPECT_EQ(m_Panel->DebutHeroPic->sprite, Body);

    // Just past the end of the hero's slide, which runs from x 450 to x -257. The left and right
    // parts are at rest by now too.
    m_Clock.advance(0.61f);
    EXPECT_EQ(HeroAt(), Vector3(-257.0f, -117.0f, 0.0f));
    EXPECT_FLOAT_EQ(m_Panel->DebutHeroCanvasGroup->alpha(), 1.0f);
    EXPECT_EQ(m_Panel->DebutLeft->transform().localPosition(), Vector3(-687.0f, 36.0f, 0.0f));
    EXPECT_EQ(m_Panel->DebutRight->transform().localPosition(), Vector3(509.0f, 124.0f, 0.0f));
    // The info line is still on its way when the other parts have arrived, and needs up to 0.2 s
    // more to reach zero.
    EXPECT_GT(InfoAt().x, 0.0f);
    m_Clock.advance(0.2f);
    EXPECT_EQ(InfoAt(), Vector3::zero());
}

TEST_F(DialogHeroFirstDebutTest, AMissingFaceShowsTheDefaultAndWithoutEitherOnlyTheBody) {
    m_Row->HeroFaceId = "09";
    m_Panel->SetData(m_Row);
    EXPECT_EQ(m_Panel->DebutHeroFace->sprite, Face01);
    EXPECT_TRUE(m_Panel->DebutHeroFace->sceneObject().activeSelf());

    // A second panel is used because the first already shows the default face. This one has no
    // earlier face that could be left on screen.
    Engine::SceneObject& other = m_Scene.createObject("Other");
    BuildDialogHeroFirstDebut(other);
    auto* panel = other.getComponent<DialogHeroFirstDebut>();
    DropPicture("01");
    panel->m_DialogLoadInfo = m_Info.get();
    panel->SetData(m_Row);
    EXPECT_FALSE(panel->DebutHeroFace->sceneObject().activeSelf());
    EXPECT_TRUE(panel->DebutHeroPic->sceneObject().activeSelf());
}

TEST_F(DialogHeroFirstDebutTest, ATapDuringTheShowJumpsToShownThenPlaysBackAndClosesOnce) {
    m_Panel->CloseAction = [this] { ++m_Closed; };
    m_Panel->SetData(m_Row);
    // Stops in the middle of the show, so the first tap finds parts still moving. That tap puts
    // hero and info line at their end positions without closing; the second one starts the way
    // back.
    m_Clock.advance(0.2f);
    Engine::Pointer::tap(ObjectAt(*m_Panel, "ClickArea"));
    EXPECT_EQ(HeroAt(), Vector3(-257.0f, -117.0f, 0.0f));
    EXPECT_EQ(InfoAt(), Vector3::zero());
    Engine::Pointer::tap(ObjectAt(*m_Panel, "ClickArea"));
    // The two waits bracket the end of the play-back: at 0.29 s nothing has been called, and at
    // 0.32 s the action has run once and the panel is gone.
    m_Clock.advance(0.29f);
    EXPECT_EQ(m_Closed, 0);
    EXPECT_TRUE(m_Ref);
    m_Clock.advance(0.03f);
    EXPECT_EQ(m_Closed, 1);
    EXPECT_FALSE(m_Ref);
}

TEST_F(DialogHeroFirstDebutTest, AnUnknownHeroShowsNothingButATapStillClosesTheCard) {
    m_Row->HeroPicId = 999;
    m_Panel->CloseAction = [this] { ++m_Closed; };
    m_Panel->SetData(m_Row);
    EXPECT_TRUE(m_Panel->DebutHeroName->text().empty());
    // One tap is enough here, unlike in a running show, where the first tap is spent on completing
    // it.
    Engine::Pointer::tap(ObjectAt(*m_Panel, "ClickArea"));
    m_Clock.advance(0.35f);
    EXPECT_EQ(m_Closed, 1);
    EXPECT_FALSE(m_Ref);

    // Without a close action the panel still goes.
    Engine::SceneObject& other = m_Scene.createObject("Other");
    BuildDialogHeroFirstDebut(other);
    Engine::Ref<DialogHeroFirstDebut> panel = other.getComponent<DialogHeroFirstDebut>();
    // Neither SetData nor a close action came before this call, so closing has to cope with both
    // being absent.
    panel->ClickEvent();
    m_Clock.advance(0.35f);
    EXPECT_FALSE(panel);
}

}  // namespace
}  // namespace Velmo::Testing
