/*
 * Initialize sets the state without reporting it, while Click flips it and tells ClickAction. Both
 * redraw through Draw, which skips missing parts.
 */
#include "ui/Widgets/PushObj.h"

using namespace Velmo::Engine;

void PushObj::Initialize(bool isOpen) {
    IsOpen = isOpen;
    Draw();
}

void PushObj::Click() {
    IsOpen = !IsOpen;
    Draw();
    if (ClickAction) ClickAction(*this, IsOpen);
}

void PushObj::Draw() {
    if (OnText) OnText->color = IsOpen ? OnColor : OffColor;
    if (OffText) OffText->color = IsOpen ? OffColor : OnColor;
    if (Btn) Btn->transform().setLocalPosition({IsOpen ? -33.0f : 33.0f, 0.0f, 0.0f});
}
