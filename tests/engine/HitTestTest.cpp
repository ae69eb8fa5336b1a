// Where a touch lands: rectangles placed through parents, pivots, scales, tiles, canvases and
// cameras, and the topmost touch target at a point in drawing order.
#include "engine/Input/HitTest.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using namespace Velmo::Engine;
using RectMode = Transform::RectMode;

namespace {

// The screen is 1280 x 720: a root canvas's origin lies at (640, 360).
class HitTestTest : public ::testing::Test {
public:
    // The canvas is the scene's first object and has no parent, so tests that hang pictures on it
    // measure from the screen's centre, with x to the right and y upwards.
    HitTestTest() : canvas(scene.createObject("MainCanvas")) { canvas.addComponent<Canvas>(); }

    // A picture that takes touches, `size` wide and high, at `position` in its parent.
    SceneObject& picture(const std::string& name, SceneObject& parent, Vector2 position, Vector2 size) {
        // The new object goes in after the children its parent already has, so the order of calls
        // is the drawing order the tests rely on. The position is that of the pivot, in the
        // parent's units, and z stays 0.
        SceneObject& o = scene.createObject(name, &parent);
        o.transform().setLocalPosition({position.x, position.y, 0.0f});
        o.transform().setSize(size);
        // The image makes the object a touch target; tests that want a picture touches pass
        // through clear raycastTarget afterwards.
        o.addComponent<Image>();
        return o;
    }

protected:
    // Gives the name of the object hit instead of a pointer, so a failed comparison prints both
    // names. A miss reads as "nothing", which no test may use as an object name.
    std::string at(Vector2 point) const {
        const SceneObject* found = HitTest::At(scene, point);
        return found ? found->name() : std::string("nothing");
    }

