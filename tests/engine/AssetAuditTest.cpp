// The asset audit: a field or handle read while no asset line set it, an atlas asked for a sprite
// it lacks, a label holding a text id, a part the code shows that draws nothing and a control a
// finger cannot use are each reported once by name; what was set, declared optional or held is not.
#include "engine/Assets/AssetAudit.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Console.h"
#include "engine/Input/HitTest.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/WindowBuilder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace Velmo::Engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

struct Cell {
    AssetField<SpriteAtlas> IconAtlas{"Cell.IconAtlas"};
    AssetField<AudioClip> ClickSound{"Cell.ClickSound"};
    AssetField<AudioClip> OpenSound{"Cell.OpenSound", AssetNeed::Optional};
};

class AssetAuditTest : public testing::Test {
protected:
    void SetUp() override { AssetAudit::Clear(); }
    void TearDown() override { AssetAudit::Clear(); }
};

TEST_F(AssetAuditTest, AFieldReadWhileUnsetIsReportedOnceByComponentAndField) {
    ScopedConsoleCapture console;
    Cell cell;
    EXPECT_FALSE(cell.IconAtlas);
    EXPECT_EQ(cell.IconAtlas.get(), nullptr);
    const Cell copy = cell;  // a copy of the template reads as the template
    EXPECT_FALSE(copy.IconAtlas);
    EXPECT_FALSE(cell.OpenSound);  // the game lets it stay empty

    EXPECT_THAT(AssetAudit::Reports(), ElementsAre("field never set: Cell.IconAtlas"));
    EXPECT_TRUE(console.contains("Asset gap: field never set: Cell.IconAtlas"));
}

TEST_F(AssetAuditTest, AFieldSetByALineOrByCodeIsNotReportedEvenWhenSetToNone) {
    Cell cell;
    cell.ClickSound = std::make_shared<AudioClip>("ItemClick", 0.3f);
    cell.IconAtlas = nullptr;
    Cell copy = cell;
    EXPECT_EQ(copy.ClickSound->name(), "ItemClick");
    EXPECT_FALSE(copy.IconAtlas);
    // Assigning one field from another keeps the name of the one assigned.
    Cell other;
    other.ClickSound = copy.ClickSound;
    EXPECT_STREQ(other.ClickSound.name(), "Cell.ClickSound");
    EXPECT_THAT(AssetAudit::Reports(), IsEmpty());
}

TEST_F(AssetAuditTest, AnAtlasReportsEachNameItLacksOnce) {
    const SpriteAtlas fixed("RankAtlas", {std::make_shared<Sprite>("Rank_1")});
    const SpriteAtlas looked("HeroAtlas", [](std::string_view name) { return name == "Hero_101"; });

    EXPECT_EQ(fixed.getSprite("Rank_1")->name(), "Rank_1");
    EXPECT_EQ(fixed.getSprite("Rank_9"), nullptr);
    EXPECT_EQ(fixed.getSprite("Rank_9"), nullptr);
    // A looked-up sprite is made once, so every cell shows the same one.
    EXPECT_EQ(looked.getSprite("Hero_101"), looked.getSprite("Hero_101"));
    EXPECT_EQ(looked.getSprite("Hero_102"), nullptr);

    EXPECT_THAT(AssetAudit::Reports(),
                ElementsAre("atlas 'RankAtlas' has no sprite 'Rank_9'", "atlas 'HeroAtlas' has no sprite 'Hero_102'"));
}

TEST_F(AssetAuditTest, ALookupAtlasThatCannotTellYetGivesNoPictureAndNoReport) {
    bool loaded = false;
    const SpriteAtlas atlas("ItemAtlas", [&](std::string_view name) -> std::optional<bool> {
        if (!loaded) return std::nullopt;
        return name == "Item_1";
    });
    EXPECT_EQ(atlas.getSprite("Item_1"), nullptr);
    EXPECT_THAT(AssetAudit::Reports(), IsEmpty());
    loaded = true;
    EXPECT_EQ(atlas.getSprite("Item_1")->name(), "Item_1");
    EXPECT_EQ(atlas.getSprite("Item_2"), nullptr);
    EXPECT_THAT(AssetAudit::Reports(), ElementsAre("atlas 'ItemAtlas' has no sprite 'Item_2'"));
}

