/*
 * Turns a button state into a target scale and animates towards it in a routine. An object without
 * a scene or inactive in the hierarchy gets the scale directly.
 */
#include "ui/Widgets/ButtonScale.h"

#include <algorithm>

#include "engine/Math/AnimationCurve.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"

using namespace Velmo::Engine;

namespace {

float EaseInOut(float t) {
    static const AnimationCurve curve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    return curve.evaluate(t);
}

Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t};
}

}  // namespace

bool ButtonScale::IgnoreEnter() const { return Pointer::pressed() != nullptr; }

void ButtonScale::SetStatus(StatusType status) {
    Vector3 scale;
    switch (status) {
    case StatusType::Normal: scale = NormalScale; break;
    case StatusType::Highlight: scale = HighlightScale; break;
    case StatusType::Press: scale = PressScale; break;
    case StatusType::Disable: scale = DisableScale; break;
    }
    if (!Target) return;
    if (!scene() || !sceneObject().activeInHierarchy()) {
        Target->setLocalScale(scale);  // no frame loop to animate in
        return;
    }
    startRoutine(ScaleTo(scale));
}

Routine ButtonScale::ScaleTo(Vector3 scale) {
    // Already at the scale, so no frames are spent on it.
    if (!Target || Target->localScale() == scale) co_return;
    const double start = scene()->time().unscaledTime;
    while (scene()->time().unscaledTime - start < AnimationTime) {
        const float elapsed = static_cast<float>(scene()->time().unscaledTime - start);
        // Checked again after every wait, because the target may go away while the routine is
        // suspended.
        if (!Target) co_return;
        // Blends from the current scale, not the starting one, so steps compound: from 1 towards
        // 1.2, an eased 0.5 gives 1.1, and another 0.5 gives 1.15.
        Target->setLocalScale(Lerp(Target->localScale(), scale, EaseInOut(elapsed / AnimationTime)));
        co_await EndOfFrame{};
    }
    co_await WaitForSeconds{AnimationTime};
    // The loop can stop short of the end, so the exact scale is set here.
    if (Target) Target->setLocalScale(scale);
}
