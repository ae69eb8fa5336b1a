/*
 * Gives active children consecutive indices and turns each index into a cell position.
 */
#include "engine/UI/Canvas.h"

#include "engine/Scene/SceneObject.h"

namespace Velmo::Engine {

void GridLayout::cellOf(int index, int& column, int& row) const {
    // A count of zero or less acts as 1, which avoids dividing by zero.
    const int count = constraintCount > 0 ? constraintCount : 1;
    // With a count of 3, index 5 is column 2, row 1 here, and column 1, row 2 with fixed rows.
    if (constraint == Constraint::FixedColumnCount) {
        column = index % count;
        row = index / count;
    } else {
        row = index % count;
        column = index / count;
    }
}

void GridLayout::arrange() {
    int index = 0;
    SceneObject& self = sceneObject();
    for (std::size_t i = 0; i < self.childCount(); ++i) {
        SceneObject& child = self.child(i);
        // Inactive children use up no index, so they leave no gap.
        if (!child.activeSelf()) continue;
        int column = 0;
        int row = 0;
        cellOf(index++, column, row);
        const float x = static_cast<float>(column) * (cellSize.x + spacing.x);
        const float y = -(static_cast<float>(row) * (cellSize.y + spacing.y));
        const Vector3 p = child.transform().localPosition();
        // Depth is kept; only x and y belong to the layout.
        child.transform().setLocalPosition({x, y, p.z});
        child.transform().setSize(cellSize);
    }
}

}  // namespace Velmo::Engine
