// Tweens: easing and bounce worked values, repeat styles and their end rules, instant tweens,
// delays, time sources, and the subclasses' targets.
#include "engine/ScriptedClock.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "ui/Tweens/TweenAlpha.h"
#include "ui/Tweens/TweenColor.h"
#include "ui/Tweens/TweenCutoff.h"
#include "ui/Tweens/TweenPosition.h"
#include "ui/Tweens/TweenRotation.h"
#include "ui/Tweens/TweenScale.h"

#include <gtest/gtest.h>

using namespace Velmo;
using namespace Velmo::UI;
using Engine::Vector3;

namespace {

// Records every applied value.
class ProbeTween final : public UITweener {
public:
    // Both lists grow together, one entry per applied sample, so an index in one matches the same
    // index in the other. The value stored is the factor after easing, not the raw one.
    std::vector<float> values;
    std::vector<bool> finished;

protected:
    void OnUpdate(float f, bool isFinished) override {
        values.push_back(f);
        finished.push_back(isFinished);
    }
};

struct EaseCase {
    // Also used as the suffix of the generated test's name, so it must be unique and consist of
    // letters, digits and underscores.
    const char* name;
    UITweener::Method method;
    bool steeper;
    float input;
    float expected;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in EaseCase's namespace;
// failures then print the case's name instead of its raw bytes.
void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name; }

class EasingTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EasingTest, SampleShapesTheFactor) {
    const EaseCase& c = GetParam();
    // A detached object belongs to no scene, so no frame can add samples of its own and the single
    // Sample call leaves exactly one value.
    auto tmpl = Engine::SceneObject::createDetached("T");
    auto& tween = tmpl->addComponent<ProbeTween>();
    tween.method = c.method;
    tween.steeperCurves = c.steeper;
    tween.Sample(c.input, false);
    ASSERT_EQ(tween.values.size(), 1u);
    EXPECT_NEAR(tween.values[0], c.expected, 1e-6f);
}

