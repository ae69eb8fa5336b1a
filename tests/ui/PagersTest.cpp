// The page row with wrapping groups, the paging bar's groups and range errors, and the option
// popup's layout and choice.
#include <gtest/gtest.h>

#include "core/System/Errors.h"
#include "engine/Input/HitTest.h"
#include "engine/UI/WindowBuilder.h"
#include "tests/engine/LiveTree.h"
#include "tests/ui/TestUIHost.h"
#include "ui/Pagers/FilterWnd.h"
#include "ui/Pagers/Page.h"
#include "ui/Pagers/PagingBar.h"

namespace Velmo::Testing {
namespace {

using Engine::SceneObject;

// Builds the page row and the paging bar in code with WindowBuilder, and the option popup with
// BuildFilterWnd, then drives them by direct calls and taps and reads the result from the scene
// objects. Slots and number buttons are named by index, and the tests find them again by those
// paths. Expected rows are written as one string, so that text, hidden slots and the marked page
// are compared together. The bar and the popup need frames between steps, because parts of them
// start or go away only when a frame runs.
class PagersTest : public KitTest {
protected:
    Page& MakePage(int slots) {
        SceneObject& root = m_Scene.createObject("Page");
        Engine::WindowBuilder<Page> b(root);
        // Appended in index order, since ClickPage takes a slot index: slot 2 of a row starting at
        // page 1 is page 3.
        for (int i = 0; i < slots; ++i) b.append(&Page::Pages, b.label("Slot" + std::to_string(i)));
        b.object("Frame", &Page::SelectFrame);
        b.object("Left", &Page::LeftArrow);
        b.object("Right", &Page::RightArrow);
        return b.window();
    }
    PagingBar& MakeBar(int buttons) {
        SceneObject& root = m_Scene.createObject("Bar");
        Engine::WindowBuilder<PagingBar> b(root);
        b.bind(&PagingBar::BackwardButton, b.button("Back", nullptr));
        b.bind(&PagingBar::ForwardButton, b.button("Forward", nullptr));
        for (int i = 0; i < buttons; ++i) {
            // Gives B0, B1 and so on. The number button sits on this object, with its Focus, Btn
            // and Text as children.
            const std::string path = std::string(1, 'B').append(std::to_string(i));
            auto& number = b.add<PagingNumberButton>(path);
            b.image(path + "/Focus");
            b.button(path + "/Btn", nullptr);
            b.label(path + "/Text", nullptr, "1");
            b.append(&PagingBar::PagingNumberButtons, number);
        }
        return b.window();
    }
    static std::string Shown(const SceneObject& root, int slots) {
        std::string out;
        for (int i = 0; i < slots; ++i) {
            const SceneObject& slot = ObjectAt(root, "Slot" + std::to_string(i));
            // A hidden slot is written as a dash whatever its label still says, so page 6 alone in
            // its group reads "6 - - - - ".
            out += slot.activeSelf() ? LabelAt(root, "Slot" + std::to_string(i)) : "-";
            out += ' ';
        }
        return out;
    }
};

TEST_F(PagersTest, PageArrowsAppearPastOneGroupAndTheRowWraps) {
    Page& five = MakePage(5);
    // Five pages fill five slots exactly, so there is one group, no arrow, and a click leaves the
    // start page at 1.
    five.Initialize(5);
    EXPECT_FALSE(ObjectAt(five, "Left").activeSelf());
    five.ClickArrow(1);
    EXPECT_EQ(five.StartPage, 1);

    Page& page = MakePage(5);
    page.Initialize(6);
    const SceneObject& root = page.sceneObject();
    EXPECT_TRUE(ObjectAt(root, "Left").activeSelf());
    EXPECT_TRUE(ObjectAt(root, "Right").activeSelf());
    EXPECT_EQ(Shown(root, 5), "1 2 3 4 5 ");
    page.ClickArrow(1);
    EXPECT_EQ(Shown(root, 5), "6 - - - - ");
    page.ClickArrow(1);
    // The next group would start at 6 + 5 = 11, past the last page 6, so the row wraps to page 1.
    EXPECT_EQ(page.StartPage, 1);
    page.ClickArrow(-1);  // back from the first group: total pages minus a group
    // 6 - 5 = 1.
    EXPECT_EQ(page.StartPage, 1);
    int runs = 0;
    page.PageAction = [&] { ++runs; };
    page.ClickPage(2);
    EXPECT_EQ(page.NowPage(), 3);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(ObjectAt(root, "Frame").activeSelf());
    // Frame and slots are children of the same root, so their local positions can be compared
    // directly.
    EXPECT_EQ(ObjectAt(root, "Frame").transform().localPosition(), ObjectAt(root, "Slot2").transform().localPosition());
    EXPECT_EQ(At<Engine::Label>(root, "Slot2").color, Engine::Color(247.0f / 255.0f, 182.0f / 255.0f, 90.0f / 255.0f));

    const struct {
        int set;
        // One below the first page wraps to the last, one past the last wraps to the first, and a
        // page in range is kept.
        int now;
    } wraps[] = {{0, 6}, {7, 1}, {4, 4}};
    for (const auto& c : wraps) {
        page.NowPage(c.set);
        EXPECT_EQ(page.NowPage(), c.now) << c.set;
    }
    // A total of zero is not taken over; the six pages stay.
    page.TotalPage(0);
    EXPECT_EQ(page.TotalPage(), 6);
}

TEST_F(PagersTest, PagingBarShowsTheGroupOfTheCurrentPage) {
    PagingBar& bar = MakeBar(5);
    m_Clock.frames(1);
    std::vector<int> raised;
    // Listening starts before MaxPage(12), yet the list below holds only the four pages set in the
    // loop: raising the maximum reports no change.
    bar.CurrentPageChange.addListener([&](int p) { raised.push_back(p); });
    bar.MaxPage(12);
    m_Clock.frames(1);  // the buttons hidden for one page start once shown
    EXPECT_TRUE(ObjectAt(bar, "Back").activeSelf());
    const struct {
        int current;
        // A star marks the button whose focus image is enabled. Groups start at 1, 6 and 11: page
        // 7 lies in 6 to 10, page 12 in a last group with two pages and three hidden buttons, and
        // page 5 still belongs to the first group.
        const char* shown;
    } cases[] = {{7, "6 7* 8 9 10 "}, {12, "11 12* - - - "}, {5, "1 2 3 4 5* "}, {1, "1* 2 3 4 5 "}};
    for (const auto& c : cases) {
        bar.CurrentPage(c.current);
        std::string out;
        for (int i = 0; i < 5; ++i) {
            const std::string path = std::string(1, 'B').append(std::to_string(i));
            if (!ObjectAt(bar, path).activeSelf()) {
                out += "- ";
                continue;
            }
            out += LabelAt(bar, path + "/Text");
            if (At<Engine::Image>(bar, path + "/Focus").enabled()) out += '*';
            out += ' ';
        }
        EXPECT_EQ(out, c.shown) << c.current;
    }
    EXPECT_EQ(raised, (std::vector<int>{7, 12, 5, 1}));

    // Forward from page 1 stays in the first group, so B3 still stands for page 4. Back then goes
    // one page, to 3.
    Engine::Pointer::tap(ObjectAt(bar, "Forward"));
    Engine::Pointer::tap(ObjectAt(bar, "B3/Btn"));
    EXPECT_EQ(bar.CurrentPage(), 4);
    Engine::Pointer::tap(ObjectAt(bar, "Back"));
    EXPECT_EQ(bar.CurrentPage(), 3);

    bar.CurrentPage(12);
    // Drops the change to 12, so that only the move caused by the lower maximum is left to
    // compare.
    raised.clear();
    bar.MaxPage(8);  // below the current page: moves to the new last page
    EXPECT_EQ(bar.CurrentPage(), 8);
    EXPECT_EQ(raised, (std::vector<int>{8}));
}

TEST_F(PagersTest, OutOfRangePagesAreRefusedAndLeaveTheState) {
    PagingBar& bar = MakeBar(3);
    m_Clock.frames(1);
    bar.MaxPage(4);
    bar.CurrentPage(2);
    const struct {
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {[&] { bar.CurrentPage(5); }, "CurrentPage must <= 4"},
        {[&] { bar.CurrentPage(0); }, "CurrentPage must >= 1"},
        {[&] { bar.MaxPage(0); }, "MaxPage must >= 1"},
        {[&] { bar.PagingNumberButtons[0]->Number(0); }, "Number must >= 1"},
    };
    for (const auto& c : cases) {
        // Each call must throw. Another exception type is not caught here and fails the test.
        try {
            c.call();
            ADD_FAILURE() << c.message;
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_STREQ(e.what(), c.message);
            EXPECT_EQ(e.ParamName(), "value");
        }
    }
    // Checked after all the refused calls: the values must still be those set before the loop.
    EXPECT_EQ(bar.CurrentPage(), 2);
    EXPECT_EQ(bar.MaxPage(), 4);
    // The number is read from the label's text. Text that is no number reads as 0, and the label
    // shows 0 afterwards, so the label is checked after the read.
    At<Engine::Label>(bar, "B0/Text").setText("x");
    EXPECT_EQ(bar.PagingNumberButtons[0]->Number(), 0);
    EXPECT_EQ(LabelAt(bar, "B0/Text"), "0");
}

TEST_F(PagersTest, FilterPopupSizesToItsOptionsAndReturnsTheChoice) {
    // The template the list windows copy.
    SceneObject& root = m_Scene.createObject("Filter");
    BuildFilterWnd(root);
    FilterWnd& wnd = *root.getComponent<FilterWnd>();
    const Engine::GridLayout& grid = *wnd.Group;

    const struct {
        int options;
        int columns;
        // Height is rows of 60 with gaps of 5 plus 62. Five options in one column give 300 + 20 +
        // 62 = 382; seven in two columns need four rows and give 240 + 15 + 62 = 317.
        float width, height;
    } layouts[] = {{5, 1, 285.0f, 5 * 60.0f + 4 * 5.0f + 62.0f}, {7, 2, 495.0f, 4 * 60.0f + 3 * 5.0f + 62.0f}};
    for (const auto& c : layouts) {
        std::vector<std::string> options;
        for (int i = 0; i < c.options; ++i) options.push_back(std::string(1, 'o').append(std::to_string(i)));
        // The same window is filled again for each case, so the second one also shows that the
        // five old options are replaced by seven. Option 1 is passed as the choice in use, hence
        // the open unit checked below.
        wnd.SetData("Sort", options, 1, nullptr);
        // The options of the previous call go at the end of this frame; the grid lays out the new
        // ones alone in the next.
        m_Clock.frames(2);
        EXPECT_EQ(ObjectAt(wnd, "Group").childCount(), static_cast<size_t>(c.options));
        EXPECT_EQ(grid.constraintCount, c.columns);
        EXPECT_EQ(ObjectAt(wnd, "Panel").transform().size(), Engine::Vector2(c.width, c.height)) << c.options;
        EXPECT_TRUE(wnd.FilterUnits[1]->m_IsOpen());
        // Every option lies on the panel, where a finger reaches it.
        const auto panel = Engine::HitTest::RectOf(ObjectAt(wnd, "Panel"));
        ASSERT_TRUE(panel);
        for (int i = 0; i < c.options; ++i) {
            const SceneObject& cell = ObjectAt(wnd, "Group/" + std::to_string(i));
            const auto rect = Engine::HitTest::RectOf(cell);
            ASSERT_TRUE(rect) << i;
            EXPECT_TRUE(panel->contains(rect->min) && panel->contains(rect->max)) << c.options << " options, " << i;
            // The topmost hit at the centre may be the cell itself or a direct child of it, such
            // as its text; anything else would be covering the option.
            const SceneObject* hit = Engine::HitTest::At(m_Scene, rect->centre());
            EXPECT_TRUE(hit == &cell || (hit && hit->parent() == &cell)) << c.options << " options, " << i;
        }
    }
    // No option has index -1, so it stands for no answer yet.
    int chosen = -1;
    wnd.SetData("Sort", {"a", "b", "c"}, 0, [&](int i) { chosen = i; });
    m_Clock.frames(1);
    EXPECT_EQ(LabelAt(wnd, "Group/2/Text"), "c");
    // The choice in use is marked: greyed and not tappable; the others answer a tap.
    for (const char* option : {"0", "1", "2"}) {
        const bool inUse = std::string_view(option) == "0";
        const SceneObject& cell = ObjectAt(wnd, std::string("Group/") + option);
        EXPECT_EQ(cell.getComponent<Engine::Button>()->interactable(), !inUse) << option;
        EXPECT_EQ(At<Engine::Label>(cell, "Text").color == Engine::Color::white(), !inUse) << option;
    }
    Engine::Pointer::tap(ObjectAt(wnd, "Group/0"));
    EXPECT_EQ(chosen, -1);
    Engine::Pointer::tap(ObjectAt(wnd, "Group/2"));
    EXPECT_EQ(chosen, 2);
    // The units are read before the next frame, which destroys the popup. The choice has moved
    // from unit 0 to unit 2.
    EXPECT_FALSE(wnd.FilterUnits[0]->m_IsOpen());
    EXPECT_TRUE(wnd.FilterUnits[2]->m_IsOpen());
    Engine::Ref<FilterWnd> alive(&wnd);
    m_Clock.frames(1);
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace Velmo::Testing
