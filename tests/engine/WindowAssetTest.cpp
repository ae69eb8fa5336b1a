// A tiny window built from a registered interface asset, created the way windows are: load the
// asset asynchronously, copy it under a canvas, show it; a tapped button runs the bound action.
// The fields the builder stores point at the copy's own widgets, with no list in the window.
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Console.h"
#include "engine/ScriptedClock.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/WindowBuilder.h"

#include <gtest/gtest.h>

#include "tests/engine/LiveTree.h"

using namespace Velmo::Engine;
using Velmo::Testing::At;
using Velmo::Testing::LabelAt;
using Velmo::Testing::ObjectAt;

namespace {

// The window under test. BuildTinyWnd makes its template, Create copies that into a scene, and the
// counters and flags below let the tests see what ran on which copy.
class TinyWnd : public Component {
public:
    static constexpr const char* Path = "GUI/Test/TinyWnd";
    // Create is a routine and cannot hand its window back to the caller, so it leaves the address
    // here. It is shared by all tests and has to be cleared before each opening.
    static inline TinyWnd* Created = nullptr;

    Ref<Label> Title;
    Ref<Button> OkBtn;
    Ref<SceneObject> Panel;
    int okCount = 0;
    // Set by start(), so it tells whether a given window, or the template, was ever started.
    bool laidOut = false;
    std::string Message;  // argument field filled by Create

    void ClickOk() { ++okCount; }
    void ClickBroken() { throw std::runtime_error("no such item"); }

    // The message is taken by value because the routine is suspended while the asset loads, and a
    // reference could outlive the caller's string. The parent is a reference and must stay alive
    // until the copy is made.
    static Routine Create(SceneObject& parent, std::string message) {
        auto request = AssetCatalogue::instance().loadAsync(Path);
        co_await request;
        auto prefab = request->asset<Prefab>();
        // Without a prefab the routine ends here: nothing is created and Created keeps its null.
        if (!prefab) co_return;
        Scene& scene = *parent.scene();
        TinyWnd& wnd = scene.instantiate(*prefab->component<TinyWnd>(), &parent);
        // The copy is still inactive, as the builder switches the template's root off. That leaves
        // room to fill the message before activation leads to start(), which reads it.
        wnd.Message = std::move(message);
        wnd.sceneObject().setActive(true);
        // Set last, so whoever waits for it finds a window already filled and active.
        Created = &wnd;
    }

protected:
    void start() override {
        // Replaces the "Help" the builder gave the label.
        Title->setText(Message);
        laidOut = true;
    }
};

void BuildTinyWnd(SceneObject& root) {
    // The builder puts the TinyWnd component on the root, where prefab->component later finds it,
    // and the paths below are relative to that root.
    WindowBuilder<TinyWnd> b(root);
    b.object("Panel", &TinyWnd::Panel);
    b.label("Panel/Title", &TinyWnd::Title, "Help");
    // A null field means the image is made but not stored; the test reaches it by path instead.
    b.image("Panel/Bg", nullptr, "common_bg");
    b.button("Panel/OkBtn", &TinyWnd::ClickOk, &TinyWnd::OkBtn);
    // Copies inherit this, which gives Create its chance to fill them before they wake.
    root.setActive(false);
}

// Hosts the create routine, as the screen router or a caller window does.
class Opener : public Component {};

class WindowAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The catalogue is one instance shared by the whole process, so each test registers the
        // asset itself and TearDown takes it out again.
        AssetCatalogue::instance().registerPrefab(TinyWnd::Path, BuildTinyWnd);
        canvas = &scene.createObject("MainCanvas");
        canvas->addComponent<Canvas>();
        opener = &canvas->addComponent<Opener>();
        TinyWnd::Created = nullptr;
    }
    void TearDown() override { AssetCatalogue::instance().remove(TinyWnd::Path); }

    TinyWnd& open(std::string message) {
        // Without this a second call would find the first window's address, stop waiting at once
        // and return the wrong window.
        TinyWnd::Created = nullptr;
        opener->startRoutine(TinyWnd::Create(*canvas, std::move(message)));
        // The load takes at least one frame; the bound of 5 ends the wait if the window does not
        // appear.
        EXPECT_TRUE(clock.runUntil([] { return TinyWnd::Created != nullptr; }, 5));
        return *TinyWnd::Created;
    }

    // The clock is built from the scene, and members are built in the order they are declared, so
    // the scene has to stand before it.
    Scene scene;
    ScriptedClock clock{scene, 1.0f / 30.0f};
    SceneObject* canvas = nullptr;
    Opener* opener = nullptr;
};

