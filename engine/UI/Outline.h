// An outline effect on a text label: only its colour, which button skins recolour.
#pragma once

#include "engine/Math/Color.h"
#include "engine/Scene/Component.h"

namespace Velmo::Engine {

class Outline final : public Component {
public:
    Color effectColor = Color::black();
};

}  // namespace Velmo::Engine
