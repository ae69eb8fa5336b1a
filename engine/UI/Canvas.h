// Interface widgets that hold only state: the canvas root, group opacity and the grid layout.
#pragma once

#include "engine/Math/Vector2.h"
#include "engine/Scene/Component.h"

#include <algorithm>

namespace Velmo::Engine {

// Root of an interface tree (the main canvas, the alert canvas, a window drawn on its own). A root
// canvas covers the screen: drawn over everything a camera shows, or, in camera mode, among what
// that camera shows. A canvas inside another draws in its parent's order unless it overrides it.
class Canvas final : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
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

// Lays its active children out in a grid of cells, in child order, from the top left: with a
// fixed column count a row fills first, with a fixed row count a column fills first.
// `constraintCount` is that fixed number. The layout runs every frame and on arrange().
class GridLayout final : public Component {
public:
    enum class Constraint { FixedColumnCount, FixedRowCount };

    Constraint constraint = Constraint::FixedColumnCount;
    int constraintCount = 1;
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;

    // The cell (column, row) of the index-th active child.
    void cellOf(int index, int& column, int& row) const;
    // Places every active child at its cell's local position (x to the right, y downwards).
    void arrange();

protected:
    void update() override { arrange(); }
};

}  // namespace Velmo::Engine
