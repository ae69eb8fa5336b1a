// The reward popups: the multi popup's grid, scrolling and skip, its back-key entry and lock, the
// single popup's entrance, the reward cells' numbers and the award panel's rows of three.
#include <gtest/gtest.h>

#include "engine/Assets/AssetAudit.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/Pointer.h"
#include "engine/UI/WindowBuilder.h"
#include "tests/engine/LiveTree.h"
#include "tests/ui/ItemFixture.h"
#include "tests/ui/TestUIHost.h"
#include "ui/Rewards/GetItemObj.h"
#include "ui/Rewards/MultiGetItem.h"
#include "ui/Rewards/ShowAward.h"
#include "ui/Rewards/SingleGetItem.h"

namespace Velmo::Testing {
namespace {

using Engine::SceneObject;
using Engine::Vector3;
using GetItem = GameCore::QuestSystem::Protocols::Structure::GetItem;

// Amounts run from 1 to n, so a cell's label tells which reward it came from, and the last cell of
// a list of n shows n. The whole list shares one item id; a mixed list has to be put together from
// several calls.
std::vector<std::shared_ptr<GetItem>> Rewards(size_t n, uint32_t itemId = 500) {
    std::vector<std::shared_ptr<GetItem>> out;
    for (size_t i = 0; i < n; ++i) {
        auto g = std::make_shared<GetItem>();
        g->ItemId = itemId;
        g->Amount = static_cast<uint32_t>(i + 1);
        out.push_back(g);
    }
    return out;
}

class RewardPopupsTest : public KitTest {
protected:
    // The host keeps just a pointer to the fixture's settings, so rows added later through
    // m_Items.Add reach cells that are filled afterwards.
    RewardPopupsTest() { m_Host.TextTable = &m_Items.Settings; }

    // The path must name a prefab that carries a T, because the component is dereferenced
    // unchecked. The popup hangs under the alert canvas and is active on return, but no frame has
    // run yet, so a test can still set its data first. The reference is good until the popup
    // destroys itself; a test that goes on past the close watches an Engine::Ref instead.
    template <class T>
    T& Open(const char* path) {
        auto prefab = Engine::AssetCatalogue::instance().load<Engine::Prefab>(path);
        T& wnd = m_Scene.instantiate(*prefab->component<T>(), m_Host.Canvas);
        wnd.sceneObject().setActive(true);
        return wnd;
    }
    // A routine that isn't running meets this condition too, so call it after SetData; otherwise
    // it says nothing about the reveal.
    void UntilRevealed(MultiGetItem& wnd) {
        m_Clock.runUntil([&] { return !wnd.ShowAniRoutine.isRunning(); });
    }

