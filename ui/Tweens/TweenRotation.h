// Tweens the object's local rotation between two sets of Euler angles.
#pragma once

#include "engine/Scene/Transform.h"
#include "ui/Tweens/UITweener.h"

#include <algorithm>

namespace Velmo::UI {

// Turns the object between two orientations kept as Euler angles, while the transform itself is
// read and written as quaternions. Each step converts the angles back, blending either whole
// orientations or separate angles.
class TweenRotation final : public UITweener {
public:
    Engine::Vector3 from;
    Engine::Vector3 to;
    // Spherical interpolation of the two rotations; off: each angle on its own.
    bool quaternionLerp = true;

    Engine::Quaternion value() const { return transform().localRotation(); }
    void setValue(Engine::Quaternion q) { transform().setLocalRotation(q); }

    static TweenRotation* Begin(Engine::SceneObject& object, float duration, Engine::Quaternion rot) {
        // The shared BeginTween does not fit here: value() returns a quaternion, while from and to
        // hold angles, so both ends are converted first.
        TweenRotation* comp = UITweener::Begin<TweenRotation>(object, duration);
        comp->from = comp->value().eulerAngles();
        comp->to = rot.eulerAngles();
        // With no time to play, the end rotation is applied at once and the component is left
        // disabled.
        if (duration <= 0.0f) {
            comp->Sample(1.0f, true);
            comp->setEnabled(false);
        }
        return comp;
    }
    bool MovesNothing() override { return from == to; }
    void SetStartToCurrentValue() override { from = value().eulerAngles(); }
    void SetEndToCurrentValue() override { to = value().eulerAngles(); }
    void SetCurrentValueToStart() { setValue(Engine::Quaternion::euler(from)); }
    void SetCurrentValueToEnd() { setValue(Engine::Quaternion::euler(to)); }

protected:
    void OnUpdate(float f, bool) override {
        if (quaternionLerp) {
            setValue(Engine::Quaternion::slerp(Engine::Quaternion::euler(from), Engine::Quaternion::euler(to), f));
            return;
        }
        // Angles blend as plain numbers: 350 to 10 passes through 180 at f 0.5, not through 0.
        auto lerp = [f](float a, float b) { return a + (b - a) * std::clamp(f, 0.0f, 1.0f); };
        setValue(Engine::Quaternion::euler(lerp(from.x, to.x), lerp(from.y, to.y), lerp(from.z, to.z)));
    }
};

}  // namespace Velmo::UI
