// The interface helpers: copies and their placement, children, colours, layers, waiting for
// starters, the shared outline material, self-filling labels, pictures loaded by path and the
// small effects.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Sprite.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Rendering/Renderer.h"
#include "gamecore/GameSettingContext.h"
#include "tests/ui/TestUIHost.h"
#include "ui/Effects/ParticleOrderSet.h"
#include "ui/Effects/ParticlePlaySound.h"
#include "ui/Effects/RecoverEffect.h"
#include "ui/Effects/ScreenClickEffect.h"
#include "ui/Extensions/ChildrenStarterWaitingExtension.h"
#include "ui/Extensions/Colors.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/GUIExtensions.h"
#include "ui/Extensions/MaterialExtension.h"
#include "ui/Extensions/ParticleExtensions.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Help/HelpWnd.h"
#include "ui/Widgets/StringSettingToText.h"

namespace Velmo::Testing {
namespace {

using Engine::Color;
using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;

// Checks the interface helpers against a test scene and a test host, with time moved by hand
// through a clock, so each outcome is read after a chosen number of frames or seconds. The tests
// follow one path: build objects, call a helper or let a component run, step the clock, then read
// the scene or what the host recorded, such as released paths and played sounds. Table-driven
// tests reuse one scene and host for their cases, so each pass clears the records it will read and
// destroys what it made. Host pointers, time scale and cached materials outlast a single step, and
// tests that change them put them back before they end.
class ExtensionsTest : public KitTest {};

// Loads answered by the test: each path asked for gets a request that stays pending until the
// test answers it.
class PictureLoadTest : public KitTest {
protected:
    // The loader is called back from code under test long after this constructor returns, so it
    // captures the fixture itself. Each call adds one path and one request at the same index and
    // answers nothing; the load stays open until a test completes the request.
    PictureLoadTest() {
        m_Host.Loader = [this](std::string_view path) {
            m_Paths.emplace_back(path);
            m_Requests.push_back(std::make_shared<Engine::AssetRequest>());
            return m_Requests.back();
        };
    }
    // Ends the one pending load; a null asset plays a load that brought nothing. The count must be
    // exactly one, so a test with several loads, or one that did not clear the requests of its
    // last case, has to complete them itself. The assertion leaves this helper, not the calling
    // test.
    void Complete(std::shared_ptr<Engine::Asset> asset) {
        ASSERT_EQ(m_Requests.size(), 1u);
        m_Requests.front()->complete(std::move(asset));
    }

    // 64 by 32 differs from the 5 by 5 the pictures start with in the tests, so a resize to the
    // sprite's own size is visible in both directions.
    std::shared_ptr<Engine::Sprite> m_Sprite = std::make_shared<Engine::Sprite>("Hero01", Engine::Vector2(64.0f, 32.0f));
    std::vector<std::string> m_Paths;
    // Shared with the code that asked, so a request can still be completed after the picture or
    // routine that wanted it has gone.
    std::vector<std::shared_ptr<Engine::AssetRequest>> m_Requests;
};

// Every load takes its bundle's reference, the asset there or not. The window loader gives it back
// exactly where no window will: the asset missing, or lacking the window's component; an opened
// window keeps it for its close. A load that failed for a reason the loader knows (its bundle) shows
// that reason in the message box; the player is not left before a screen that never changes.
// A load whose holder has gone, or a second load of a path the holder keeps already, gives its
// reference back at once.
TEST_F(ExtensionsTest, TheWindowLoaderGivesBackTheReferenceOfALoadNoWindowKeeps) {
    struct Case {
        const char* Name;
        std::string Served;  // the asset the load gives, none for a missing one
        std::string Error;   // why the load gave none, as the loader tells it
        // Decides two expectations at once: whether the callback receives a window, and whether
        // the load's reference stays out of the released list.
        bool Opens;
    };
    const Case cases[] = {
        {"Missing", "", "", false},
        {"BundleUnknown", "", "Hash of Bundle 'assets-bundles-gui-test' is not valid.", false},
        {"LacksTheComponent", HelpWnd::Path, "", false},
        {"Opens", AlertWnd::Path, "", true},
    };
    // The path asked for is deliberately not the path of the asset served, so the released list
    // shows that the reference goes back under the name the load was asked by.
    const std::string path = "Assets/Bundles/GUI/Test/Wnd.prefab";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        m_Host.Released.clear();
        // Holds the current case by reference. That is sound because the cases outlive the loop,
        // each pass installs a new loader, and the last one is removed after the loop.
        m_Host.Loader = [&c](std::string_view) {
            if (!c.Error.empty()) {
                // The request is already finished, with no asset and a reason, before the window
                // loader sees it; a failure known at once has to be handled like one that arrives
                // later.
                auto failed = std::make_shared<Engine::AssetRequest>();
                failed->complete(nullptr, c.Error);
                return failed;
            }
            return Engine::AssetCatalogue::instance().loadAsync(c.Served.empty() ? "GUI/Nowhere/Nothing" : c.Served);
        };
        // Set by the callback alone, so it stays null where the loader decides that no window
        // opens.
        AlertWnd* opened = nullptr;
        (void)m_Host.RoutineHost->startRoutine(
            WindowLoader::Load<AlertWnd>(path, m_Host.Canvas, nullptr, [&opened](AlertWnd& wnd) { opened = &wnd; }));
        // The load is a routine that moves on with the frames, so nothing is judged before the
        // clock has stepped.
        m_Clock.frames(2);
        EXPECT_EQ(opened != nullptr, c.Opens);
        // Comparing the whole list rather than looking for the path also catches a reference given
        // back twice.
        EXPECT_EQ(m_Host.Released, c.Opens ? std::vector<std::string>{} : std::vector<std::string>{path});
        if (!c.Opens) {
            ASSERT_EQ(static_cast<bool>(AlertWnd::Instance), !c.Error.empty()) << "the message box tells the error";
            if (AlertWnd::Instance) {
                EXPECT_EQ(AlertWnd::Instance->CommentText->text(), c.Error);
            }
            // The message box is reached through a static instance, so one left from this case
            // would make the next case seem to have shown an error.
            AlertWnd::Delete();
        }
        // Closing happens after the check above and the list is cleared at the top of the next
        // pass, so whatever the window gives back on its way out is not counted here.
        if (opened) Engine::destroy(&opened->sceneObject());
        m_Clock.frames(1);
    }
    m_Host.Loader = nullptr;

