// Widgets keep the state windows read: label measurement, recycling list layout, animator
// states and events, audio playback state, input limits, a scroll view under a dragging finger.
#include "engine/Audio/AudioSource.h"
#include "engine/Console.h"
#include "engine/Routines/WorkerPool.h"
#include "engine/ScriptedClock.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Animator.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Label.h"
#include "engine/UI/RecyclingList.h"
#include "engine/UI/ScrollRect.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

using namespace Velmo::Engine;

namespace {

// One row of the measuring table: the text and the label settings go in, and width and height are
// the preferred size expected back. The rect width is what a wrapped label breaks its lines at.
struct LabelCase {
    const char* text;
    int fontSize;
    float rectWidth;
    bool wrap;
    float width;
    float height;
};

// On one line: other bytes than printable ASCII as \xNN.
void PrintTo(const LabelCase& c, std::ostream* os) {
    // GoogleTest finds PrintTo by argument-dependent lookup and uses it to show the parameter, so
    // a failing case prints its text instead of a raw pointer or bytes.
    static const char hex[] = "0123456789ABCDEF";
    *os << '"';
    // The loop stops at the terminating zero, so the empty text prints as a bare pair of quotes.
    for (const char* p = c.text; *p; ++p) {
        // Plain char may be signed. Without the cast a byte such as 0xE5 could be negative, and b
        // >> 4 would then index outside the hex table.
        const auto b = static_cast<unsigned char>(*p);
        // Quotes and backslashes are escaped too, so a quote in the output marks an end of the
        // text and a backslash starts an escape. A line feed comes out as \x0A, which keeps the
        // case on one line.
        if (b >= 0x20 && b < 0x7F && b != '"' && b != '\\')
            *os << *p;
        else
            *os << "\\x" << hex[b >> 4] << hex[b & 0xF];
    }
    *os << "\" at " << c.fontSize << " in " << c.rectWidth << (c.wrap ? " wrapped" : "");
}

// The suite has no fixture state of its own; each case builds its own scene, so nothing carries
// over between the labels.
class LabelMeasureTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LabelMeasureTest, PreferredSize) {
    const LabelCase& c = GetParam();
    Scene scene;
    Label& l = scene.createObject("L").addComponent<Label>();
    l.setText(c.text);
    l.fontSize = c.fontSize;
    l.wrap = c.wrap;
    // The height of 50 does not limit the result: the wrapped case still expects a preferred
    // height of 60.
    l.transform().setSize({c.rectWidth, 50});
    EXPECT_FLOAT_EQ(l.preferredWidth(), c.width);
    EXPECT_FLOAT_EQ(l.preferredHeight(), c.height);
}

// The expected sizes follow from size 20: an ASCII letter is 10 wide, each of the two three-byte
// characters is 20, and a line is 20 high. With several lines the widest counts, so "ab" over
// "cdef" gives 40 by 40. Ten letters in a rect of 45 fit four to a line, which makes three lines
// and a height of 60, while the preferred width stays the unwrapped 100.
INSTANTIATE_TEST_SUITE_P(Labels, LabelMeasureTest,
                         ::testing::Values(LabelCase{"", 20, 100, false, 0, 0}, LabelCase{"abcd", 20, 100, false, 40, 20},
                                           LabelCase{"ab\ncdef", 20, 100, false, 40, 40},
                                           LabelCase{"\xE5\x8B\x87\xE8\x80\x85", 20, 100, false, 40, 20},
                                           LabelCase{"abcdefghij", 20, 45, true, 100, 60},
                                           LabelCase{"abcdefghij", 20, 45, false, 100, 20}));

// Stands in for a window that feeds a list. The list asks it for the count and has it fill the
// cells; the tests change count and then call reload() to make the list ask again.
class ListWnd : public Component, public RecyclingListSource {
public:
    int count = 0;
    // Indexes in the order the list asked for them, repeats included. A test clears it first to
    // count the fills of a single step.
    std::vector<int> filled;
    int cellCount() const override { return count; }
    void fillCell(SceneObject& cell, int index) override {
        filled.push_back(index);
        // The label is used without a null check, so the cell template must carry a Label before
        // the first reload.
        cell.getComponent<Label>()->setText("Item" + std::to_string(index));
    }
};

