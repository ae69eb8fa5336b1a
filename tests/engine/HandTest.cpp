// The player's hand: each gesture reaches the widgets in the order and at the times a finger
// gives, objects are found by path with errors that name the missing part, and the tree dump
// shows what a screen holds.
#include "engine/Input/Hand.h"
#include "engine/Input/ObjectPath.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Input/TreeDump.h"
#include "engine/Rendering/Renderer.h"
#include "engine/ScriptedClock.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Label.h"
#include "engine/UI/PointerEvents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Velmo::Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Every pointer event an object receives, with the real time it came at.
struct EventLog {
    // Filled together with `times`, so the same index in both lists belongs to one event.
    std::vector<std::string> events;
    std::vector<double> times;
    // Sum of the deltas of all drag events, which does not depend on how many moves the gesture
    // was split into.
    Vector2 dragged;

    // The listeners keep a pointer to this log and a reference to the scene, so both have to
    // outlive the events. The name is copied here, and renaming the object later does not change
    // the entries.
    void watch(Scene& scene, SceneObject& object) {
        auto& p = object.addComponent<PointerEvents>();
        const std::string name = object.name();
        // Builds one listener per event kind. `what` is kept as a bare pointer, which holds
        // because the callers pass string literals.
        const auto note = [this, &scene, name](const char* what) {
            return [this, &scene, name, what](const PointerEventData&) {
                events.push_back(name + "." + what);
                // Unscaled time is used, so a changed time scale would not distort the measured
                // gaps.
                times.push_back(scene.time().unscaledTime);
            };
        };
        p.down.addListener(note("down"));
        p.up.addListener(note("up"));
        p.click.addListener(note("click"));
        p.enter.addListener(note("enter"));
        p.exit.addListener(note("exit"));
        p.beginDrag.addListener(note("beginDrag"));
        p.endDrag.addListener(note("endDrag"));
        p.drop.addListener(note("drop"));
        // Moves are added up but not listed as events, which keeps the expected event lists free
        // of the number of steps in a drag.
        p.drag.addListener([this](const PointerEventData& d) { dragged = dragged + d.delta; });
    }
};

// Reads the touches every frame, as a pinch zoom does.
class TouchReader final : public Component {
public:
    // One entry for every frame in which at least two touches were down.
    std::vector<float> distances;
    // Phase of the first touch in every frame that has a touch, also when it is the only one.
    std::vector<TouchPhase> firstPhases;
    int backKeys = 0;

protected:
    void update() override {
        const Input& input = scene()->input();
        if (input.backKeyReleased()) ++backKeys;
        if (input.touchCount() > 0) firstPhases.push_back(input.touch(0).phase);
        // The phase is recorded above this return, so frames with one finger still count there,
        // while a distance needs two.
        if (input.touchCount() < 2) return;
        const Vector2 d = input.touch(1).position - input.touch(0).position;
        distances.push_back(std::sqrt(d.x * d.x + d.y * d.y));
    }
};

// A scene with one canvas and one open window, and a hand that acts on it. Tests build their
// widgets below the window with add() and address them through paths that start with "HeroWnd".
class HandTest : public ::testing::Test {
protected:
    // The hand gets a callback that steps the clock by one frame, so a gesture that has to last
    // drives the scene itself and the test just calls it. The callback uses the clock through the
    // fixture, and the clock is declared before the hand.
    HandTest()
        : canvas(scene.createObject("MainCanvas")), window(scene.createObject("HeroWnd(Clone)", &canvas)),
          hand(scene, [this] { clock.frames(1); }) {
        canvas.addComponent<Canvas>();
        // The window fills the canvas, which gives the parts below it an area on the screen to be
        // touched.
        window.transform().setRectMode(Transform::RectMode::Fill);
    }

