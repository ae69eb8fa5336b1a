/*
 * Turns a finger's movement into a content position and reports it normalised; an axis that is off
 * or does not overflow keeps its value.
 */
#include "engine/UI/ScrollRect.h"

#include <cmath>

#include "engine/Input/HitTest.h"
#include "engine/Scene/SceneObject.h"

namespace Velmo::Engine {

void ScrollRect::scrollBy(Vector2 screenDelta) {
    if (!content || !viewport) return;
    const Vector2 overflow{std::fmax(content->size().x - viewport->size().x, 0.0f),
                           std::fmax(content->size().y - viewport->size().y, 0.0f)};
    // Screen pixels to the viewport's own units.
    float scale = 1.0f;
    if (const auto rect = HitTest::RectOf(viewport->sceneObject()); rect && rect->hasArea() && viewport->size().y > 0.0f)
        scale = (rect->max.y - rect->min.y) / viewport->size().y;
    Vector3 at = content->localPosition();
    Vector2 position = m_Position;
    // Dragging left or up brings what lies right or below into view.
    if (horizontal && overflow.x > 0.0f) {
        at.x = std::clamp(at.x + screenDelta.x / scale, -overflow.x, 0.0f);
        position.x = -at.x / overflow.x;
    }
    if (vertical && overflow.y > 0.0f) {
        at.y = std::clamp(at.y + screenDelta.y / scale, 0.0f, overflow.y);
        // Flipped because the top is 1: with an overflow of 200, y at 50 gives 0.75.
        position.y = 1.0f - at.y / overflow.y;
    }
    content->setLocalPosition(at);
    setNormalizedPosition(position);
}

}  // namespace Velmo::Engine