    // Builds a request that is complete from the start, which lets the taking step be tested
    // directly, without a routine or a frame.
    const auto loaded = [](const char* asset) {
        auto request = std::make_shared<Engine::AssetRequest>();
        request->complete(Engine::AssetCatalogue::instance().load(asset));
        return request;
    };
    m_Host.Released.clear();
    // The second argument names the reference to give back. The first call yields the asset and
    // releases nothing; the second is told that the holder has gone, and the third asks for a
    // sprite where the request holds a prefab, so both yield nothing and release their name.
    EXPECT_TRUE(WindowLoader::Take<Engine::Prefab>(*loaded(AlertWnd::Path), "kept"));
    EXPECT_FALSE(WindowLoader::Take<Engine::Prefab>(*loaded(AlertWnd::Path), "holder gone", false));
    EXPECT_FALSE(WindowLoader::Take<Engine::Sprite>(*loaded(AlertWnd::Path), "another type"));
    std::map<std::string, int> table;
    // The first call stores the value under the key. The second finds the key taken, answers false
    // and gives back its own reference, so one stored entry stands for one reference.
    EXPECT_TRUE(WindowLoader::Keep(table, "twice", 1));
    EXPECT_FALSE(WindowLoader::Keep(table, "twice", 2));
    // "kept" must not appear, and "twice" appears once for two calls: the reference of the first
    // is still held by the table.
    EXPECT_EQ(m_Host.Released, (std::vector<std::string>{"holder gone", "another type", "twice"}));
}

TEST_F(ExtensionsTest, DuplicatesKeepOrPlaceTheCopy) {
    SceneObject& parent = m_Scene.createObject("Parent");
    parent.transform().setLocalPosition({100.0f, 0.0f, 0.0f});
    parent.transform().setLocalEulerAngles({0.0f, 0.0f, 90.0f});
    SceneObject& tpl = m_Scene.createObject("Cell");
    tpl.transform().setLocalPosition({5.0f, 6.0f, 7.0f});
    // Two components of one type make a lookup by type ambiguous; the text on the second shows
    // later which of them was copied.
    tpl.addComponent<Engine::Label>();
    auto& second = tpl.addComponent<Engine::Label>();
    second.setText("second");

    // With the last argument true the copy keeps the template's name, and with this form it also
    // keeps the local position, now measured from the new parent.
    SceneObject& kept = SceneObjectExtension::Duplicate(tpl, &parent, true);
    EXPECT_EQ(kept.name(), "Cell");
    EXPECT_EQ(kept.parent(), &parent);
    EXPECT_EQ(kept.transform().localPosition(), Vector3(5.0f, 6.0f, 7.0f));
    EXPECT_NE(SceneObjectExtension::Duplicate(tpl, &parent, false).name(), "Cell");

    // The two-number form sets x and y and puts z at 0; the template's own z of 7 is not carried
    // over.
    SceneObject& flat = SceneObjectExtension::Duplicate(tpl, &parent, 3.0f, 4.0f, false);
    EXPECT_EQ(flat.transform().localPosition(), Vector3(3.0f, 4.0f, 0.0f));

    // The vector is a position local to the parent. The parent's quarter turn about z takes (10,
    // 0, 0) to (0, 10, 0), and its own position adds (100, 0, 0), which gives (100, 10, 0) in the
    // world. The template is not turned, so the world angle of 90 is the parent's.
    SceneObject& placed = SceneObjectExtension::Duplicate(tpl, &parent, Vector3(10.0f, 0.0f, 0.0f), false);
    const Vector3 world = placed.transform().position();
    EXPECT_NEAR(world.x, 100.0f, 1e-4f);
    EXPECT_NEAR(world.y, 10.0f, 1e-4f);
    EXPECT_NEAR(placed.transform().rotation().eulerAngles().z, 90.0f, 1e-3f);

    // The component form returns the copy's component that stands where the source stood.
    Engine::Label& copy = ComponentExtension::Duplicate(second, &parent, true);
    // A search by type would find the first label, which has no such text; the match shows that
    // the copy was picked by its place among the components.
    EXPECT_EQ(copy.text(), "second");
    EXPECT_NE(&copy, &second);
    EXPECT_EQ(copy.sceneObject().parent(), &parent);
    EXPECT_EQ(ObjectCopyExtension::Duplicate(tpl, true).parent(), nullptr);
}

TEST_F(ExtensionsTest, ChildrenAreDestroyedLastFirstExceptTheIgnoredOnes) {
    SceneObject& list = m_Scene.createObject("List");
    std::vector<SceneObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&list.createChild("Cell" + std::to_string(i)));
    // Cells 0, 2 and 4 go while 1 and 3 are spared. Removal shows in the child list after a frame,
    // hence the step before counting, and the survivors keep their relative order.
    SceneObjectExtension::DestroyChildrenObjects(list, {cells[1], cells[3]});
    m_Clock.frames(1);
    ASSERT_EQ(list.childCount(), 2u);
    EXPECT_EQ(list.child(0).name(), "Cell1");
    EXPECT_EQ(list.child(1).name(), "Cell3");
    // An inactive child is still a child: the filtered call drops Cell1, while the call without a
    // filter further down counts both.
    cells[1]->setActive(false);
    const auto active = SceneObjectExtension::GetChildrens(list, [](const SceneObject& o) { return o.activeSelf(); });
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0]->name(), "Cell3");
    EXPECT_EQ(SceneObjectExtension::GetChildrens(list).size(), 2u);
}

