// Tweens the object's local scale.
#pragma once

#include "engine/Scene/Transform.h"
#include "ui/Tweens/UITweener.h"

namespace Velmo::UI {

// Blends the object's local scale between from and to with the base tween's factor. Both ends
// start at one, so an unconfigured tween keeps normal size and counts as moving nothing.
class TweenScale final : public UITweener {
public:
    Engine::Vector3 from = Engine::Vector3::one();
    Engine::Vector3 to = Engine::Vector3::one();

    Engine::Vector3 value() const { return transform().localScale(); }
    void setValue(Engine::Vector3 v) { transform().setLocalScale(v); }

    static TweenScale* Begin(Engine::SceneObject& object, float duration, Engine::Vector3 scale) {
        return BeginTween<TweenScale>(object, duration, scale);
    }
    bool MovesNothing() override { return from == to; }
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { setValue(from); }
    void SetCurrentValueToEnd() { setValue(to); }

protected:
    // Unclamped, so a curve can overshoot for a pop effect: 1 to 2 at f 1.1 gives 2.1.
    void OnUpdate(float f, bool) override { setValue(from * (1.0f - f) + to * f); }
};

}  // namespace Velmo::UI
