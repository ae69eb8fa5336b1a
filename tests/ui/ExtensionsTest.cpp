// The interface helpers: copies and their placement, children, colours, layers, waiting for
// starters, the shared outline material, self-filling labels and the small effects.
#include <gtest/gtest.h>

#include "engine/Rendering/ParticleSystem.h"
#include "engine/Rendering/Renderer.h"
#include "gamecore/GameSettingContext.h"
#include "tests/ui/TestUIHost.h"
#include "ui/Effects/ParticleOrderSet.h"
#include "ui/Effects/ScreenClickEffect.h"
#include "ui/Extensions/ChildrenStarterWaitingExtension.h"
#include "ui/Extensions/Colors.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/GUIExtensions.h"
#include "ui/Extensions/MaterialExtension.h"
#include "ui/Widgets/StringSettingToText.h"

namespace Velmo::Testing {
namespace {

using Engine::Color;
using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;

class ExtensionsTest : public KitTest {};

TEST_F(ExtensionsTest, DuplicatesKeepOrPlaceTheCopy) {
    SceneObject& parent = m_Scene.createObject("Parent");
    parent.transform().setLocalPosition({100.0f, 0.0f, 0.0f});
    parent.transform().setLocalEulerAngles({0.0f, 0.0f, 90.0f});
    SceneObject& tpl = m_Scene.createObject("Cell");
    tpl.transform().setLocalPosition({5.0f, 6.0f, 7.0f});
    tpl.addComponent<Engine::Label>();
    auto& second = tpl.addComponent<Engine::Label>();
    second.setText("second");

    SceneObject& kept = SceneObjectExtension::Duplicate(tpl, &parent, true);
    EXPECT_EQ(kept.name(), "Cell");
    EXPECT_EQ(kept.parent(), &parent);
    EXPECT_EQ(kept.transform().localPosition(), Vector3(5.0f, 6.0f, 7.0f));
    EXPECT_NE(SceneObjectExtension::Duplicate(tpl, &parent, false).name(), "Cell");

    SceneObject& flat = SceneObjectExtension::Duplicate(tpl, &parent, 3.0f, 4.0f, false);
    EXPECT_EQ(flat.transform().localPosition(), Vector3(3.0f, 4.0f, 0.0f));

    SceneObject& placed = SceneObjectExtension::Duplicate(tpl, &parent, Vector3(10.0f, 0.0f, 0.0f), false);
    const Vector3 world = placed.transform().position();
    EXPECT_NEAR(world.x, 100.0f, 1e-4f);
    EXPECT_NEAR(world.y, 10.0f, 1e-4f);
    EXPECT_NEAR(placed.transform().rotation().eulerAngles().z, 90.0f, 1e-3f);

    // The component form returns the copy's component that stands where the source stood.
    Engine::Label& copy = ComponentExtension::Duplicate(second, &parent, true);
    EXPECT_EQ(copy.text(), "second");
    EXPECT_NE(&copy, &second);
    EXPECT_EQ(copy.sceneObject().parent(), &parent);
    EXPECT_EQ(ObjectCopyExtension::Duplicate(tpl, true).parent(), nullptr);
}

TEST_F(ExtensionsTest, ChildrenAreDestroyedLastFirstExceptTheIgnoredOnes) {
    SceneObject& list = m_Scene.createObject("List");
    std::vector<SceneObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&list.createChild("Cell" + std::to_string(i)));
    SceneObjectExtension::DestroyChildrenObjects(list, {cells[1], cells[3]});
    m_Clock.frames(1);
    ASSERT_EQ(list.childCount(), 2u);
    EXPECT_EQ(list.child(0).name(), "Cell1");
    EXPECT_EQ(list.child(1).name(), "Cell3");
    cells[1]->setActive(false);
    const auto active = SceneObjectExtension::GetChildrens(list, [](const SceneObject& o) { return o.activeSelf(); });
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0]->name(), "Cell3");
    EXPECT_EQ(SceneObjectExtension::GetChildrens(list).size(), 2u);
}

TEST_F(ExtensionsTest, ComponentsAreFoundOrAddedAndToleratedWhenGone) {
    SceneObject& o = m_Scene.createObject("O");
    auto& label = SceneObjectExtension::GetOrAddComponent<Engine::Label>(o);
    EXPECT_EQ(&SceneObjectExtension::GetOrAddComponent<Engine::Label>(o), &label);
    Engine::Ref<Engine::Label> ref(&label);
    ComponentExtension::SetActive(ref, false);
    EXPECT_FALSE(o.activeSelf());
    EXPECT_FALSE(ComponentExtension::ActiveSelf(ref));
    ComponentExtension::SetActive(ref, true);
    EXPECT_TRUE(ComponentExtension::ActiveSelf(ref));
    SceneObjectExtension::DestroyComponentIfGot<Engine::Label>(o);
    SceneObjectExtension::DestroyComponentIfGot<Engine::Image>(o);
    m_Clock.frames(1);
    EXPECT_FALSE(ref);
    ComponentExtension::SetActive(ref, false);
    EXPECT_FALSE(ComponentExtension::ActiveSelf(ref));
    EXPECT_TRUE(o.activeSelf());
}

