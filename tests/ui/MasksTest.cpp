// The two screen covers: the solid colour mask's fade-in, callback and fade-out, and the bubble
// transition's columns, delays and end.
#include <gtest/gtest.h>

#include "tests/engine/LiveTree.h"
#include "tests/ui/TestUIHost.h"
#include "ui/Masks/BubbleChangeMask.h"
#include "ui/Masks/SolidColorMask.h"

namespace Velmo::Testing {
namespace {

using Engine::Vector3;

// Runs both covers on the test clock and records what their callbacks see at the moment they are
// called. The solid mask is made by its own Create and driven through fade-in, callback and Out,
// while the bubble mask is put together by hand in BubbleMaskTest and started with Initialize.
// Both destroy themselves when done, so a Ref is taken while the mask is alive and tested after
// the last frames, and values needed later are copied inside the callback.
class MasksTest : public KitTest {};

// The fade on the mask's root.
UI::TweenAlpha& FadeOf(const SolidColorMask& mask) { return At<UI::TweenAlpha>(mask, ""); }

TEST_F(MasksTest, TheSolidMaskReportsOneEndOfFrameAfterItsFadeIn) {
    SolidColorMask* mask = SolidColorMask::Create(m_Host.Canvas);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->transform().localPosition(), Vector3::zero());
    mask->MaskColor = Engine::Color::black();
    // Lists instead of flags, so that a second call would show as a second entry.
    std::vector<int64_t> calledInFrame;
    std::vector<bool> tweenEnabledThen;
    mask->CallBackAciton = [&] {
        calledInFrame.push_back(m_Scene.time().frameCount);
        tweenEnabledThen.push_back(FadeOf(*mask).enabled());
    };
    int64_t lastEnabledFrame = 0;
    // Stops at the first call, or after 20 frames so that a callback that never comes fails the
    // size check below. lastEnabledFrame ends as the last frame seen with the fade still enabled,
    // and the call must come in a later one.
    for (int i = 0; i < 20 && calledInFrame.empty(); ++i) {
        m_Clock.frames(1);
        if (FadeOf(*mask).enabled()) lastEnabledFrame = m_Scene.time().frameCount;
    }
    ASSERT_EQ(calledInFrame.size(), 1u);
    EXPECT_EQ(tweenEnabledThen[0], false);
    EXPECT_GT(calledInFrame[0], lastEnabledFrame);
    EXPECT_TRUE(mask->Started);
    EXPECT_EQ(At<Engine::Image>(*mask, "Mask").color, Engine::Color::black());
    EXPECT_FLOAT_EQ(FadeOf(*mask).value(), 1.0f);

