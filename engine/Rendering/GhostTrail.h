// A trail of fading copies behind a moving sprite, kept as the settings it was given: nothing is
// drawn, so the trail is what a test reads.
#pragma once

#include "engine/Math/Color.h"
#include "engine/Scene/Component.h"

namespace Velmo::Engine {

class GhostTrail final : public Component {
public:
    // Copies in the trail.
    int trailLength = 0;
    // Frames between two copies.
    int spacing = 1;
    Color color = Color::white();
    // The copies take `color`'s alpha instead of the sprite's.
    bool colorAlphaOverride = false;
    float alphaFluctuation = 0.0f;
    int sortingOrder = 0;
};

}  // namespace Velmo::Engine
