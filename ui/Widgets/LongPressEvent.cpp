/*
 * Lets a press and a timer race. Pointer down starts WaitLongPress, and whether PointerDownRoutine
 * still runs at pointer up decides between the tap and the long press.
 */
#include "ui/Widgets/LongPressEvent.h"

#include "engine/Scene/SceneObject.h"

using namespace Velmo::Engine;

void LongPressEvent::onPointerDown(const PointerEventData&) {
    if (!sceneObject().activeInHierarchy()) return;
    LongPressTriggered = false;
    PointerDownRoutine = startRoutine(WaitLongPress());
}

void LongPressEvent::onPointerUp(const PointerEventData&) {
    if (PointerDownRoutine.isRunning()) {
        stopRoutine(PointerDownRoutine);
        PointerDownRoutine = {};
        if (ClickAction) ClickAction();
        return;
    }
    TriggerLongPress();
}

Routine LongPressEvent::WaitLongPress() {
    co_await WaitForSecondsRealtime{LongPressTime};
    // Cleared before the action, so a release from here on cannot count as a tap.
    PointerDownRoutine = {};
    TriggerLongPress();
}

void LongPressEvent::TriggerLongPress() {
    if (!LongPressAction || LongPressTriggered) return;
    // Set before the call, so the release that follows, or a nested call, does not fire the action
    // again.
    LongPressTriggered = true;
    LongPressAction();
}