    // Parts share their parent's rectangle in tiles, as a window builder places them.
    SceneObject& add(const std::string& path) {
        // Walks the path part by part below the window and creates what is missing. "Panel/OkBtn"
        // first finds or makes Panel, then OkBtn inside it, and returns OkBtn. Parts that exist
        // are reused, so calling add() again with the same path returns the same object.
        SceneObject* parent = &window;
        std::string_view rest = path;
        while (true) {
            const auto slash = rest.find('/');
            // For the last part `slash` is npos, and substr() then takes all that is left.
            const std::string part(rest.substr(0, slash));
            SceneObject* next = parent->find(part);
            if (!next) {
                next = &parent->createChild(part);
                next->transform().setRectMode(Transform::RectMode::Tile);
            }
            parent = next;
            if (slash == std::string_view::npos) return *parent;
            rest = rest.substr(slash + 1);
        }
    }

    // The order of these members matters: the clock and both objects are made from the scene, and
    // the hand is given the scene and a callback that uses the clock.
    Scene scene;
    ScriptedClock clock{scene, 0.1f};
    SceneObject& canvas;
    SceneObject& window;
    Hand hand;
    EventLog log;
};

TEST_F(HandTest, TapClicksTheButtonOnceAcrossAFrame) {
    Button& button = add("Panel/LevelUpBtn").addComponent<Button>();
    int clicks = 0;
    button.onClick.addListener([&] { ++clicks; });
    log.watch(scene, button.sceneObject());

    // The window is really called "HeroWnd(Clone)"; a path may leave the suffix out.
    hand.tap("HeroWnd/Panel/LevelUpBtn");

    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(log.events, ElementsAre("LevelUpBtn.down", "LevelUpBtn.up", "LevelUpBtn.click"));
    EXPECT_GT(log.times[1], log.times[0]);  // the finger stays down for a frame
}

TEST_F(HandTest, HoldKeepsTheFingerDownForTheTimeGiven) {
    log.watch(scene, add("AddExp/Item0"));

    hand.hold("HeroWnd/AddExp/Item0", 2.5);

    // An assertion and not an expectation, because the lines below index into the times.
    ASSERT_THAT(log.events, ElementsAre("Item0.down", "Item0.up", "Item0.click"));
    // The small margin takes up the rounding that comes from adding many steps of 0.1.
    EXPECT_GE(log.times[1] - log.times[0], 2.5 - 1e-6);
    EXPECT_LT(log.times[1] - log.times[0], 2.5 + 0.1 + 1e-6);  // released in the frame the time is up
}

TEST_F(HandTest, DragMovesFromOneObjectToTheOtherAndDropsThere) {
    SceneObject& from = add("Team/Slot0");
    SceneObject& to = add("Team/Slot3");
    // Fixed sizes and positions replace the tile layout, so the distance between the slots is
    // known: 130 - 10 = 120 across and -40 - 20 = -60 in height, the sums checked at the end.
    from.transform().setSize({50, 50});
    to.transform().setSize({50, 50});
    from.transform().setLocalPosition({10, 20, 0});
    to.transform().setLocalPosition({130, -40, 0});
    log.watch(scene, from);
    log.watch(scene, to);

    hand.drag("HeroWnd/Team/Slot0", "HeroWnd/Team/Slot3");

    // The target gets its enter before the finger lifts, and its drop comes between the source's
    // up and endDrag. A drag that moved away gives no click.
    EXPECT_THAT(log.events, ElementsAre("Slot0.down", "Slot0.beginDrag", "Slot0.exit", "Slot3.enter", "Slot0.up",
                                        "Slot3.drop", "Slot0.endDrag"));
    EXPECT_FLOAT_EQ(log.dragged.x, 120.0f);
    EXPECT_FLOAT_EQ(log.dragged.y, -60.0f);
}

