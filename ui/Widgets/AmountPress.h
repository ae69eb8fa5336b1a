// The plus or minus control of an amount picker: a click, a long press once held longer than
// PressWaitTime of game time, and the end of the press (release or the pointer leaving it). The
// owner repeats its change between the long press and the end; the control itself does not repeat.
#pragma once

#include <functional>

#include "engine/Scene/Component.h"
#include "engine/Scene/UIEvent.h"
#include "engine/UI/Pointer.h"

class AmountPress : public Velmo::Engine::Component, public Velmo::Engine::PointerHandler {
public:
    bool IsPlus = false;
    // Bound in the asset, normally to LongPress() and ClickObj().
    Velmo::Engine::UIEvent<> OnLongPress;
    Velmo::Engine::UIEvent<> OnClick;
    std::function<void(bool)> ClickAction;
    std::function<void(bool)> LongPressAction;
    std::function<void(bool)> FinsihPress;
    bool IsPointerDown = false;
    bool LongPressTriggered = false;
    float TimePressStarted = 0.0f;
    float PressWaitTime = 0.5f;

    void ClickObj() {
        if (ClickAction) ClickAction(IsPlus);
    }
    void LongPress() {
        if (LongPressAction) LongPressAction(IsPlus);
    }

    void onPointerDown(const Velmo::Engine::PointerEventData&) override;
    void onPointerUp(const Velmo::Engine::PointerEventData&) override { EndPress(); }
    void onPointerExit(const Velmo::Engine::PointerEventData&) override { EndPress(); }
    void onPointerClick(const Velmo::Engine::PointerEventData&) override;

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(OnLongPress);
        v(OnClick);
    }

protected:
    void update() override;

private:
    void EndPress();
    float Now() const;
};
