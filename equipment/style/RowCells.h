// What the recycling lists' rows of cells share: the row makes its cells once, on its first fill,
// and every fill hands each cell the list entry it stands for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Scene.h"

namespace StyleRows {

// `count` copies of `prefab` under `row`, named by their index and placed at `cellX(index)`.
template <class Cell, class CellX>
void MakeCells(Velmo::Engine::Component& row, const Cell& prefab, size_t count, CellX cellX,
               std::vector<Velmo::Engine::Ref<Cell>>& cells) {
    for (size_t i = 0; i < count; ++i) {
        Cell& cell = row.sceneObject().scene()->instantiate(prefab, &row.sceneObject());
        cell.sceneObject().setName(std::to_string(i));
        cell.transform().setLocalPosition({cellX(static_cast<int32_t>(i)), 0.0f, 0.0f});
        cells.emplace_back(&cell);
    }
}

// `fill(cell, entry)` for each cell, with the entries from `startingIndex` on (none past the end).
template <class Cell, class Entry, class Fill>
void FillCells(const std::vector<Velmo::Engine::Ref<Cell>>& cells, const std::vector<Entry>& list, size_t startingIndex,
               Fill fill) {
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i]) continue;
        const size_t at = startingIndex + i;
        fill(*cells[i], at < list.size() ? list[at] : Entry{});
    }
}

}  // namespace StyleRows
