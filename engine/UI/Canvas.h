// Interface widgets that hold only state: the canvas root, group opacity and the grid layout.
#pragma once

#include "engine/Math/Vector2.h"
#include "engine/Scene/Component.h"

#include <algorithm>

namespace Velmo::Engine {

// Root of an interface tree (the main canvas, the alert canvas).
class Canvas final : public Component {
public:
    int sortingOrder = 0;
};

// Opacity applied to everything below the object.
class CanvasGroup final : public Component {
public:
    float alpha() const { return m_Alpha; }
    void setAlpha(float a) { m_Alpha = std::clamp(a, 0.0f, 1.0f); }
    bool interactable = true;
    bool blocksRaycasts = true;

private:
    float m_Alpha = 1.0f;
};

// Lays children out in a grid; `constraintCount` is the fixed number of rows or columns.
class GridLayout final : public Component {
public:
    int constraintCount = 1;
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
};

} // namespace Velmo::Engine
