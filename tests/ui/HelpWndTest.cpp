// The help overlay and the notes window: page counter and arrows, the single overlay refilled in
// place, closing by arrow or back key; the notes window's arrows by note length and scroll
// position, its back-key entry and the mask it takes away.
#include <gtest/gtest.h>

#include "engine/UI/Pointer.h"
#include "engine/UI/ScrollRect.h"
#include "tests/engine/LiveTree.h"
#include "tests/ui/TestUIHost.h"
#include "ui/Escape/EscapeEntry.h"
#include "engine/Assets/AssetCatalogue.h"
#include "ui/Dialogs/PrecautionsWnd.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Help/HelpWnd.h"

namespace Velmo::Testing {
namespace {

using Engine::Pointer::tap;
using GameCore::GuideSystem::DispersionGroup;

// Tests here open the overlay through its real creation routine on the test host's canvas, then
// read the result from the live object tree by path. Frames advance only when a test asks for
// them, so each check knows how far loading and closing have come.
class HelpWndTest : public KitTest {
protected:
    // Instance is static and outlives a test, and some tests end with the overlay still open.
    // Clearing it here keeps the next test from refilling an overlay that belonged to this one.
    ~HelpWndTest() override { HelpWnd::Instance = nullptr; }

    // Runs the creation routine for two frames, since the overlay is not there when the routine
    // starts. The reference is to the shared Instance, so a second call in the same test hands
    // back the same object, refilled.
    HelpWnd& Open(HelpWndInfo info) {
        (void)m_Host.RoutineHost->startRoutine(HelpWnd::Create(*m_Host.Canvas, std::move(info)));
        m_Clock.frames(2);
        EXPECT_TRUE(HelpWnd::Instance);
        return *HelpWnd::Instance;
    }
    // Looks at the whole chain of parents, so a part that is switched on under a hidden parent
    // counts as not shown.
    static bool Shown(const HelpWnd& wnd, const std::string& path) { return ObjectAt(wnd, path).activeInHierarchy(); }
    // The last shown page of a group's part, counted from 0; -1 when none is.
    static int ShownPage(const HelpWnd& wnd, const std::string& group) {
        const Engine::SceneObject& part = ObjectAt(wnd, "Parts/" + group + "Part");
        int shown = -1;
        // The loop does not stop at the first hit: if two pages were on at once, the later index
        // would be returned, and a check for an earlier page would fail.
        for (size_t i = 0; i < part.childCount(); ++i)
            if (part.child(i).activeInHierarchy()) shown = static_cast<int>(i);
        return shown;
    }
};

TEST_F(HelpWndTest, CounterAndArrowsFollowThePage) {
    HelpWnd& wnd = Open({.DispersionGroup = DispersionGroup::Battle});
    EXPECT_TRUE(Shown(wnd, "Parts/BattlePart"));
    EXPECT_FALSE(Shown(wnd, "Parts/HeroPart"));
    // The label counts from 1 while NowPage counts from 0: page 0 reads "1/5", and NowPage 4 reads
    // "5/5" below.
    EXPECT_EQ(LabelAt(wnd, "Page"), "1/5");
    EXPECT_EQ(ShownPage(wnd, "Battle"), 0);
    EXPECT_FALSE(Shown(wnd, "LeftArrow"));
    EXPECT_TRUE(Shown(wnd, "RightArrow"));
    // Six rounds for five pages: four taps go from page 0 to page 4, then the right arrow is
    // hidden and the guard skips the last two rounds.
    for (int i = 0; i < 6; ++i)
        if (Shown(wnd, "RightArrow")) tap(ObjectAt(wnd, "RightArrow"));
    EXPECT_EQ(wnd.NowPage, 4);
    EXPECT_EQ(LabelAt(wnd, "Page"), "5/5");
    EXPECT_TRUE(Shown(wnd, "LeftArrow"));
    EXPECT_FALSE(Shown(wnd, "RightArrow"));

    // Refills the open overlay without going through Create. The page was 4 before this call, so
    // the later check for page 0 also shows that the old page does not carry over.
    wnd.SetData({.DispersionGroup = DispersionGroup::FastPass, .ShowPage = false});
    EXPECT_EQ(LabelAt(wnd, "Page"), "");
    EXPECT_FALSE(Shown(wnd, "LeftArrow"));
    EXPECT_FALSE(Shown(wnd, "RightArrow")) << "a single page has no arrows";
    // Both arrows are hidden here, so the handler is called directly. A step of 1 in a group with
    // one page must leave the page at 0.
    wnd.ClickChangePage(1);
    EXPECT_EQ(wnd.NowPage, 0);
}

TEST_F(HelpWndTest, WithoutPageChangesAnArrowClosesTheOverlay) {
    int closes = 0;
    HelpWnd& wnd = Open({.DispersionGroup = DispersionGroup::Guild,
                         .OpenPage = 2,
                         .CloaseAction = [&] { ++closes; },
                         .CanChangePage = false});
    // The overlay opens at page 2 with page changes off. The left arrow is shown as the way out,
    // not as a step back to page 1.
    EXPECT_TRUE(Shown(wnd, "LeftArrow"));
    EXPECT_FALSE(Shown(wnd, "RightArrow"));
    tap(ObjectAt(wnd, "LeftArrow"));
    // The close action has run by the time the tap returns; that Instance is empty is checked only
    // after a further frame.
    EXPECT_EQ(closes, 1);
    m_Clock.frames(1);
    EXPECT_FALSE(HelpWnd::Instance);
    // Closing by arrow must also take the back-key entry along, or a later back press would go to
    // an overlay that no longer exists.
    EXPECT_TRUE(Stack().ActionStack.empty());
}

TEST_F(HelpWndTest, AnOpenPageBeyondTheLastShowsNothingUntilAnArrowBringsItBack) {
    HelpWnd& wnd = Open({.DispersionGroup = DispersionGroup::Hero, .OpenPage = 9});
    // Page 9 is kept as asked and not clamped on opening, so no child of the part matches it and
    // ShownPage gives -1.
    EXPECT_EQ(ShownPage(wnd, "Hero"), -1);
    wnd.ClickChangePage(-1);
    // A step of -1 from 9 is brought into range, landing on the last page. MaxPage() is an index
    // counted from 0, not a number of pages, which is why it can be compared with both NowPage and
    // ShownPage.
    EXPECT_EQ(wnd.NowPage, wnd.MaxPage());
    EXPECT_EQ(ShownPage(wnd, "Hero"), wnd.MaxPage());
}

TEST_F(HelpWndTest, ASecondOpenRefillsTheOverlayWithOneBackKeyEntry) {
    int firstCloses = 0, secondCloses = 0;
    HelpWnd& first = Open({.DispersionGroup = DispersionGroup::Shop, .CloaseAction = [&] { ++firstCloses; }});
    HelpWnd& second = Open({.DispersionGroup = DispersionGroup::Badge, .CloaseAction = [&] { ++secondCloses; }});
    // Comparing addresses proves that the second open reused the overlay and did not build another
    // one on top.
    EXPECT_EQ(&first, &second);
    EXPECT_TRUE(Shown(second, "Parts/BadgePart"));
    EXPECT_FALSE(Shown(second, "Parts/ShopPart"));
    // One entry after two opens: a second one would make the user press back twice for a single
    // overlay.
    EXPECT_EQ(Stack().ActionStack.size(), 1u);
    BackKey();
    m_Clock.frames(1);
    // The refill replaces the first caller's close action without running it, so only the second
    // caller hears of the close.
    EXPECT_EQ(firstCloses, 0);
    EXPECT_EQ(secondCloses, 1);
    EXPECT_FALSE(HelpWnd::Instance);
}

// A host that wraps the test host: canvas, back-key stack and routines go to the inner one, while
// mask removals and asset releases are recorded here for the checks. It holds the inner host by
// reference, so that host must outlive it.
class CountingMaskHost final : public UIHost {
public:
    explicit CountingMaskHost(TestUIHost& inner) : m_Inner(inner) {}
    Engine::SceneObject* AlertCanvas() const override { return m_Inner.AlertCanvas(); }
    const GameCore::GameSettingContext* Settings() const override { return nullptr; }
    EscapeManager* Escape() const override { return m_Inner.Escape(); }
    Engine::RoutineHandle StartCoroutine(Engine::Routine routine) override {
        return m_Inner.StartCoroutine(std::move(routine));
    }
    Engine::Camera* MainCamera() const override { return nullptr; }
    void QuitApplication() override {}
    void OutChangeMask() override { ++MaskOuts; }
    // Only notes the path, so a test can compare the exact list and catch a release that is left
    // out or done twice.
    void UnloadAssetBundleOfAsset(const std::string& path) override { Released.push_back(path); }
    // Calls the base class's loader by name, not the inner host's. With AssetsMissing set, each
    // path is swapped for one that has no asset, so the caller goes through its real failure path.
    std::shared_ptr<Engine::AssetRequest> LoadAssetAsync(std::string_view path) override {
        return UIHost::LoadAssetAsync(AssetsMissing ? std::string_view("GUI/Nowhere/Nothing") : path);
    }

