/*
 * Tells a tap from a long press by whether the timing routine is still running at the lift.
 */
#include "equipment/BadgePress.h"

#include "engine/Scene/SceneObject.h"

using namespace Velmo::Engine;

void BadgePress::onPointerDown(const PointerEventData&) {
    if (!sceneObject().activeInHierarchy()) return;
    LongPressTriggered = false;
    OnPress();
    if (PointerDownRoutine.isRunning()) stopRoutine(PointerDownRoutine);
    PointerDownRoutine = startRoutine(WaitLongPress());
}

void BadgePress::onPointerUp(const PointerEventData&) {
    if (PointerDownRoutine.isRunning()) {
        stopRoutine(PointerDownRoutine);
        PointerDownRoutine = {};
        OnTap();
        return;
    }
    FireLongPress();
}

Routine BadgePress::WaitLongPress() {
    co_await WaitForSecondsRealtime{LongPressTime};
    // Cleared before firing, so the later lift finds nothing pending, goes to FireLongPress and is
    // stopped there by the flag.
    PointerDownRoutine = {};
    FireLongPress();
}

void BadgePress::FireLongPress() {
    if (!LongPressTriggered && OnLongPress()) LongPressTriggered = true;
}
