/*
 * Shows a long list through a small pool of cells. A scroll or reload clamps the offset to the
 * content and then lays out: it works out which indices the view covers, grows the pool to that
 * number, places the cells and asks the source to fill those whose index changed. Layout does not
 * shrink the pool; it deactivates spare cells.
 */
#include "engine/UI/RecyclingList.h"

#include "engine/Input/HitTest.h"
#include "engine/Scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Velmo::Engine {

namespace {

// How far the list shows along its axis: its own size, or the area its window gives it when its
// asset sets none (a list tiled in its panel).
float ViewLength(const RecyclingList& list) {
    const Vector2 own = list.transform().size();
    if (const float length = list.vertical ? own.y : own.x; length > 0.0f) return length;
    const auto area = HitTest::SizeOf(list.sceneObject());
    return area ? std::max(0.0f, list.vertical ? area->y : area->x) : 0.0f;
}

}  // namespace

void RecyclingList::setDataSource(Component& source) {
    if (!dynamic_cast<RecyclingListSource*>(&source))
        throw std::invalid_argument("RecyclingList: the data source of '" + name() +
                                    "' does not implement RecyclingListSource.");
    m_Source = &source;
}

RecyclingListSource* RecyclingList::source() const { return dynamic_cast<RecyclingListSource*>(m_Source.get()); }

float RecyclingList::contentLength() const {
    const RecyclingListSource* s = source();
    const int count = s ? s->cellCount() : 0;
    const int perLine = std::max(1, cellsPerLine);
    // Rounds up so that a part-filled last line counts: 7 cells at 3 per line give 3 lines. With
    // cells 100 long and spacing 10 the length is 3 * 110 - 10 = 320, as no gap follows the last
    // line.
    const int lines = (count + perLine - 1) / perLine;
    const float stride = (vertical ? cellSize.y : cellSize.x) + spacing;
    return lines > 0 ? lines * stride - spacing : 0.0f;
}

void RecyclingList::setScrollOffset(float offset) {
    const float view = ViewLength(*this);
    m_Range = std::max(0.0f, contentLength() - view);
    m_Offset = std::clamp(offset, 0.0f, m_Range);
    layout();
}

void RecyclingList::reload() {
    // Forgetting the indices makes layout fill every shown cell again; setting the kept offset
    // then clamps it to the new length.
    m_CellIndex.assign(m_Cells.size(), -1);
    setScrollOffset(m_Offset);
}

void RecyclingList::layout() {
    RecyclingListSource* s = source();
    Scene* sc = scene();
    if (!s || !sc || !cellTemplate) return;
    const int count = std::max(0, s->cellCount());
    const int perLine = std::max(1, cellsPerLine);
    const float stride = (vertical ? cellSize.y : cellSize.x) + spacing;
    const float crossStride = (vertical ? cellSize.x : cellSize.y) + spacing;
    const float view = ViewLength(*this);
    const int firstLine = stride > 0.0f ? static_cast<int>(std::floor(m_Offset / stride)) : 0;
    const int linesShown = stride > 0.0f ? static_cast<int>(std::ceil(view / stride)) + 1 : 1;
    const int first = firstLine * perLine;
    const int shown = std::max(0, std::min(count - first, linesShown * perLine));

    SceneObject& parent = content ? *content : sceneObject();
    while (static_cast<int>(m_Cells.size()) < shown) {
        SceneObject& cell = sc->instantiate(*cellTemplate, &parent);
        m_Cells.emplace_back(&cell);
        m_CellIndex.push_back(-1);
    }
    for (std::size_t i = 0; i < m_Cells.size(); ++i) {
        SceneObject* cell = m_Cells[i].get();
        if (!cell) continue;
        const int index = static_cast<int>(i) < shown ? first + static_cast<int>(i) : -1;
        if (index < 0) {
            cell->setActive(false);
            m_CellIndex[i] = -1;
            continue;
        }
        const int line = index / perLine;
        const int across = index % perLine;
        const float along = -(line * stride - m_Offset);
        cell->transform().setLocalPosition(vertical ? Vector3{across * crossStride, along, 0.0f}
                                                    : Vector3{-along, -across * crossStride, 0.0f});
        cell->transform().setSize(cellSize);
        cell->setActive(true);
        // A cell's index is the first index plus its pool slot, so moving to another first line
        // refills the shown cells, while scrolling within a line only moves them.
        if (m_CellIndex[i] != index) {
            m_CellIndex[i] = index;
            s->fillCell(*cell, index);
        }
    }
}

std::vector<RecyclingList::VisibleCell> RecyclingList::visibleCells() const {
    std::vector<VisibleCell> out;
    for (std::size_t i = 0; i < m_Cells.size(); ++i)
        if (SceneObject* cell = m_Cells[i].get(); cell && m_CellIndex[i] >= 0) out.push_back({m_CellIndex[i], cell});
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
    return out;
}

}  // namespace Velmo::Engine