TEST_F(WindowAssetTest, CreatedWindowIsBoundAndItsButtonRunsTheAction) {
    TinyWnd& wnd = open("T2067");
    EXPECT_EQ(wnd.sceneObject().parent(), canvas);
    EXPECT_TRUE(wnd.sceneObject().activeInHierarchy());
    EXPECT_EQ(At<Image>(wnd, "Panel/Bg").spriteName(), "common_bg");

    // Activation alone does not run start(); the title is filled in the frame that follows.
    clock.frames(1);
    EXPECT_TRUE(wnd.laidOut);
    EXPECT_EQ(LabelAt(wnd, "Panel/Title"), "T2067");

    SceneObject& ok = ObjectAt(wnd, "Panel/OkBtn");
    EXPECT_TRUE(Pointer::tap(ok));
    EXPECT_EQ(wnd.okCount, 1);

    // An empty path means the object itself. A button that is not interactable must not run its
    // action, which the unchanged count at the end confirms.
    At<Button>(ok, "").setInteractable(false);
    Pointer::tap(ok);
    At<Button>(ok, "").setInteractable(true);
    // The button is interactable again, so the refused tap is now due to its parent being switched
    // off.
    ObjectAt(wnd, "Panel").setActive(false);
    EXPECT_FALSE(Pointer::tap(ok));
    EXPECT_EQ(wnd.okCount, 1);
}

TEST_F(WindowAssetTest, TwoWindowsFromOneAssetKeepTheirOwnBindings) {
    TinyWnd& first = open("a");
    TinyWnd& second = open("b");
    ASSERT_NE(&first, &second);
    // Tapping just the second window shows that its button calls the action on its own copy, not
    // on the template or on the first window.
    Pointer::tap(ObjectAt(second, "Panel/OkBtn"));
    Pointer::tap(ObjectAt(second, "Panel/OkBtn"));
    EXPECT_EQ(first.okCount, 0);
    EXPECT_EQ(second.okCount, 2);
    // The template itself never wakes or starts.
    auto prefab = AssetCatalogue::instance().load<Prefab>(TinyWnd::Path);
    // Both windows came from this component, so a start on the template would have left the flag
    // set here.
    EXPECT_FALSE(prefab->component<TinyWnd>()->laidOut);
}

// A window whose fields the builder fills in every way it can: widget lines, a field declared in
// a base class, a list, a field of another component of the asset, a field stored twice, and one
// that points outside the asset.
class WndBase : public Component {
public:
    Ref<Label> Caption;
};

class Part : public Component {
public:
    Ref<Image> Icon;
};

class FieldsWnd : public WndBase {
public:
    Ref<SceneObject> Panel;
    Ref<Label> Title;
    Ref<Image> Bg;
    Ref<InputField> Name;
    Ref<Button> OkBtn;
    // Points to another component of the same asset whose own Icon must be redirected too, so a
    // copy has to be right two steps deep.
    Ref<Part> PartOf;
    Ref<Transform> PanelRect;
    Ref<SceneObject> Outside;
    std::vector<Ref<Label>> Lines;
    int okCount = 0;
    void ClickOk() { ++okCount; }
};

