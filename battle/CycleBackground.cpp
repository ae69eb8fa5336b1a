/*
 * Shifts a layer's local x by Speed on each update while switched on.
 */
#include "battle/CycleBackground.h"

#include "engine/Scene/Transform.h"

void CycleBackground::SetSwitch(bool open) {
    Switch = open;
    if (open) return;
    Velmo::Engine::Vector3 p = transform().localPosition();
    p.x = 0.0f;
    transform().setLocalPosition(p);
}

void CycleBackground::update() {
    if (!Switch) return;
    Velmo::Engine::Vector3 p = transform().localPosition();
    const float moved = p.x + Speed;
    // The overshoot is kept when wrapping: with the defaults, 1230 becomes 3, not 0.
    p.x = moved > ResetX ? p.x + Speed - ResetX : moved;
    transform().setLocalPosition(p);
}
