// Where a touch lands: each interface object's rectangle on the screen, and the object that a touch
// at a screen point reaches, as the engine's input system casts a touch into the interface.
//
// Screen points are pixels from the bottom left. A root canvas covers the screen; everything below
// it is placed through its parents' rectangles (Transform's rectangle modes). An object under no
// canvas is shown by the camera of the screen it belongs to (the nearest camera among its
// ancestors' descendants below the scene root) and placed through that camera; with no camera
// there, its units are the screen's, centred.
//
// A touch reaches the topmost touch target whose rectangle holds the point: an object active in
// the hierarchy, not under a canvas group that lets touches through, with a picture that is a
// touch target or a widget that takes touches (in the assets this layer stands for, such widgets
// always carry a graphic). Drawing order, lowest first: what cameras show (canvases in camera
// mode among them), then canvases drawn over the screen; within each, by the canvas's sorting
// order, then the hierarchy, later siblings above earlier and children above their parent.
#pragma once

#include "engine/Math/Vector2.h"

#include <optional>
#include <string>

namespace Velmo::Engine {

class Scene;
class SceneObject;

struct ScreenRect {
    Vector2 min;
    Vector2 max;

    // Edges belong to the rectangle.
    bool contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Vector2 centre() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
    bool hasArea() const { return max.x > min.x && max.y > min.y; }
};

namespace HitTest {

// The object's rectangle on the screen; none when nothing shows it (behind its camera).
std::optional<ScreenRect> RectOf(const SceneObject& object);

// The same rectangle in the object's own units, those its children are laid out in; none when
// nothing shows it.
std::optional<Vector2> SizeOf(const SceneObject& object);

// Whether a touch can stop at the object (shown, not let through, a target).
bool IsTarget(const SceneObject& object);

// The object a touch at the point reaches, or null.
SceneObject* At(const Scene& scene, Vector2 point);

// What a touch at the point reaches when that is drawn over the object and is not part of it:
// what covers the object there, or null.
SceneObject* Over(const Scene& scene, const SceneObject& object, Vector2 point);

// The object's path as a failure names it: from the window, without the scene root or the canvas.
std::string Describe(const SceneObject& object);

}  // namespace HitTest

}  // namespace Velmo::Engine