TEST_F(HandTest, PinchSpreadsOrClosesTwoFingersByTheFactor) {
    // A factor above 1 spreads the fingers and one below 1 closes them; both directions run
    // through the same checks.
    for (const float factor : {2.0f, 0.5f}) {
        SCOPED_TRACE(factor);
        SceneObject& map = add("Map");
        map.addComponent<Image>();
        map.transform().setSize({400, 400});
        TouchReader& reader = map.addComponent<TouchReader>();
        // A frame passes before the gesture so that the reader is already running when the fingers
        // land. Missing their first frame would lose the Began phase checked below.
        clock.frames(1);

        hand.pinch("HeroWnd/Map", factor);

        ASSERT_FALSE(reader.distances.empty());
        // The first frame must show the fingers at the start distance, before any movement, and
        // the last one exactly at the factor: twice as far for 2, half as far for 0.5.
        EXPECT_FLOAT_EQ(reader.distances.front(), Hand::PinchStartDistance);
        EXPECT_FLOAT_EQ(reader.distances.back(), Hand::PinchStartDistance * factor);
        EXPECT_EQ(reader.firstPhases.front(), TouchPhase::Began);
        EXPECT_EQ(reader.firstPhases[1], TouchPhase::Moved);
        EXPECT_EQ(reader.firstPhases.back(), TouchPhase::Ended);
        EXPECT_EQ(scene.input().touchCount(), 0u);  // both fingers are gone afterwards
        // The map has to go before the next round, since add("Map") would otherwise find it again
        // and put a second reader on the same object. The frame after it lets the removal take
        // effect.
        destroy(&reader.sceneObject());
        clock.frames(1);
    }
}

TEST_F(HandTest, PinchWithMultiTouchOffIsRefused) {
    add("Map").addComponent<Image>();
    // The second add() returns the Map made in the line above, so the image and the size belong to
    // one object.
    add("Map").transform().setSize({400, 400});
    scene.input().multiTouchEnabled = false;
    EXPECT_THROW(hand.pinch("HeroWnd/Map", 2.0f), HandError);
}

TEST_F(HandTest, TypeSendsEachCharacterAndEndsTheEdit) {
    InputField& field = add("Name").addComponent<InputField>();
    // Set before the listeners are added, so the recorded changes hold just what the hand types.
    field.setText("A");
    field.characterLimit = 4;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    field.onValueChanged.addListener([&](const std::string& t) { changes.push_back(t); });
    field.onEndEdit.addListener([&](const std::string& t) { ends.push_back(t); });

    hand.type("HeroWnd/Name", "n\xC3\xA5nn");  // "nånn": the last character is over the limit

    // The limit of 4 counts characters, not bytes: "Anån" is four characters in five bytes. The
    // last typed n does not fit and raises no change, so four keystrokes give three entries.
    EXPECT_THAT(changes, ElementsAre("An", "An\xC3\xA5", "An\xC3\xA5n"));
    EXPECT_THAT(ends, ElementsAre("An\xC3\xA5n"));
    EXPECT_FALSE(field.isFocused());
}

TEST_F(HandTest, BackReleasesTheBackKeyForOneFrame) {
    TouchReader& reader = add("Reader").addComponent<TouchReader>();
    clock.frames(1);
    hand.back();
    // The further frames would raise the count if the key stayed released for longer than one.
    clock.frames(3);
    EXPECT_EQ(reader.backKeys, 1);
}

TEST_F(HandTest, ATouchGoesToWhatLiesOnTopAndNamesItWhenItIsNotTheTarget) {
    Button& button = add("Panel/OkBtn").addComponent<Button>();
    int clicks = 0;
    button.onClick.addListener([&] { ++clicks; });
    // A later sibling covering the whole window, as a popup's dim does.
    SceneObject& mask = add("Mask");
    mask.transform().setRectMode(Transform::RectMode::Fill);
    // The image is what makes the mask catch touches.
    mask.addComponent<Image>();
    log.watch(scene, mask);

    try {
        hand.tap("HeroWnd/Panel/OkBtn");
        FAIL() << "the tap went through the mask";
    } catch (const HandError& e) {
        EXPECT_THAT(e.what(), HasSubstr("'OkBtn' is covered by HeroWnd(Clone)/Mask"));
    }
    EXPECT_EQ(clicks, 0);
    // The refusal comes before any event is sent: neither the button nor the mask sees half a tap.
    EXPECT_TRUE(log.events.empty());

    // Hiding the mask is the one change between the two taps, so it alone decides whether the
    // button is reached.
    mask.setActive(false);
    hand.tap("HeroWnd/Panel/OkBtn");
    EXPECT_EQ(clicks, 1);
}