TEST_F(ExtensionsTest, TransformsAreAdjustedAndPlacedByOffset) {
    SceneObject& target = m_Scene.createObject("Target");
    target.transform().setLocalPosition({1.0f, 2.0f, 3.0f});
    target.transform().setLocalEulerAngles({0.0f, 0.0f, 90.0f});
    SceneObject& o = m_Scene.createObject("O", &target);
    TransformExtension::AdjustLocalScale(o.transform(), 2.0f, std::nullopt, 4.0f);
    EXPECT_EQ(o.transform().localScale(), Vector3(2.0f, 1.0f, 4.0f));
    ComponentExtension::SetPositionAndRotationInParent(o.transform(), {10.0f, 0.0f, 0.0f}, Quaternion::identity());
    const Vector3 p = o.transform().position();
    EXPECT_NEAR(p.x, 11.0f, 1e-4f);  // an offset, not turned by the target's rotation
    EXPECT_NEAR(p.y, 2.0f, 1e-4f);
    TransformExtension::AdjustPosition(o.transform(), std::nullopt, 50.0f);
    EXPECT_NEAR(o.transform().position().x, 11.0f, 1e-4f);
    EXPECT_NEAR(o.transform().position().y, 50.0f, 1e-4f);
}

TEST_F(ExtensionsTest, ColoursFromHexBytesIntegersAndHsv) {
    SceneObject& o = m_Scene.createObject("O");
    auto& label = o.addComponent<Engine::Label>();
    GUIExtensions::SetHexColor(label, "B50408");
    EXPECT_EQ(label.color, Color(181.0f / 255.0f, 4.0f / 255.0f, 8.0f / 255.0f, 1.0f));
    for (const char* bad : {"#B50408", "B5040", "B50408FF", "G50408"})
        EXPECT_THROW(GUIExtensions::SetHexColor(label, bad), FormatException) << bad;
    GUIExtensions::SetAlpha(label, 0.25f);
    EXPECT_EQ(label.color.a, 0.25f);
    EXPECT_EQ(label.color.r, 181.0f / 255.0f);

    EXPECT_EQ(Colors::ToUInt32(Color(1.0f, 0.5f, 0.0f, 1.0f)), 0xFFFF7F00u);
    EXPECT_EQ(Colors::ToUInt32(Color(2.0f, -1.0f, 0.0f, 0.5f)), 0x7FFF0000u);
    EXPECT_EQ(Colors::FromUInt32(0x80FF0040u), Colors::NewColor(uint8_t{255}, uint8_t{0}, uint8_t{64}, uint8_t{128}));

    struct Hsv {
        float h, s, v, a;
        Color expected;
    };
    const Hsv cases[] = {
        {0.0f, 0.0f, 0.4f, 0.2f, {0.4f, 0.4f, 0.4f, 1.0f}},  // grey: alpha 1
        {0.0f, 1.0f, 1.0f, 1.0f, {1.0f, 0.0f, 0.0f, 1.0f}},
        {120.0f, 1.0f, 1.0f, 0.5f, {0.0f, 1.0f, 0.0f, 0.5f}},
        {90.0f, 0.5f, 1.0f, 1.0f, {0.75f, 1.0f, 0.5f, 1.0f}},
        {240.0f, 1.0f, 0.5f, 1.0f, {0.0f, 0.0f, 0.5f, 1.0f}},
        {300.0f, 1.0f, 1.0f, 1.0f, {1.0f, 0.0f, 1.0f, 1.0f}},
        {330.0f, 1.0f, 1.0f, 1.0f, {1.0f, 0.0f, 0.5f, 1.0f}},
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
    GUIExtensions::SetLayer(root, 5);
    EXPECT_EQ(deep.layer(), 5);
    EXPECT_EQ(root.layer(), 5);
    GUIExtensions::MoveInHierarchy(a, 2);
    EXPECT_EQ(a.siblingIndex(), 2u);
    GUIExtensions::MoveInHierarchy(a, 5);
    EXPECT_EQ(a.siblingIndex(), 2u);
    GUIExtensions::MoveInHierarchy(a, -9);
    EXPECT_EQ(a.siblingIndex(), 0u);
}

class Starter final : public Engine::Component, public IWaitableStarter {
public:
    bool Done = false;
    bool Started() const override { return Done; }
};

TEST_F(ExtensionsTest, WaitingForTheStartersBelowAnObject) {
    SceneObject& wnd = m_Scene.createObject("Wnd");
    EXPECT_FALSE(ChildrenStarterWaitingExtension::GetChildrenComponentsWaiter(wnd, nullptr).has_value());
    auto& self = wnd.addComponent<Starter>();
    auto alone = ChildrenStarterWaitingExtension::GetChildrenComponentsWaiter(wnd, &self);
    ASSERT_TRUE(alone.has_value());
    EXPECT_TRUE(alone->condition());

    auto& child = wnd.createChild("Cell").addComponent<Starter>();
    auto& hidden = wnd.createChild("Hidden").addComponent<Starter>();
    hidden.sceneObject().setActive(false);
    auto waiter = ChildrenStarterWaitingExtension::GetChildrenComponentsWaiter(wnd, &self);
    ASSERT_TRUE(waiter.has_value());
    EXPECT_FALSE(waiter->condition());
    child.Done = true;
    EXPECT_TRUE(waiter->condition());
}

TEST_F(ExtensionsTest, TheOutlineGettersShareTheMaterialReadFirst) {
    MaterialExtension::Reset();
    auto simple = MaterialExtension::OutlineVelmoSimple();
    EXPECT_EQ(simple->shader(), "Velmo/NpcOutlineSimple");
    EXPECT_EQ(MaterialExtension::OutlineMaterial(), simple);
    EXPECT_EQ(MaterialExtension::OutlineDiffuse3(), simple);
    MaterialExtension::Reset();
    auto outline = MaterialExtension::OutlineMaterial();
    EXPECT_EQ(outline->getColor("_Color"), Color(0.0f, 0.0f, 0.0f, 0.8f));
    EXPECT_EQ(outline->getFloat("_Outline"), 0.6f);
    EXPECT_TRUE(MaterialExtension::IsOutline(*outline));
    EXPECT_FALSE(MaterialExtension::IsOutline(*MaterialExtension::NewFlash()));
    EXPECT_EQ(MaterialExtension::NewFlash()->shader(), "Velmo/NpcFlash");
    MaterialExtension::Reset();
}

TEST_F(ExtensionsTest, LabelsFillThemselvesWhenTheyRunAndWhenEnabledAgain) {
    GameCore::GameSettingContext settings(GameCore::GameSettingContext::ClientOptions());
    settings.String = std::make_shared<Settings::SettingDictionary<uint32_t, GameCore::StringSetting>>();
    auto row = std::make_shared<GameCore::StringSetting>();
    row->id = 1002;
    row->text = "OK";
    settings.String->AddRange(std::vector{row});

    SceneObject& o = m_Scene.createObject("Caption");
    auto& label = o.addComponent<Engine::Label>();
    label.setText("before");
    auto& filler = o.addComponent<StringSettingToText>();
    filler.StringId = 1002;
    m_Clock.frames(1);
    EXPECT_EQ(label.text(), "before");  // no text table yet
    EXPECT_TRUE(filler.Started());

    m_Host.TextTable = &settings;
    o.setActive(false);
    o.setActive(true);
    EXPECT_EQ(label.text(), "OK");
    row->text = "Okay";
    o.setActive(false);
    o.setActive(true);
    EXPECT_EQ(label.text(), "Okay");
    filler.SetText("");
    EXPECT_EQ(label.text(), "Okay");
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
    m_Clock.frames(1);
    EXPECT_EQ(renderer.sortingOrder, 17);
    EXPECT_EQ(order.MainParticle.get(), &system);

    Engine::Ref<ParticleOrderSet> ref(&order);
    order.startRoutine(order.WaitStop());
    EXPECT_FALSE(system.isPlaying());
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
    tpl.setActive(false);
    effect.Particle = &trail;

    m_Scene.input().pressPointer({1280.0f, 720.0f});
    m_Clock.frames(1);
    ASSERT_TRUE(effect.IsDown);
    ASSERT_NE(effect.NowParticle, nullptr);
    Engine::Ref<Engine::ParticleSystem> first = effect.NowParticle;
    EXPECT_NEAR(first->transform().position().x, 5.0f * 16.0f / 9.0f, 1e-3f);
    EXPECT_NEAR(first->transform().position().y, 5.0f, 1e-4f);
    EXPECT_TRUE(first->isPlaying());
    m_Scene.input().movePointer({640.0f, 360.0f});
    m_Clock.frames(1);
    EXPECT_NEAR(first->transform().position().x, 0.0f, 1e-4f);

    m_Scene.input().releasePointer();
    m_Clock.frames(1);
    EXPECT_FALSE(effect.IsDown);
    EXPECT_EQ(effect.NowParticle, nullptr);
    EXPECT_TRUE(first);
    m_Clock.advance(1.1f);
    EXPECT_FALSE(first);
    m_Host.Camera = nullptr;
}

}  // namespace
}  // namespace Velmo::Testing
