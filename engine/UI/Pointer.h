// Pointer events on interface objects. Nothing hit-tests: tests and the input driver send an
// event to an object; it goes to the handlers on that object, or on the nearest ancestor that has
// a handler, as long as the object is active and the handler enabled. `tap` is down, up, click.
// The object that received the last down and no up since is the one being pressed.
#pragma once

#include "engine/Math/Vector2.h"

namespace Velmo::Engine {

class SceneObject;

struct PointerEventData {
    Vector2 position;
    // Movement since the previous drag event.
    Vector2 delta;
    int pointerId = 0;
};

namespace Pointer {
enum class Kind { Enter, Down, Up, Click, Exit, BeginDrag, Drag, EndDrag, Drop };
}  // namespace Pointer

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    // Whether the handler takes events of this kind; the others go on to the parents' handlers,
    // as a button lets a drag through to the list or slot it lies on.
    virtual bool takes(Pointer::Kind) const { return true; }
    virtual void onPointerEnter(const PointerEventData&) {}
    virtual void onPointerDown(const PointerEventData&) {}
    virtual void onPointerUp(const PointerEventData&) {}
    virtual void onPointerClick(const PointerEventData&) {}
    virtual void onPointerExit(const PointerEventData&) {}
    virtual void onBeginDrag(const PointerEventData&) {}
    virtual void onDrag(const PointerEventData&) {}
    virtual void onEndDrag(const PointerEventData&) {}
    // A drag released over this object.
    virtual void onDrop(const PointerEventData&) {}
};

namespace Pointer {
// True when a handler received the event.
bool send(SceneObject& target, Kind kind, const PointerEventData& data = {});
inline bool enter(SceneObject& t, const PointerEventData& d = {}) { return send(t, Kind::Enter, d); }
inline bool down(SceneObject& t, const PointerEventData& d = {}) { return send(t, Kind::Down, d); }
inline bool up(SceneObject& t, const PointerEventData& d = {}) { return send(t, Kind::Up, d); }
inline bool click(SceneObject& t, const PointerEventData& d = {}) { return send(t, Kind::Click, d); }
inline bool exit(SceneObject& t, const PointerEventData& d = {}) { return send(t, Kind::Exit, d); }
inline bool drag(SceneObject& t, const PointerEventData& d = {}) { return send(t, Kind::Drag, d); }
// The object a down was sent to until the next up, or none (also once it is destroyed).
SceneObject* pressed();
// Down, up and click on the same object, as a finger's tap.
bool tap(SceneObject& target, const PointerEventData& data = {});
}  // namespace Pointer

}  // namespace Velmo::Engine