// EaseIn at 0.5 is 1 - sin(45°) = 0.2929, and steeper squares it to 0.0858. EaseOut mirrors this:
// 0.7071, then 1 - 0.2929² = 0.9142. EaseInOut at 0.25 is 0.25 - sin(90°) / 2π = 0.0908, and
// steeper gives 2 * 0.0908² = 0.0165. BounceIn applies BounceLogic directly, while BounceOut is 1
// - BounceLogic(1 - x), so the two add up to 1 at 0.5.
INSTANTIATE_TEST_SUITE_P(
    Methods, EasingTest,
    ::testing::Values(EaseCase{"Linear", UITweener::Method::Linear, false, 0.25f, 0.25f},
                      EaseCase{"LinearClampsAbove", UITweener::Method::Linear, false, 1.5f, 1.0f},
                      EaseCase{"EaseIn", UITweener::Method::EaseIn, false, 0.5f, 0.29289323f},
                      EaseCase{"EaseInSteeper", UITweener::Method::EaseIn, true, 0.5f, 0.085786447f},
                      EaseCase{"EaseOut", UITweener::Method::EaseOut, false, 0.5f, 0.70710677f},
                      EaseCase{"EaseOutSteeper", UITweener::Method::EaseOut, true, 0.5f, 0.91421354f},
                      EaseCase{"EaseInOut", UITweener::Method::EaseInOut, false, 0.25f, 0.090845063f},
                      EaseCase{"EaseInOutSteeper", UITweener::Method::EaseInOut, true, 0.25f, 0.016505659f},
                      EaseCase{"EaseInOutSteeperAtHalf", UITweener::Method::EaseInOut, true, 0.5f, 0.5f},
                      EaseCase{"BounceIn", UITweener::Method::BounceIn, false, 0.5f, 0.76562464f},
                      EaseCase{"BounceOut", UITweener::Method::BounceOut, false, 0.5f, 0.23437536f},
                      EaseCase{"BounceOutNearStart", UITweener::Method::BounceOut, false, 0.1f, 0.01187396f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BounceTest, FourSegmentsWithTheWiderFirstParabola) {
    // The inputs touch all four segments, which meet at 1/2.75, 2/2.75 and 2.5/2.75. 0.36 lies
    // just before the first joint, 0.3636, where the larger coefficient shows most. In the second
    // segment, 0.5 gives 7.5625 * (0.5 - 0.5455)² + 0.75 = 0.7656.
    const std::pair<float, float> table[] = {
        {0.0f, 0.0f},        {0.2f, 0.30274001f}, {0.36f, 0.9808777f},  // 7.5685 x², above 7.5625's 0.9801
        {0.5f, 0.76562464f}, {0.8f, 0.93999976f}, {0.95f, 0.98453122f}, {1.0f, 1.0f},
    };
    for (const auto& [x, y] : table) EXPECT_FLOAT_EQ(UITweener::BounceLogic(x), y) << x;
}

class TweenPlayTest : public ::testing::Test {
protected:
    // The new tween is enabled, so it starts with the next frame; a test that wants to start it
    // through Play disables it first. The listeners share one counter, so with several tweens
    // finishedEvents is their sum.
    ProbeTween& make(float duration, UITweener::Style style, int playCount = 1) {
        auto& t = scene.createObject("Tween").addComponent<ProbeTween>();
        t.duration = duration;
        t.style = style;
        t.playCount = playCount;
        t.animationCurve.reset();
        t.onFinished.addListener([this](UITweener&) { ++finishedEvents; });
        return t;
    }

    Engine::Scene scene;
    Engine::ScriptedClock clock{scene, 0.25f};
    int finishedEvents = 0;
};

TEST_F(TweenPlayTest, CountThreePassesRestartAtZeroAndEndAtOne) {
    auto& t = make(1.0f, UITweener::Style::Count, 3);
    int frames = 0;
    // The limit of 100 keeps a tween that fails to end from hanging the run.
    while (t.enabled() && frames < 100) {
        clock.frames(1);
        ++frames;
    }
    // Each pass ends only when the factor exceeds 1: 5 frames to leave the first pass.
    EXPECT_EQ(frames, 15);
    EXPECT_EQ(std::count(t.values.begin(), t.values.end(), 0.0f), 3);  // start and two restarts
    EXPECT_FLOAT_EQ(t.values.back(), 1.0f);
    EXPECT_TRUE(t.finished.back());
    // The finished flag comes with the very last sample, not with the end of each pass.
    EXPECT_EQ(std::count(t.finished.begin(), t.finished.end(), true), 1);
    EXPECT_EQ(finishedEvents, 1);
    EXPECT_EQ(t.mPongMax, 3);
}

TEST_F(TweenPlayTest, PingPongCountEndsAfterOneBounceEachWayAtTheReflectedFactor) {
    clock.setFrameDelta(0.3f);
    auto& t = make(1.0f, UITweener::Style::PingPongCount, 1);
    clock.frames(10);
    EXPECT_FALSE(t.enabled());
    EXPECT_EQ(finishedEvents, 1);
    // 0.3, 0.6, 0.9, 1.2 -> 0.8, 0.5, 0.2, -0.1 -> 0.1
    EXPECT_NEAR(t.tweenFactor(), 0.1f, 1e-5f);
    EXPECT_GT(t.tweenFactor(), 0.0f);
    // The seven factors above plus the sample of 0 at the start. The remaining three of the ten
    // frames add nothing, because the tween has disabled itself. Its end value stays at the
    // reflected 0.1 and isn't snapped to 0.
    EXPECT_EQ(t.values.size(), 8u);
}

TEST_F(TweenPlayTest, LoopsNeverEndAndReverseLoopStaysAtZero) {
    auto& loop = make(1.0f, UITweener::Style::Loop);
    auto& ping = make(1.0f, UITweener::Style::PingPongLoop);
    clock.frames(40);
    EXPECT_TRUE(loop.enabled());
    EXPECT_TRUE(ping.enabled());
    loop.PlayReverse();
    // Two seconds are twice the duration, ample time to run down to 0. A reversed Loop doesn't
    // wrap round to 1 there: it stays at 0, still enabled and without a finished event.
    clock.frames(8);
    EXPECT_TRUE(loop.enabled());
    EXPECT_FLOAT_EQ(loop.values.back(), 0.0f);
    EXPECT_EQ(finishedEvents, 0);
}

TEST_F(TweenPlayTest, CountWithNoPassesEndsOnFirstUpdate) {
    // Zero passes still report their end, so a listener waiting for onFinished isn't left hanging.
    auto& t = make(1.0f, UITweener::Style::Count, 0);
    clock.frames(1);
    EXPECT_FALSE(t.enabled());
    EXPECT_EQ(finishedEvents, 1);
}

TEST_F(TweenPlayTest, DurationZeroEndsAtOnceInBothDirections) {
    auto& t = make(0.0f, UITweener::Style::Count);
    t.setEnabled(false);
    for (bool forward : {true, false}) {
        finishedEvents = 0;
        t.values.clear();
        // No frame runs in this test: Play samples, raises onFinished and disables the tween
        // before it returns. The one value applied is 1 in reverse as well, so a zero-duration
        // tween doesn't jump back to 0.
        t.Play(forward);
        EXPECT_FALSE(t.enabled()) << forward;
        EXPECT_EQ(finishedEvents, 1) << forward;
        EXPECT_EQ(t.values, std::vector<float>{1.0f}) << forward;
    }
}

TEST_F(TweenPlayTest, DelayCountsFromEachPlay) {
    auto& t = make(1.0f, UITweener::Style::Count);
    t.setEnabled(false);
    t.delay = 0.5f;
    t.Play(true);
    clock.frames(1);
    // At 0.25 s this moves the end of the delay from 0.5 s to 0.75 s. The frame at 0.5 s therefore
    // leaves the factor at 0, and the frame at 0.75 s already takes the first step of 0.25.
    t.Play(true);  // restarts the delay: the first play's would end at 0.5 s
    clock.frames(1);
    EXPECT_FLOAT_EQ(t.tweenFactor(), 0.0f);
    clock.frames(1);
    EXPECT_FLOAT_EQ(t.tweenFactor(), 0.25f);
}

TEST_F(TweenPlayTest, IgnoreTimeScaleRunsWhileGameTimeIsPaused) {
    scene.setTimeScale(0.0f);
    auto& game = make(1.0f, UITweener::Style::Count);
    auto& real = make(1.0f, UITweener::Style::Count);
    real.ignoreTimeScale = true;
    // Six frames are 1.5 s of real time, enough to pass the one-second duration, while game time
    // stands still.
    clock.frames(6);
    EXPECT_TRUE(game.enabled());
    EXPECT_FLOAT_EQ(game.tweenFactor(), 0.0f);
    EXPECT_FALSE(real.enabled());
}

TEST_F(TweenPlayTest, DisablingFromOutsideStopsWhereItIs) {
    auto& t = make(1.0f, UITweener::Style::Count);
    clock.frames(2);
    t.setEnabled(false);
    clock.frames(4);
    // Two frames of 0.25 s brought it to 0.5, and the four after the disable don't move it.
    // Stopping from outside isn't an end, so no finished event is raised.
    EXPECT_FLOAT_EQ(t.tweenFactor(), 0.5f);
    EXPECT_EQ(finishedEvents, 0);
    EXPECT_FALSE(t.mStarted);
}

TEST(TweenTargets, ResetToBeginningBackwardAppliesToWithoutEnabling) {
    Engine::Scene scene;
    auto& obj = scene.createObject("Panel");
    auto& t = obj.addComponent<TweenPosition>();
    t.setEnabled(false);
    t.from = {0, -300, 0};
    t.to = {0, 120, 0};
    int changed = 0;
    t.onChanged.addListener([&](UITweener&) { ++changed; });
    // Backwards, the beginning is the to value. It is applied within the call and onChanged is
    // raised once, although the tween stays disabled.
    t.ResetToBeginning(false);
    EXPECT_EQ(obj.transform().localPosition(), (Vector3{0, 120, 0}));
    EXPECT_EQ(changed, 1);
    EXPECT_FALSE(t.enabled());
    EXPECT_EQ(t.direction(), UITweener::Direction::Reverse);
}

TEST(TweenTargets, BeginWithDurationZeroJumpsToTarget) {
    Engine::Scene scene;
    auto& obj = scene.createObject("Bubble");
    obj.transform().setLocalScale({0.2f, 0.2f, 1});
    auto* grouped = &obj.addComponent<TweenScale>();
    grouped->tweenGroup = 2;
    // Begin passes over the tween of group 2 and adds its own, taking from out of the object's
    // current scale. With duration 0 the target is reached inside the call. The second Begin finds
    // that tween again, so repeated calls don't pile up components.
    TweenScale* t = TweenScale::Begin(obj, 0.0f, {1, 1, 1});
    EXPECT_NE(t, grouped);
    EXPECT_EQ(t->from, (Vector3{0.2f, 0.2f, 1}));
    EXPECT_EQ(obj.transform().localScale(), (Vector3{1, 1, 1}));
    EXPECT_FALSE(t->enabled());
    EXPECT_EQ(TweenScale::Begin(obj, 1.0f, {2, 2, 2}), t);
    EXPECT_TRUE(t->enabled());
}

TEST(TweenTargets, AlphaColourAndCutoffToleratesMissingTargets) {
    Engine::Scene scene;
    Engine::ScriptedClock clock(scene, 0.5f);
    auto& bare = scene.createObject("Bare");
    auto& alpha = bare.addComponent<TweenAlpha>();
    auto& color = bare.addComponent<TweenColor>();
    auto& cutoff = bare.addComponent<TweenCutoff>();
    EXPECT_FLOAT_EQ(alpha.value(), 1.0f);
    EXPECT_EQ(color.value(), Engine::Color::black());
    EXPECT_FLOAT_EQ(cutoff.value(), 0.0f);
    // Without a target, the tweens read their defaults and must also get through a frame of
    // running.
    clock.frames(1);
    EXPECT_TRUE(alpha.enabled());

    auto& mask = scene.createObject("Mask");
    auto& group = mask.addComponent<Engine::CanvasGroup>();
    auto& fade = mask.addComponent<TweenAlpha>();
    fade.from = 0.0f;
    fade.to = 1.0f;
    clock.frames(1);
    EXPECT_FLOAT_EQ(group.alpha(), 0.5f);

    auto& lit = scene.createObject("Lit");
    auto& light = lit.addComponent<Engine::Light>();
    auto& renderer = lit.addComponent<Engine::Renderer>();
    renderer.material = std::make_shared<Engine::Material>("Velmo/NpcFlash");
    // One colour tween drives both the renderer's material and the light, and black switches the
    // light off. On the way to red below, the light has to come back on.
    auto* tint = TweenColor::Begin(lit, 0.0f, Engine::Color(0, 0, 0, 1));
    EXPECT_EQ(renderer.material->color(), Engine::Color(0, 0, 0, 1));
    EXPECT_FALSE(light.enabled());
    tint->from = Engine::Color(0, 0, 0, 1);
    tint->to = Engine::Color(1, 0, 0, 1);
    tint->ResetToPlay(true);
    clock.frames(1);
    EXPECT_TRUE(light.enabled());
}

TEST(TweenTargets, RotationInterpolatesAnglesOrRotations) {
    Engine::Scene scene;
    auto& obj = scene.createObject("Needle");
    auto& t = obj.addComponent<TweenRotation>();
    t.setEnabled(false);
    t.animationCurve.reset();
    t.from = {0, 0, 0};
    t.to = {0, 0, 90};
    t.Sample(0.5f, false);
    EXPECT_NEAR(obj.transform().localEulerAngles().z, 45.0f, 1e-3f);
    t.quaternionLerp = false;
    // Interpolating the angles gives 270 / 2 = 135. Interpolating the rotations would take the
    // short way round and end at 315, so this target tells the two modes apart, whereas 90 gives
    // 45 in both.
    t.to = {0, 0, 270};
    t.Sample(0.5f, false);
    EXPECT_NEAR(obj.transform().localEulerAngles().z, 135.0f, 1e-3f);
}

// A routine that waits while the tween is enabled resumes after the tween disabled itself, as
// the masks do before running their callbacks.
class Waiter : public Engine::Component {
public:
    bool done = false;
    // The coroutine holds t by reference across frames, so the tween must live until the wait is
    // over.
    Engine::Routine waitFor(UITweener& t) {
        Engine::WaitWhile running{[&t] { return t.enabled(); }};
        co_await std::move(running);
        done = true;
    }
};

TEST(TweenTargets, WaitingWhileEnabledEndsWithThePlay) {
    Engine::Scene scene;
    Engine::ScriptedClock clock(scene, 0.25f);
    auto& obj = scene.createObject("Mask");
    auto& t = obj.addComponent<TweenAlpha>();
    t.duration = 0.5f;
    auto& w = obj.addComponent<Waiter>();
    w.startRoutine(w.waitFor(t));
    // With a duration of 0.5 s, two frames bring the factor to exactly 1, which isn't past the end
    // yet. The third exceeds it, and the waiting routine resumes in that same frame.
    clock.frames(2);
    EXPECT_FALSE(w.done);
    clock.frames(1);
    EXPECT_FALSE(t.enabled());
    EXPECT_TRUE(w.done);
}

}  // namespace