    // Must stay declared before canvas: members are initialised in declaration order, and the
    // canvas reference is bound to an object this scene creates.
    Scene scene;
    SceneObject& canvas;
};

TEST_F(HitTestTest, RectanglesFollowPositionPivotAndScaleThroughTheParents) {
    // With the pivot in the middle, the panel's centre lands at (740, 410). Its scale of 2 makes
    // it 400 by 200 on screen, so it runs from x 540 to 940 and from y 310 to 510.
    SceneObject& panel = picture("Panel", canvas, {100.0f, 50.0f}, {200.0f, 100.0f});
    panel.transform().setLocalScale({2.0f, 2.0f, 1.0f});
    SceneObject& icon = picture("Icon", panel, {10.0f, 0.0f}, {20.0f, 30.0f});
    // Pivot (0, 0) is the lower left corner, so the icon grows right and up from its position
    // instead of around it.
    icon.transform().setPivot({0.0f, 0.0f});

    const ScreenRect p = *HitTest::RectOf(panel);
    EXPECT_FLOAT_EQ(p.min.x, 640.0f + 100.0f - 200.0f);
    EXPECT_FLOAT_EQ(p.max.y, 360.0f + 50.0f + 100.0f);
    // The icon's corner lies at its position, and its size doubles with the panel's scale.
    const ScreenRect i = *HitTest::RectOf(icon);
    // The panel's scale applies to the child's offset as well as to its size: 10 units become 20
    // pixels from the panel's centre at 740, giving 760. The width of 20 becomes 40, so the right
    // edge is at 800.
    EXPECT_FLOAT_EQ(i.min.x, 740.0f + 20.0f);
    EXPECT_FLOAT_EQ(i.min.y, 410.0f);
    EXPECT_FLOAT_EQ(i.max.x, 760.0f + 40.0f);
    EXPECT_FLOAT_EQ(i.max.y, 410.0f + 60.0f);
}

TEST_F(HitTestTest, TiledWidgetsShareTheirWindowAroundWhatHasASizeOfItsOwn) {
    SceneObject& window = scene.createObject("Window", &canvas);
    // Filling the root canvas makes the window 1280 by 720, the area that the tiles below divide.
    window.transform().setRectMode(RectMode::Fill);
    // A container covers the window and leaves its parts to the window's tiles.
    SceneObject& panel = scene.createObject("Panel", &window);
    panel.transform().setRectMode(RectMode::Tile);
    // The return type is spelled out because a lambda's deduced type would drop the reference and
    // try to return the object by value.
    const auto tiled = [&](const char* name, SceneObject& parent) -> SceneObject& {
        SceneObject& t = scene.createObject(name, &parent);
        t.transform().setRectMode(RectMode::Tile);
        return t;
    };
    // Creation order sets the tile order. The panel comes first in the window, so its Title and
    // OkBtn take the top row, and Decor and Note, created after it, take the bottom row.
    tiled("Title", panel).addComponent<Label>();
    Button& ok = tiled("OkBtn", panel).addComponent<Button>();
    tiled("Decor", window).addComponent<Image>();
    tiled("Note", window).addComponent<Label>();

    // Four tiles, two by two from the top left: a text takes its whole tile, a control the size
    // of a button in its middle, a picture nothing until a line sizes it.
    const ScreenRect title = *HitTest::RectOf(*panel.find("Title"));
    // Each tile is 640 by 360. Title has the top left one, so its lower left corner is at y 360,
    // half way up the screen.
    EXPECT_EQ(title.min, (Vector2{0.0f, 360.0f}));
    EXPECT_EQ(title.max, (Vector2{640.0f, 720.0f}));
    const ScreenRect button = *HitTest::RectOf(ok.sceneObject());
    // The top right tile runs from (640, 360) to (1280, 720), and the button sits at its middle,
    // (960, 540), without stretching to fill it.
    EXPECT_EQ(button.centre(), (Vector2{960.0f, 540.0f}));
    EXPECT_EQ(button.max - button.min, (Vector2{160.0f, 64.0f}));
    // An unsized picture still has a rectangle, only one without area. That differs from an object
    // no camera can show, for which RectOf returns no value at all.
    EXPECT_FALSE(HitTest::RectOf(*window.find("Decor"))->hasArea());
    EXPECT_EQ(HitTest::RectOf(*window.find("Note"))->min, (Vector2{640.0f, 0.0f}));

    // Art sized to its sprite that takes no touch lies over the tiles without moving them, and a
    // finger reaches them through it.
    picture("Art", panel, {0.0f, 0.0f}, {1280.0f, 360.0f}).getComponent<Image>()->raycastTarget = false;
    // Art spans y 180 to 540 across the whole width. Title's lower edge staying at 360 shows that
    // Art took no band away from the tiles.
    EXPECT_EQ(HitTest::RectOf(*panel.find("Title"))->min, (Vector2{0.0f, 360.0f}));
    // The button's centre at y 540 lies exactly on Art's top edge, and edges count as inside. Art
    // also comes later in the panel, so the touch reaches OkBtn only because Art is no touch
    // target.
    EXPECT_EQ(at(button.centre()), "OkBtn");

    // A part with a size of its own keeps its place; the tiles move out of its band.
    SceneObject& list = picture("List", panel, {0.0f, 0.0f}, {1280.0f, 360.0f});
    // Same size and place as Art, but this picture takes touches, so it claims the band from y 180
    // to 540 and the tiles have to give way.
    EXPECT_EQ(HitTest::RectOf(list)->min, (Vector2{0.0f, 180.0f}));
    const ScreenRect above = *HitTest::RectOf(*panel.find("Title"));
    // What is left is 180 pixels above the band and 180 below, one row of tiles in each. Title's
    // tile shrinks from 360 to 180 high and keeps its width of 640.
    EXPECT_EQ(above.min, (Vector2{0.0f, 540.0f}));
    EXPECT_EQ(above.max, (Vector2{640.0f, 720.0f}));
    EXPECT_EQ(HitTest::RectOf(*window.find("Note"))->max, (Vector2{1280.0f, 180.0f}));

    // A tile's position moves it from its place.
    ok.transform().setLocalPosition({10.0f, -5.0f, 0.0f});
    // The button's tile is now (640, 540) to (1280, 720) with its middle at (960, 630). The offset
    // of (10, -5) is added to that, not to the centre of the parent.
    EXPECT_EQ(HitTest::RectOf(ok.sceneObject())->centre(), (Vector2{970.0f, 625.0f}));
    // The point is 85 pixels above List's top edge at 540, so List, though drawn later, does not
    // take the touch.
    EXPECT_EQ(at({970.0f, 625.0f}), "OkBtn");
}

// One row of the table below: a scene to build and the name of the object a touch at the centre
// must find.
struct TopCase {
    // Also becomes part of the test's name, so it has to be unique in the table and made of
    // letters, digits and underscores only.
    const char* name;
    // Builds the scene under the canvas; the touch is at the screen's centre.
    std::function<void(HitTestTest&, Scene&, SceneObject& canvas)> build;
    const char* found;
};
// GoogleTest finds this by argument lookup, so it must stay in the same namespace as TopCase.
// Without it, failures would show the struct as raw bytes.
void PrintTo(const TopCase& c, std::ostream* os) { *os << c.name; }

class HitTestTopTest : public HitTestTest, public ::testing::WithParamInterface<TopCase> {};

TEST_P(HitTestTopTest, FindsTheTopmostTouchTarget) {
    // The builders are lambdas outside the fixture: they can call picture because it is public,
    // while the protected scene and canvas have to be handed to them.
    GetParam().build(*this, scene, canvas);
    EXPECT_EQ(at({640.0f, 360.0f}), GetParam().found);
}

const Vector2 Centre{0.0f, 0.0f};
// Placed at Centre on the canvas, this covers x 590 to 690 and y 310 to 410, so the touch at (640,
// 360) falls well inside it.
const Vector2 Big{100.0f, 100.0f};

INSTANTIATE_TEST_SUITE_P(
    Cases, HitTestTopTest,
    ::testing::Values(TopCase{"later_sibling_above_earlier",
                              [](HitTestTest& t, Scene&, SceneObject& c) {
                                  // Both pictures cover the same square, so nothing but their
                                  // order among the siblings can decide.
                                  t.picture("Under", c, Centre, Big);
                                  t.picture("Over", c, Centre, Big);
                              },
                              "Over"},
                      TopCase{"child_above_its_parent",
                              [](HitTestTest& t, Scene&, SceneObject& c) {
                                  SceneObject& parent = t.picture("Parent", c, Centre, Big);
                                  t.picture("Child", parent, Centre, {10.0f, 10.0f});
                              },
                              "Child"},
                      TopCase{"higher_sorting_order_above_a_later_canvas",
                              [](HitTestTest& t, Scene& s, SceneObject& c) {
                                  // OtherCanvas is created later and keeps its default order. The
                                  // 5 has to outweigh that, or its picture would lie on top.
                                  c.getComponent<Canvas>()->sortingOrder = 5;
                                  t.picture("OnMain", c, Centre, Big);
                                  SceneObject& alert = s.createObject("OtherCanvas");
                                  alert.addComponent<Canvas>();
                                  t.picture("OnOther", alert, Centre, Big);
                              },
                              "OnMain"},
                      TopCase{"a_window_canvas_overriding_its_order",
                              [](HitTestTest& t, Scene&, SceneObject& c) {
                                  SceneObject& window = t.picture("OwnCanvas", c, Centre, Big);
                                  auto& own = window.addComponent<Canvas>();
                                  // Later covers the same square and follows as a sibling, so it
                                  // would win by sibling order alone. The window's own order of 3
                                  // lifts it out of that comparison.
                                  own.overrideSorting = true;
                                  own.sortingOrder = 3;
                                  t.picture("Later", c, Centre, Big);
                              },
                              "OwnCanvas"},
                      TopCase{"an_inactive_blocker",
                              [](HitTestTest& t, Scene&, SceneObject& c) {
                                  t.picture("Under", c, Centre, Big);
                                  t.picture("Hidden", c, Centre, Big).setActive(false);
                              },
                              "Under"},
                      TopCase{"a_group_that_blocks_no_touches",
                              [](HitTestTest& t, Scene&, SceneObject& c) {
                                  t.picture("Under", c, Centre, Big);
                                  SceneObject& group = t.picture("Group", c, Centre, Big);
                                  // The flag must hold for the group's own picture and for
                                  // everything below it: both Group and InGroup come after Under
                                  // and would otherwise take the touch.
                                  group.addComponent<CanvasGroup>().blocksRaycasts = false;
                                  t.picture("InGroup", group, Centre, Big);
                              },
                              "Under"},
                      TopCase{"a_graphic_that_is_not_a_touch_target",
                              [](HitTestTest& t, Scene&, SceneObject& c) {
                                  t.picture("Under", c, Centre, Big);
                                  t.picture("Decor", c, Centre, Big).getComponent<Image>()->raycastTarget = false;
                              },
                              "Under"},
                      TopCase{"a_label_takes_no_touch",
                              [](HitTestTest& t, Scene& s, SceneObject& c) {
                                  t.picture("Under", c, Centre, Big);
                                  // Built by hand because picture would add an Image, which takes
                                  // touches. The explicit size makes sure the label is passed over
                                  // for being a text, not for lacking area.
                                  SceneObject& text = s.createObject("Text", &c);
                                  text.transform().setSize(Big);
                                  text.addComponent<Label>();
                              },
                              "Under"},
                      TopCase{"a_button_without_a_picture_still_takes_touches",
                              [](HitTestTest& t, Scene& s, SceneObject& c) {
                                  t.picture("Under", c, Centre, Big);
                                  SceneObject& b = s.createObject("Bare", &c);
                                  b.transform().setSize(Big);
                                  b.addComponent<Button>();
                              },
                              "Bare"},
                      TopCase{"a_point_on_an_edge_belongs_to_the_rectangle",
                              [](HitTestTest& t, Scene&, SceneObject& c) {
                                  t.picture("Under", c, Centre, Big);
                                  // Its centre is at x 690 and its half width is 50, so its left
                                  // edge lies at exactly 640, the touch's x. Were edges left out,
                                  // Under would be found.
                                  t.picture("RightOfCentre", c, {50.0f, 0.0f}, Big);
                              },
                              "RightOfCentre"},
                      TopCase{"no_area_no_touch",
                              [](HitTestTest& t, Scene&, SceneObject& c) {
                                  t.picture("Under", c, Centre, Big);
                                  // Its lower and upper edges both lie at y 360, the touch's y.
                                  // Since edges count as inside, a plain bounds check would accept
                                  // it; the test for area has to come as well.
                                  t.picture("Flat", c, Centre, {100.0f, 0.0f});
                              },
                              "Under"},
                      TopCase{"the_transition_mask_over_a_window",
                              [](HitTestTest& t, Scene& s, SceneObject& c) {
                                  SceneObject& world = s.createObject("GameMain");
                                  c.setParent(&world);
                                  t.picture("SettingBtn", c, Centre, Big);
                                  // A mask copied under the world parent after the canvas, on a canvas of its own.
                                  SceneObject& mask = s.createObject("ChangeMask(Clone)", &world);
                                  // The mask's parent is no canvas, so this canvas is a root like
                                  // the main one, and its order of 100 is compared with that one's
                                  // default.
                                  mask.addComponent<Canvas>().sortingOrder = 100;
                                  mask.transform().setRectMode(RectMode::Fill);
                                  SceneObject& image = s.createObject("MaskImage", &mask);
                                  image.transform().setRectMode(RectMode::Fill);
                                  image.addComponent<Image>();
                              },
                              "MaskImage"},
                      TopCase{"a_camera_shown_screen_under_the_canvases",
                              [](HitTestTest& t, Scene& s, SceneObject& c) {
                                  SceneObject& world = s.createObject("GameMain");
                                  c.setParent(&world);
                                  SceneObject& map = s.createObject("MapOverlay(Clone)", &world);
                                  map.transform().setRectMode(RectMode::Fill);
                                  // An orthographic camera where a world unit spans 36 pixels.
                                  SceneObject& eye = s.createObject("MapCamera", &map);
                                  auto& camera = eye.addComponent<Camera>();
                                  camera.orthographic = true;
                                  // This is half the height of the view: 720 pixels over 20 units
                                  // gives the 36 pixels for each unit.
                                  camera.orthographicSize = 10.0f;
                                  eye.transform().setLocalPosition({5.0f, 0.0f, -10.0f});
                                  // The stage shares the camera's x of 5, so it appears at the
                                  // screen's centre. Two units make 72 pixels, which covers x 604
                                  // to 676 and y 324 to 396.
                                  t.picture("Stage", map, {5.0f, 0.0f}, {2.0f, 2.0f});
                                  // A canvas picture off the centre covers nothing there.
                                  t.picture("Elsewhere", c, {300.0f, 0.0f}, Big);
                              },
                              "Stage"},
                      TopCase{"a_canvas_over_a_camera_shown_screen",
                              [](HitTestTest& t, Scene& s, SceneObject& c) {
                                  SceneObject& world = s.createObject("GameMain");
                                  SceneObject& map = s.createObject("MapOverlay(Clone)", &world);
                                  SceneObject& eye = s.createObject("MapCamera", &map);
                                  eye.addComponent<Camera>().orthographic = true;
                                  eye.transform().setLocalPosition({0.0f, 0.0f, -10.0f});
                                  // The camera looks straight at the stage's middle, so the touch
                                  // falls on it whatever the default camera size is.
                                  t.picture("Stage", map, Centre, {2.0f, 2.0f});
                                  c.setParent(&world);
                                  // GameMain has two children here, so index 1 puts the canvas
                                  // after the map. In the case before, the canvas comes first.
                                  c.setSiblingIndex(1);
                                  t.picture("Popup", c, Centre, Big);
                              },
                              "Popup"}),
    [](const ::testing::TestParamInfo<TopCase>& info) { return std::string(info.param.name); });

TEST_F(HitTestTest, ACameraShowsOnlyWhatLiesInFrontOfIt) {
    // Screens lie under the scene's root, as the world parent holds them.
    SceneObject& world = scene.createObject("Battle", &scene.createObject("GameMain"));
    SceneObject& eye = scene.createObject("MainCamera", &world);
    auto& camera = eye.addComponent<Camera>();
    eye.transform().setLocalPosition({0.0f, 0.0f, -10.0f});
    SceneObject& front = picture("Front", world, Centre, {1.0f, 1.0f});
    // A perspective camera of 60 degrees: one unit at ten units' depth spans 62.35 pixels.
    const ScreenRect r = *HitTest::RectOf(front);
    // At a depth of 10 the upper half of the view is 10 * tan(30°) = 5.77 units high and fills 360
    // pixels, which gives 62.35 pixels for one unit.
    EXPECT_NEAR(r.max.y - r.min.y, 360.0 / (10.0 * std::tan(30.0 * 3.14159265 / 180.0)), 0.01);
    EXPECT_NEAR(r.centre().x, 640.0f, 1e-3);
    (void)camera;
    // The camera stands at z -10 and looks towards greater z, so the picture is now ten units
    // behind it. Projecting it regardless would give a mirrored rectangle at the same place.
    front.transform().setLocalPosition({0.0f, 0.0f, -20.0f});
    EXPECT_FALSE(HitTest::RectOf(front).has_value());
    EXPECT_EQ(at({640.0f, 360.0f}), "nothing");
}

TEST_F(HitTestTest, DescribeNamesThePathFromTheWindow) {
    SceneObject& window = scene.createObject("MainWnd(Clone)", &canvas);
    SceneObject& button = picture("SettingBtn", scene.createObject("Panel", &window), Centre, Big);
    // The path starts below the canvas: MainCanvas is left out, and the clone suffix stays in the
    // window's name.
    EXPECT_EQ(HitTest::Describe(button), "MainWnd(Clone)/Panel/SettingBtn");
}

}  // namespace
