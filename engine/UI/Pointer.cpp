/*
 * Delivers a pointer event by climbing from the target through its parents and stopping at the
 * first object where an enabled handler takes it; each such handler on that object gets the event.
 * The pressed object is one shared value, updated on every down and up before anything can refuse
 * the event.
 */
#include "engine/UI/Pointer.h"

#include "engine/Console.h"
#include "engine/Scene/SceneObject.h"

namespace Velmo::Engine::Pointer {

namespace {
Ref<SceneObject> g_Pressed;
}  // namespace

SceneObject* pressed() { return g_Pressed.get(); }

bool send(SceneObject& target, Kind kind, const PointerEventData& data) {
    // The finger is down on the object whatever handles the event, as the input driver sees it.
    if (kind == Kind::Down)
        g_Pressed = &target;
    else if (kind == Kind::Up)
        g_Pressed = nullptr;
    if (!target.activeInHierarchy()) return false;
    for (SceneObject* o = &target; o; o = o->parent()) {
        // Handlers may add or remove components while they run, so the loop walks a list of its
        // own.
        std::vector<Component*> components;
        for (const auto& c : o->components()) components.push_back(c.get());
        bool handled = false;
        for (Component* c : components) {
            auto* h = dynamic_cast<PointerHandler*>(c);
            if (!h || !c->isActiveAndEnabled() || !h->takes(kind)) continue;
            // Set before the call, so an event whose handler throws still counts as handled and
            // does not climb further.
            handled = true;
            // A failing action ends that action only, as errors in the frame loop do.
            try {
                switch (kind) {
                case Kind::Enter: h->onPointerEnter(data); break;
                case Kind::Down: h->onPointerDown(data); break;
                case Kind::Up: h->onPointerUp(data); break;
                case Kind::Click: h->onPointerClick(data); break;
                case Kind::Exit: h->onPointerExit(data); break;
                case Kind::BeginDrag: h->onBeginDrag(data); break;
                case Kind::Drag: h->onDrag(data); break;
                case Kind::EndDrag: h->onEndDrag(data); break;
                case Kind::Drop: h->onDrop(data); break;
                }
            } catch (const std::exception& e) {
                Console::error("Pointer event on '" + o->name() + "' failed: " + e.what());
            }
        }
        if (handled) return true;
    }
    return false;
}

bool tap(SceneObject& target, const PointerEventData& data) {
    // Separate statements send all three events; joining the calls with || would stop at the first
    // one handled.
    const bool down = send(target, Kind::Down, data);
    const bool up = send(target, Kind::Up, data);
    const bool click = send(target, Kind::Click, data);
    return down || up || click;
}

}  // namespace Velmo::Engine::Pointer