TEST_F(HandTest, ATapReachesAChildOfTheTargetAndItsEventsGoUpTheParents) {
    Button& button = add("Panel/OkBtn").addComponent<Button>();
    int clicks = 0;
    button.onClick.addListener([&] { ++clicks; });
    add("Panel/OkBtn/Icon").addComponent<Image>();  // the icon covers the button's middle

    // The touch lands on the icon. That counts as hitting the target because the icon lies below
    // it, and the click goes up from there to the button.
    hand.tap("HeroWnd/Panel/OkBtn");
    EXPECT_EQ(clicks, 1);
}

TEST_F(HandTest, AnOffsetAimsAwayFromTheCentreAndStillMustLandOnTheTarget) {
    // Two buttons side by side, 300 pixels wide, 400 apart centre to centre.
    std::vector<std::string> clicked;
    for (const auto& [name, x] : {std::pair{"Left", -200.0f}, std::pair{"Right", 200.0f}}) {
        SceneObject& o = add(std::string("Row/") + name);
        o.transform().setSize({300.0f, 100.0f});
        o.transform().setLocalPosition({x, 0.0f, 0.0f});
        // The name is copied into the listener, which lives on after the loop, while `clicked` is
        // held by reference and is declared before it.
        o.addComponent<Button>().onClick.addListener([&clicked, n = std::string(name)] { clicked.push_back(n); });
    }
    // Left has its centre at 640 - 200 = 440 and reaches from 290 to 590, so an offset of -100
    // aims at 340, still on the button.
    hand.tap("HeroWnd/Row/Left", {-100.0f, 0.0f});
    EXPECT_THAT(clicked, ElementsAre("Left"));
    try {
        // 440 + 400 = 840 is the centre of Right, so the error names that button as the one in the
        // way.
        hand.tap("HeroWnd/Row/Left", {400.0f, 0.0f});
        FAIL() << "tapped beside the target";
    } catch (const HandError& e) {
        EXPECT_THAT(e.what(), HasSubstr("covered by HeroWnd(Clone)/Row/Right at (840, 360)"));
    }
    try {
        // 440 - 500 = -60 lies left of the screen, which is reported as a reason of its own and
        // not as a covered target.
        hand.tap("HeroWnd/Row/Left", {-500.0f, 0.0f});
        FAIL() << "tapped off the screen";
    } catch (const HandError& e) {
        EXPECT_THAT(e.what(), HasSubstr("lies off the screen at (-60, 360)"));
    }
    // The list is unchanged: neither refused tap clicked anything, not even the neighbour it
    // pointed at.
    EXPECT_THAT(clicked, ElementsAre("Left"));
}

TEST_F(HandTest, AnObjectWithoutAreaCannotBeTouched) {
    SceneObject& flat = add("Panel/Flat");
    flat.addComponent<Button>();
    // A width with no height is already enough to leave nothing to touch.
    flat.transform().setSize({80.0f, 0.0f});
    try {
        hand.tap("HeroWnd/Panel/Flat");
        FAIL() << "tapped";
    } catch (const HandError& e) {
        EXPECT_THAT(e.what(), HasSubstr("'Flat' has no area"));
    }
}

TEST_F(HandTest, ClearDeletesTheTextAsTheKeyboardWouldThenTypingStartsAfresh) {
    InputField& field = add("Name").addComponent<InputField>();
    // Two characters in three bytes. Clearing takes two steps, "A" and then the empty text, so the
    // two-byte character goes as one.
    field.setText("A\xC3\xA5");
    std::vector<std::string> changes;
    field.onValueChanged.addListener([&](const std::string& t) { changes.push_back(t); });

    hand.clear("HeroWnd/Name");
    hand.type("HeroWnd/Name", "B");

    EXPECT_THAT(changes, ElementsAre("A", "", "B"));
    EXPECT_EQ(field.text(), "B");
}

// One gesture that has to fail. A plain function pointer is enough, because the lambdas in the
// table capture nothing and get the hand as their argument.
struct RefusedCase {
    const char* name;
    void (*gesture)(Hand&);
    const char* message;
};

// GoogleTest finds this function through the namespace of the type and shows the case by name
// instead of by its raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class HandRefusalTest : public HandTest, public ::testing::WithParamInterface<RefusedCase> {};