    // Read at the moment of each load, so it has to be set before the window's routine starts.
    bool AssetsMissing = false;
    int MaskOuts = 0;
    std::vector<std::string> Released;

private:
    TestUIHost& m_Inner;
};

TEST_F(HelpWndTest, AnOverlayWhoseAssetIsMissingCountsAsClosedAtOnce) {
    CountingMaskHost missing{m_Host};
    missing.AssetsMissing = true;
    UIHost::Install(&missing);
    int closes = 0;
    (void)m_Host.RoutineHost->startRoutine(
        HelpWnd::Create(*m_Host.Canvas, {.DispersionGroup = DispersionGroup::Shop, .CloaseAction = [&] { ++closes; }}));
    m_Clock.frames(2);
    EXPECT_FALSE(HelpWnd::Instance);
    // The close action runs although nothing was ever shown, so a caller that waits for the
    // overlay to close is not left waiting.
    EXPECT_EQ(closes, 1);
    // No overlay opens to give back its load's reference: the loader does, once.
    EXPECT_EQ(missing.Released, std::vector<std::string>{HelpWnd::Path});
    // The installed host is a local of this test. The test host has to be put back before the
    // local goes out of scope, or the installed pointer would dangle.
    UIHost::Install(&m_Host);
}

class PrecautionsWndTest : public KitTest {
protected:
    // Members are built before the constructor's body runs, so the counting host is complete when
    // it is installed.
    PrecautionsWndTest() { UIHost::Install(&m_Counting); }

