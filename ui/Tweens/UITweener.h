// Base of every interface animation: while enabled it moves a factor from 0 to 1 (or back) over
// `duration`, shapes it with an easing method and a curve, and hands the result to the subclass
// that applies it to one property. A play that ends disables the component, so code that waits
// for an animation waits while the tween is enabled.
#pragma once

#include "engine/Math/AnimationCurve.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/UIEvent.h"

#include <cmath>
#include <optional>

namespace Velmo::UI {

class UITweener : public Engine::Component {
public:
    enum class Method { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3, BounceIn = 4, BounceOut = 5 };
    enum class Style { Count = 0, Loop = 1, PingPongLoop = 2, PingPongCount = 3 };
    enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };

    int playCount = 1;
    Method method = Method::Linear;
    Style style = Style::Count;
    // Applied after the easing; none leaves the eased value as it is.
    std::optional<Engine::AnimationCurve> animationCurve = Engine::AnimationCurve::linear01();
    bool ignoreTimeScale = false;
    float delay = 0.0f;
    float duration = 1.0f;
    bool steeperCurves = false;
    int tweenGroup = 0;
    Engine::UIEvent<UITweener&> onFinished;
    Engine::UIEvent<UITweener&> onChanged;

    bool mStarted = false;
    int mPongMin = 0;
    int mPongMax = 0;
    float mStartTime = 0.0f;
    float mDuration = 0.0f;
    float mAmountPerDelta = 1000.0f;
    float mFactor = 0.0f;
    bool IsForward = true;

    // Factor change per second, its sign the direction; recomputed when `duration` changed.
    float amountPerDelta();
    float tweenFactor() const { return mFactor; }
    void setTweenFactor(float factor);
    Direction direction() { return amountPerDelta() < 0.0f ? Direction::Reverse : Direction::Forward; }

    void Play(bool forward);
    void Play() { Play(true); }
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Toggle() { Play(!IsForward); }
    void ResetToBeginning(bool forward);
    void ResetToBeginning() { ResetToBeginning(IsForward); }
    void ResetToPlay(bool forward) {
        ResetToBeginning(forward);
        Play(forward);
    }

    // Shapes `factor` and applies it.
    void Sample(float factor, bool isFinished);
    // Whether playing it would change nothing (`from` equal to `to`, or nothing to act on): an
    // asset's tween the code plays must move something.
    virtual bool MovesNothing() { return false; }
    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}
    // When not started yet, takes the target's current value as `from` and `to`.
    void Reset();

    // A tween of type T on the object prepared to play forward once: the first T when its group
    // is 0, else the first T of group 0, else a new T.
    template <class T>
    static T* Begin(Engine::SceneObject& object, float duration);

    void visitRefs(Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(onFinished);
        v(onChanged);
    }

    // The frame step: advances the factor by this frame's delta and ends the play when due.
    void Update();

    static float BounceLogic(float value);

protected:
    virtual void OnUpdate(float factor, bool isFinished) = 0;
    void start() override { Update(); }
    void update() override { Update(); }
    void onDisable() override { mStarted = false; }
};

template <class T>
T* UITweener::Begin(Engine::SceneObject& object, float duration) {
    T* comp = object.getComponent<T>();
    if (comp && comp->tweenGroup != 0) {
        comp = nullptr;
        for (T* t : object.getComponents<T>())
            if (t->tweenGroup == 0) {
                comp = t;
                break;
            }
    }
    if (!comp) comp = &object.addComponent<T>();
    comp->mStarted = false;
    comp->duration = duration;
    comp->mFactor = 0.0f;
    comp->mAmountPerDelta = std::abs(comp->amountPerDelta());
    comp->style = Style::Count;
    comp->animationCurve = Engine::AnimationCurve::linear01();
    comp->setEnabled(true);
    return comp;
}

// Shared step of every subclass's Begin(object, duration, target).
template <class T, class V>
T* BeginTween(Engine::SceneObject& object, float duration, const V& target) {
    T* comp = UITweener::Begin<T>(object, duration);
    comp->from = comp->value();
    comp->to = target;
    if (duration <= 0.0f) {
        comp->Sample(1.0f, true);
        comp->setEnabled(false);
    }
    return comp;
}

}  // namespace Velmo::UI
