/*
 * Turns pointer events into skin states. The handlers keep IsEnter and IsDown up to date even
 * while the skin is not interactable, but then leave the shown state alone. Otherwise they pick a
 * state from the two flags and pass it to SetStatus, which the derived skin implements.
 */
#include "ui/Widgets/ButtonSkin.h"

#include "engine/Scene/SceneObject.h"

using namespace Velmo::Engine;

void ButtonSkin::SetInteractable(bool value) {
    _Interactable = value;
    if (Btn) Btn->setInteractable(value);
    Refresh(value);
}

void ButtonSkin::start() {
    if (Btn) Btn->setInteractable(_Interactable);
}

void ButtonSkin::Refresh(bool v) {
    if (!v)
        SetStatus(StatusType::Disable);
    else if (!IsEnter && !IsDown)
        SetStatus(StatusType::Normal);
}

bool ButtonSkin::AnotherObjectPressed() const {
    SceneObject* pressed = Pointer::pressed();
    // A press on this very object does not count, so a held button still gets its own exit and
    // re-enter.
    return pressed && pressed != &sceneObject();
}

void ButtonSkin::onPointerEnter(const PointerEventData&) {
    if (IgnoreEnter()) return;
    IsEnter = true;
    if (_Interactable) SetStatus(IsDown ? StatusType::Press : StatusType::Highlight);
}

void ButtonSkin::onPointerExit(const PointerEventData&) {
    if (IgnoreExit()) return;
    IsEnter = false;
    if (!_Interactable) return;
    // Leaving while still held shows Highlight; the later release finds IsEnter false and goes
    // through Refresh to Normal.
    if (IsDown)
        SetStatus(StatusType::Highlight);
    else
        Refresh(true);
}

void ButtonSkin::onPointerDown(const PointerEventData&) {
    IsDown = true;
    if (_Interactable) SetStatus(StatusType::Press);
}

void ButtonSkin::onPointerUp(const PointerEventData&) {
    IsDown = false;
    if (!_Interactable) return;
    if (IsEnter)
        SetStatus(StatusType::Highlight);
    else
        Refresh(true);
}