    bool gone = false;
    // Taken before Out, because the mask is gone once the fade-out has run and the raw pointer
    // must not be used then.
    Engine::Ref<SolidColorMask> ref(mask);
    mask->Out([&] { gone = true; });
    m_Clock.frames(20);
    EXPECT_TRUE(gone);
    EXPECT_FALSE(ref);
}

TEST_F(MasksTest, OutInTheFrameOfCreateWaitsForTheWholeFadeInAndItsCallback) {
    SolidColorMask* mask = SolidColorMask::Create(m_Host.Canvas);
    std::vector<std::string> order;
    mask->CallBackAciton = [&] { order.push_back("in"); };
    // Asked for before a single frame has run. Both callbacks write to one list, so the list shows
    // their order as well as their number.
    mask->Out([&] { order.push_back("out"); });
    m_Clock.frames(2);
    // Two frames are too few to finish the fade-in, so neither callback may have run.
    EXPECT_TRUE(order.empty());
    m_Clock.frames(30);
    EXPECT_EQ(order, (std::vector<std::string>{"in", "out"}));
}

// A bubble mask built in the scene: a bubble template and two grids of three and two rows.
class BubbleMaskTest : public MasksTest {
protected:
    BubbleChangeMask& Build(int columns) {
        Engine::SceneObject& root = m_Scene.createObject("BubbleChangeMask");
        auto& mask = root.addComponent<BubbleChangeMask>();
        Engine::SceneObject& bubble = root.createChild("Bubble");
        auto& tween = bubble.addComponent<UI::TweenScale>();
        tween.from = Vector3::zero();
        tween.to = Vector3::one();
        // The template stays inactive with its tween off, so it neither shows nor plays.
        tween.setEnabled(false);
        bubble.setActive(false);
        mask.Bubble = &tween;
        auto& odd = root.createChild("Odd").addComponent<Engine::GridLayout>();
        odd.constraint = Engine::GridLayout::Constraint::FixedRowCount;
        // With the row count fixed, children fill a column from top to bottom before the next one
        // starts: child 3 of this grid heads its second column.
        odd.constraintCount = 3;
        auto& even = root.createChild("Even").addComponent<Engine::GridLayout>();
        even.constraint = Engine::GridLayout::Constraint::FixedRowCount;
        even.constraintCount = 2;
        mask.BubbleOddGrid = &odd;
        mask.BubbleEvenGrid = &even;
        mask.BubbleColumn = columns;
        return mask;
    }
};

TEST_F(BubbleMaskTest, ColumnsStartAStepApartAndTheCallbackRunsWhenAllHaveGrown) {
    BubbleChangeMask& mask = Build(13);
    Engine::Ref<BubbleChangeMask> ref(&mask);
    // Scene time is never negative, so a value below zero means the callback has not run.
    double calledAt = -1.0;
    Vector3 lastScale;
    mask.CallBackAction = [&] {
        calledAt = m_Scene.time().time;
        // Copied here because the mask and its bubbles are gone one frame later.
        lastScale = mask.Bubbles.back()->transform().localScale();
    };
    mask.Initialize(true);
    // Of 13 columns the 7 with an even index hold three bubbles and the 6 with an odd index hold
    // two: 21 + 12 = 33.
    ASSERT_EQ(mask.Bubbles.size(), 7u * 3u + 6u * 2u);
    // Column i: three bubbles from the odd grid for even i, two from the even grid for odd i.
    size_t at = 0;
    // Bubbles is expected in column order, so one running index follows it across both grids. The
    // last column, 12, gets a delay of 12 * 0.2 = 2.4 s.
    for (int column = 0; column < 13; ++column) {
        const size_t count = column % 2 == 0 ? 3 : 2;
        for (size_t n = 0; n < count; ++n, ++at) {
            const auto& bubble = mask.Bubbles[at];
            EXPECT_EQ(bubble->sceneObject().parent()->name(), column % 2 == 0 ? "Odd" : "Even");
            EXPECT_FLOAT_EQ(bubble->delay, static_cast<float>(column) * 0.2f);
            EXPECT_FLOAT_EQ(bubble->duration, 1.0f);
        }
    }
    // The grid lays a column's bubbles out from the top.
    const auto& oddGrid = *mask.BubbleOddGrid;
    EXPECT_EQ(oddGrid.sceneObject().child(1).transform().localPosition(), Vector3(0.0f, -100.0f, 0.0f));
    EXPECT_EQ(oddGrid.sceneObject().child(3).transform().localPosition(), Vector3(100.0f, 0.0f, 0.0f));

    // The last column starts after 2.4 s and grows for 1 s, counted in whole frames of 0.1 s.
    m_Clock.advance(3.2f);
    EXPECT_LT(calledAt, 0.0);
    m_Clock.advance(0.4f);
    EXPECT_GE(calledAt, 3.3 - 1e-4);
    EXPECT_LT(calledAt, 3.5);
    EXPECT_EQ(lastScale, Vector3::one());
    m_Clock.frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(BubbleMaskTest, PlayingBackwardsShrinksTheBubbles) {
    BubbleChangeMask& mask = Build(1);
    // Starts at full size, so the check fails if the callback never runs.
    Vector3 scale = Vector3::one();
    mask.CallBackAction = [&] { scale = mask.Bubbles[0]->transform().localScale(); };
    mask.Initialize(false);
    m_Clock.advance(1.2f);
    EXPECT_EQ(scale, Vector3::zero());
}

TEST_F(BubbleMaskTest, NoColumnsRunTheCallbackAtOnce) {
    BubbleChangeMask& mask = Build(0);
    Engine::Ref<BubbleChangeMask> ref(&mask);
    bool called = false;
    mask.CallBackAction = [&] { called = true; };
    mask.Initialize(true);
    // Checked before any frame: with no bubble to wait for, the callback runs inside Initialize.
    EXPECT_TRUE(called);
    EXPECT_TRUE(mask.Bubbles.empty());
    m_Clock.frames(1);
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace Velmo::Testing