TEST(RecyclingListTest, ReloadLaysOutVisibleCellsAndScrollingReusesThem) {
    Scene scene;
    SceneObject& root = scene.createObject("Wnd");
    auto& wnd = root.addComponent<ListWnd>();
    SceneObject& listObj = root.createChild("List");
    listObj.transform().setSize({200, 250});
    SceneObject& cell = listObj.createChild("Cell");
    cell.addComponent<Label>();
    cell.setActive(false);
    auto& list = listObj.addComponent<RecyclingList>();
    list.cellTemplate = &cell;
    list.cellSize = {200, 100};
    // The template and the cell size are in place before the first reload, which lays out cells
    // from both.
    list.setDataSource(wnd);

    wnd.count = 10;
    list.reload();
    // 250 high with 100-high cells: three rows visible, plus one for scrolling.
    auto visible = list.visibleCells();
    // An ASSERT, because the next lines index into the result and must not run if it is shorter.
    ASSERT_EQ(visible.size(), 4u);
    EXPECT_EQ(visible[0].cell->getComponent<Label>()->text(), "Item0");
    // Rows run downwards from the top, so y is minus the index times the cell height: row 2 lies
    // at -200.
    EXPECT_EQ(visible[2].cell->transform().localPosition(), (Vector3{0, -200, 0}));
    EXPECT_FLOAT_EQ(list.contentLength(), 1000.0f);

    wnd.filled.clear();
    // Offset 150 hides row 0 and half of row 1, so the first index is 150 / 100 = 1. That row lies
    // at -100 + 150 = 50, partly above the top edge.
    list.setScrollOffset(150);
    visible = list.visibleCells();
    EXPECT_EQ(visible.front().index, 1);
    EXPECT_EQ(visible.back().index, 4);
    EXPECT_EQ(visible.front().cell->transform().localPosition(), (Vector3{0, 50, 0}));
    // Still four cells after scrolling: the one that held row 0 is used again for a later row
    // instead of a fifth being made.
    EXPECT_EQ(list.pooledCellCount(), 4u);
    // Four fills although row 4 is the only new one: the rows that stay visible are filled again
    // as well.
    EXPECT_EQ(wnd.filled.size(), 4u);

    // An offset past the end is cut to the content length minus the view height: 1000 - 250 = 750.
    list.setScrollOffset(5000);
    EXPECT_FLOAT_EQ(list.scrollOffset(), 750.0f);

    // Two rows are 200 long and fit in 250, so the reload has to bring the old offset of 750 back
    // to 0 as well as drop the surplus cells.
    wnd.count = 2;
    list.reload();
    EXPECT_EQ(list.visibleCells().size(), 2u);
    EXPECT_FLOAT_EQ(list.scrollOffset(), 0.0f);
    // A component that cannot serve as a source is refused when it is set, by exception, and not
    // at the next reload.
    EXPECT_THROW(list.setDataSource(list), std::invalid_argument);
}

// A list in a panel on a canvas: with a size of its own it shows what that holds; without one it
// shows what the panel gives it, measured in its own units.
struct ListAreaCase {
    const char* name;
    Transform::RectMode mode;  // Fixed: the list has `listSize`
    // Left empty in the rows whose mode is not Fixed, since the test does not read it there.
    Vector2 listSize;
    Vector2 panelSize;
    float panelScale;
    bool vertical;
    int count;
    // Expected number of visible cells: those that fit, a partly visible one counted whole, plus
    // one for scrolling, but no more than there is data.
    std::size_t shown;
    // Content length minus the area along the scroll direction, or 0 when the data is shorter than
    // the area.
    float lastOffset;  // where scrolling ends
};

// The case name is enough to find the row in the table, so a failure prints that instead of all
// the numbers.
void PrintTo(const ListAreaCase& c, std::ostream* os) { *os << c.name; }

class RecyclingListAreaTest : public ::testing::TestWithParam<ListAreaCase> {};

TEST_P(RecyclingListAreaTest, ShowsTheCellsItsAreaHolds) {
    const ListAreaCase& c = GetParam();
    Scene scene;
    SceneObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<Canvas>();
    SceneObject& panel = canvas.createChild("Panel");
    panel.transform().setSize(c.panelSize);
    // The scale sits on the panel and not on the list, so the list must take its area in local
    // units to pass the scaled case.
    panel.transform().setLocalScale({c.panelScale, c.panelScale, 1.0f});
    auto& wnd = panel.addComponent<ListWnd>();
    SceneObject& listObj = panel.createChild("List");
    // Setting a size and setting a rect mode are alternatives: a list that follows its panel gets
    // no size of its own here.
    if (c.mode == Transform::RectMode::Fixed)
        listObj.transform().setSize(c.listSize);
    else
        listObj.transform().setRectMode(c.mode);
    SceneObject& cell = listObj.createChild("Cell");
    cell.addComponent<Label>();
    cell.setActive(false);
    auto& list = listObj.addComponent<RecyclingList>();
    list.cellTemplate = &cell;
    list.vertical = c.vertical;
    // The side along the scroll direction sets the step: 100 per row when vertical, 174 per card
    // when horizontal.
    list.cellSize = c.vertical ? Vector2{200, 100} : Vector2{174, 400};
    list.setDataSource(wnd);
    wnd.count = c.count;

    list.reload();
    EXPECT_EQ(list.visibleCells().size(), c.shown);
    // Far beyond every table row's content, so the offset read back is the list's own limit.
    list.setScrollOffset(1.0e6f);
    EXPECT_FLOAT_EQ(list.scrollOffset(), c.lastOffset);
}