TEST(WindowBuilderTest, EveryFieldTheBuilderStoresPointsIntoEachCopy) {
    Scene scene;
    SceneObject& outside = scene.createObject("Outside");
    // The template belongs to no scene; it is the copies made with scene.instantiate that live in
    // one.
    auto tmpl = SceneObject::createDetached("FieldsWnd");
    {
        // The builder is gone at the end of this block, so what a copy needs to redirect its
        // fields must be kept with the template.
        WindowBuilder<FieldsWnd> b(*tmpl);
        b.object("Panel", &FieldsWnd::Panel);
        b.label("Panel/Title", &FieldsWnd::Title, "Title");
        // Caption is declared in WndBase, so this expression is a pointer to a member of WndBase,
        // not of FieldsWnd, and the builder has to accept both.
        b.label("Panel/Caption", &FieldsWnd::Caption);
        b.image("Panel/Bg", &FieldsWnd::Bg);
        b.input("Panel/Name", &FieldsWnd::Name);
        b.button("Panel/OkBtn", &FieldsWnd::ClickOk, &FieldsWnd::OkBtn);
        Part& part = b.add<Part>("Panel/Part", &FieldsWnd::PartOf);
        // Here the field's owner is the part and not the window, so it is passed along explicitly.
        b.bind(part, &Part::Icon, b.image("Panel/Part/Icon"));
        // Asking for "Panel" again gives the object already there, not a second one of that name.
        b.bind(&FieldsWnd::PanelRect, b.object("Panel").transform());
        // This object is not part of the asset. There is nothing in a copy to redirect to, so
        // every copy keeps pointing at the original.
        b.bind(&FieldsWnd::Outside, outside);
        for (const char* line : {"Panel/Line0", "Panel/Line1"}) b.append(&FieldsWnd::Lines, b.label(line));
        b.object("Panel/Title", &FieldsWnd::Panel);  // stored again: the last one holds
    }
    const FieldsWnd& source = *tmpl->getComponent<FieldsWnd>();
    FieldsWnd& first = scene.instantiate(source, nullptr);
    // The redirection must work from any copy, so what was recorded on the template has to travel
    // with the first copy.
    FieldsWnd& second = scene.instantiate(first, nullptr);  // a copy of a live copy

    // Both copies exist before either button is tapped, so a count of 1 in each comes from its own
    // tap.
    for (FieldsWnd* copy : {&first, &second}) {
        SCOPED_TRACE(copy->sceneObject().name());
        const SceneObject& root = copy->sceneObject();
        // Each row pairs a stored field with the widget found by path in the same copy. Comparing
        // addresses catches a field that still points into the template or into the other copy.
        const struct {
            const char* path;
            const Object* field;
            const Object* live;
        } cases[] = {
            {"Panel", copy->PanelRect.get(), &ObjectAt(root, "Panel").transform()},
            {"Panel/Title", copy->Panel.get(), &ObjectAt(root, "Panel/Title")},
            {"Panel/Title", copy->Title.get(), &At<Label>(root, "Panel/Title")},
            {"Panel/Caption", copy->Caption.get(), &At<Label>(root, "Panel/Caption")},
            {"Panel/Bg", copy->Bg.get(), &At<Image>(root, "Panel/Bg")},
            {"Panel/Name", copy->Name.get(), &At<InputField>(root, "Panel/Name")},
            {"Panel/OkBtn", copy->OkBtn.get(), &At<Button>(root, "Panel/OkBtn")},
            {"Panel/Part", copy->PartOf.get(), &At<Part>(root, "Panel/Part")},
            {"Panel/Part/Icon", copy->PartOf ? copy->PartOf->Icon.get() : nullptr, &At<Image>(root, "Panel/Part/Icon")},
            {"Panel/Line0", copy->Lines.at(0).get(), &At<Label>(root, "Panel/Line0")},
            {"Panel/Line1", copy->Lines.at(1).get(), &At<Label>(root, "Panel/Line1")},
        };
        for (const auto& c : cases) EXPECT_EQ(c.field, c.live) << c.path;
        EXPECT_EQ(copy->Lines.size(), 2u);
        EXPECT_EQ(copy->Outside.get(), &outside);
        Pointer::tap(ObjectAt(root, "Panel/OkBtn"));
        EXPECT_EQ(copy->okCount, 1);
    }
    // Copying and tapping leave the source alone: its count is 0 and its title is still the
    // template's own label.
    EXPECT_EQ(source.okCount, 0);
    EXPECT_EQ(source.Title.get(), tmpl->find("Panel/Title")->getComponent<Label>());
}