TEST_F(ExtensionsTest, ComponentsAreFoundOrAddedAndToleratedWhenGone) {
    SceneObject& o = m_Scene.createObject("O");
    auto& label = SceneObjectExtension::GetOrAddComponent<Engine::Label>(o);
    // Comparing addresses shows that the second call found the first label instead of adding
    // another beside it.
    EXPECT_EQ(&SceneObjectExtension::GetOrAddComponent<Engine::Label>(o), &label);
    Engine::Ref<Engine::Label> ref(&label);
    ComponentExtension::SetActive(ref, false);
    EXPECT_FALSE(o.activeSelf());
    EXPECT_FALSE(ComponentExtension::ActiveSelf(ref));
    ComponentExtension::SetActive(ref, true);
    EXPECT_TRUE(ComponentExtension::ActiveSelf(ref));
    // The object has a label but no image, so the first call removes a component and the second
    // must pass without effect.
    SceneObjectExtension::DestroyComponentIfGot<Engine::Label>(o);
    SceneObjectExtension::DestroyComponentIfGot<Engine::Image>(o);
    m_Clock.frames(1);
    EXPECT_FALSE(ref);
    // The reference is empty by now. Switching through it does nothing and asking through it
    // answers false, and the object itself stays active as it was last set.
    ComponentExtension::SetActive(ref, false);
    EXPECT_FALSE(ComponentExtension::ActiveSelf(ref));
    EXPECT_TRUE(o.activeSelf());
}

TEST_F(ExtensionsTest, TransformsAreAdjustedAndPlacedByOffset) {
    SceneObject& target = m_Scene.createObject("Target");
    target.transform().setLocalPosition({1.0f, 2.0f, 3.0f});
    target.transform().setLocalEulerAngles({0.0f, 0.0f, 90.0f});
    SceneObject& o = m_Scene.createObject("O", &target);
    // An axis given as no value is left alone, so y keeps its scale of 1 between the two that
    // change.
    TransformExtension::AdjustLocalScale(o.transform(), 2.0f, std::nullopt, 4.0f);
    EXPECT_EQ(o.transform().localScale(), Vector3(2.0f, 1.0f, 4.0f));
    // The target stands at (1, 2, 3), so adding the offset of 10 gives x = 11 and leaves y at 2.
    // Had the target's quarter turn been applied to the offset, the result would have been x = 1
    // and y = 12.
    ComponentExtension::SetPositionAndRotationInParent(o.transform(), {10.0f, 0.0f, 0.0f}, Quaternion::identity());
    const Vector3 p = o.transform().position();
    EXPECT_NEAR(p.x, 11.0f, 1e-4f);  // an offset, not turned by the target's rotation
    EXPECT_NEAR(p.y, 2.0f, 1e-4f);
    // Works on the world position: y becomes 50 although the parent is turned, and x, given no
    // value, stays at 11.
    TransformExtension::AdjustPosition(o.transform(), std::nullopt, 50.0f);
    EXPECT_NEAR(o.transform().position().x, 11.0f, 1e-4f);
    EXPECT_NEAR(o.transform().position().y, 50.0f, 1e-4f);
}

TEST_F(ExtensionsTest, ColoursFromHexBytesIntegersAndHsv) {
    SceneObject& o = m_Scene.createObject("O");
    auto& label = o.addComponent<Engine::Label>();
    // Six digits are read as three pairs: B5 is 181, 04 is 4 and 08 is 8, each divided by 255,
    // with alpha set to 1.
    GUIExtensions::SetHexColor(label, "B50408");
    EXPECT_EQ(label.color, Color(181.0f / 255.0f, 4.0f / 255.0f, 8.0f / 255.0f, 1.0f));
    // One bad form each: a leading sign, five digits, eight digits and a letter outside the
    // hexadecimal range. The reader accepts exactly six digits and throws instead of guessing.
    for (const char* bad : {"#B50408", "B5040", "B50408FF", "G50408"})
        EXPECT_THROW(GUIExtensions::SetHexColor(label, bad), FormatException) << bad;
    GUIExtensions::SetAlpha(label, 0.25f);
    EXPECT_EQ(label.color.a, 0.25f);
    EXPECT_EQ(label.color.r, 181.0f / 255.0f);

    // Packed as alpha, red, green, blue from the high byte down. Fractions are cut, not rounded:
    // 0.5 times 255 is 127.5 and becomes 0x7F.
    EXPECT_EQ(Colors::ToUInt32(Color(1.0f, 0.5f, 0.0f, 1.0f)), 0xFFFF7F00u);
    // Channels outside 0 to 1 are clamped before packing, so red 2 becomes 0xFF and green -1
    // becomes 0 rather than spilling into a neighbouring byte.
    EXPECT_EQ(Colors::ToUInt32(Color(2.0f, -1.0f, 0.0f, 0.5f)), 0x7FFF0000u);
    // Unpacking gives alpha 0x80 = 128, red 255, green 0 and blue 0x40 = 64, while the byte form
    // takes alpha last. The explicit byte types select that form over the one taking hue,
    // saturation and value as floats.
    EXPECT_EQ(Colors::FromUInt32(0x80FF0040u), Colors::NewColor(uint8_t{255}, uint8_t{0}, uint8_t{64}, uint8_t{128}));

    struct Hsv {
        float h, s, v, a;
        Color expected;
    };
    // Hue is in degrees and split into sectors of 60. For 90 the quotient is 1.5, so sector 1 with
    // a fraction of 0.5: red falls to 1 - 0.5 * 0.5 = 0.75, green stays at the value 1, and blue
    // is 1 - 0.5 = 0.5.
    const Hsv cases[] = {
        {0.0f, 0.0f, 0.4f, 0.2f, {0.4f, 0.4f, 0.4f, 1.0f}},  // grey: alpha 1
        {0.0f, 1.0f, 1.0f, 1.0f, {1.0f, 0.0f, 0.0f, 1.0f}},   {120.0f, 1.0f, 1.0f, 0.5f, {0.0f, 1.0f, 0.0f, 0.5f}},
        {90.0f, 0.5f, 1.0f, 1.0f, {0.75f, 1.0f, 0.5f, 1.0f}}, {240.0f, 1.0f, 0.5f, 1.0f, {0.0f, 0.0f, 0.5f, 1.0f}},
        {300.0f, 1.0f, 1.0f, 1.0f, {1.0f, 0.0f, 1.0f, 1.0f}}, {330.0f, 1.0f, 1.0f, 1.0f, {1.0f, 0.0f, 0.5f, 1.0f}},
        {360.0f, 1.0f, 1.0f, 1.0f, {1.0f, 0.0f, 1.0f, 1.0f}},  // sector 6: (v, p, q)
    };
    for (const Hsv& c : cases) EXPECT_EQ(Colors::NewColor(c.h, c.s, c.v, c.a), c.expected) << c.h;
}