    ItemFixture m_Items;
};

TEST_F(RewardPopupsTest, MultiPopupLaysOutRowsOfFiveAndScrollsFromTheThirdRow) {
    // Two rows are the least height, 285, even for three rewards. A further row adds 145: 12
    // rewards need three rows, 285 + 145 = 430, and 16 need four, 285 + 290 = 575. The area
    // scrolls by what exceeds 285, which puts the last row in view, and the scroll bar shows just
    // when there is something to scroll.
    const struct {
        size_t n;
        float height;
        float scrolled;
        bool scrollBar;
    } cases[] = {
        {3, 285.0f, 0.0f, false}, {5, 285.0f, 0.0f, false}, {12, 430.0f, 145.0f, true}, {16, 575.0f, 290.0f, true}};
    for (const auto& c : cases) {
        MultiGetItem& wnd = Open<MultiGetItem>(MultiGetItem::Path);
        wnd.CloseAction = [] {};
        wnd.SetData(Rewards(c.n), "Title", 3000);
        UntilRevealed(wnd);
        const SceneObject& area = ObjectAt(wnd, "Scroll/Items");
        ASSERT_EQ(area.childCount(), c.n);
        EXPECT_EQ(area.transform().size(), Engine::Vector2(1100.0f, c.height)) << c.n;
        EXPECT_EQ(area.transform().localPosition().y, c.scrolled) << c.n;
        EXPECT_EQ(At<Engine::CanvasGroup>(wnd, "ScrollBar").alpha(), c.scrollBar ? 1.0f : 0.0f) << c.n;
        // Amounts count from 1, so reading n in the last cell shows that the cells keep the order
        // of the rewards.
        EXPECT_EQ(LabelAt(area.child(c.n - 1), "Texts/Amount"), std::to_string(c.n));
        EXPECT_TRUE(ObjectAt(wnd, "ClickPrompt").activeSelf());
        EXPECT_FALSE(ObjectAt(wnd, "SkipPart").activeSelf());
        wnd.CloseWnd();
        // A frame passes so that the closed popup is out of the way before the next case opens its
        // own.
        m_Clock.frames(1);
    }
    // A column is 200 wide and a row 145 high, counted from (-399, -13). Index 11 is column 11 % 5
    // = 1 and row 11 / 5 = 2, giving x = -399 + 200 = -199 and y = -13 - 290 = -303.
    const struct {
        size_t i;
        Vector3 at;
    } cells[] = {{0, {-399, -13}}, {1, {-199, -13}},  {2, {1, -13}},
                 {4, {401, -13}},  {5, {-399, -158}}, {11, {-199, -303}}};
    for (const auto& c : cells) EXPECT_EQ(MultiGetItem::CellPosition(c.i), c.at) << c.i;
    // The two-row minimum holds for an empty list as well, while the eleventh reward is the first
    // to need a third row.
    EXPECT_EQ(MultiGetItem::Rows(0), 2);
    EXPECT_EQ(MultiGetItem::Rows(11), 3);
}

TEST_F(RewardPopupsTest, TheAreaMovesUpWhenTheEleventhRewardIsCreated) {
    MultiGetItem& wnd = Open<MultiGetItem>(MultiGetItem::Path);
    wnd.SetData(Rewards(12), "", 3000);
    const SceneObject& area = ObjectAt(wnd, "Scroll/Items");
    // Ten cells fill the two visible rows, so the area is still at 0; the eleventh opens the third
    // row and moves it by one row height, 145. Waiting for an exact count relies on no frame
    // stepping over it, so this breaks if the reveal starts to create several cells in one frame.
    m_Clock.runUntil([&] { return area.childCount() == 10; });
    EXPECT_EQ(area.transform().localPosition().y, 0.0f);
    m_Clock.runUntil([&] { return area.childCount() == 11; });
    EXPECT_EQ(area.transform().localPosition().y, 145.0f);
}

TEST_F(RewardPopupsTest, SkipDuringTheStampCreatesEveryCellAtOnce) {
    MultiGetItem& wnd = Open<MultiGetItem>(MultiGetItem::Path);
    wnd.SetData(Rewards(12), "Title", 3000);
    m_Clock.frames(4);  // past the opening, in the heading's stamp
    // Four frames of 0.1 s are 0.4 s. If the opening gets shorter and the reveal is over by now,
    // this stops the test, as a skip would then prove nothing.
    ASSERT_TRUE(wnd.ShowAniRoutine.isRunning());
    wnd.Skip();
    const SceneObject& area = ObjectAt(wnd, "Scroll/Items");
    // No frame has run since Skip, so the cells must have been created inside the call itself,
    // already in their end state: texts opaque, icons at full scale and the area scrolled to the
    // last row.
    ASSERT_EQ(area.childCount(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(area.child(i).transform().localPosition(), MultiGetItem::CellPosition(i));
        EXPECT_EQ(At<Engine::CanvasGroup>(area.child(i), "Texts").alpha(), 1.0f);
        EXPECT_EQ(ObjectAt(area.child(i), "Icon").transform().localScale(), Vector3::one());
    }
    EXPECT_EQ(area.transform().localPosition().y, 145.0f);  // the last row in view
    EXPECT_EQ(At<Engine::CanvasGroup>(wnd, "ScrollBar").alpha(), 1.0f);
    EXPECT_TRUE(ObjectAt(wnd, "ClickPrompt").activeSelf());
    EXPECT_TRUE(At<Engine::Button>(wnd, "Background").interactable());
    // A reveal still running behind the skip would use these frames to add its own cells on top of
    // the twelve.
    m_Clock.frames(10);
    EXPECT_EQ(area.childCount(), 12u);  // the stopped reveal adds nothing
}

TEST_F(RewardPopupsTest, TheBackKeyClosesOnlyAfterTheRevealAndTheLockIsLifted) {
    // CloseAction is optional: with or without one, the close must destroy the popup, remove its
    // back-key entry and lift the lock.
    for (const bool withAction : {true, false}) {
        MultiGetItem& wnd = Open<MultiGetItem>(MultiGetItem::Path);
        // The Ref turns false once the popup is destroyed; wnd itself must not be touched after
        // that.
        Engine::Ref<MultiGetItem> alive(&wnd);
        int closed = 0;
        if (withAction) wnd.CloseAction = [&] { ++closed; };
        wnd.SetData(Rewards(3), "", 3000);
        wnd.SetData(Rewards(3), "", 3000);  // filled again: still one entry
        EXPECT_EQ(Stack().ActionStack.size(), 1u);
        // The popup already has its entry on the stack here, but a back key during the reveal
        // leaves it open.
        BackKey();
        EXPECT_TRUE(alive);
        UntilRevealed(wnd);
        BackKey();
        m_Clock.frames(1);
        EXPECT_FALSE(alive) << withAction;
        EXPECT_EQ(closed, withAction ? 1 : 0);
        EXPECT_TRUE(Stack().ActionStack.empty());
        EXPECT_FALSE(Stack().Locked()) << withAction;
    }
}

TEST_F(RewardPopupsTest, ATapAndTheBackKeyInOneFrameCloseOnce) {
    MultiGetItem& wnd = Open<MultiGetItem>(MultiGetItem::Path);
    int closed = 0;
    wnd.CloseAction = [&] { ++closed; };
    wnd.SetData(Rewards(3), "", 3000);
    UntilRevealed(wnd);
    Engine::Pointer::tap(ObjectAt(wnd, "Background"));
    // ClickEsc is called directly because BackKey would run a frame first. Without a frame in
    // between, the second request reaches a popup that is already closing, and the action must
    // still run once.
    wnd.ClickEsc();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Stack().Locked());
}

TEST_F(RewardPopupsTest, SinglePopupClosesOnceItsEntranceIsOver) {
    auto reward = std::make_shared<GetItem>();
    reward->ItemId = 300;
    reward->Amount = 2;
    SingleGetItem& wnd = Open<SingleGetItem>(SingleGetItem::Path);
    Engine::Ref<SingleGetItem> alive(&wnd);
    // The item is assigned after activation but before the first frame, which is when the popup
    // fills its texts from it. The popup without an item at the end of this test removes itself
    // instead.
    wnd.Item = reward;
    int closed = 0;
    wnd.CloseAction = [&] { ++closed; };
    m_Clock.frames(1);
    EXPECT_EQ(LabelAt(wnd, "Panel/Info"), "string#2252 N300,2");
    EXPECT_FALSE(ObjectAt(wnd, "Panel/ItemBackground").activeSelf());  // a badge
    // A click during the entrance is ignored; the popup accepts a close once Started is set, and
    // by then its back-key entry is on the stack too.
    wnd.Click();
    EXPECT_EQ(closed, 0);
    m_Clock.runUntil([&] { return wnd.Started; });
    EXPECT_EQ(Stack().ActionStack.size(), 1u);
    BackKey();
    m_Clock.frames(1);
    EXPECT_FALSE(alive);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Stack().ActionStack.empty());

