// A recycling list for long lists: it keeps only the cells that fit in its rectangle (plus one
// row), copies them from a cell template, and refills them from a data source as it scrolls.
// `reload()` lays out the visible cells at once.
#pragma once

#include "engine/Math/Vector2.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"

#include <vector>

namespace Velmo::Engine {

// Implemented by the window component that owns the data.
class RecyclingListSource {
public:
    virtual ~RecyclingListSource() = default;
    virtual int cellCount() const = 0;
    virtual void fillCell(SceneObject& cell, int index) = 0;
};

class RecyclingList final : public Component {
public:
    // Usually an inactive child of the list; copies are made under `content`.
    Ref<SceneObject> cellTemplate;
    // Parent of the cells; the list's own object when unset.
    Ref<SceneObject> content;
    Vector2 cellSize{100.0f, 100.0f};
    float spacing = 0.0f;
    bool vertical = true;
    // Cells side by side across the scroll direction (a grid when above 1).
    int cellsPerLine = 1;

    // `source` must be a component that implements RecyclingListSource.
    void setDataSource(Component& source);
    void reload();
    // Scroll distance from the start, in the list's units; clamped to the content.
    float scrollOffset() const { return m_Offset; }
    void setScrollOffset(float offset);
    float contentLength() const;
    // How far the content could scroll when the list last laid it out (0 when it all fitted): a
    // reload after the data changed measures the kept position against it.
    float scrollRange() const { return m_Range; }

    struct VisibleCell {
        int index;
        SceneObject* cell;
    };
    // Cells showing data, in data order.
    std::vector<VisibleCell> visibleCells() const;
    // Every cell made so far (shown or parked), for tests that count copies.
    std::size_t pooledCellCount() const { return m_Cells.size(); }

    void visitRefs(RefVisitor& v) override {
        v(cellTemplate);
        v(content);
        v(m_Source);
        v(m_Cells);
    }

private:
    void layout();
    RecyclingListSource* source() const;

    Ref<Component> m_Source;
    std::vector<Ref<SceneObject>> m_Cells;
    std::vector<int> m_CellIndex;
    float m_Offset = 0.0f;
    float m_Range = 0.0f;
};

}  // namespace Velmo::Engine