using RectMode = Transform::RectMode;
// Worked through: 450 / 100 rounds up to 5 rows, plus one makes 6, and scrolling ends at 10 * 100
// - 450 = 550. Across, 1044 / 174 is exactly 6, plus one makes 7, and the end is 10 * 174 - 1044 =
// 696. Three cards take 522, less than the area, so the end is 0.
INSTANTIATE_TEST_SUITE_P(Areas, RecyclingListAreaTest,
                         ::testing::Values(
                             // 450 high: four and a half rows, plus one for scrolling.
                             ListAreaCase{"OwnSize", RectMode::Fixed, {200, 450}, {600, 600}, 1.0f, true, 10, 6u, 550.0f},
                             ListAreaCase{"TiledInItsPanel", RectMode::Tile, {}, {600, 450}, 1.0f, true, 10, 6u, 550.0f},
                             ListAreaCase{"FillingItsPanel", RectMode::Fill, {}, {600, 450}, 1.0f, true, 10, 6u, 550.0f},
                             // A panel drawn twice as large holds as many of the list's units.
                             ListAreaCase{"InAScaledPanel", RectMode::Tile, {}, {600, 450}, 2.0f, true, 10, 6u, 550.0f},
                             // Six cards wide: three cards all show and there is nothing to scroll.
                             ListAreaCase{"ShortDataAcross", RectMode::Tile, {}, {1044, 400}, 1.0f, false, 3, 3u, 0.0f},
                             ListAreaCase{"LongDataAcross", RectMode::Tile, {}, {1044, 400}, 1.0f, false, 10, 7u, 696.0f}));

// Sits on the same object as the animator, and the test does nothing else to connect the two. Name
// and parameter are joined without a separator, so the key PlaySound with "wind" is logged as
// "PlaySoundwind".
class CloudReceiver : public Component, public AnimationEventReceiver {
public:
    std::vector<std::string> calls;
    void onAnimationEvent(const AnimationEvent& e) override { calls.push_back(e.functionName + e.stringParameter); }
};

TEST(AnimatorTest, PlaysStatesFiresKeyFramesAndEnds) {
    Scene scene;
    // Steps of a quarter second divide the state lengths evenly: P1 takes four steps and P3 eight.
    ScriptedClock clock(scene, 0.25f);
    SceneObject& o = scene.createObject("Cloud");
    auto& receiver = o.addComponent<CloudReceiver>();
    auto& animator = o.addComponent<Animator>();
    // Key times are fractions of the state's length, not seconds. P3 shows it: it lasts two
    // seconds, and its key at 1.0 has not fired after one second.
    animator.addState(
        {"P1", 1.0f, false, {AnimationEvent::Key(0.0f, "PlaySound", "wind"), AnimationEvent::Key(1.0f, "IntoEnd")}});
    animator.addState(
        {"P3", 2.0f, false, {AnimationEvent::Key(0.5f, "CloseMask"), AnimationEvent::Key(1.0f, "CloseObj")}});
    animator.addState({"Idle", 1.0f, true, {AnimationEvent::Key(0.5f, "Blink")}});
    std::vector<std::string> ended;
    animator.onStateEnd.addListener([&](const std::string& s) { ended.push_back(s); });

    animator.play("P1");
    // A key at 0.0 belongs to the first step after play(), so one frame is enough to see it.
    clock.frames(1);
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"PlaySoundwind"}));
    // Together with the first frame this makes one second, the whole of P1. The key at the very
    // end still fires, the end is reported once, and the time stays at 1.0 instead of wrapping.
    clock.frames(3);
    EXPECT_EQ(receiver.calls.back(), "IntoEnd");
    EXPECT_EQ(ended, (std::vector<std::string>{"P1"}));
    EXPECT_FALSE(animator.isPlaying());
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 1.0f);

    animator.play("P3");
    receiver.calls.clear();
    // Four steps are one of P3's two seconds, so the key at half way has fired and the closing one
    // has not.
    clock.frames(4);
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"CloseMask"}));
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f);

    // Starting another state while P3 is half way replaces it, so CloseObj does not turn up among
    // the calls counted below.
    animator.play("Idle");
    receiver.calls.clear();
    // Eight steps are two rounds of the one-second looping state, with one Blink in each, and it
    // keeps playing.
    clock.frames(8);
    EXPECT_EQ(receiver.calls.size(), 2u);
    EXPECT_TRUE(animator.isPlaying());

    // The capture must exist before the call that logs. An unknown name is reported to the console
    // and leaves the current state as it was.
    ScopedConsoleCapture console;
    animator.play("Missing");
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_TRUE(console.contains("'Missing' could not be found"));
}