TEST_F(ExtensionsTest, LayersAndDrawingOrder) {
    SceneObject& root = m_Scene.createObject("Root");
    SceneObject& a = root.createChild("A");
    SceneObject& deep = a.createChild("Deep");
    root.createChild("B");
    root.createChild("C");
    // The layer must reach the grandchild as well as the root, so the check starts with the
    // deepest object.
    GUIExtensions::SetLayer(root, 5);
    EXPECT_EQ(deep.layer(), 5);
    EXPECT_EQ(root.layer(), 5);
    // Among three siblings the valid places are 0 to 2. A move of 5 leaves the object last and a
    // move of -9 puts it first, so moves past either end stop there.
    GUIExtensions::MoveInHierarchy(a, 2);
    EXPECT_EQ(a.siblingIndex(), 2u);
    GUIExtensions::MoveInHierarchy(a, 5);
    EXPECT_EQ(a.siblingIndex(), 2u);
    GUIExtensions::MoveInHierarchy(a, -9);
    EXPECT_EQ(a.siblingIndex(), 0u);
}

// A component whose readiness the test sets by hand; it starts out not ready, so anything waiting
// on it has to hold until the flag is turned.
class Starter final : public Engine::Component, public IWaitableStarter {
public:
    bool Done = false;
    bool Started() const override { return Done; }
};

TEST_F(ExtensionsTest, WaitingForTheStartersBelowAnObject) {
    SceneObject& wnd = m_Scene.createObject("Wnd");
    // With no starter on or below the object there is nothing to wait for, and the caller gets no
    // waiter instead of one that is already satisfied.
    EXPECT_FALSE(ChildrenStarterWaitingExtension::GetChildrenComponentsWaiter(wnd, nullptr).has_value());
    auto& self = wnd.addComponent<Starter>();
    auto alone = ChildrenStarterWaitingExtension::GetChildrenComponentsWaiter(wnd, &self);
    ASSERT_TRUE(alone.has_value());
    // The asking component is itself not done, yet the condition holds: it is left out of its own
    // wait, which could otherwise never end if its start depends on that wait.
    EXPECT_TRUE(alone->condition());

    auto& child = wnd.createChild("Cell").addComponent<Starter>();
    auto& hidden = wnd.createChild("Hidden").addComponent<Starter>();
    // This starter is never marked done, so the wait can end below only because inactive children
    // are not waited for.
    hidden.sceneObject().setActive(false);
    auto waiter = ChildrenStarterWaitingExtension::GetChildrenComponentsWaiter(wnd, &self);
    ASSERT_TRUE(waiter.has_value());
    EXPECT_FALSE(waiter->condition());
    // The same waiter is asked again, which shows that its condition reads the starters at each
    // call instead of remembering the first answer.
    child.Done = true;
    EXPECT_TRUE(waiter->condition());
}

TEST_F(ExtensionsTest, TheOutlineGettersShareTheMaterialReadFirst) {
    // The shared material is static state, so it is dropped first; otherwise a getter called
    // earlier would decide what this test sees.
    MaterialExtension::Reset();
    auto simple = MaterialExtension::OutlineVelmoSimple();
    EXPECT_EQ(simple->shader(), "Velmo/NpcOutlineSimple");
    // The simple outline was asked for first, so the other two getters return that same material
    // whatever their own name suggests. Order of first use matters until the next reset.
    EXPECT_EQ(MaterialExtension::OutlineMaterial(), simple);
    EXPECT_EQ(MaterialExtension::OutlineDiffuse3(), simple);
    MaterialExtension::Reset();
    auto outline = MaterialExtension::OutlineMaterial();
    EXPECT_EQ(outline->getColor("_Color"), Color(0.0f, 0.0f, 0.0f, 0.8f));
    EXPECT_EQ(outline->getFloat("_Outline"), 0.6f);
    EXPECT_TRUE(MaterialExtension::IsOutline(*outline));
    EXPECT_FALSE(MaterialExtension::IsOutline(*MaterialExtension::NewFlash()));
    EXPECT_EQ(MaterialExtension::NewFlash()->shader(), "Velmo/NpcFlash");
    // Leaves no cached material behind for a test that runs later in the same process.
    MaterialExtension::Reset();
}