class Panel : public Component {
public:
    AssetRef<SceneObject> Star{"Panel.Star"};
    AssetRef<Label> Title{"Panel.Title"};
    AssetRef<SceneObject> Badge{"Panel.Badge", AssetNeed::Optional};
    AssetRefs<Button> Tabs{"Panel.Tabs"};
    AssetRefs<Button> Extras{"Panel.Extras"};
};

TEST_F(AssetAuditTest, AHandleReadWhileNeverBoundIsReportedOnceAndOneBoundOrDestroyedSinceIsNot) {
    Scene scene;
    SceneObject& root = scene.createObject("Panel");
    Panel& panel = root.addComponent<Panel>();
    SceneObject& star = root.createChild("Star");
    panel.Star = &star;
    panel.Extras.emplace_back(&root.createChild("Extra").addComponent<Button>());
    const Panel copy = panel;  // a copy keeps what was bound

    EXPECT_FALSE(panel.Title);
    EXPECT_FALSE(panel.Title);
    EXPECT_FALSE(panel.Badge);  // the asset may leave it out
    EXPECT_TRUE(panel.Tabs.empty());
    EXPECT_EQ(copy.Star.get(), &star);
    EXPECT_EQ(copy.Extras.size(), 1u);
    destroy(&star);
    scene.step(0.1f);
    EXPECT_FALSE(panel.Star);  // bound, its target gone since
    panel.Title = nullptr;     // the code decided there is none
    EXPECT_FALSE(panel.Title);

    EXPECT_THAT(AssetAudit::Reports(),
                ElementsAre("handle never bound: Panel.Title", "handle never bound: Panel.Tabs"));
}

class Sheet : public Component {
public:
    AssetRef<SceneObject> Mark{"Sheet.Mark"};
    AssetRef<SceneObject> Notice{"Sheet.Notice"};
    AssetRef<SceneObject> Slots{"Sheet.Slots"};
    AssetRef<SceneObject> Late{"Sheet.Late"};
    AssetRef<SceneObject> Drawer{"Sheet.Drawer"};
    AssetRef<SceneObject> Pin{"Sheet.Pin"};
    void ShowAll() {
        for (SceneObject* o : {Mark.get(), Notice.get(), Slots.get(), Late.get(), Pin.get()}) o->setActive(true);
    }
};

void BuildSheet(SceneObject& root) {
    WindowBuilder<Sheet> b(root);
    b.object("Mark", &Sheet::Mark).setActive(false);                            // a bare mark
    b.label("Notice", nullptr, "Nothing here").sceneObject().setActive(false);  // a notice with its text
    b.bind(&Sheet::Notice, b.part("Notice"));
    b.holder("Slots").setActive(false);  // a list's content, shown while it holds no copy
    b.bind(&Sheet::Slots, b.part("Slots"));
    b.image("Late", nullptr).sceneObject().setActive(false);  // its picture comes a moment later
    b.bind(&Sheet::Late, b.part("Late"));
    b.label("Tab/Word", nullptr, "T6504");  // a text id for a text
    b.image("Twice", nullptr, "a");
    b.object("Twice").addComponent<Image>();
    Image& untouchable = b.image("Bare", nullptr, "btn");
    untouchable.sceneObject().addComponent<Button>();
    untouchable.transform().setSize({0.0f, 0.0f});
    b.button("Blank", nullptr).transform().setSize({80.0f, 40.0f});
    b.image("Close", nullptr, "btn_close");  // the button takes the picture on its part
    b.button("Close", nullptr).transform().setSize({80.0f, 40.0f});
    b.image("Mask", nullptr).color = Color::clear();  // a tap-anywhere area, seen through
    b.button("Mask", nullptr).transform().setSize({80.0f, 40.0f});
    b.object("Drawer", &Sheet::Drawer).setActive(false);
    b.object("Drawer/Pin", &Sheet::Pin).setActive(false);  // shown while its drawer is shut
    b.add<ScrollRect>("List").transform().setSize({100.0f, 100.0f});
    b.image("List/Near", nullptr, "btn");
    b.button("List/Near", nullptr).transform().setSize({40.0f, 40.0f});
    b.image("List/Below", nullptr, "btn");  // scrolled to
    b.button("List/Below", nullptr).transform().setSize({40.0f, 40.0f});
    b.part("List/Below").transform().setLocalPosition({0.0f, -500.0f, 0.0f});
    b.image("List/Aside", nullptr, "btn");  // no scrolling brings it in
    b.button("List/Aside", nullptr).transform().setSize({40.0f, 40.0f});
    b.part("List/Aside").transform().setLocalPosition({500.0f, 0.0f, 0.0f});
}