TEST(AudioSourceTest, PlaysForClipLengthInRealTimeUnlessLooping) {
    Scene scene;
    ScriptedClock clock(scene, 0.5f);
    // With scaled time standing still, only real time can move the playback on, so reaching the
    // end of the clip proves which one is used.
    scene.setTimeScale(0.0f);
    auto& source = scene.createObject("SoundPlayer(SOUND)").addComponent<AudioSource>();
    source.play();
    EXPECT_FALSE(source.isPlaying());  // no clip
    source.clip = std::make_shared<AudioClip>("hit", 1.2f);
    // Volume is limited to 1 from above, so 1.5 reads back as 1.
    source.setVolume(1.5f);
    EXPECT_FLOAT_EQ(source.volume(), 1.0f);
    source.play();
    // Two steps make 1.0 second, just short of the 1.2 second clip.
    clock.frames(2);
    EXPECT_TRUE(source.isPlaying());
    source.pause();
    // These two seconds would run past the end if the pause did not hold the position at 1.0.
    clock.frames(4);
    EXPECT_TRUE(source.isPaused());
    source.unPause();
    // One more half second takes the position from 1.0 past 1.2, so playback ends here and not
    // during the pause.
    clock.frames(1);
    EXPECT_FALSE(source.isPlaying());

    source.loop = true;
    source.play();
    // Playing again starts from the beginning: 2.5 seconds are two rounds of 1.2 and a rest of
    // 0.1. The check allows a small error because that rest comes from float arithmetic.
    clock.frames(5);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.1f, 1e-5f);
}

TEST(InputFieldTest, LimitCountsCharactersNotBytes) {
    Scene scene;
    auto& input = scene.createObject("Account").addComponent<InputField>();
    std::vector<std::string> changes;
    input.onValueChanged.addListener([&](const std::string& s) { changes.push_back(s); });
    input.characterLimit = 3;
    // The first six bytes count as two characters, so x is the third and last that fits, and yz is
    // cut off. A limit in bytes would have split a character.
    input.setText("\xE5\x8B\x87\xE8\x80\x85xyz");
    EXPECT_EQ(input.text(), "\xE5\x8B\x87\xE8\x80\x85x");
    // The same text as the one already stored is no change, so the listener has still been called
    // just once.
    input.setText("\xE5\x8B\x87\xE8\x80\x85x");
    EXPECT_EQ(changes.size(), 1u);
}

TEST(WorkerPoolTest, RoutineAwaitsJobAndReadsResultOrError) {
    Scene scene;
    ScriptedClock clock(scene);
    WorkerPool pool(2);
    struct Host : Component {
        int result = 0;
        std::string error;
        // The pool is held by reference in the suspended routine and must outlive it. The jobs are
        // locals of the routine and so live on across its waits.
        Routine run(WorkerPool& p) {
            auto job = p.run([] { return 6 * 7; });
            co_await job;
            result = job->get();
            auto failing = p.run([]() -> int { throw std::runtime_error("parse failed"); });
            // The wait stands outside the try block on purpose of the check: a job that throws
            // still ends the wait normally, and its exception comes out of get().
            co_await failing;
            try {
                failing->get();
            } catch (const std::runtime_error& e) {
                error = e.what();
            }
        }
    };
    auto& host = scene.createObject("Loader").addComponent<Host>();
    host.startRoutine(host.run(pool));
    // The jobs run on worker threads, so the number of frames until they finish is not fixed; the
    // test polls with a large bound. It waits for the error because that is written last, when the
    // result is already there.
    EXPECT_TRUE(clock.runUntil([&] { return !host.error.empty(); }, 1'000'000));
    EXPECT_EQ(host.result, 42);
    EXPECT_EQ(host.error, "parse failed");
}

}  // namespace

