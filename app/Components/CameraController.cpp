/*
 * Picks the target in start, when none was set, and moves the camera a fraction of the remaining
 * way in update. The search is not repeated in update, which does nothing while there is no
 * target.
 */
#include "app/Components/CameraController.h"

#include <algorithm>
#include <string_view>

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"

using namespace Velmo::Engine;

namespace {

// The first active object of that name, depth first from the scene's roots.
SceneObject* FindActive(SceneObject& object, std::string_view name) {
    // An inactive object hides its whole subtree from the search.
    if (!object.activeInHierarchy()) return nullptr;
    if (object.name() == name) return &object;
    for (size_t i = 0; i < object.childCount(); ++i)
        if (SceneObject* found = FindActive(object.child(i), name)) return found;
    return nullptr;
}

}  // namespace

void CameraController::start() {
    if (target || !scene()) return;
    for (size_t i = 0; i < scene()->rootCount(); ++i)
        if (SceneObject* character = FindActive(scene()->root(i), "Character")) {
            target = &character->transform();
            return;
        }
}

void CameraController::update() {
    if (!target || !scene()) return;
    const Vector3 goal{target->position().x + 1.0f, target->position().y, -15.0f};
    const Vector3 from = transform().position();
    float t = trackingSpeed * 3.0f;
    t = t * scene()->time().deltaTime;
    // At speed 2 a frame of 0.05 s covers 2 * 3 * 0.05 = 0.3 of the distance; the clamp stops a
    // long frame from overshooting the goal.
    t = std::clamp(t, 0.0f, 1.0f);
    transform().setPosition(
        {from.x + (goal.x - from.x) * t, from.y + (goal.y - from.y) * t, from.z + (goal.z - from.z) * t});
}