TEST_F(AssetAuditTest, AnAssetIsSeenAsAPlayerSeesIt) {
    const AssetRegistration reg("GUI/Test/Sheet", BuildSheet);
    Scene scene;
    ScriptedClock clock(scene, 0.1f);
    SceneObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<Canvas>();
    auto prefab = AssetCatalogue::instance().load<Prefab>("GUI/Test/Sheet");
    ASSERT_TRUE(prefab);
    Sheet& sheet = scene.instantiate(*prefab->component<Sheet>(), &canvas);
    sheet.ShowAll();
    clock.frames(2);
    sheet.Late->getComponent<Image>()->sprite = std::make_shared<Sprite>("late");
    clock.frames(6);
    // The controls are walked once the copy has settled, without asking.
    EXPECT_THAT(AssetAudit::Reports(),
                UnorderedElementsAre("part holds two images: GUI/Test/Sheet:Twice",
                                     "label holds a text id: GUI/Test/Sheet:Tab/Word \"T6504\"",
                                     "shown part draws nothing: GUI/Test/Sheet:Mark",
                                     "button shows neither picture nor caption: GUI/Test/Sheet:Blank",
                                     "button has no area: GUI/Test/Sheet:Bare",
                                     "button lies beyond its list: GUI/Test/Sheet:List/Aside"));
    // A part shown while what holds it was hidden is judged when that shows.
    sheet.Drawer->setActive(true);
    clock.frames(6);
    EXPECT_THAT(AssetAudit::Reports(), Contains("shown part draws nothing: GUI/Test/Sheet:Drawer/Pin"));
    AssetCatalogue::instance().remove("GUI/Test/Sheet");
}

// Opens from no height to its full size as a tween does: its first update only starts it.
class Opening : public Component {
public:
    void update() override {
        if (m_Started) transform().setLocalScale(Vector3::one());
        m_Started = true;
    }

private:
    bool m_Started = false;
};

// A popup that opens from no height is judged once its opening has had a frame to move, even when
// the first frame after it showed was longer than the grace.
TEST_F(AssetAuditTest, APopupOpeningAfterASlowFrameIsJudgedOnceItHasMoved) {
    const AssetRegistration reg("GUI/Test/Popup", [](SceneObject& root) {
        WindowBuilder<Opening> b(root);
        b.image("Close", nullptr, "btn_close");
        b.button("Close", nullptr).transform().setSize({80.0f, 40.0f});
        root.transform().setLocalScale({1.0f, 0.0f, 1.0f});
        root.setActive(false);
    });
    Scene scene;
    SceneObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<Canvas>();
    auto prefab = AssetCatalogue::instance().load<Prefab>("GUI/Test/Popup");
    ASSERT_TRUE(prefab);
    scene.instantiate(*prefab->component<Opening>(), &canvas).sceneObject().setActive(true);
    scene.step(0.6f);
    scene.step(0.1f);
    scene.step(0.1f);
    EXPECT_THAT(AssetAudit::Reports(), IsEmpty());
    AssetCatalogue::instance().remove("GUI/Test/Popup");
}

// A tab whose caption its label takes when it first runs, as a text-table caption does.
class Caption : public Component {
protected:
    void start() override { getComponent<Label>()->setText("Members"); }
};