// A copy shares its template's material until something writes it: a fade of one copy acts on
// that copy alone, by either rule, and a copy made after it starts from the template's colour.
TEST_F(ExtensionsTest, AParticleFadeOfOneCopyLeavesTheTemplateAndTheOtherCopies) {
    using Engine::ParticleSystemRenderer;
    // An alpha of 0.5 differs from both fade steps, 0.2 and 0, so a write that reached a shared
    // material would show in the comparison at the end.
    const Color tint(0.5f, 0.5f, 0.5f, 0.5f);
    // Both fade functions have the same signature, so one body can hold them to the same rule
    // about shared materials.
    struct Case {
        const char* name;
        void (*fade)(ParticleSystemRenderer*, float);
    };
    for (const Case& c :
         {Case{"extension", ParticleExtensions::SetAlpha}, Case{"fade clip", ParticleExtensions::FadeAlpha}}) {
        SCOPED_TRACE(c.name);
        const auto fade = c.fade;
        SceneObject& parent = m_Scene.createObject("Copies");
        auto& source = m_Scene.createObject("Effect").addComponent<ParticleSystemRenderer>();
        source.material = std::make_shared<Engine::Material>("Particles/Additive");
        source.material->setColor("_TintColor", tint);
        auto& faded = ComponentExtension::Duplicate(source, &parent, false);
        auto& other = ComponentExtension::Duplicate(source, &parent, false);
        ASSERT_EQ(faded.material, source.material) << "copies start out sharing";

        // The first write is the moment the copy gets a material of its own. The second must reuse
        // it; a new material for each step would pile up over a long fade.
        fade(&faded, 0.2f);
        const Engine::Material* own = faded.material.get();
        fade(&faded, 0.0f);
        EXPECT_EQ(faded.material.get(), own) << "a later step fades the material the first one made";
        EXPECT_EQ(faded.material->getColor("_TintColor")->a, 0.0f);
        EXPECT_EQ(faded.material->shader(), "Particles/Additive");
        // The last of the three is copied after the fades, so it also proves that the template was
        // still untouched at that point.
        for (const ParticleSystemRenderer* kept :
             {&source, &other, &ComponentExtension::Duplicate(source, &parent, false)})
            EXPECT_EQ(kept->material->getColor("_TintColor"), tint);
    }
}

TEST_F(ExtensionsTest, LabelsFillThemselvesWhenTheyRunAndWhenEnabledAgain) {
    GameCore::GameSettingContext settings(GameCore::GameSettingContext::ClientOptions());
    settings.String = std::make_shared<Settings::SettingDictionary<uint32_t, GameCore::StringSetting>>();
    auto row = std::make_shared<GameCore::StringSetting>();
    row->id = 1002;
    row->text = "OK";
    // The table shares the row rather than a snapshot of it, so the later change to the row's text
    // is what the next lookup finds.
    settings.String->AddRange(std::vector{row});

    SceneObject& o = m_Scene.createObject("Caption");
    auto& label = o.addComponent<Engine::Label>();
    label.setText("before");
    auto& filler = o.addComponent<StringSettingToText>();
    filler.StringId = 1002;
    // The filler runs without a text table: the caption stays as it was, yet the component counts
    // as started, so a window waiting for its starters is not held up.
    m_Clock.frames(1);
    EXPECT_EQ(label.text(), "before");  // no text table yet
    EXPECT_TRUE(filler.Started());

    m_Host.TextTable = &settings;
    // Switching the object off and on fills the label at once, with no frame between. The second
    // round, after the row's text changed, shows that the text is looked up anew each time.
    o.setActive(false);
    o.setActive(true);
    EXPECT_EQ(label.text(), "OK");
    row->text = "Okay";
    o.setActive(false);
    o.setActive(true);
    EXPECT_EQ(label.text(), "Okay");
    filler.SetText("");
    EXPECT_EQ(label.text(), "Okay");
    // The table is a local of this test while the host belongs to the fixture, so the pointer is
    // cleared before the table goes.
    m_Host.TextTable = nullptr;
}

TEST_F(ExtensionsTest, AnOrderedEffectRaisesItsOrderAndGoesWhenItsParticlesAreGone) {
    SceneObject& effect = m_Scene.createObject("Effect");
    auto& system = effect.addComponent<Engine::ParticleSystem>();
    system.loop = true;
    system.startLifetime = 0.5f;
    auto& renderer = effect.addComponent<Engine::ParticleSystemRenderer>();
    renderer.sortingOrder = 2;
    auto& child = effect.createChild("Sparks").addComponent<Engine::ParticleSystem>();
    child.loop = true;
    child.startLifetime = 1.0f;
    auto& order = effect.addComponent<ParticleOrderSet>();
    order.Particles = {&renderer};
    order.BaseOrder = 15;
    // The order is raised when the component first runs: its own 2 plus the base 15 gives 17. The
    // main particle system is found at the same time, as the test never assigns it.
    m_Clock.frames(1);
    EXPECT_EQ(renderer.sortingOrder, 17);
    EXPECT_EQ(order.MainParticle.get(), &system);

    Engine::Ref<ParticleOrderSet> ref(&order);
    // The routine stops the particle system before its first wait, so the effect is no longer
    // playing when this call returns; destruction comes later.
    order.startRoutine(order.WaitStop());
    EXPECT_FALSE(system.isPlaying());
    // 0.7 seconds outlast the main system's lifetime of 0.5 but not the child's 1.0. The next step
    // brings the total to 1.2, past both, and the effect goes.
    m_Clock.advance(0.7f);
    EXPECT_TRUE(ref);  // the children's particles still live
    m_Clock.advance(0.5f);
    EXPECT_FALSE(ref);
}

