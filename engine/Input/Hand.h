// The player's hand: the gestures a finger makes on the interface, with frames stepped in between
// so that widgets see presses last in time. A gesture is aimed at an object, given directly or by
// a path from a window (ObjectPath.h), and lands where a finger would: at the centre of the
// object's rectangle on the screen (or an offset from it), on whatever lies on top there
// (HitTest.h), with the events going to that object and up its parents. A gesture that cannot be
// made (an object that is not shown or has no area, something else on top, nothing there that
// takes it, a field that takes no text) throws HandError, so a script learns at once why nothing
// happened.
#pragma once

#include "engine/Math/Vector2.h"

#include <functional>
#include <stdexcept>
#include <string_view>

namespace Velmo::Engine {

class Scene;
class SceneObject;

class HandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Hand {
public:
    // Steps one frame of the scene (a scripted clock's frame, or the client's next real frame).
    using StepFrame = std::function<void()>;

    // Frames a drag or a pinch takes from start to end.
    static constexpr int MoveFrames = 6;
    // Finger distance at the start of a pinch, in interface units.
    static constexpr float PinchStartDistance = 100.0f;

    Hand(Scene& scene, StepFrame stepFrame);

    // Down, a frame, then up and click, at the centre of the object's rectangle moved by `offset`
    // (screen pixels).
    void tap(SceneObject& target, Vector2 offset = {});
    // Down, frames until `seconds` of real time have passed, then up and click.
    void hold(SceneObject& target, double seconds);
    // Down on `from`, the drag moving to `to` over MoveFrames frames (leaving `from`, entering
    // `to` halfway), then up on `from`, the drop on `to` and the end of the drag on `from`.
    void drag(SceneObject& from, SceneObject& to);
    // Two fingers around the object's position, moved apart (factor above 1) or together
    // (below 1) until their distance is `factor` times the start, then lifted.
    void pinch(SceneObject& centre, float factor);
    // Touches the object's input field to focus it, types the text after what it holds one
    // character at a time (as the keyboard sends it) and ends the edit.
    void type(SceneObject& field, std::string_view text);
    // Touches the input field and empties it as the keyboard's delete key would, then ends the edit.
    void clear(SceneObject& field);
    // The back key, released in the next frame.
    void back();

    // The same gestures at objects named by paths.
    void tap(std::string_view path, Vector2 offset = {});
    void hold(std::string_view path, double seconds);
    void drag(std::string_view from, std::string_view to);
    void pinch(std::string_view path, float factor);
    void type(std::string_view path, std::string_view text);
    void clear(std::string_view path);

    // The screen point a gesture at the object aims at: the centre of its rectangle moved by
    // `offset`; throws when the object cannot be touched there (not shown, no area, off the
    // screen, or another object on top, which the error names). `touched` is what lies there.
    Vector2 aim(SceneObject& target, Vector2 offset, SceneObject*& touched) const;

private:
    SceneObject& resolve(std::string_view path) const;
    // Down at the aimed point, frames until `seconds` have passed (one at least), up and click.
    void press(SceneObject& target, Vector2 offset, double seconds);
    void step();

    Scene& m_Scene;
    StepFrame m_StepFrame;
};

}  // namespace Velmo::Engine