class TabsWnd : public Component {};

// Opens a window over itself on its third frame, in its update: after that frame's starts ran.
class Opener : public Component {
public:
    void update() override {
        if (++m_Frames != 3) return;
        auto prefab = AssetCatalogue::instance().load<Prefab>("GUI/Test/Tabs");
        ASSERT_TRUE(prefab);
        sceneObject().scene()->instantiate(prefab->root(), &sceneObject());
    }

private:
    int m_Frames = 0;
};

// A window opened over a part in the very frame that part is judged has run no start yet: it is
// judged once it has settled, by what it shows then.
TEST_F(AssetAuditTest, AWindowOpenedOverAPartAsItIsJudgedWaitsForItsOwnTurn) {
    const AssetRegistration tabs("GUI/Test/Tabs", [](SceneObject& root) {
        WindowBuilder<TabsWnd> b(root);
        b.button("Tab", nullptr).transform().setSize({80.0f, 40.0f});
        b.label("Tab/Word");
        b.add<Caption>("Tab/Word");
        b.button("Blank", nullptr).transform().setSize({80.0f, 40.0f});
    });
    const AssetRegistration host("GUI/Test/Host", [](SceneObject& root) {
        WindowBuilder<Opener> b(root);
        b.image("Bg", nullptr, "bg");
    });
    Scene scene;
    SceneObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<Canvas>();
    auto prefab = AssetCatalogue::instance().load<Prefab>("GUI/Test/Host");
    ASSERT_TRUE(prefab);
    scene.instantiate(*prefab->component<Opener>(), &canvas);
    scene.step(0.1f);
    scene.step(0.6f);
    scene.step(0.1f);  // the host is judged as the tabs open over it
    EXPECT_THAT(AssetAudit::Reports(), IsEmpty());
    for (int frame = 0; frame < 8; ++frame) scene.step(0.1f);
    EXPECT_THAT(AssetAudit::Reports(), ElementsAre("button shows neither picture nor caption: GUI/Test/Tabs:Blank"));
    AssetCatalogue::instance().remove("GUI/Test/Tabs");
    AssetCatalogue::instance().remove("GUI/Test/Host");
}

class Slots : public Component {
public:
    AssetField<SpriteAtlas> RankAtlas{"Slots.RankAtlas"};
    AssetField<SpriteAtlas> FrameAtlas{"Slots.FrameAtlas"};
    AssetField<SpriteAtlas> ElementAtlas{"Slots.ElementAtlas"};
};

std::shared_ptr<SpriteAtlas> Atlas(const char* name) {
    return std::make_shared<SpriteAtlas>(name, std::vector<std::shared_ptr<Sprite>>{});
}

// A missing sprite is reported by the atlas's name alone, so one asset's atlases need names of
// their own; the same atlas in many fields, a nested asset's own and one set at run time are not
// the asset's second atlas of a name.
TEST_F(AssetAuditTest, TwoAtlasesOfOneNameInOneAssetAreReportedOnce) {
    const AssetRegistration inner("GUI/Test/Inner", [](SceneObject& root) {
        Slots& slots = root.addComponent<Slots>();
        slots.RankAtlas = Atlas("RankAtlas");
        slots.FrameAtlas = Atlas("RankAtlas");
    });
    const AssetRegistration outer("GUI/Test/Outer", [](SceneObject& root) {
        ASSERT_TRUE(AssetCatalogue::instance().load<Prefab>("GUI/Test/Inner"));
        const auto shared = Atlas("RankAtlas");
        Slots& first = root.addComponent<Slots>();
        first.RankAtlas = shared;
        first.FrameAtlas = shared;
        first.ElementAtlas = Atlas("ElementAtlas");
        Slots& second = root.createChild("Second").addComponent<Slots>();
        second.RankAtlas = Atlas("RankAtlas");
        second.FrameAtlas = Atlas("RankAtlas");
        second.ElementAtlas = first.ElementAtlas;
    });
    auto prefab = AssetCatalogue::instance().load<Prefab>("GUI/Test/Outer");
    ASSERT_TRUE(prefab);
    Scene scene;
    scene.instantiate(*prefab->component<Slots>(), nullptr).ElementAtlas = Atlas("ElementAtlas");

    EXPECT_THAT(AssetAudit::Reports(), ElementsAre("two atlases share a name: GUI/Test/Inner: RankAtlas",
                                                   "two atlases share a name: GUI/Test/Outer: RankAtlas"));
    AssetCatalogue::instance().remove("GUI/Test/Outer");
    AssetCatalogue::instance().remove("GUI/Test/Inner");
}

