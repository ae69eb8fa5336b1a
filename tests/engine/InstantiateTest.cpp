// Copying templates: deep copy, handles and event bindings remapped into the copy.
#include "engine/ScriptedClock.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/UIEvent.h"

#include <gtest/gtest.h>

using namespace Velmo::Engine;

namespace {

// A component with one handle of each kind a copy has to deal with, plus counters that show which
// instance an event reached and what its handles held when it awoke.
class Cell : public Component {
public:
    Ref<SceneObject> Icon;     // inside the template
    Ref<Cell> Partner;         // inside the template
    Ref<SceneObject> Outside;  // outside the template
    std::vector<Ref<SceneObject>> Parts;
    UIEvent<> OnTap;
    int taps = 0;
    bool iconWasMineAtAwake = false;

    void tapped() { ++taps; }
    // Copying finds handles through this visit, so a new handle or event field has to be listed
    // here too, or it would not be remapped into the copy.
    void visitRefs(RefVisitor& v) override {
        Component::visitRefs(v);
        v(Icon);
        v(Partner);
        v(Outside);
        v(Parts);
        v(OnTap);
    }

protected:
    // Checks the handle during awake itself, because a copy remapped only afterwards would still
    // see the template's icon at this point. An empty handle gives false.
    void awake() override { iconWasMineAtAwake = Icon && Icon->isChildOf(sceneObject()); }
};

// The smallest routine that can be started: it waits one frame and ends.
Routine idle() { co_await NextFrame{}; }

class InstantiateTest : public ::testing::Test {
protected:
    void SetUp() override {
        outside = &scene.createObject("Outside");
        // Cell -> Icon (inactive), Label; a second Cell on Label points back at the first.
        tmpl = SceneObject::createDetached("Cell");
        SceneObject& icon = tmpl->createChild("Icon");
        icon.setActive(false);
        icon.transform().setLocalPosition({5, 6, 0});
        SceneObject& label = tmpl->createChild("Label");
        auto& cell = tmpl->addComponent<Cell>();
        auto& partner = label.addComponent<Cell>();
        cell.Icon = &icon;
        cell.Partner = &partner;
        cell.Outside = outside;
        cell.Parts = {Ref<SceneObject>(&icon), Ref<SceneObject>(&label)};
        cell.OnTap.bind(cell, &Cell::tapped);
        // Closes a cycle between the two cells, so copying has to cope with handles that lead back
        // to where it began.
        partner.Partner = &cell;
        source = &cell;
    }

    Scene scene;
    SceneObject* outside = nullptr;
    // Owned by the fixture, not by the scene, since a detached object belongs to none.
    std::unique_ptr<SceneObject> tmpl;
    Cell* source = nullptr;
};

TEST_F(InstantiateTest, InternalReferencesPointIntoTheCopy) {
    SceneObject& parent = scene.createObject("List");
    Cell& copy = scene.instantiate(*source, &parent);
    SceneObject& root = copy.sceneObject();

    EXPECT_EQ(root.name(), "Cell(Clone)");
    EXPECT_EQ(root.parent(), &parent);
    EXPECT_EQ(copy.Icon.get(), root.find("Icon"));
    EXPECT_EQ(copy.Partner.get(), root.find("Label")->getComponent<Cell>());
    // Following the cycle once round must end at the copy, not at the source.
    EXPECT_EQ(copy.Partner->Partner.get(), &copy);
    EXPECT_EQ(copy.Outside.get(), outside);
    ASSERT_EQ(copy.Parts.size(), 2u);
    EXPECT_EQ(copy.Parts[1].get(), root.find("Label"));
    EXPECT_TRUE(copy.iconWasMineAtAwake);

    // Placement and activity come along; the template itself is untouched.
    EXPECT_FALSE(root.find("Icon")->activeSelf());
    EXPECT_EQ(root.find("Icon")->transform().localPosition(), (Vector3{5, 6, 0}));
    EXPECT_EQ(source->Icon.get(), tmpl->find("Icon"));

    copy.OnTap.invoke();
    // The binding names a target object as well as a method, so it must be remapped like a handle;
    // otherwise this tap would count on the source.
    EXPECT_EQ(copy.taps, 1);
    EXPECT_EQ(source->taps, 0);
}

TEST_F(InstantiateTest, CopiesOfCopiesAndRuntimeListenersStayBehind) {
    Cell& first = scene.instantiate(*source, nullptr, {.keepOriginalName = true});
    int runtime = 0;
    // Added at run time, not bound to a component, so the second copy must not inherit it, while
    // the binding to tapped comes along.
    first.OnTap.addListener([&] { ++runtime; });
    Cell& second = scene.instantiate(first, nullptr);
    EXPECT_EQ(first.sceneObject().name(), "Cell");
    EXPECT_EQ(second.Icon.get(), second.sceneObject().find("Icon"));
    second.OnTap.invoke();
    EXPECT_EQ(runtime, 0);
    EXPECT_EQ(second.taps, 1);
    EXPECT_EQ(first.taps, 0);

    // A destroyed copy's handles read as none; other copies are unaffected.
    Ref<SceneObject> firstIcon = first.Icon;
    // The handle is copied out first because the component holding the original goes away with its
    // object.
    destroy(&first.sceneObject());
    scene.step(0.1f);
    EXPECT_FALSE(firstIcon);
    EXPECT_TRUE(second.Icon);
}

TEST_F(InstantiateTest, TemplatesStayDormant) {
    EXPECT_EQ(source->scene(), nullptr);
    EXPECT_FALSE(source->isActiveAndEnabled());
    // The template's Icon does lie inside it, so awake would have set this to true; false means
    // awake has not run.
    EXPECT_FALSE(source->iconWasMineAtAwake);
    // A routine needs a scene to advance it, so starting one on a template is refused with an
    // exception.
    EXPECT_THROW(source->startRoutine(idle()), std::logic_error);
}

}  // namespace
