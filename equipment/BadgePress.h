// The press rule of the badge screens' cells: a lift within half a second of real time is a tap,
// a longer hold long-presses once, and a lift with no press pending long-presses if this touch
// has not yet (so a lift without its press still long-presses once). A hidden cell ignores presses.
#pragma once

#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Pointer.h"

class BadgePress : public Velmo::Engine::Component, public Velmo::Engine::PointerHandler {
public:
    static constexpr float LongPressTime = 0.5f;

    bool LongPressTriggered = false;
    Velmo::Engine::RoutineHandle PointerDownRoutine;

    void onPointerDown(const Velmo::Engine::PointerEventData&) override;
    void onPointerUp(const Velmo::Engine::PointerEventData&) override;

protected:
    virtual void OnPress() {}
    virtual void OnTap() = 0;
    // False when there is nothing to run; the touch may then still long-press later.
    virtual bool OnLongPress() = 0;

private:
    Velmo::Engine::Routine WaitLongPress();
    void FireLongPress();
};