TEST_F(AssetAuditTest, AnEffectPlayedWithNothingToDrawIsReported) {
    auto root = SceneObject::createDetached("Fx");
    root->setAssetPath("GUI/Test/Fx");
    root->createChild("Bare").addComponent<ParticleSystem>();
    SceneObject& drawn = root->createChild("Drawn");
    drawn.addComponent<ParticleSystem>();
    drawn.createChild("Sparks").addComponent<ParticleSystemRenderer>().material = std::make_shared<Material>();
    Scene scene;
    SceneObject& copy = scene.instantiate(*root, nullptr);
    for (ParticleSystem* p : copy.getComponentsInChildren<ParticleSystem>(true)) p->play();
    EXPECT_THAT(AssetAudit::Reports(), ElementsAre("particle system draws nothing: GUI/Test/Fx:Bare"));
}

// A button whose picture is sized to its sprite, as windows size the icons and portraits a finger
// taps: a placeholder, however it is made, keeps the size of the art cell it stands for.
TEST_F(AssetAuditTest, AButtonPictureSizedToAPlaceholderKeepsAnAreaAFingerReaches) {
    const SpriteAtlas fixed("RankAtlas", {Sprite::Placeholder("Rank_1")});
    const SpriteAtlas looked("HeroAtlas", [](std::string_view name) { return name == "Hero_101"; });
    SpriteAtlas wide("BtnAtlas", [](std::string_view) { return true; });
    wide.setPlaceholderSize({240.0f, 90.0f});
    struct Case {
        const char* part;
        std::function<std::shared_ptr<Sprite>()> sprite;
        Vector2 size;
    };
    const std::vector<Case> cases = {
        {"ByName", [] { return std::make_shared<Sprite>("btn_ok"); }, Sprite::PlaceholderSize},
        {"FromList", [&] { return fixed.getSprite("Rank_1"); }, Sprite::PlaceholderSize},
        {"LookedUp", [&] { return looked.getSprite("Hero_101"); }, Sprite::PlaceholderSize},
        {"CellSized", [&] { return wide.getSprite("btn_again"); }, {240.0f, 90.0f}},
    };
    auto root = SceneObject::createDetached("Cells");
    root->setAssetPath("GUI/Test/Cells");
    for (const Case& c : cases) {
        SceneObject& cell = root->createChild(c.part);
        cell.addComponent<Image>();
        cell.addComponent<Button>();
    }
    Scene scene;
    SceneObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<Canvas>();
    SceneObject& copy = scene.instantiate(*root, &canvas);
    float x = -450.0f;
    for (const Case& c : cases) {
        SceneObject& cell = *copy.find(c.part);
        cell.transform().setLocalPosition({x, 0.0f, 0.0f});
        x += 300.0f;
        Image& picture = *cell.getComponent<Image>();
        picture.sprite = c.sprite();
        picture.setNativeSize();
    }
    AssetAudit::CheckShown(copy);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        const SceneObject& cell = *copy.find(c.part);
        const ScreenRect rect = *HitTest::RectOf(cell);
        EXPECT_FLOAT_EQ(rect.max.x - rect.min.x, c.size.x);
        EXPECT_FLOAT_EQ(rect.max.y - rect.min.y, c.size.y);
        EXPECT_EQ(HitTest::At(scene, rect.centre()), &cell);
    }
    EXPECT_THAT(AssetAudit::Reports(), IsEmpty());
}

}  // namespace
