// Tells a tap from a long press (0.5 s of real time): every press yields exactly one of the two
// actions; a hold gives the long press as soon as the time is up and its release then does nothing.
#pragma once

#include <functional>

#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Pointer.h"

class LongPressEvent : public Velmo::Engine::Component, public Velmo::Engine::PointerHandler {
public:
    static constexpr float LongPressTime = 0.5f;

    std::function<void()> ClickAction;
    std::function<void()> LongPressAction;
    Velmo::Engine::RoutineHandle PointerDownRoutine;
    bool LongPressTriggered = false;

    void onPointerDown(const Velmo::Engine::PointerEventData&) override;
    void onPointerUp(const Velmo::Engine::PointerEventData&) override;

private:
    Velmo::Engine::Routine WaitLongPress();
    void TriggerLongPress();
};
