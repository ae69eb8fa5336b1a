// A tiny window built from a registered interface asset, created the way windows are: load the
// asset asynchronously, copy it under a canvas, show it; a tapped button runs the bound action.
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Console.h"
#include "engine/ScriptedClock.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/WindowBuilder.h"

#include <gtest/gtest.h>

using namespace Velmo::Engine;

namespace {

class TinyWnd : public Component {
public:
    static constexpr const char* Path = "GUI/Test/TinyWnd";
    static inline TinyWnd* Created = nullptr;

    Ref<Label> Title;
    Ref<Button> OkBtn;
    Ref<SceneObject> Panel;
    int okCount = 0;
    bool laidOut = false;
    std::string Message; // argument field filled by Create

    void ClickOk() { ++okCount; }
    void ClickBroken() { throw std::runtime_error("no such item"); }

    static Routine Create(SceneObject& parent, std::string message)
    {
        auto request = AssetCatalogue::instance().loadAsync(Path);
        co_await request;
        auto prefab = request->asset<Prefab>();
        if (!prefab)
            co_return;
        Scene& scene = *parent.scene();
        TinyWnd& wnd = scene.instantiate(*prefab->component<TinyWnd>(), &parent);
        wnd.Message = std::move(message);
        wnd.sceneObject().setActive(true);
        Created = &wnd;
    }

    void visitRefs(RefVisitor& v) override
    {
        v(Title);
        v(OkBtn);
        v(Panel);
    }

protected:
    void start() override
    {
        Title->setText(Message);
        laidOut = true;
    }
};

void BuildTinyWnd(SceneObject& root)
{
    WindowBuilder<TinyWnd> b(root);
    b.object("Panel", &TinyWnd::Panel);
    b.label("Panel/Title", &TinyWnd::Title, "T1013");
    b.image("Panel/Bg", nullptr, "common_bg");
    b.button("Panel/OkBtn", &TinyWnd::ClickOk, &TinyWnd::OkBtn);
    root.setActive(false);
}

// Hosts the create routine, as the screen router or a caller window does.
class Opener : public Component {};

class WindowAssetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AssetCatalogue::instance().registerPrefab(TinyWnd::Path, BuildTinyWnd);
        canvas = &scene.createObject("MainCanvas");
        canvas->addComponent<Canvas>();
        opener = &canvas->addComponent<Opener>();
        TinyWnd::Created = nullptr;
    }
    void TearDown() override { AssetCatalogue::instance().remove(TinyWnd::Path); }

    TinyWnd& open(std::string message)
    {
        TinyWnd::Created = nullptr;
        opener->startRoutine(TinyWnd::Create(*canvas, std::move(message)));
        EXPECT_TRUE(clock.runUntil([] { return TinyWnd::Created != nullptr; }, 5));
        return *TinyWnd::Created;
    }

    Scene scene;
    ScriptedClock clock{scene, 1.0f / 30.0f};
    SceneObject* canvas = nullptr;
    Opener* opener = nullptr;
};

TEST_F(WindowAssetTest, CreatedWindowIsBoundAndItsButtonRunsTheAction)
{
    TinyWnd& wnd = open("T2067");
    EXPECT_EQ(wnd.sceneObject().parent(), canvas);
    EXPECT_TRUE(wnd.sceneObject().activeInHierarchy());
    EXPECT_EQ(wnd.Title->sceneObject().parent(), wnd.Panel.get());
    EXPECT_EQ(wnd.sceneObject().find("Panel/Bg")->getComponent<Image>()->spriteName(), "common_bg");

    clock.frames(1);
    EXPECT_TRUE(wnd.laidOut);
    EXPECT_EQ(wnd.Title->text(), "T2067");

    EXPECT_TRUE(Pointer::tap(wnd.OkBtn->sceneObject()));
    EXPECT_EQ(wnd.okCount, 1);

    wnd.OkBtn->setInteractable(false);
    Pointer::tap(wnd.OkBtn->sceneObject());
    wnd.OkBtn->setInteractable(true);
    wnd.Panel->setActive(false);
    EXPECT_FALSE(Pointer::tap(wnd.OkBtn->sceneObject()));
    EXPECT_EQ(wnd.okCount, 1);
}

TEST_F(WindowAssetTest, TwoWindowsFromOneAssetKeepTheirOwnBindings)
{
    TinyWnd& first = open("a");
    TinyWnd& second = open("b");
    ASSERT_NE(&first, &second);
    Pointer::tap(second.OkBtn->sceneObject());
    Pointer::tap(second.OkBtn->sceneObject());
    EXPECT_EQ(first.okCount, 0);
    EXPECT_EQ(second.okCount, 2);
    // The template itself never wakes or starts.
    auto prefab = AssetCatalogue::instance().load<Prefab>(TinyWnd::Path);
    EXPECT_FALSE(prefab->component<TinyWnd>()->laidOut);
}

TEST_F(WindowAssetTest, MissingAssetCreatesNothing)
{
    AssetCatalogue::instance().remove(TinyWnd::Path);
    opener->startRoutine(TinyWnd::Create(*canvas, "x"));
    clock.frames(3);
    EXPECT_EQ(TinyWnd::Created, nullptr);
    EXPECT_EQ(canvas->childCount(), 0u);
    EXPECT_EQ(scene.runningRoutineCount(), 0u);
}

TEST_F(WindowAssetTest, LoadFinishesOnlyInALaterFrame)
{
    auto request = AssetCatalogue::instance().loadAsync(TinyWnd::Path);
    EXPECT_FALSE(request->isDone());
    clock.frames(1);
    ASSERT_TRUE(request->isDone());
    EXPECT_NE(request->asset<Prefab>(), nullptr);
    EXPECT_EQ(request->asset<Sprite>(), nullptr);
}

TEST_F(WindowAssetTest, FailingActionOrBuilderIsReportedAndEndsOnlyThatStep)
{
    TinyWnd& wnd = open("a");
    wnd.OkBtn->onClick.bind(wnd, &TinyWnd::ClickBroken);
    ScopedConsoleCapture console;
    EXPECT_TRUE(Pointer::tap(wnd.OkBtn->sceneObject()));
    EXPECT_EQ(wnd.okCount, 1); // the binding before the failing one ran
    EXPECT_TRUE(console.contains("Pointer event on 'OkBtn' failed: no such item"));

    AssetCatalogue::instance().registerPrefab("GUI/Test/Broken", [](SceneObject&) {
        throw std::runtime_error("bad layout");
    });
    auto request = AssetCatalogue::instance().loadAsync("GUI/Test/Broken");
    clock.frames(1);
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->asset(), nullptr);
    EXPECT_TRUE(console.contains("bad layout"));
    AssetCatalogue::instance().remove("GUI/Test/Broken");
}

} // namespace