    // Returns the last of the windows now shown, or null when none came up; callers assert on that
    // before they use the pointer.
    PrecautionsWnd* Open(std::string note) {
        (void)m_Host.RoutineHost->startRoutine(PrecautionsWnd::Create("Notes", std::move(note)));
        m_Clock.frames(2);
        auto shown = Shown<PrecautionsWnd>();
        return shown.empty() ? nullptr : shown.back();
    }

    CountingMaskHost m_Counting{m_Host};
};

TEST_F(PrecautionsWndTest, ArrowsShowOnlyForANoteLongerThanItsViewport) {
    PrecautionsWnd* shortNote = Open("one line");
    ASSERT_NE(shortNote, nullptr);
    EXPECT_EQ(LabelAt(*shortNote, "Panel/Title"), "Notes");
    EXPECT_FALSE(shortNote->NeedShowArrow);
    // Scroll position 1 is the top and 0 the end. A short note must keep both arrows hidden at
    // either end and in between, since setting the position is what could switch them on.
    for (float y : {0.0f, 0.5f, 1.0f}) {
        At<Engine::ScrollRect>(*shortNote, "Panel/Scroll").setVerticalNormalizedPosition(y);
        EXPECT_FALSE(ObjectAt(*shortNote, "Panel/UpArrow").activeSelf()) << y;
        EXPECT_FALSE(ObjectAt(*shortNote, "Panel/DownArrow").activeSelf()) << y;
    }
    // Opening one window takes the change mask away exactly once.
    EXPECT_EQ(m_Counting.MaskOuts, 1);
    // The short note is closed and given a frame to go, so that the next Open finds only the long
    // one.
    shortNote->CloseWnd();
    m_Clock.frames(1);

    // Forty line breaks make the text taller than its viewport without any visible letters: the
    // height decides, not the wording.
    PrecautionsWnd* longNote = Open(std::string(40, '\n'));
    ASSERT_NE(longNote, nullptr);
    EXPECT_TRUE(longNote->NeedShowArrow);
    EXPECT_FALSE(ObjectAt(*longNote, "Panel/UpArrow").activeSelf()) << "at the top";
    EXPECT_TRUE(ObjectAt(*longNote, "Panel/DownArrow").activeSelf());
    At<Engine::ScrollRect>(*longNote, "Panel/Scroll").setVerticalNormalizedPosition(0.5f);
    EXPECT_TRUE(ObjectAt(*longNote, "Panel/UpArrow").activeSelf());
    EXPECT_TRUE(ObjectAt(*longNote, "Panel/DownArrow").activeSelf());
    At<Engine::ScrollRect>(*longNote, "Panel/Scroll").setVerticalNormalizedPosition(0.0f);
    EXPECT_TRUE(ObjectAt(*longNote, "Panel/UpArrow").activeSelf());
    EXPECT_FALSE(ObjectAt(*longNote, "Panel/DownArrow").activeSelf()) << "at the end";
}

TEST_F(PrecautionsWndTest, TheBackKeyClosesItAndReleasesItsAsset) {
    int below = 0;
    // An entry below the window's own shows that one back press is used up by the top entry: the
    // stack goes from 2 to 1 and this action is not run.
    EscapeEntry beneath;
    beneath.Push([&] { ++below; });
    ASSERT_NE(Open("note"), nullptr);
    EXPECT_EQ(Stack().ActionStack.size(), 2u);
    BackKey();
    m_Clock.frames(1);
    EXPECT_TRUE(Shown<PrecautionsWnd>().empty());
    EXPECT_EQ(Stack().ActionStack.size(), 1u);
    EXPECT_EQ(below, 0);
    EXPECT_EQ(m_Counting.Released, std::vector<std::string>{PrecautionsWnd::Path});
}

// A minimal window that copies its argument at the moment it is enabled. Had the loader shown it
// before filling it, ArgumentAtEnable would stay empty even though Argument was set later.
class ArgumentWnd : public Engine::Component {
public:
    std::string Argument;
    std::string ArgumentAtEnable;

protected:
    void onEnable() override { ArgumentAtEnable = Argument; }
};

class WindowLoaderTest : public KitTest {
protected:
    static constexpr const char* Path = "Assets/Bundles/GUI/Test/ArgumentWnd.prefab";
    WindowLoaderTest() {
        // The prefab's root is left inactive, so a copy is enabled only when the loader switches
        // it on, after the arguments are in.
        Engine::AssetCatalogue::instance().registerPrefab(Path, [](Engine::SceneObject& root) {
            root.addComponent<ArgumentWnd>();
            root.setActive(false);
        });
    }
    // The catalogue is one shared instance, so the test prefab has to be taken out again or later
    // tests would still find it.
    ~WindowLoaderTest() override { Engine::AssetCatalogue::instance().remove(Path); }
};

TEST_F(WindowLoaderTest, FillsTheArgumentsBeforeTheWindowIsShown) {
    ArgumentWnd* shown = nullptr;
    (void)m_Host.RoutineHost->startRoutine(WindowLoader::Load<ArgumentWnd>(
        Path, m_Host.Canvas, [](ArgumentWnd& w) { w.Argument = "hero 10001"; }, [&](ArgumentWnd& w) { shown = &w; }));
    EXPECT_EQ(shown, nullptr) << "the asset loads in a later frame";
    m_Clock.frames(2);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->sceneObject().parent(), m_Host.Canvas);
    EXPECT_TRUE(shown->sceneObject().activeSelf());
    EXPECT_EQ(shown->ArgumentAtEnable, "hero 10001");

    // For a missing asset the loader must not call the created callback, as there is no window to
    // hand over. The fill callback may be null.
    bool created = false;
    (void)m_Host.RoutineHost->startRoutine(WindowLoader::Load<ArgumentWnd>(
        "Assets/Bundles/GUI/Test/Missing.prefab", m_Host.Canvas, nullptr, [&](ArgumentWnd&) { created = true; }));
    m_Clock.frames(2);
    EXPECT_FALSE(created);
}

}  // namespace
}  // namespace Velmo::Testing