namespace {

// Reads the input as the back-key handler and the touch trail do, once per frame.
class InputProbe : public Component {
public:
    // Counts the frames in which the flag was seen, so a flag that stayed up for a second step
    // would show as 2.
    int backPresses = 0;
    int downs = 0;
    Vector2 lastHeld;

protected:
    void update() override {
        Input& in = scene()->input();
        backPresses += in.backKeyReleased() ? 1 : 0;
        downs += in.pointerDown() ? 1 : 0;
        // Stored only while the pointer is held, so the last position outlasts the release.
        if (in.pointerHeld()) lastHeld = in.pointerPosition();
    }
};

TEST(InputTest, PerFrameFlagsHoldForExactlyOneStep) {
    Scene scene;
    ScriptedClock clock(scene);
    auto& probe = scene.createObject("Root").addComponent<InputProbe>();
    scene.input().releaseBackKey();
    scene.input().pressPointer({10, 20});
    // Both events arrive before the first step, and three steps then run. Counts of 1 show that
    // the flags were up in one step and down in the other two.
    clock.frames(3);
    EXPECT_EQ(probe.backPresses, 1);
    EXPECT_EQ(probe.downs, 1);
    // The pointer has been held since the press, so a move needs no new press to be seen by the
    // probe.
    scene.input().movePointer({30, 40});
    clock.frames(1);
    EXPECT_EQ(probe.lastHeld, (Vector2{30, 40}));
    scene.input().releasePointer();
    clock.frames(1);
    EXPECT_FALSE(scene.input().pointerHeld());
}

TEST(ScreenTest, CapturesAreCountedAndReleasedWithTheirOwner) {
    Scene scene;
    scene.screen().width = 1920;
    scene.screen().height = 1080;
    auto pic = scene.screen().capture(TextureFormat::RGB24, false, scene.time().frameCount);
    EXPECT_EQ(pic->width, 1920);
    EXPECT_EQ(pic->format, TextureFormat::RGB24);
    EXPECT_EQ(scene.screen().captureCount(), 1);
    EXPECT_EQ(scene.screen().liveCaptures(), 1u);
    // This drops the sole owner of the picture. The live count falls with it, while captureCount
    // above counts the captures made.
    pic.reset();
    EXPECT_EQ(scene.screen().liveCaptures(), 0u);
}

TEST(ScrollRectTest, ADragMovesTheContentWithinItsOverflowAndReportsThePosition) {
    Scene scene;
    SceneObject& view = scene.createObject("View");
    view.transform().setSize({100, 100});
    SceneObject& content = view.createChild("Content");
    content.transform().setSize({100, 250});
    ScrollRect& scroll = view.addComponent<ScrollRect>();
    DragScroll& finger = view.addComponent<DragScroll>();
    scroll.content = &content.transform();
    scroll.viewport = &view.transform();
    std::vector<float> reported;
    // The callback writes to a local of this test by reference, so it must not be called after the
    // test has ended. It keeps y alone, as the view scrolls vertically.
    scroll.onValueChanged.bind(scroll, [&reported](ScrollRect&, Vector2 p) { reported.push_back(p.y); });
    EXPECT_FALSE(finger.takes(Pointer::Kind::Click)) << "a tap goes on to what lies under the view";

    struct Case {
        const char* name;
        Vector2 delta;
        // y is the content's local position after the drag; position is the normalized one, 1 at
        // the top and 0 at the foot.
        float y, position;
    };
    // Screen y grows upwards: a finger moving up brings the foot of the content into view.
    const Case cases[] = {
        {"up", {30, 100}, 100, 1.0f - 100.0f / 150.0f},
        {"up past the foot", {0, 100}, 150, 0},
        {"down past the top", {0, -400}, 0, 1},
    };
    // The cases build on each other, as the content is not put back between them. The overflow is
    // 250 - 100 = 150: the first drag goes to 100, the second would reach 200 and stops at 150,
    // and the third would reach -250 and stops at 0. At 100 the normalized position is 1 - 100 /
    // 150, a third.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Pointer::send(view, Pointer::Kind::Drag, {{}, c.delta, 0}));
        EXPECT_FLOAT_EQ(content.transform().localPosition().y, c.y);
        EXPECT_FLOAT_EQ(content.transform().localPosition().x, 0) << "not a horizontal view";
        EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), c.position);
    }
    // One report for each drag, including the two that were cut short at an edge.
    EXPECT_EQ(reported.size(), 3u);

    // Content of 80 in a view of 100 has no overflow. The drag is still taken by the view, but
    // there is no range to move in.
    content.transform().setSize({100, 80});
    content.transform().setLocalPosition({});
    EXPECT_TRUE(Pointer::send(view, Pointer::Kind::Drag, {{}, {0, 50}, 0}));
    EXPECT_FLOAT_EQ(content.transform().localPosition().y, 0) << "content that fits does not move";
}

}  // namespace
