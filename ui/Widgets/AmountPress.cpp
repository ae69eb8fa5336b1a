/*
 * Times a press in scene time and tells a long press from a click. Pointer down starts the clock,
 * and update fires the long press once per press.
 */
#include "ui/Widgets/AmountPress.h"

#include "engine/Scene/Scene.h"

using namespace Velmo::Engine;

float AmountPress::Now() const { return scene() ? static_cast<float>(scene()->time().time) : 0.0f; }

void AmountPress::onPointerDown(const PointerEventData&) {
    IsPointerDown = true;
    LongPressTriggered = false;
    TimePressStarted = Now();
}

void AmountPress::update() {
    if (!IsPointerDown || LongPressTriggered) return;
    if (Now() - TimePressStarted > PressWaitTime) {
        LongPressTriggered = true;
        OnLongPress.invoke();
    }
}

void AmountPress::EndPress() {
    IsPointerDown = false;
    if (FinsihPress) FinsihPress(IsPlus);
}

void AmountPress::onPointerClick(const PointerEventData&) {
    // The flag survives release, so the click that ends a long press is dropped.
    if (!LongPressTriggered) OnClick.invoke();
}