TEST_F(ExtensionsTest, TheTouchTrailFollowsThePointerAndGoesASecondAfterRelease) {
    SceneObject& camObject = m_Scene.createObject("Camera");
    auto& camera = camObject.addComponent<Engine::Camera>();
    camera.orthographic = true;
    m_Host.Camera = &camera;
    SceneObject& effectObject = m_Scene.createObject("ClickEffect");
    auto& effect = effectObject.addComponent<ScreenClickEffect>();
    SceneObject& tpl = effectObject.createChild("Trail");
    auto& trail = tpl.addComponent<Engine::ParticleSystem>();
    // The template is inactive, so the trail seen later has to be a copy that was switched on and
    // started.
    tpl.setActive(false);
    effect.Particle = &trail;

    m_Scene.input().pressPointer({1280.0f, 720.0f});
    m_Clock.frames(1);
    ASSERT_TRUE(effect.IsDown);
    ASSERT_NE(effect.NowParticle, nullptr);
    // A weak reference to the copy, because the effect drops its own pointer on release while the
    // particles live on for a while.
    Engine::Ref<Engine::ParticleSystem> first = effect.NowParticle;
    // The press is at the top right corner of a 1280 by 720 screen. The view reaches 5 units up
    // from the centre and 5 * 16 / 9, about 8.89, to the side; the centre of the screen, used
    // next, maps to x = 0.
    EXPECT_NEAR(first->transform().position().x, 5.0f * 16.0f / 9.0f, 1e-3f);
    EXPECT_NEAR(first->transform().position().y, 5.0f, 1e-4f);
    EXPECT_TRUE(first->isPlaying());
    m_Scene.input().movePointer({640.0f, 360.0f});
    m_Clock.frames(1);
    EXPECT_NEAR(first->transform().position().x, 0.0f, 1e-4f);

    m_Scene.input().releasePointer();
    // Release clears the effect's state within a frame but leaves the trail in place; it is gone
    // once a further 1.1 seconds have passed.
    m_Clock.frames(1);
    EXPECT_FALSE(effect.IsDown);
    EXPECT_EQ(effect.NowParticle, nullptr);
    EXPECT_TRUE(first);
    m_Clock.advance(1.1f);
    EXPECT_FALSE(first);
    m_Host.Camera = nullptr;
}

