// The drop list of a stage: its items in drop order with a single money row, the first chosen,
// cells reused between openings, and closing by the back key.
#include "stages/DropItemWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/LiveTree.h"
#include "tests/stages/AreaFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::HeroSystem::Element;
using GameCore::ItemSystem::ItemFeature;

// Sets up the drop list next to a separate stage row that serves as its source. The list reads the
// stage from that row, so a test changes the row's setting and opens the list again to switch
// stages.
class DropItemWndTest : public AreaTest {
protected:
    DropItemWndTest() {
        Engine::SceneObject& list = m_Scene.createObject("DropItemWnd");
        BuildDropItemWnd(list);
        m_List = list.getComponent<DropItemWnd>();
        m_List->BackAction = [this] { ++m_Backs; };
        Engine::SceneObject& row = m_Scene.createObject("Stage");
        BuildStage(row);
        m_Row = row.getComponent<Stage>();
        m_Clock.frames(2);
    }
    // Cells from a longer list stay in ItemObjs switched off, so only the active ones count as
    // listed.
    std::vector<uint32_t> Shown() const {
        std::vector<uint32_t> ids;
        for (const auto& cell : m_List->ItemObjs)
            if (cell->sceneObject().activeSelf()) ids.push_back(cell->ItemXml->Id);
        return ids;
    }
    // Shares ownership of the stored setting with the row, which requires the stage to be held by
    // a shared pointer already. The cast brings the pointer to the type that the row keeps.
    void OpenOn(const StageSetting& stage) {
        m_Row->Setting = std::static_pointer_cast<const StageSetting>(stage.shared_from_this());
        m_List->Open(m_Row);
    }

    DropItemWnd* m_List = nullptr;
    Stage* m_Row = nullptr;
    int m_Backs = 0;
};

TEST_F(DropItemWndTest, OnlyTheFirstMoneyItemIsListedAndTheFirstItemIsChosen) {
    ASSERT_TRUE(m_List->Started());
    // The list shows the stage in a row of its own. Its drop button is off, as it would open the
    // list that is already open.
    EXPECT_FALSE(m_List->SelectStage->DropItemBtn->enabled());
    Area(1, AreaStageType::MAIN);
    Item(111, ItemFeature::Money, "Gold");
    Item(112, ItemFeature::Money, "More gold");
    Item(5001, ItemFeature::NormalItem, "Ore");
    // Drops are separated by slashes, each an item id and a number. Read in order, 111 is kept as
    // the first money item, 112 is left out as the second, 5001 is kept and 9999 is skipped for
    // want of a row.
    Monster(1, Element::FIRE, "111#100/112#50");
    Monster(2, Element::FIRE, "5001#10/9999#1");  // 9999 has no row
    auto& stage = AddStage(11, StageType::MAIN, 1);
    stage.Monsters = {{1, 2}};
    stage.FastPass = GameCore::Solution::YES;
    OpenOn(stage);
    EXPECT_TRUE(m_List->sceneObject().activeSelf());
    EXPECT_EQ(Shown(), (std::vector<uint32_t>{111, 5001}));
    EXPECT_EQ(m_List->SelectItemObj->ItemXml->Id, 111u);
    EXPECT_EQ(LabelAt(*m_List, "Info/ItemName"), "Gold");
    EXPECT_EQ(LabelAt(*m_List, "Info/ItemComment"), "About111");
    EXPECT_EQ(m_List->SelectStage->Setting->Id, 11u);
    // The stage does allow a fast pass, yet the row inside the list must not offer it.
    EXPECT_FALSE(m_List->SelectStage->FastPassBtn->activeSelf());

    m_List->ClickItem(m_List->ItemObjs[1].get());
    EXPECT_EQ(LabelAt(*m_List, "Info/ItemName"), "Ore");
    EXPECT_FALSE(m_List->ItemObjs[0]->Choice->activeSelf());
    EXPECT_TRUE(m_List->ItemObjs[1]->Choice->activeSelf());

    // A stage with one drop reuses the first cell and hides the second.
    auto& other = AddStage(12, StageType::MAIN, 1);
    other.Monsters = {{2}};
    OpenOn(other);
    EXPECT_EQ(m_List->ItemObjs.size(), 2u);
    EXPECT_EQ(Shown(), (std::vector<uint32_t>{5001}));
    EXPECT_EQ(LabelAt(*m_List, "Info/ItemName"), "Ore");

    // The list was opened twice without closing in between, and there is still one back entry; a
    // second one would take an extra key press to clear.
    ASSERT_EQ(m_Host.Stack->ActionStack.size(), 1u);
    m_Scene.input().releaseBackKey();
    m_Clock.frames(1);
    EXPECT_EQ(m_Backs, 1);
    EXPECT_FALSE(m_List->sceneObject().activeSelf());
    EXPECT_TRUE(m_Host.Stack->ActionStack.empty());
}

TEST_F(DropItemWndTest, ARowWithoutAStageClosesTheList) {
    // Opening without a stage ends like a normal close: the owner is told, so it can undo what it
    // did for the list, and no back entry remains.
    m_Row->Setting = nullptr;
    m_List->Open(m_Row);
    EXPECT_EQ(m_Backs, 1);
    EXPECT_FALSE(m_List->sceneObject().activeSelf());
    EXPECT_TRUE(m_Host.Stack->ActionStack.empty());
}

}  // namespace
}  // namespace Velmo::Testing
