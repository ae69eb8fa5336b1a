// Pointer events of an object as bindable events: enter, down, up, click, exit, drag and drop.
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/UIEvent.h"
#include "engine/UI/Pointer.h"

namespace Velmo::Engine {

// Turns each handler callback into an event of the same kind, so that listeners can be bound to an
// object without writing a handler class for it. It keeps the default `takes`, which accepts every
// kind: while it is active and enabled, events sent to its object stop there and do not reach the
// parents' handlers, even when nothing is bound to them.
class PointerEvents final : public Component, public PointerHandler {
public:
    UIEvent<const PointerEventData&> enter;
    UIEvent<const PointerEventData&> down;
    UIEvent<const PointerEventData&> up;
    UIEvent<const PointerEventData&> click;
    UIEvent<const PointerEventData&> exit;
    UIEvent<const PointerEventData&> beginDrag;
    UIEvent<const PointerEventData&> drag;
    UIEvent<const PointerEventData&> endDrag;
    UIEvent<const PointerEventData&> drop;

    void onPointerEnter(const PointerEventData& d) override { enter.invoke(d); }
    void onPointerDown(const PointerEventData& d) override { down.invoke(d); }
    void onPointerUp(const PointerEventData& d) override { up.invoke(d); }
    void onPointerClick(const PointerEventData& d) override { click.invoke(d); }
    void onPointerExit(const PointerEventData& d) override { exit.invoke(d); }
    void onBeginDrag(const PointerEventData& d) override { beginDrag.invoke(d); }
    void onDrag(const PointerEventData& d) override { drag.invoke(d); }
    void onEndDrag(const PointerEventData& d) override { endDrag.invoke(d); }
    void onDrop(const PointerEventData& d) override { drop.invoke(d); }

    // Names all nine events; one added above must be added here too, or the visitor does not see
    // it.
    void visitRefs(RefVisitor& v) override {
        v(enter);
        v(down);
        v(up);
        v(click);
        v(exit);
        v(beginDrag);
        v(drag);
        v(endDrag);
        v(drop);
    }
};

}  // namespace Velmo::Engine
