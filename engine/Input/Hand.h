// The player's hand: the gestures a finger makes on the interface, sent to objects as the device
// would send them, with frames stepped in between so that widgets see presses last in time. An
// object is given directly or by a path from a window (ObjectPath.h). A gesture that cannot be
// made (an object that is not shown, nothing there that takes it, a field that takes no text)
// throws HandError, so a script learns at once why nothing happened.
#pragma once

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

    // Down, a frame, then up and click.
    void tap(SceneObject& target);
    // Down, frames until `seconds` of real time have passed, then up and click.
    void hold(SceneObject& target, double seconds);
    // Down on `from`, the drag moving to `to` over MoveFrames frames (leaving `from`, entering
    // `to` halfway), then up on `from`, the drop on `to` and the end of the drag on `from`.
    void drag(SceneObject& from, SceneObject& to);
    // Two fingers around the object's position, moved apart (factor above 1) or together
    // (below 1) until their distance is `factor` times the start, then lifted.
    void pinch(SceneObject& centre, float factor);
    // Focuses the object's input field, types the text after what it holds one character at a
    // time (as the keyboard sends it) and ends the edit.
    void type(SceneObject& field, std::string_view text);
    // The back key, released in the next frame.
    void back();

    // The same gestures at objects named by paths.
    void tap(std::string_view path);
    void hold(std::string_view path, double seconds);
    void drag(std::string_view from, std::string_view to);
    void pinch(std::string_view path, float factor);
    void type(std::string_view path, std::string_view text);

private:
    SceneObject& resolve(std::string_view path) const;
    void step();

    Scene& m_Scene;
    StepFrame m_StepFrame;
};

} // namespace Velmo::Engine
