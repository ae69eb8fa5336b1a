// The item cells and the treasure contents: amounts by the row's rule, the cost cell's shortfall
// colour, treasure chances with repeated ids, and the one back-key entry of a popup filled twice.
#include <gtest/gtest.h>

#include "engine/Assets/AssetAudit.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "tests/engine/LiveTree.h"
#include "tests/ui/ItemFixture.h"
#include "tests/ui/TestUIHost.h"
#include "ui/Items/CostItemObj.h"
#include "ui/Items/ItemObj.h"
#include "ui/Items/TreasureInfoWnd.h"
#include "ui/Rewards/ShowAward.h"

namespace Velmo::Testing {
namespace {

using Engine::SceneObject;

// Cells are filled from the small table in ItemFixture and read back through the object tree. The
// host is pointed at the same table, so cells that look up a row by id find the rows the tests
// name.
class ItemCellsTest : public KitTest {
protected:
    ItemCellsTest() : m_GapsBefore(Engine::AssetAudit::Reports()) { m_Host.TextTable = &m_Items.Settings; }
    // A copy of the item cell template of a registered asset that lists items.
    ItemObj& TemplateCell() {
        // Taking the template out of a real window's prefab tests the cell as that window lays it
        // out. The local pointer keeps the prefab alive while its template is copied.
        auto prefab = Engine::AssetCatalogue::instance().load<Engine::Prefab>(ShowAward::Path);
        ItemObj& cell = m_Scene.instantiate(*prefab->component<ShowAward>()->m_ItemObjTemplate, m_Host.Canvas);
        cell.sceneObject().setActive(true);
        return cell;
    }
    ItemFixture m_Items;
    // Gaps earlier tests recorded: each test answers for its own.
    const std::vector<std::string> m_GapsBefore;
};

TEST_F(ItemCellsTest, ItemCellShowsAmountsByTheRowsRule) {
    ItemObj& cell = TemplateCell();
    SceneObject& root = cell.sceneObject();
    // Row 111 is money with a parameter of 1000, so an amount of 3 shows as 3 * 1000 = "3000". Row
    // 2 has a parameter of 10 but still shows "5", so the parameter counts only for some features.
    // An amount of 0 shows no text at all.
    const struct {
        uint32_t id, amount;
        const char* shown;
    } cases[] = {{111, 3, "3000"}, {111, 0, ""}, {500, 0, ""}, {2, 5, "5"}, {500, 7, "7"}};
    for (const auto& c : cases) {
        cell.SetData(m_Items.Row(c.id), c.amount);
        EXPECT_EQ(LabelAt(root, "Amount"), c.shown) << c.id << " " << c.amount;
        EXPECT_FALSE(ObjectAt(root, "Frame").activeSelf());
    }
    // An id without a row hides the whole cell, so it does not keep showing the item it had
    // before.
    cell.SetData(9999u);
    EXPECT_FALSE(root.activeSelf());
}

TEST_F(ItemCellsTest, ItemCellDrawsTheRowsIconFromTheAtlasOfItsFolder) {
    ItemObj& cell = TemplateCell();
    const Engine::Image& icon = At<Engine::Image>(cell.sceneObject(), "Icon");
    // The order matters, as one cell is reused: 400 follows the badge, which is drawn at 0.75, and
    // must bring the scale back to 1. The last case leaves "coin", the icon that the step below
    // expects to stay.
    const struct {
        uint32_t id;
        const char* sprite;
        float scale;
    } cases[] = {{500, "potion", 1.0f}, {300, "b300", 0.75f}, {400, "c400", 1.0f}, {111, "coin", 1.0f}};
    for (const auto& c : cases) {
        cell.SetData(c.id);
        EXPECT_EQ(icon.spriteName(), c.sprite) << c.id;
        EXPECT_EQ(icon.transform().localScale().x, c.scale) << c.id;
    }
    cell.SetData(501u);  // a folder the cell has no atlas for keeps the icon
    EXPECT_EQ(icon.spriteName(), "coin");
    // Compared with the list taken when the test began, so this fails only on a gap recorded by
    // this test, such as a sprite name missing from an atlas.
    EXPECT_EQ(Engine::AssetAudit::Reports(), m_GapsBefore);
}

TEST_F(ItemCellsTest, ItemCellMarksItsChoiceWithAPicture) {
    ItemObj& cell = TemplateCell();
    cell.SetData(500u);
    const SceneObject& mark = ObjectAt(cell.sceneObject(), "Choice");
    EXPECT_FALSE(mark.activeSelf());
    cell.SetChoice(true);
    EXPECT_TRUE(mark.activeSelf());
    EXPECT_EQ(At<Engine::Image>(mark, "").spriteName(), "common_item_choice");
    cell.SetChoice(false);
    EXPECT_FALSE(mark.activeSelf());
}

TEST_F(ItemCellsTest, ItemCellTapPlaysItsClickSound) {
    ItemObj& cell = TemplateCell();
    cell.SetData(500u);
    ItemObj* tapped = nullptr;
    cell.ClickAction = [&](ItemObj* obj) { tapped = obj; };
    Engine::Pointer::down(cell.sceneObject());
    Engine::Pointer::up(cell.sceneObject());
    // The action is handed the tapped cell itself, so one handler can serve many cells.
    EXPECT_EQ(tapped, &cell);
    ASSERT_EQ(m_Host.Sounds.size(), 1u);
    EXPECT_EQ(m_Host.Sounds[0].Clip->name(), "ClickItem");
}

TEST_F(ItemCellsTest, CostCellMarksAShortfallAndCapsExperienceItems) {
    SceneObject& root = m_Scene.createObject("Cost");
    // Builds the cell by hand: each call makes an object at a path and ties it to a member. The
    // assets are given to the cell before its first SetData, which needs them to draw icons.
    Engine::WindowBuilder<CostItemObj> b(root);
    b.image("Icon", &CostItemObj::m_ItemIcon);
    b.label("Num", &CostItemObj::m_ItemNum);
    b.object("RankObj", &CostItemObj::RankObj).setActive(false);
    b.label("RankObj/Rank", &CostItemObj::Rank);
    CostItemObj& cell = b.window();
    CostItemObj::GiveAssets(cell);
    cell.SetData(500, 5, "FFFFFF");
    // The text arguments are colour, amount held and amount needed. None is held and 5 are needed,
    // so red replaces the FFFFFF that was passed in; with 0 needed, further down, the passed
    // colour stays.
    EXPECT_EQ(LabelAt(root, "Num"), "string#3319 FF0000,0,5");
    EXPECT_EQ(At<Engine::Image>(root, "Icon").spriteName(), "potion");
    cell.SetData(300, 1, "FFFFFF");
    EXPECT_EQ(At<Engine::Image>(root, "Icon").spriteName(), "b300");
    cell.SetData(9999, 1, "FFFFFF");
    EXPECT_FALSE(root.activeSelf());
    // The unknown id has just hidden the cell, so this also checks that a valid row shows it
    // again.
    cell.SetData(500, 0, "FFFFFF");
    EXPECT_TRUE(root.activeSelf());
    EXPECT_EQ(LabelAt(root, "Num"), "string#3319 FFFFFF,0,0");
    // 12000 is cut to 9999 in the Amount field as well as in the label, so the two cannot
    // disagree.
    cell.SetAddExpData(m_Items.Row(500), 12000);
    EXPECT_EQ(LabelAt(root, "Num"), "9999");
    EXPECT_EQ(cell.Amount, 9999u);
    cell.SetAddExpData(m_Items.Row(500), 0);
    EXPECT_EQ(LabelAt(root, "Num"), "0");
    // An amount of 0 is still written as "0" here, unlike in the item cell, and the icon is
    // greyed.
    EXPECT_EQ(At<Engine::Image>(root, "Icon").color, Engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST_F(ItemCellsTest, TreasureChancesHaveTwoDecimalsAndRepeatedIdsKeepTheirFirstWeight) {
    // Chances are rounded to two decimals and trailing zeros are dropped: 1 of 8 gives "12.5%",
    // not "12.50%".
    const struct {
        int prob, total;
        const char* shown;
    } chances[] = {{1, 3, "33.33%"}, {2, 3, "66.67%"}, {1, 2, "50%"}, {1, 8, "12.5%"}};
    for (const auto& c : chances) EXPECT_EQ(TreasureObj::Percentage(c.prob, c.total), c.shown);

    // Items pair with weights by position. The second 500 is ignored, item 2 drops out for its
    // weight of 0 and id 0 is no item, which leaves 500 with 30 and 111 with 50. The total is 80,
    // so the chances are 30/80 = 37.5% and 50/80 = 62.5%.
    m_Items.Contents(70, {500, 111, 500, 2, 0}, {30, 50, 50, 0, 5});
    auto prefab = Engine::AssetCatalogue::instance().load<Engine::Prefab>(TreasureInfoWnd::Path);
    // Both boxes point at the same contents and differ only in their feature: 600 lists chances,
    // 601 lists the plain numbers 30 and 50 as amounts.
    for (const uint32_t box : {600u, 601u}) {
        TreasureInfoWnd& wnd = m_Scene.instantiate(*prefab->component<TreasureInfoWnd>(), m_Host.Canvas);
        wnd.sceneObject().setActive(true);
        wnd.SetData(m_Items.Row(box));
        // The second fill is deliberate: it must neither push another back-key entry nor add the
        // contents to the list again.
        wnd.SetData(m_Items.Row(box));
        EXPECT_EQ(Stack().ActionStack.size(), 1u);
        ASSERT_EQ(wnd.ItemProbs.size(), 2u);
        EXPECT_EQ(wnd.TotalProb, 80);
        EXPECT_EQ(LabelAt(wnd, "Panel/TypeWord"), box == 600 ? "string#6205 string#6202" : "string#6205 string#6204");
        EXPECT_EQ(At<Engine::Image>(wnd, "Panel/Pic").spriteName(), box == 600 ? "box" : "allbox");
        std::vector<std::string> shown, icons;
        for (const auto& visible : ObjectAt(wnd, "Panel/List").getComponent<Engine::RecyclingList>()->visibleCells()) {
            shown.push_back(LabelAt(*visible.cell, "Prob"));
            icons.push_back(At<Engine::Image>(*visible.cell, "Pic").spriteName());
        }
        EXPECT_EQ(icons, (std::vector<std::string>{"potion", "coin"}));
        if (box == 600)
            EXPECT_EQ(shown, (std::vector<std::string>{"37.5%", "62.5%"}));
        else
            EXPECT_EQ(shown, (std::vector<std::string>{"string#1009 30", "string#1009 50"}));
        // The reference turns false once the window is destroyed, which is how the close is seen;
        // wnd itself must not be used after that.
        Engine::Ref<TreasureInfoWnd> alive(&wnd);
        BackKey();
        m_Clock.frames(1);
        EXPECT_FALSE(alive);
        // An empty stack is also what the next round needs, since it expects exactly one entry.
        EXPECT_TRUE(Stack().ActionStack.empty());
    }
}

}  // namespace
}  // namespace Velmo::Testing
