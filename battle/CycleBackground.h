// A background layer that scrolls sideways without end, a fixed distance per engine frame.
#pragma once

#include "engine/Scene/Component.h"

class CycleBackground : public Velmo::Engine::Component {
public:
    float Speed = 5.0f;
    float ResetX = 1232.0f;
    bool Switch = false;

    // Off also puts the layer back at x 0.
    void SetSwitch(bool open);

protected:
    void update() override;
};