TEST_F(PictureLoadTest, APictureTakesTheLoadedSpriteAsAskedOrLosesItsOwnWhenNoneComes) {
    struct Case {
        const char* name;
        bool comes;
        bool isResize;
        bool activate;
        std::optional<Vector3> position;
        const char* sprite;
        Engine::Vector2 size;
        bool active;
        Vector3 placed;
    };
    const Vector3 start(1.0f, 2.0f, 3.0f);
    // The second case requests no option and must change the sprite alone. The third requests all
    // of them but gets no sprite, so size, activity and position stay as they were and the old
    // sprite is removed.
    const Case cases[] = {
        {"all", true, true, true, Vector3(7.0f, 8.0f, 0.0f), "Hero01", {64.0f, 32.0f}, true, {7.0f, 8.0f, 0.0f}},
        {"sprite only", true, false, false, std::nullopt, "Hero01", {5.0f, 5.0f}, false, start},
        {"none comes", false, true, true, Vector3(7.0f, 8.0f, 0.0f), "", {5.0f, 5.0f}, false, start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists are cleared, the paths for the comparison below and the requests because
        // completing a load insists on exactly one.
        m_Paths.clear();
        m_Requests.clear();
        SceneObject& object = m_Scene.createObject("Pic");
        auto& image = object.addComponent<Engine::Image>();
        image.sprite = std::make_shared<Engine::Sprite>("Old", Engine::Vector2(5.0f, 5.0f));
        image.transform().setSize({5.0f, 5.0f});
        image.transform().setLocalPosition(start);
        // Starting inactive makes the activation visible and shows that the load does not depend
        // on the picture being active.
        object.setActive(false);

        Engine::RoutineHandle handle = GUIExtensions::Load(&image, "HeroPic/01.png", c.isResize, c.activate, c.position);
        m_Clock.frames(2);
        EXPECT_EQ(m_Paths, std::vector<std::string>{"HeroPic/01.png"});
        EXPECT_TRUE(handle.isRunning());
        EXPECT_EQ(image.spriteName(), "Old");  // the picture keeps its own until the load ends
        Complete(c.comes ? m_Sprite : nullptr);
        m_Clock.frames(1);
        EXPECT_FALSE(handle.isRunning());
        EXPECT_EQ(image.spriteName(), c.sprite);
        EXPECT_EQ(image.transform().size().x, c.size.x);
        EXPECT_EQ(image.transform().size().y, c.size.y);
        EXPECT_EQ(object.activeSelf(), c.active);
        EXPECT_EQ(image.transform().localPosition().x, c.placed.x);
        EXPECT_EQ(image.transform().localPosition().y, c.placed.y);
        EXPECT_EQ(image.transform().localPosition().z, c.placed.z);
        Engine::destroy(&object);
        m_Clock.frames(1);
    }
}

TEST_F(PictureLoadTest, APictureDestroyedDuringTheLoadEndsIt) {
    SceneObject& object = m_Scene.createObject("Pic");
    auto& image = object.addComponent<Engine::Image>();
    Engine::RoutineHandle handle = GUIExtensions::Load(&image, "HeroPic/01.png", true, true);
    m_Clock.frames(1);
    Engine::destroy(&object);
    m_Clock.frames(1);
    // The request completes after its picture was destroyed. The routine was given a plain
    // pointer, so it must notice the loss instead of writing the sprite, and must still end.
    Complete(m_Sprite);
    m_Clock.frames(1);
    EXPECT_FALSE(handle.isRunning());

    // Without a routine host nothing starts.
    m_Host.RoutineHost = nullptr;
    SceneObject& other = m_Scene.createObject("Other");
    auto& second = other.addComponent<Engine::Image>();
    // The returned handle is not running, and the count of paths below stays at the 1 of the first
    // load: the loader is not even asked.
    EXPECT_FALSE(GUIExtensions::Load(&second, "HeroPic/02.png", true, true).isRunning());
    m_Clock.frames(2);
    EXPECT_EQ(m_Paths.size(), 1u);
}

// A load given a holder leaves its reference there while its sprite is shown, and the holder gives
// it back when it goes; where nothing keeps the sprite the load gives it back at once: none came,
// the picture or the holder has gone, or the routine was stopped before the load ended. A path
// loaded twice is held once, and a copy of a holder (a window copied from its asset) holds none.
TEST_F(PictureLoadTest, AHeldPictureKeepsItsReferenceUntilItsHolderGoes) {
    enum class Road { Shown, NoneComes, PictureGone, HolderGone, StoppedMidLoad, LoadedTwice, Renderer };
    const struct {
        const char* Name;
        Road What;
        // Counts over the whole case, so the difference from the next field is what the holder
        // kept. Loading twice takes two references: one comes back at once as a duplicate, the
        // other with the holder, hence 1 and then 2.
        size_t Before;  // references given back before the holder goes
        size_t After;   // and once it has gone
    } cases[] = {
        {"Shown", Road::Shown, 0, 1},
        {"NoneComes", Road::NoneComes, 1, 1},
        {"PictureGone", Road::PictureGone, 1, 1},
        {"HolderGone", Road::HolderGone, 1, 1},
        {"StoppedMidLoad", Road::StoppedMidLoad, 1, 1},
        {"LoadedTwice", Road::LoadedTwice, 1, 2},
        {"Renderer", Road::Renderer, 0, 1},
    };
    const std::string path = "Icon/Item/m5001.png";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        m_Requests.clear();
        m_Host.Released.clear();
        // Optional, so that the holder can be destroyed at a chosen moment, including while a load
        // is still pending.
        std::optional<HeldPictures> held(std::in_place);
        SceneObject& object = m_Scene.createObject("Pic");
        auto& image = object.addComponent<Engine::Image>();
        // A separate object that owns the routine in one case. Destroying it stops the load midway
        // while the picture and the holder both live on.
        SceneObject& window = m_Scene.createObject("Window");
        auto& owner = window.addComponent<Engine::Image>();
        if (c.What == Road::StoppedMidLoad)
            owner.startRoutine(GUIExtensions::LoadAsync(*held, &image, path, true, true));
        else if (c.What == Road::Renderer)
            GUIExtensions::Load(*held, &object.createChild("Render").addComponent<Engine::SpriteRenderer>(), path);
        else
            GUIExtensions::Load(*held, &image, path, true, true);
        if (c.What == Road::LoadedTwice) GUIExtensions::Load(*held, &image, path, true, true);
        m_Clock.frames(1);
        // These three losses are placed after the load was asked for and before it is answered,
        // which is the span in which a reference could be left without an owner.
        if (c.What == Road::PictureGone) Engine::destroy(&object);
        if (c.What == Road::HolderGone) held.reset();
        if (c.What == Road::StoppedMidLoad) Engine::destroy(&window);
        m_Clock.frames(1);
        // Completed in a loop rather than through the fixture's helper, since loading twice may
        // leave more than one request open.
        for (const auto& request : m_Requests) request->complete(c.What == Road::NoneComes ? nullptr : m_Sprite);
        m_Clock.frames(1);
        { HeldPictures copy(held ? *held : HeldPictures()); }
        // A copy of the holder was made and destroyed just above, so this count also shows that
        // the copy gave back nothing.
        EXPECT_EQ(m_Host.Released.size(), c.Before);
        // The holder still lists the path exactly where destroying it will give one more reference
        // back.
        EXPECT_EQ(held && held->Holds(path), c.Before < c.After);
        held.reset();
        EXPECT_EQ(m_Host.Released, std::vector<std::string>(c.After, path));
        // Skips what the case itself already destroyed; those references no longer lead to a live
        // object.
        if (c.What != Road::PictureGone) Engine::destroy(&object);
        if (c.What != Road::StoppedMidLoad) Engine::destroy(&window);
        m_Clock.frames(1);
    }
}