// Builds one set of parts for all cases: a hidden button, a label that takes no touches and a
// locked input field. LevelUpBtn and ShopWnd are left out on purpose, for the cases that look for
// them.
TEST_P(HandRefusalTest, SaysWhyTheGestureCannotBeMade) {
    add("Panel/Hidden").addComponent<Button>();
    add("Panel/Hidden").setActive(false);
    add("Panel/Title").addComponent<Label>();
    add("Panel/Locked").addComponent<InputField>().interactable = false;
    try {
        GetParam().gesture(hand);
        FAIL() << "no error";
    } catch (const HandError& e) {
        EXPECT_THAT(e.what(), HasSubstr(GetParam().message));
    }
}

// The function at the end turns each case's name into the name of its test. GoogleTest asks for
// distinct names made of letters and digits, so a new case has to keep to that.
INSTANTIATE_TEST_SUITE_P(
    Gestures, HandRefusalTest,
    ::testing::Values(
        RefusedCase{"MissingPart", [](Hand& h) { h.tap("HeroWnd/Panel/LevelUpBtn"); },
                    "no object 'LevelUpBtn' below 'Panel' (in 'HeroWnd/Panel/LevelUpBtn')"},
        RefusedCase{"MissingWindow", [](Hand& h) { h.tap("ShopWnd/Panel"); }, "no window 'ShopWnd' is open"},
        RefusedCase{"Inactive", [](Hand& h) { h.tap("HeroWnd/Panel/Hidden"); }, "'Hidden' is not shown"},
        RefusedCase{"NothingTakesATouch", [](Hand& h) { h.tap("HeroWnd/Panel/Title"); },
                    "nothing on 'Title' at (960, 540)"},
        RefusedCase{"NoField", [](Hand& h) { h.type("HeroWnd/Panel/Title", "x"); }, "'Title' has no input field"},
        RefusedCase{"LockedField", [](Hand& h) { h.type("HeroWnd/Panel/Locked", "x"); }, "takes no text now"},
        RefusedCase{"PinchByZero", [](Hand& h) { h.pinch("HeroWnd/Panel", 0.0f); }, "factor above 0"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

struct PathCase {
    const char* path;
    const char* found;    // the object's name, or empty when the path names nothing
    const char* message;  // part of the error
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << '"' << c.path << '"'; }

// Takes over the scene from HandTest and adds a path as the parameter.
class ObjectPathTest : public HandTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(ObjectPathTest, ResolvesFromAWindow) {
    // The copy is created before the part with the exact name, so a search that took the first
    // fitting child would return the wrong one.
    add("Panel/Item(Clone)");
    add("Panel/Item");
    // An inactive copy of the window higher up loses to the active one.
    scene.createObject("HeroWnd", nullptr).setActive(false);
    const PathCase& c = GetParam();
    // An empty `found` selects the branch that expects an error; the text in `message` matters
    // only there.
    if (*c.found) {
        SceneObject& o = ObjectPath::Resolve(scene, c.path);
        EXPECT_EQ(o.name(), c.found);
        // Besides the name, the object must be visible, which the inactive window at the top of
        // the scene is not.
        EXPECT_TRUE(o.activeInHierarchy());
    } else {
        try {
            ObjectPath::Resolve(scene, c.path);
            FAIL() << "found something";
        } catch (const ObjectPathError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
}

// The cases cover a window found without its suffix, an exact name before a copy, a path that
// starts at the canvas, and errors that name the part where the search stopped.
INSTANTIATE_TEST_SUITE_P(Paths, ObjectPathTest,
                         ::testing::Values(PathCase{"HeroWnd", "HeroWnd(Clone)", ""},
                                           PathCase{"HeroWnd/Panel/Item", "Item", ""},  // the exact name before a copy's
                                           PathCase{"MainCanvas/HeroWnd/Panel", "Panel", ""},
                                           PathCase{"HeroWnd/Panel/Item/Icon", "", "no object 'Icon' below 'Item'"},
                                           PathCase{"HeroWnd/Pane/Item", "", "no object 'Pane' below 'HeroWnd(Clone)'"},
                                           PathCase{"HeroWnd//Item", "", "empty part"}, PathCase{"", "", "empty path"}));

TEST_F(HandTest, DumpShowsNamesStateAndWhatEachWidgetShows) {
    // Holds a quote and a line break, both of which the dump has to escape so that a label stays
    // on one line.
    add("Panel/Title").addComponent<Label>().setText("Lv.\"12\"\nmax");
    add("Panel/Icon").addComponent<Image>().sprite = std::make_shared<Sprite>("hero_10001");
    Button& ok = add("Panel/OkBtn").addComponent<Button>();
    ok.setInteractable(false);
    add("Panel/Name").addComponent<InputField>().setText("Ann");
    add("Tip/Text").addComponent<Label>().setText("hidden");
    // Hidden after its text was added, so the dump shows one line with the count of what lies
    // below and leaves the text itself out.
    add("Tip").setActive(false);

    EXPECT_EQ(TreeDump::Windows(scene), "MainCanvas\n"
                                        "  HeroWnd(Clone)\n"
                                        "    Panel\n"
                                        "      Title  label \"Lv.\\\"12\\\"\\nmax\"\n"
                                        "      Icon  image \"hero_10001\"\n"
                                        "      OkBtn  button (not interactable)\n"
                                        "      Name  input \"Ann\"\n"
                                        "    Tip  [inactive, 1 below]\n");
}

// The game's scene: a shell holding the canvases and a camera, windows' copies at the top of the
// scene (a battle whose world lies beside its own canvas, the transition mask) and services with
// no parts. Every window shows, whole, under its own name; the battle's units with their sprites,
// the sound players with their clips.
TEST(TreeDumpTest, ShowsWindowsAtTheTopOfTheSceneWhole) {
    Scene scene;
    SceneObject& shell = scene.createObject("GameMain");
    SceneObject& canvas = scene.createObject("MainCanvas", &shell);
    canvas.addComponent<Canvas>();
    scene.createObject("MainCamera", &shell);
    scene.createObject("NetworkControll");
    SceneObject& battle = scene.createObject("BattleWnd(Clone)");
    // The inner call makes the parent and hands it to the outer one, so a parent and its child are
    // built in one statement.
    scene.createObject("Wave", &scene.createObject("Canvas", &battle)).addComponent<Label>().setText("1/2");
    SceneObject& hero = scene.createObject("Hero1", &scene.createObject("HeroControlParent", &battle));
    scene.createObject("Body", &hero).addComponent<SpriteRenderer>().sprite = std::make_shared<Sprite>("SD_10001");
    // A renderer without a sprite is still listed, with its kind and no name.
    scene.createObject("Number", &hero).addComponent<SpriteRenderer>();
    AudioSource& bgm = scene.createObject("SoundPlayer(BGM)", &canvas).addComponent<AudioSource>();
    bgm.clip = std::make_shared<AudioClip>("BattleBgm", 60.0f);
    bgm.play();
    // This player has a clip but was not started, which gives the "stopped" line next to the
    // "playing" one.
    scene.createObject("SoundPlayer(SOUND)", &canvas).addComponent<AudioSource>().clip =
        std::make_shared<AudioClip>("HeroClick", 0.3f);
    scene.createObject("MaskImage", &scene.createObject("ChangeMask(Clone)")).addComponent<Image>();
    scene.createObject("Map", &scene.createObject("WorldScreen"));

    // Comparing the whole text also fixes what is left out, GameMain, MainCamera and
    // NetworkControll, and the order: the canvas from inside the shell first, then the windows as
    // they were created. The canvas starts at the left margin, since the shell above it is not
    // shown.
    EXPECT_EQ(TreeDump::Windows(scene), "MainCanvas\n"
                                        "  SoundPlayer(BGM)  audio \"BattleBgm\" playing\n"
                                        "  SoundPlayer(SOUND)  audio \"HeroClick\" stopped\n"
                                        "BattleWnd(Clone)\n"
                                        "  Canvas\n"
                                        "    Wave  label \"1/2\"\n"
                                        "  HeroControlParent\n"
                                        "    Hero1\n"
                                        "      Body  sprite \"SD_10001\"\n"
                                        "      Number  sprite\n"
                                        "ChangeMask(Clone)\n"
                                        "  MaskImage  image\n"
                                        "WorldScreen\n"
                                        "  Map\n");
}

}  // namespace