    SingleGetItem& missing = Open<SingleGetItem>(SingleGetItem::Path);
    Engine::Ref<SingleGetItem> gone(&missing);
    m_Clock.frames(2);
    EXPECT_FALSE(gone);  // without an item there is no popup
}

TEST_F(RewardPopupsTest, RewardCellsShowTheAmountByTheirOwnRule) {
    // The reward cell as the reward lists build it.
    SceneObject& root = m_Scene.createObject("Cell");
    BuildGetItemObj(root);
    GetItemObj& cell = *root.getComponent<GetItemObj>();
    m_Items.Add(700, "Item", "hero7", ItemFixture::ItemType::Special, ItemFixture::ItemFeature::GetHero, 0);
    // Some ids show a multiple of the amount: id 2 shows ten times as much, 5 as "50", and id 111
    // a thousand times, 3 as "3000". The other ids show the amount as it is. Icon scale and rank
    // mark vary independently: 300 and 400 both have the mark, but just 300 is scaled down.
    const struct {
        uint32_t id, amount;
        const char* shown;
        const char* sprite;
        float scale;
        bool rank;
    } cases[] = {{2, 5, "50", "gem", 1.0f, false},    {111, 3, "3000", "coin", 1.0f, false},
                 {300, 4, "4", "b300", 0.8f, true},   {400, 1, "1", "c400", 1.0f, true},
                 {700, 1, "1", "hero7", 0.5f, false}, {500, 7, "7", "potion", 1.0f, false}};
    // One cell is filled again for each case, so SetData also has to undo the previous item: 400
    // brings the scale back from 0.8 to 1, and 700 hides the rank mark that 400 showed.
    for (const auto& c : cases) {
        cell.SetData(c.id, c.amount);
        EXPECT_EQ(LabelAt(root, "Num"), c.shown) << c.id;
        EXPECT_EQ(At<Engine::Image>(root, "Icon").spriteName(), c.sprite) << c.id;
        EXPECT_EQ(ObjectAt(root, "Icon").transform().localScale().x, c.scale) << c.id;
        EXPECT_EQ(ObjectAt(root, "RankObj").activeSelf(), c.rank) << c.id;
    }
    cell.SetData(9999, 1);
    EXPECT_EQ(LabelAt(root, "Num"), "7");  // an id without row changes nothing

    // The same free-point reward in a revealed cell shows the amount itself.
    MultiGetItem& wnd = Open<MultiGetItem>(MultiGetItem::Path);
    wnd.SetData(Rewards(2, 2), "", 3000);
    UntilRevealed(wnd);
    // The second reward has amount 2; by the rule of the list cell above, id 2 would read "20"
    // here.
    EXPECT_EQ(LabelAt(ObjectAt(wnd, "Scroll/Items").child(1), "Texts/Amount"), "2");
}

TEST_F(RewardPopupsTest, PopupsPlayTheirSoundAndNameEachIconsSprite) {
    // Taken before a popup opens and compared at the end, so earlier reports don't matter and a
    // new one fails the test.
    const auto gapsBefore = Engine::AssetAudit::Reports();
    std::vector<std::shared_ptr<GetItem>> rewards;
    for (const uint32_t id : {500u, 300u, 400u}) rewards.push_back(Rewards(1, id)[0]);
    MultiGetItem& wnd = Open<MultiGetItem>(MultiGetItem::Path);
    wnd.SetData(rewards, "", 3000);
    UntilRevealed(wnd);
    const SceneObject& area = ObjectAt(wnd, "Scroll/Items");
    std::vector<std::string> icons;
    for (size_t i = 0; i < area.childCount(); ++i)
        icons.push_back(At<Engine::Image>(area.child(i), "Icon/Pic").spriteName());
    EXPECT_EQ(icons, (std::vector<std::string>{"potion", "b300", "c400"}));
    // Three rewards make one sound: it belongs to the popup, not to its cells. The host's list
    // keeps growing, so the single popup's sound is found at index 1 below.
    ASSERT_EQ(m_Host.Sounds.size(), 1u);
    EXPECT_EQ(m_Host.Sounds[0].Clip->name(), "GetItems");

    SingleGetItem& single = Open<SingleGetItem>(SingleGetItem::Path);
    single.Item = Rewards(1)[0];
    m_Clock.frames(1);
    ASSERT_EQ(m_Host.Sounds.size(), 2u);
    EXPECT_EQ(m_Host.Sounds[1].Clip->name(), "GetItem");
    EXPECT_EQ(Engine::AssetAudit::Reports(), gapsBefore);
}

TEST_F(RewardPopupsTest, AwardPanelListsRowsOfThreeAndHidesOnOk) {
    ShowAward& panel = Open<ShowAward>(ShowAward::Path);
    panel.sceneObject().setActive(false);  // an owner's panel waits hidden for its awards
    panel.SetTitle("Rewards");
    panel.SetData({{500, 3}, {9999, 1}, {111, 2}, {300, 1}, {400, 1}});
    EXPECT_TRUE(panel.sceneObject().activeSelf());
    EXPECT_EQ(LabelAt(panel, "Panel/Title"), "Rewards");
    const SceneObject& area = ObjectAt(panel, "Panel/Area");
    ASSERT_EQ(area.childCount(), 4u);  // the id without row is skipped
    // Cells are 120 by 120: three columns make 360, and four awards take two rows, 240. The
    // skipped id leaves no gap, so the second cell is already id 111, whose amount 2 reads "2000".
    EXPECT_EQ(area.transform().size(), Engine::Vector2(360.0f, 240.0f));
    EXPECT_EQ(LabelAt(area.child(1), "Amount"), "2000");
    EXPECT_FALSE(ObjectAt(area.child(0), "Frame").activeSelf());

    panel.SetData({{500, 1}, {500, 2}, {500, 3}});  // shown already: still one entry
    EXPECT_EQ(Stack().ActionStack.size(), 1u);
    // The frame lets the cells of the first fill go, so the count below covers just the new ones.
    // Three awards fit one row of 120, and the third cell starts at 2 * 120 = 240.
    m_Clock.frames(1);
    ASSERT_EQ(area.childCount(), 3u);
    EXPECT_EQ(area.transform().size().y, 120.0f);
    EXPECT_EQ(area.child(2).transform().localPosition().x, 240.0f);
    // OK hides the panel and takes its entry off the stack but doesn't destroy it, so the next
    // SetData can show it again.
    Engine::Pointer::tap(ObjectAt(panel, "Panel/OkBtn"));
    EXPECT_FALSE(panel.sceneObject().activeSelf());
    EXPECT_TRUE(Stack().ActionStack.empty());

    // An empty list gives an area of height 0, yet the panel still opens and the back key can
    // close it.
    panel.SetData({});
    EXPECT_EQ(area.transform().size().y, 0.0f);
    BackKey();
    EXPECT_FALSE(panel.sceneObject().activeSelf());
    EXPECT_TRUE(Stack().ActionStack.empty());
}

}  // namespace
}  // namespace Velmo::Testing