TEST_F(PictureLoadTest, ASpriteRendererIsClearedWhileLoadingAndCanBeDrawnAtAWidth) {
    struct Case {
        const char* name;
        std::optional<float> width;
        bool comes;
        const char* sprite;
        Engine::Vector2 size;
    };
    // A width of 3 replaces x and leaves y at 20. Without a width the renderer keeps its 10 by 20,
    // so the sprite's own 64 by 32 is not taken over here.
    const Case cases[] = {
        {"own size", std::nullopt, true, "Hero01", {10.0f, 20.0f}},
        {"width", 3.0f, true, "Hero01", {3.0f, 20.0f}},
        {"none comes", std::nullopt, false, "", {10.0f, 20.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Requests.clear();
        SceneObject& object = m_Scene.createObject("Render");
        auto& render = object.addComponent<Engine::SpriteRenderer>();
        render.sprite = std::make_shared<Engine::Sprite>("Old");
        render.size = {10.0f, 20.0f};
        // The form with a width is a bare routine that the host has to start, while the form
        // without one starts itself; both give a handle to watch.
        Engine::RoutineHandle handle =
            c.width ? m_Host.StartCoroutine(GUIExtensions::LoadAsync(&render, "Bg/01.png", *c.width))
                    : GUIExtensions::Load(&render, "Bg/01.png");
        m_Clock.frames(1);
        // Unlike an image, which keeps its old sprite until the load ends, the renderer is emptied
        // as soon as the load begins.
        EXPECT_EQ(render.sprite, nullptr);
        Complete(c.comes ? m_Sprite : nullptr);
        m_Clock.frames(1);
        EXPECT_FALSE(handle.isRunning());
        EXPECT_EQ(render.sprite ? render.sprite->name() : "", c.sprite);
        EXPECT_EQ(render.size.x, c.size.x);
        EXPECT_EQ(render.size.y, c.size.y);
        Engine::destroy(&object);
        m_Clock.frames(1);
    }
}

TEST_F(ExtensionsTest, AParticleSoundPlaysOnceAfterItsDelayOfGameTime) {
    struct Case {
        const char* name;
        float delay;
        bool loop;
        float timeScale;
        float silentFor;  // real seconds without the sound
        float heardBy;    // real seconds by which it has played
    };
    // The delay counts game time. At half speed 0.5 takes 1 real second: after 0.85 real seconds
    // 0.425 has passed and nothing is heard, and after 1.4 it is 0.7 and the sound has played.
    const Case cases[] = {
        {"looping", 0.5f, true, 1.0f, 0.35f, 0.75f},
        {"once at half speed", 0.5f, false, 0.5f, 0.85f, 1.4f},
        {"no delay", 0.0f, false, 1.0f, 0.0f, 0.25f},
    };
    auto clip = std::make_shared<Engine::AudioClip>("Heal", 1.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Host.Sounds.clear();
        m_Scene.setTimeScale(c.timeScale);
        SceneObject& object = m_Scene.createObject("Effect");
        auto& sound = object.addComponent<ParticlePlaySound>();
        sound.Sound = clip;
        sound.Delay = c.delay;
        sound.Loop = c.loop;
        m_Clock.advance(c.silentFor);
        EXPECT_TRUE(m_Host.Sounds.empty());
        // Advances by the remainder, because the clock has already moved through the silent span;
        // for the first case that is 0.75 - 0.35 = 0.4.
        m_Clock.advance(c.heardBy - c.silentFor);
        ASSERT_EQ(m_Host.Sounds.size(), 1u);
        EXPECT_EQ(m_Host.Sounds[0].Clip, clip);
        EXPECT_EQ(m_Host.Sounds[0].IsLoop, c.loop);
        EXPECT_EQ(m_Host.Sounds[0].Pitch, 1.0f);
        // Well past another delay in each case, a looping sound included: looping is passed on to
        // the player as a flag and not made by playing the sound again.
        m_Clock.advance(2.0f);
        EXPECT_EQ(m_Host.Sounds.size(), 1u);
        Engine::destroy(&object);
        m_Clock.frames(1);
    }
    m_Scene.setTimeScale(1.0f);
}

TEST_F(ExtensionsTest, AHealingEffectCopiesItsParticleOnItsLayerPlaysItsSoundAndGoesAfterASecond) {
    struct Case {
        const char* name;
        bool clip;
        bool mute;
        float volume;
        float timeScale;
    };
    // The last case asks for mute and a low volume but has no clip, so the player must keep its
    // defaults; this shows that the settings are applied only along with a sound to play.
    const Case cases[] = {
        {"muted", true, true, 0.3f, 1.0f},
        {"heard at half speed", true, false, 0.6f, 0.5f},
        {"no clip", false, true, 0.3f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Host.EffectMute = c.mute;
        m_Host.EffectVolume = c.volume;
        m_Scene.setTimeScale(c.timeScale);
        SceneObject& templates = m_Scene.createObject("Templates");
        SceneObject& particle = templates.createChild("HealParticle");
        // A child below the template, so that the layer change can be checked beneath the copy's
        // root as well.
        particle.createChild("Glow");
        SceneObject& object = m_Scene.createObject("Recover");
        object.setLayer(5);
        auto& player = object.createChild("Sound").addComponent<Engine::AudioSource>();
        if (c.clip) player.clip = std::make_shared<Engine::AudioClip>("Heal", 0.2f);
        // Set to loop so the effect has something to undo: with a clip it turns looping off,
        // without one it leaves the player alone.
        player.loop = true;
        auto& effect = object.addComponent<RecoverEffect>();
        effect.Particle = &particle;
        effect.SoundPlayer = &player;
        effect.SoundDelayTime = 0.3f;
        Engine::Ref<SceneObject> ref(&object);

        m_Clock.frames(1);
        SceneObject* copy = object.find("HealParticle(Clone)");
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->layer(), 5);
        ASSERT_NE(copy->find("Glow"), nullptr);
        EXPECT_EQ(copy->find("Glow")->layer(), 5);
        EXPECT_EQ(particle.layer(), 0);  // the template keeps its own
        EXPECT_EQ(player.mute, c.clip && c.mute);
        EXPECT_FLOAT_EQ(player.volume(), c.clip ? c.volume : 1.0f);
        EXPECT_EQ(player.loop, !c.clip);
        EXPECT_EQ(player.playCount(), 0);

        // Turns game seconds into real ones; at half speed the factor is 2, so a step of 0.1 game
        // seconds advances the clock by 0.2.
        const float scale = 1.0f / c.timeScale;
        // In game time the steps add up to 0.1, 0.5, 0.8 and 1.2, with the first frame on top. The
        // sound, delayed by 0.3, falls between the first two, and the end after one second between
        // the last two.
        m_Clock.advance(0.1f * scale);
        EXPECT_EQ(player.playCount(), 0);
        m_Clock.advance(0.4f * scale);
        EXPECT_EQ(player.playCount(), c.clip ? 1 : 0);
        m_Clock.advance(0.3f * scale);
        EXPECT_TRUE(ref);
        m_Clock.advance(0.4f * scale);
        EXPECT_FALSE(ref);
        // The template belongs to another object and outlives the effect, so it has to be removed
        // separately before the next case.
        Engine::destroy(&templates);
        m_Clock.frames(1);
    }
    m_Scene.setTimeScale(1.0f);
}

}  // namespace
}  // namespace Velmo::Testing
