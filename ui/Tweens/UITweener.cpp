/*
 * Runs the clock and the shaping behind every tween. Play sets the direction and calls Update,
 * which then runs each frame: it waits out the delay, advances mFactor, and wraps, bounces or ends
 * it according to the style. Sample turns that raw factor into an eased value, passes it through
 * the curve and gives it to the subclass. The sign of mAmountPerDelta holds the current direction,
 * while IsForward keeps the one that was asked for.
 */
#include "ui/Tweens/UITweener.h"

#include "engine/Assets/AssetAudit.h"
#include "engine/Scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Velmo::UI {
namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;

// Sine evaluated in double and rounded to single precision.
float sinf32(float x) { return static_cast<float>(std::sin(static_cast<double>(x))); }

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

// Picks one of four parabolas by range; the later ones are shifted and lifted to form shrinking
// bounces. At 0.545454 the result dips to 0.75, and at 1 it reaches 1.
float UITweener::BounceLogic(float val) {
    if (val < 0.363636f) {
        val = 7.5685f * val * val;
    } else if (val < 0.727272f) {
        val -= 0.545454f;
        val = 7.5625f * val * val + 0.75f;
    } else if (val < 0.90909f) {
        val -= 0.818181f;
        val = 7.5625f * val * val + 0.9375f;
    } else {
        val -= 0.9545454f;
        val = 7.5625f * val * val + 0.984375f;
    }
    return val;
}

float UITweener::amountPerDelta() {
    if (duration == 0.0f) return 1000.0f;
    // The rate is cached against the duration it was computed for. A change keeps the sign, so a
    // tween running backwards stays so: duration 0.5 gives 2 or -2 per second.
    if (mDuration != duration) {
        mDuration = duration;
        const float sign = mAmountPerDelta < 0.0f ? -1.0f : 1.0f;
        mAmountPerDelta = std::abs(1.0f / duration) * sign;
    }
    return mAmountPerDelta;
}

void UITweener::setTweenFactor(float factor) { mFactor = clamp01(factor); }

void UITweener::Play(bool forward) {
    if (scene() && MovesNothing())
        if (std::string part = Engine::AssetAudit::PartName(sceneObject()); !part.empty())
            Engine::AssetAudit::Report("tween moves nothing: " + part);
    IsForward = forward;
    // Restarts the delay and the pass counters on the next Update but leaves mFactor alone, so
    // reversing a tween midway continues from where it is.
    mStarted = false;
    mAmountPerDelta = std::abs(amountPerDelta());
    if (!forward) mAmountPerDelta = -mAmountPerDelta;
    setEnabled(true);
    Update();
}

void UITweener::ResetToBeginning(bool forward) {
    mStarted = false;
    const float step = std::abs(amountPerDelta());
    mAmountPerDelta = forward ? step : -step;
    mFactor = forward ? 0.0f : 1.0f;
    // Shows the starting pose at once, without enabling the component.
    Sample(mFactor, false);
}

void UITweener::Reset() {
    if (!mStarted) {
        SetStartToCurrentValue();
        SetEndToCurrentValue();
    }
}

void UITweener::Update() {
    float delta = 0.0f;
    float time = 0.0f;
    if (const Engine::Scene* s = scene()) {
        const Engine::Time& t = s->time();
        delta = ignoreTimeScale ? t.unscaledDeltaTime : t.deltaTime;
        time = static_cast<float>(ignoreTimeScale ? t.unscaledTime : t.time);
    }
    if (!mStarted) {
        // The first step after a start adds no frame time, so the starting pose is shown before
        // anything moves.
        delta = 0.0f;
        mPongMin = 0;
        mPongMax = 0;
        mStarted = true;
        mStartTime = time + delay;
    }
    if (time < mStartTime) return;

    mFactor += duration == 0.0f ? 1.0f : delta * amountPerDelta();

    switch (style) {
    case Style::PingPongLoop:
    case Style::PingPongCount:
        if (mFactor > 1.0f) {
            // Reflects the overshoot back into range instead of losing it: 1.2 becomes 0.8, and
            // the flipped rate then leads down.
            mFactor = 1.0f - (mFactor - std::floor(mFactor));
            mAmountPerDelta = -mAmountPerDelta;
            if (style == Style::PingPongCount) ++mPongMax;
        } else if (mFactor < 0.0f) {
            mFactor = -mFactor;
            mFactor -= std::floor(mFactor);
            mAmountPerDelta = -mAmountPerDelta;
            if (style == Style::PingPongCount) ++mPongMin;
        }
        break;
    case Style::Loop:
        if (mFactor > 1.0f) mFactor -= std::floor(mFactor);
        break;
    case Style::Count:
        if (mFactor > 1.0f) {
            ++mPongMax;
            // Earlier passes restart from the beginning; the last keeps its overshoot and is
            // clamped below. With playCount 3, two passes restart and the third ends.
            if (IsForward && mPongMax < playCount) mFactor = 0.0f;
        } else if (mFactor < 0.0f) {
            ++mPongMin;
            if (!IsForward && mPongMin < playCount) mFactor = 1.0f;
        }
        break;
    }

    // A zero duration ends on the first step past the delay, which without a delay is inside
    // Play() itself.
    bool ended = duration == 0.0f;
    if (style == Style::Count)
        ended = ended || (IsForward && mPongMax >= playCount) || (!IsForward && mPongMin >= playCount);
    else if (style == Style::PingPongCount)
        ended = ended || (mPongMin >= playCount && mPongMax >= playCount);

    if (!ended) {
        Sample(mFactor, false);
        return;
    }
    mFactor = clamp01(mFactor);
    Sample(mFactor, true);
    // Disabled before the event fires, so a handler that calls Play() again is not undone by this
    // line.
    setEnabled(false);
    onFinished.invoke(*this);
}

void UITweener::Sample(float factor, bool isFinished) {
    float val = clamp01(factor);
    switch (method) {
    case Method::EaseIn:
        val = 1.0f - sinf32(kHalfPi * (1.0f - val));
        if (steeperCurves) val *= val;
        break;
    case Method::EaseOut:
        val = sinf32(kHalfPi * val);
        if (steeperCurves) {
            val = 1.0f - val;
            val = 1.0f - val * val;
        }
        break;
    case Method::EaseInOut:
        val = val - sinf32(val * kTwoPi) / kTwoPi;
        if (steeperCurves) {
            // Steepens each half around the middle: 0.25 maps to -0.5, its magnitude becomes 0.75,
            // and the result is 0.125.
            val = val * 2.0f - 1.0f;
            const float sign = val < 0.0f ? -1.0f : 1.0f;
            val = 1.0f - std::abs(val);
            val = 1.0f - val * val;
            val = sign * val * 0.5f + 0.5f;
        }
        break;
    case Method::BounceIn: val = BounceLogic(val); break;
    case Method::BounceOut: val = 1.0f - BounceLogic(1.0f - val); break;
    case Method::Linear: break;
    }
    // The curve's output is not clamped, so subclasses can receive values outside 0 to 1.
    if (animationCurve) val = animationCurve->evaluate(val);
    OnUpdate(val, isFinished);
    onChanged.invoke(*this);
}

}  // namespace Velmo::UI