// A field recorded on a live copy belongs to that copy: the template and its other copies keep
// their own list.
TEST(WindowBuilderTest, RecordingOnACopyLeavesTheTemplateAlone) {
    Scene scene;
    auto tmpl = SceneObject::createDetached("FieldsWnd");
    WindowBuilder<FieldsWnd> b(*tmpl);
    b.label("Panel/Title", &FieldsWnd::Title);
    // Made without a field, so the template holds no record for Caption at this point.
    b.label("Panel/Caption");
    FieldsWnd& source = *tmpl->getComponent<FieldsWnd>();
    FieldsWnd& copy = scene.instantiate(source, nullptr);
    // Recorded on this one live copy, after it was made.
    WindowBuilder<FieldsWnd>::bind(copy, &FieldsWnd::Caption, At<Label>(copy, "Panel/Caption"));
    // A plain assignment sets the pointer but records nothing, so copies of the template will not
    // have it redirected.
    source.Caption = tmpl->find("Panel/Caption")->getComponent<Label>();

    FieldsWnd& fromTemplate = scene.instantiate(source, nullptr);
    EXPECT_EQ(fromTemplate.Title.get(), &At<Label>(fromTemplate, "Panel/Title"));
    EXPECT_EQ(fromTemplate.Caption.get(), source.Caption.get());  // never recorded there
    // The copy passes on both its own record and the one it got from the template, so both fields
    // point into the new window.
    FieldsWnd& fromCopy = scene.instantiate(copy, nullptr);
    EXPECT_EQ(fromCopy.Caption.get(), &At<Label>(fromCopy, "Panel/Caption"));
    EXPECT_EQ(fromCopy.Title.get(), &At<Label>(fromCopy, "Panel/Title"));

    // A Part has no Caption field, so recording one on it is refused with an exception.
    Component& other = ObjectAt(copy, "Panel/Title").addComponent<Part>();
    EXPECT_THROW(other.recordRef(&FieldsWnd::Caption), std::logic_error);
}

TEST_F(WindowAssetTest, MissingAssetCreatesNothing) {
    AssetCatalogue::instance().remove(TinyWnd::Path);
    opener->startRoutine(TinyWnd::Create(*canvas, "x"));
    // More frames than a load needs, so an empty canvas means that nothing was created, not that
    // it is still to come. The routine count of 0 shows that the routine ended rather than waiting
    // on.
    clock.frames(3);
    EXPECT_EQ(TinyWnd::Created, nullptr);
    EXPECT_EQ(canvas->childCount(), 0u);
    EXPECT_EQ(scene.runningRoutineCount(), 0u);
}

TEST_F(WindowAssetTest, LoadFinishesOnlyInALaterFrame) {
    auto request = AssetCatalogue::instance().loadAsync(TinyWnd::Path);
    // Even a registered asset is not ready in the frame of the request, so callers have to wait
    // for it.
    EXPECT_FALSE(request->isDone());
    clock.frames(1);
    ASSERT_TRUE(request->isDone());
    EXPECT_NE(request->asset<Prefab>(), nullptr);
    // Asking for the wrong type yields null, though the asset itself was loaded.
    EXPECT_EQ(request->asset<Sprite>(), nullptr);
}

TEST_F(WindowAssetTest, FailingActionOrBuilderIsReportedAndEndsOnlyThatStep) {
    TinyWnd& wnd = open("a");
    // Adds to the action the builder bound instead of replacing it, and runs after it.
    wnd.OkBtn->onClick.bind(wnd, &TinyWnd::ClickBroken);
    ScopedConsoleCapture console;
    // The tap still counts as handled: the exception ends in the console and does not reach the
    // caller.
    EXPECT_TRUE(Pointer::tap(wnd.OkBtn->sceneObject()));
    EXPECT_EQ(wnd.okCount, 1);  // the binding before the failing one ran
    EXPECT_TRUE(console.contains("Pointer event on 'OkBtn' failed: no such item"));

    AssetCatalogue::instance().registerPrefab("GUI/Test/Broken",
                                              [](SceneObject&) { throw std::runtime_error("bad layout"); });
    auto request = AssetCatalogue::instance().loadAsync("GUI/Test/Broken");
    // The builder runs during the load. Its exception finishes the request with a null asset, so a
    // routine waiting on it would not hang.
    clock.frames(1);
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->asset(), nullptr);
    EXPECT_TRUE(console.contains("bad layout"));
    // TearDown removes just the TinyWnd path, so this second registration has to be undone here.
    AssetCatalogue::instance().remove("GUI/Test/Broken");
}

}  // namespace
