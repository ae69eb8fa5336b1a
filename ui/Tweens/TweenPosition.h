// Tweens the object's local position.
#pragma once

#include "engine/Scene/Transform.h"
#include "ui/Tweens/UITweener.h"

namespace Velmo::UI {

// Moves the object in its parent's space by blending from and to with the base tween's factor.
// Begin takes the current position as from, so a new tween continues from where the object stands.
class TweenPosition final : public UITweener {
public:
    Engine::Vector3 from;
    Engine::Vector3 to;

    Engine::Vector3 value() const { return transform().localPosition(); }
    void setValue(Engine::Vector3 v) { transform().setLocalPosition(v); }

    static TweenPosition* Begin(Engine::SceneObject& object, float duration, Engine::Vector3 pos) {
        return BeginTween<TweenPosition>(object, duration, pos);
    }
    // Play() asks this before starting and reports a tween whose ends are equal.
    bool MovesNothing() override { return from == to; }
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { setValue(from); }
    void SetCurrentValueToEnd() { setValue(to); }

protected:
    void OnUpdate(float f, bool) override { setValue(from * (1.0f - f) + to * f); }
};

}  // namespace Velmo::UI
