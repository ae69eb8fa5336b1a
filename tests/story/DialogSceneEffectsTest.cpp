// The story screen's scene layers: scene-in covers and how long they hold, the flashes, the
// radial wipe's eased fill, the brush wipe's life, the colour fades and the still mask.
#include "story/DialogSceneEffects.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/story/StageFixture.h"

namespace Velmo::Testing {
namespace {

using Engine::Color;
using GameCore::SceneEffect;
using GameCore::SceneIn;
using GameCore::Transitions;

class DialogSceneEffectsTest : public StageFixture {
protected:
    DialogSceneEffectsTest() {
        Engine::SceneObject& root = m_Scene.createObject("DialogScreen");
        BuildDialogSceneEffects(root);
        m_Fx = root.getComponent<DialogSceneEffects>();
        m_Fx->DialogTalk = &root.createChild("Talk").addComponent<Engine::Label>();
        m_Fx->TalkName = &root.createChild("Name").addComponent<Engine::Label>();
        m_Row = &Row(1);
    }
    Color Overlay() const { return m_Fx->SceneBackground->color; }

    GameCore::DialogSetting* m_Row = nullptr;
    DialogSceneEffects* m_Fx = nullptr;
};

TEST_F(DialogSceneEffectsTest, FlashesHoldTheirPatternAndEndWhenItIsDone) {
    struct Case {
        SceneEffect effect;
        float ends;
        Color colour;
    };
    const Color flashRed{0xB8 / 255.0f, 0x1F / 255.0f, 0x1F / 255.0f, 1.0f};
    const Case cases[] = {
        {SceneEffect::FULL_WHITE_ONCE, 0.2f, Color::white()},
        {SceneEffect::FULL_RED_TWICE, 0.8f, flashRed},
        {SceneEffect::SLOW_FULL_BLACK_ONCE, 0.2f, Color::black()},
        {SceneEffect::SLOW_FULL_PURPLE_TWICE, 0.4f, {0x48 / 255.0f, 0x2A / 255.0f, 0x8D / 255.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.effect));
        m_Row->SceneEffect = c.effect;
        Engine::RoutineHandle flash = m_Fx->SetSceneEffect(m_Row);
        EXPECT_EQ(m_Fx->GlintBackground->color, c.colour);
        m_Clock.advance(c.ends - 0.02f);
        EXPECT_TRUE(flash.isRunning());
        m_Clock.advance(0.04f);
        EXPECT_FALSE(flash.isRunning());
        EXPECT_FLOAT_EQ(m_Fx->GlintAlpha(), 0.0f);
    }
}

TEST_F(DialogSceneEffectsTest, ASharpDoubleFlashIsOnOffOnOffInFifthsOfASecond) {
    m_Row->SceneEffect = SceneEffect::FULL_WHITE_TWICE;
    m_Fx->SetSceneEffect(m_Row);
    std::vector<float> seen;
    for (float at : {0.1f, 0.2f, 0.2f, 0.2f}) {
        m_Clock.advance(at);
        seen.push_back(m_Fx->GlintAlpha());
    }
    EXPECT_EQ(seen, (std::vector<float>{0.75f, 0.0f, 0.75f, 0.0f}));
}

TEST_F(DialogSceneEffectsTest, TheRadialWipeFillsOnTheEasedCurveAndKeepsItsLastFrame) {
    for (bool isClose : {true, false}) {
        SCOPED_TRACE(isClose);
        const float from = isClose ? 0.0f : 1.0f;
        const float to = isClose ? 1.0f : 0.0f;
        m_Clock.setFrameDelta(0.03f);  // the last frame before the end is at 0.24 s
        const double start = m_Scene.time().time;
        Engine::RoutineHandle wipe = m_Fx->SetCircleTransitions(isClose);
        EXPECT_TRUE(m_Fx->CircleTransitions->sceneObject().activeSelf());
        EXPECT_FLOAT_EQ(m_Fx->CircleTransitions->fillAmount(), from);
        float last = from;
        while (wipe.isRunning()) {
            m_Clock.frames(1);
            const float t = static_cast<float>(m_Scene.time().time - start) * 4.0f;
            if (t < 1.0f) {
                EXPECT_NEAR(m_Fx->CircleTransitions->fillAmount(), from + (to - from) * (3 * t * t - 2 * t * t * t),
                            1e-5f);
                last = m_Fx->CircleTransitions->fillAmount();
            }
        }
        // 0.24 s is the last frame before the end: the fill stops short of the end value.
        EXPECT_FLOAT_EQ(m_Fx->CircleTransitions->fillAmount(), last);
        EXPECT_NE(last, to);
        EXPECT_TRUE(m_Fx->CircleTransitions->sceneObject().activeSelf());
    }
}

TEST_F(DialogSceneEffectsTest, AlphaOutScenesInHoldAsLongAsTheirKindSays) {
    // A transparent overlay turns opaque black for 0.05 s first.
    m_Row->SceneIn = SceneIn::BLACK_ALPHA_OUT;
    m_Fx->SetSceneIn(m_Row);
    EXPECT_TRUE(m_Fx->IsSceneIn);
    EXPECT_FLOAT_EQ(m_Fx->SceneAlpha(), 1.0f);
    EXPECT_EQ(Overlay().r, 0.0f);
    m_Clock.advance(0.06f);
    EXPECT_FALSE(m_Fx->IsSceneIn);
    m_Clock.advance(0.3f);
    EXPECT_FLOAT_EQ(m_Fx->SceneAlpha(), 0.0f);

    // An opaque one only fades out, keeping its colour.
    m_Fx->SceneTweenA->getComponent<Engine::CanvasGroup>()->setAlpha(1.0f);
    m_Row->SceneIn = SceneIn::WHITE_ALPHA_OUT;
    m_Fx->SetSceneIn(m_Row);
    EXPECT_FALSE(m_Fx->IsSceneIn);
    EXPECT_EQ(Overlay().r, 0.0f);

    // From a transparent layer: 0.05 s opaque, then 1.3 s of fading held.
    m_Clock.advance(0.4f);
    m_Row->SceneIn = SceneIn::BLACK_ALPHA_OUT_SLOW;
    m_Fx->SetSceneIn(m_Row);
    m_Clock.advance(1.33f);
    EXPECT_TRUE(m_Fx->IsSceneIn);
    m_Clock.advance(0.04f);
    EXPECT_FALSE(m_Fx->IsSceneIn);

    m_Row->SceneIn = SceneIn::WHITE_ALPHA_OUT_SLOW;
    m_Fx->SetSceneIn(m_Row);
    m_Clock.advance(0.06f);
    EXPECT_FALSE(m_Fx->IsSceneIn);
    EXPECT_EQ(Overlay().r, 1.0f);
}

TEST_F(DialogSceneEffectsTest, EveryCoverInAColourMakesATransparentPictureOpaque) {
    const Color green{0x45 / 255.0f, 0xCC / 255.0f, 0x62 / 255.0f, 1.0f};
    struct Case {
        const char* name;
        std::function<Engine::RoutineHandle(DialogSceneEffects&, GameCore::DialogSetting&)> start;
        Color colour;
        float layerAlpha;
    };
    const Case cases[] = {
        {"scene-out", [](auto& fx, auto&) { return fx.SetSceneOut(GameCore::SceneOut::WHITE_ALPHA_IN_SLOW); },
         Color::white(), 1.0f},
        {"scene-in",
         [](auto& fx, auto& row) {
             row.SceneIn = SceneIn::BLACK_ALPHA_OUT;
             return fx.SetSceneIn(&row);
         },
         Color::black(), 0.0f},
        {"colour fade",
         [](auto& fx, auto&) { return fx.SetColorAlphaInAndOut(Transitions::FULL_GREEN_ALPHA_IN_AND_OUT, true); },
         green, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Fx->SceneBackground->color = Color::clear();
        m_Fx->SceneTweenA->getComponent<Engine::CanvasGroup>()->setAlpha(0.0f);
        c.start(*m_Fx, *m_Row);
        m_Clock.advance(1.5f);
        EXPECT_EQ(Overlay(), c.colour);
        EXPECT_FLOAT_EQ(m_Fx->SceneAlpha(), c.layerAlpha);
    }
}

TEST_F(DialogSceneEffectsTest, ABrushSceneInEndsWhenItsWipeHasRemovedItself) {
    m_Row->SceneIn = SceneIn::LEFT_CROSS_BRUSH_LINE;
    m_Fx->SetSceneIn(m_Row);
    ASSERT_TRUE(m_Fx->MaskObj);
    EXPECT_EQ(m_Fx->MaskObj->sceneObject().parent(), GData::WorldParent.get());
    EXPECT_FLOAT_EQ(m_Fx->MaskObj->MaskImage->transform().localPosition().x, 2400.0f);
    m_Clock.advance(0.55f);
    EXPECT_TRUE(m_Fx->MaskObj->BlackBg->activeSelf());
    m_Clock.advance(0.9f);
    EXPECT_TRUE(m_Fx->IsSceneIn);
    m_Clock.advance(0.1f);
    EXPECT_FALSE(m_Fx->MaskObj);
    EXPECT_FALSE(m_Fx->IsSceneIn);

    // A second wipe replaces a live one.
    m_Fx->SetTransitions(Transitions::RIGHT_CROSS_BRUSH_LINE);
    Engine::Ref<DialogChangeMask> first = m_Fx->MaskObj;
    EXPECT_FLOAT_EQ(first->MaskImage->transform().localPosition().x, -2400.0f);
    m_Fx->SetTransitions(Transitions::LEFT_CROSS_BRUSH_LINE);
    m_Clock.frames(1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(m_Fx->MaskObj);
}

// A second wipe started while one runs replaces it: one copy stays on screen, the new one.
TEST_F(DialogSceneEffectsTest, ASecondWipeLeavesOneCopy) {
    const struct {
        const char* name;
        Transitions first, second;
        std::function<Engine::SceneObject*()> live;
    } cases[] = {
        {"brush", Transitions::RIGHT_CROSS_BRUSH_LINE, Transitions::LEFT_CROSS_BRUSH_LINE,
         [this]() -> Engine::SceneObject* { return m_Fx->MaskObj ? &m_Fx->MaskObj->sceneObject() : nullptr; }},
        {"bubble", Transitions::RIGHT_CROSS_BRUSH_CIRCLE_POINT, Transitions::LEFT_CROSS_BRUSH_CIRCLE_POINT,
         [this]() -> Engine::SceneObject* {
             return m_Fx->ChangeBubbleMask ? &m_Fx->ChangeBubbleMask->sceneObject() : nullptr;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_Fx->SetTransitions(c.first);
        ASSERT_TRUE(c.live());
        // Into its black band.
        m_Clock.advance(0.55f);
        Engine::Ref<Engine::SceneObject> first = c.live();
        m_Fx->SetTransitions(c.second);
        m_Clock.frames(1);
        EXPECT_FALSE(first);
        ASSERT_TRUE(c.live());
        EXPECT_EQ(GData::WorldParent->childCount(), 1u);
        EXPECT_EQ(&GData::WorldParent->child(0), c.live());
        // The bubbles' last column starts 2.4 s in and grows for 1 s.
        m_Clock.advance(3.5f);
        EXPECT_EQ(GData::WorldParent->childCount(), 0u) << "the wipe removes itself";
    }
}

TEST_F(DialogSceneEffectsTest, ColourFadesEmptyTheFrameAndKeepTheColourForOtherKinds) {
    m_Fx->DialogTalk->setText("line");
    m_Fx->TalkName->setText("name");
    Engine::RoutineHandle fade = m_Fx->SetColorAlphaInAndOut(Transitions::FULL_YELLOW_ALPHA_IN_AND_OUT, true);
    EXPECT_TRUE(m_Fx->DialogTalk->text().empty());
    EXPECT_TRUE(m_Fx->TalkName->text().empty());
    EXPECT_EQ(Overlay().r, 0xBB / 255.0f);
    m_Clock.advance(1.01f);
    EXPECT_FALSE(fade.isRunning());
    EXPECT_FLOAT_EQ(m_Fx->SceneAlpha(), 1.0f);
    m_Fx->SetColorAlphaInAndOut(Transitions::CIRCLE_TRANSITIONS, false);
    EXPECT_EQ(Overlay().r, 0xBB / 255.0f);
    m_Clock.advance(1.01f);
    EXPECT_FLOAT_EQ(m_Fx->SceneAlpha(), 0.0f);
}

TEST_F(DialogSceneEffectsTest, TheMaskFollowsTheRowAndTheSecondChainClearsIt) {
    m_Row->SceneMask = GameCore::SceneMask::FULL_WHITE;
    m_Fx->SetSceneMask(m_Row);
    EXPECT_TRUE(m_Fx->Mask->sceneObject().activeSelf());
    EXPECT_EQ(m_Fx->Mask->color, Color::white());
    m_Fx->SetPlaySecondDialog();
    EXPECT_FALSE(m_Fx->Mask->sceneObject().activeSelf());
    m_Row->SceneMask = GameCore::SceneMask::NONE;
    m_Fx->SetSceneMask(m_Row);
    EXPECT_FALSE(m_Fx->Mask->sceneObject().activeSelf());
}

}  // namespace
}  // namespace Velmo::Testing
