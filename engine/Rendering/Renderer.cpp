/*
 * Maps between pixels and world space through a common middle step, coordinates of -1 to 1 across
 * the view scaled by its half extents at the given depth. Both directions must derive these
 * extents in the same way, or x and y would not survive a round trip.
 */
#include "engine/Rendering/Renderer.h"

#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

#include <cmath>

namespace Velmo::Engine {

Vector3 Camera::screenToWorldPoint(Vector3 screenPoint) const {
    Scene* s = scene();
    // Without a scene the size is 1 by 1, so screen points are then fractions of the view.
    const float width = s ? static_cast<float>(s->screen().width) : 1.0f;
    const float height = s ? static_cast<float>(s->screen().height) : 1.0f;
    // -1..1 across the viewport.
    const float nx = screenPoint.x / width * 2.0f - 1.0f;
    const float ny = screenPoint.y / height * 2.0f - 1.0f;
    float halfHeight = orthographicSize;
    if (!orthographic) {
        const float halfFov = fieldOfView * 0.5f * 3.14159265f / 180.0f;
        // A perspective view widens with distance: at 60 degrees and z = 10 the half height is 10
        // * tan(30°), about 5.77.
        halfHeight = screenPoint.z * static_cast<float>(std::tan(static_cast<double>(halfFov)));
    }
    const float halfWidth = halfHeight * aspect;
    const Vector3 origin = transform().position();
    return {origin.x + nx * halfWidth, origin.y + ny * halfHeight, origin.z + screenPoint.z};
}

Vector3 Camera::worldToScreenPoint(Vector3 worldPoint) const {
    Scene* s = scene();
    const float width = s ? static_cast<float>(s->screen().width) : 1.0f;
    const float height = s ? static_cast<float>(s->screen().height) : 1.0f;
    const Vector3 origin = transform().position();
    const float depth = worldPoint.z - origin.z;
    float halfHeight = orthographicSize;
    if (!orthographic) {
        // Written as a negation so that a NaN depth is caught as well; the depth returned tells
        // the caller the point is not in front.
        if (!(depth > 0.0f)) return {0.0f, 0.0f, depth};
        const float halfFov = fieldOfView * 0.5f * 3.14159265f / 180.0f;
        halfHeight = depth * static_cast<float>(std::tan(static_cast<double>(halfFov)));
    }
    const float halfWidth = halfHeight * aspect;
    // An empty view would lead to a division by zero below.
    if (!(halfHeight > 0.0f) || !(halfWidth > 0.0f)) return {0.0f, 0.0f, 0.0f};
    const float nx = (worldPoint.x - origin.x) / halfWidth;
    const float ny = (worldPoint.y - origin.y) / halfHeight;
    return {(nx + 1.0f) * 0.5f * width, (ny + 1.0f) * 0.5f * height, orthographic ? 1.0f : depth};
}

}  // namespace Velmo::Engine
