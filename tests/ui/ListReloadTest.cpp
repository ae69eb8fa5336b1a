// Reloading a list after its data changed: kept at the same fraction of the scrollable distance
// (at its end when it was at its end), at the start when asked or when the old content all fitted;
// the shown cells refilled either way.
#include <gtest/gtest.h>

#include <string>

#include "engine/Scene/Scene.h"
#include "engine/UI/Label.h"
#include "ui/Extensions/ListReload.h"

namespace Velmo::Testing {
namespace {

using namespace Engine;

class Rows : public Component, public RecyclingListSource {
public:
    int count = 0;
    int generation = 0;
    int cellCount() const override { return count; }
    void fillCell(SceneObject& cell, int index) override {
        cell.getComponent<Label>()->setText(std::to_string(generation) + ":" + std::to_string(index));
    }
};

TEST(ListReloadTest, KeepsTheNormalisedPositionInTheNewContentOrStartsOver) {
    const struct {
        int before;
        float offset;
        int after;
        bool keep;
        float expected;
    } cases[] = {
        // 10 rows of 100 in a view of 250 scroll 750.
        {10, 300.0f, 10, true, 300.0f},  // same rows: stays
        {10, 300.0f, 20, true, 700.0f},  // more rows: 0.4 of the new 1750
        {10, 750.0f, 11, true, 850.0f},  // at the end, one more row: the new end, the new row shown
        {10, 600.0f, 5, true, 200.0f},   // fewer rows: 0.8 of the new 250
        {10, 600.0f, 2, true, 0.0f},     // all rows fit: the start
        {10, 300.0f, 10, false, 0.0f},   // asked for the start
        {0, 0.0f, 10, true, 0.0f},       // a list that was empty
        {2, 0.0f, 10, true, 0.0f},       // rows that all fitted: no position, the start
    };
    for (const auto& c : cases) {
        Scene scene;
        SceneObject& root = scene.createObject("Wnd");
        auto& rows = root.addComponent<Rows>();
        SceneObject& listObject = root.createChild("List");
        listObject.transform().setSize({200.0f, 250.0f});
        SceneObject& cell = listObject.createChild("Cell");
        cell.addComponent<Label>();
        cell.setActive(false);
        auto& list = listObject.addComponent<RecyclingList>();
        list.cellTemplate = &cell;
        list.cellSize = {200.0f, 100.0f};
        list.setDataSource(rows);
        rows.count = c.before;
        list.reload();
        list.setScrollOffset(c.offset);

        rows.count = c.after;
        rows.generation = 1;
        ListReload::Reload(list, c.keep);
        EXPECT_FLOAT_EQ(list.scrollOffset(), c.expected) << c.before << "->" << c.after << " keep " << c.keep;
        const auto shown = list.visibleCells();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front().index, static_cast<int>(c.expected / 100.0f));
        for (const auto& visible : shown)
            EXPECT_EQ(visible.cell->getComponent<Label>()->text(), "1:" + std::to_string(visible.index)) << "refilled";
    }
}

}  // namespace
}  // namespace Velmo::Testing
