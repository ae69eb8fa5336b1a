// Scene tree life cycle: hook order, activation cascades, deferred destruction, weak handles.
#include "engine/ScriptedClock.h"
#include "engine/Scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Velmo::Engine;

namespace {

class Recorder : public Component {
public:
    // The log is borrowed, not owned, and must outlive the component, whose last hooks still write
    // to it.
    explicit Recorder(std::vector<std::string>* log) : m_Log(log) {}

protected:
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    // Entries carry the object's name, so two recorders on one object can't be told apart in the
    // log.
    void note(const char* hook) { m_Log->push_back(name() + ":" + hook); }
    std::vector<std::string>* m_Log;
};

class SceneTest : public ::testing::Test {
protected:
    // A (active) -> B (active) -> C (inactive)
    void SetUp() override {
        a = &scene.createObject("A");
        b = &a->createChild("B");
        c = &b->createChild("C");
        // C is switched off before it gets its recorder; the other way round it would wake here
        // and the tests of late waking would lose their subject.
        c->setActive(false);
        for (SceneObject* o : {a, b, c}) o->addComponent<Recorder>(&log);
    }
    // Empties the log as it returns it, so each comparison covers only the hooks called since the
    // previous take().
    std::vector<std::string> take() { return std::exchange(log, {}); }

    using Log = std::vector<std::string>;
    std::vector<std::string> log;  // outlives the scene, whose teardown still logs
    Scene scene;
    ScriptedClock clock{scene, 0.1f};
    SceneObject* a = nullptr;
    SceneObject* b = nullptr;
    SceneObject* c = nullptr;
};

TEST_F(SceneTest, AwakeAndEnableAtOnceStartBeforeFirstUpdate) {
    EXPECT_EQ(take(), (Log{"A:awake", "A:enable", "B:awake", "B:enable"}));
    clock.frames(1);
    // Both starts come before the first update, so an update may rely on the start of other
    // objects woken with it.
    EXPECT_EQ(take(), (Log{"A:start", "B:start", "A:update", "B:update"}));
    clock.frames(1);
    EXPECT_EQ(take(), (Log{"A:update", "B:update"}));
}

TEST_F(SceneTest, DeactivationCascadesAndReactivationSkipsInactiveChild) {
    clock.frames(1);
    take();
    a->setActive(false);
    // b keeps its own flag and is inactive only through its parent. That kept flag is what lets it
    // return with a, while c, switched off itself, stays out.
    EXPECT_FALSE(b->activeInHierarchy());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(take(), (Log{"A:disable", "B:disable"}));
    clock.frames(1);
    EXPECT_TRUE(take().empty());
    a->setActive(true);
    EXPECT_EQ(take(), (Log{"A:enable", "B:enable"}));

    // The inactive child wakes only when it first becomes active, then starts next frame.
    c->setActive(true);
    EXPECT_EQ(take(), (Log{"C:awake", "C:enable"}));
    clock.frames(1);
    EXPECT_EQ(take(), (Log{"C:start", "A:update", "B:update", "C:update"}));
}

TEST_F(SceneTest, DestroyTakesEffectAtEndOfFrame) {
    // Wakes C, so that it takes part in the teardown; an object that has not woken gets no hooks.
    c->setActive(true);
    clock.frames(1);
    take();
    Ref<SceneObject> refB(b);
    Ref<Recorder> refC(c->getComponent<Recorder>());

    destroy(b);
    EXPECT_TRUE(refB);
    EXPECT_TRUE(take().empty());
    clock.frames(1);
    // The object still updates in the frame it was destroyed in, then leaves with its subtree.
    EXPECT_EQ(take(), (Log{"A:update", "B:update", "C:update", "B:disable", "C:disable", "B:destroy", "C:destroy"}));
    EXPECT_FALSE(refB);
    EXPECT_EQ(refC, nullptr);
    EXPECT_EQ(a->childCount(), 0u);
}

// C has not been awake, so it gets neither onDisable nor onDestroy; the log shows the plain first
// frame of A and B.
TEST_F(SceneTest, DestroyOfNeverActiveObjectCallsNoHooks) {
    take();
    destroy(c);
    clock.frames(1);
    EXPECT_EQ(take(), (Log{"A:start", "B:start", "A:update", "B:update"}));
}

TEST_F(SceneTest, DisabledComponentStartsWhenFirstEnabled) {
    // The second recorder on A wakes as it is added and is then disabled. take() drops those
    // entries, so the single "A:start" of the next frame belongs to the first recorder.
    auto& r = a->addComponent<Recorder>(&log);
    r.setEnabled(false);
    take();
    clock.frames(1);
    EXPECT_EQ(take(), (Log{"A:start", "B:start", "A:update", "B:update"}));
    r.setEnabled(true);
    // Enabling doesn't repeat awake. The start that was held back follows in the next frame, and
    // "A:update" then appears twice, once per recorder.
    EXPECT_EQ(take(), (Log{"A:enable"}));
    clock.frames(1);
    EXPECT_EQ(take(), (Log{"A:start", "A:update", "A:update", "B:update"}));
}

TEST_F(SceneTest, DelayedDestroyFollowsGameTime) {
    Ref<SceneObject> ref(a);
    // Three frames of 0.1 s make 0.3 s, short of 0.35; the fourth makes 0.4 and passes it. Half a
    // step of margin keeps rounding from shifting the frame.
    destroy(a, 0.35f);
    clock.frames(3);
    EXPECT_TRUE(ref);
    clock.frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(SceneTest, ComponentQueriesRespectActivity) {
    // Searches begin with the object itself, and by default skip what is inactive: c's upward
    // search therefore finds b's recorder, and its own only when inactive objects are included.
    // Finding by path returns c although it is inactive.
    EXPECT_EQ(a->getComponentInChildren<Recorder>(), a->getComponent<Recorder>());
    EXPECT_EQ(a->getComponentsInChildren<Recorder>().size(), 2u);
    EXPECT_EQ(a->getComponentsInChildren<Recorder>(true).size(), 3u);
    EXPECT_EQ(c->getComponentInParent<Recorder>(), b->getComponent<Recorder>());
    EXPECT_EQ(c->getComponentInParent<Recorder>(true), c->getComponent<Recorder>());
    EXPECT_EQ(b->getComponentInParent<Recorder>(), b->getComponent<Recorder>());
    EXPECT_EQ(scene.find("A/B/C"), c);
    EXPECT_EQ(a->find("B/X"), nullptr);
}

TEST_F(SceneTest, ReparentingKeepsWorldPlacement) {
    a->transform().setLocalPosition({10, 0, 0});
    a->transform().setLocalScale({2, 2, 2});
    SceneObject& d = scene.createObject("D");
    d.transform().setLocalPosition({4, 6, 0});
    d.setParent(a);
    EXPECT_EQ(d.transform().position(), (Vector3{4, 6, 0}));
    // Keeping the world position (4, 6, 0) under a parent at (10, 0, 0) with scale 2 gives (4 -
    // 10) / 2 = -3 and 6 / 2 = 3.
    EXPECT_EQ(d.transform().localPosition(), (Vector3{-3, 3, 0}));
    // With false the local position is kept as it stands instead of being recomputed.
    d.setParent(b, false);
    EXPECT_EQ(d.transform().localPosition(), (Vector3{-3, 3, 0}));
    // c is a descendant of a, so this would close a loop in the tree.
    EXPECT_THROW(a->setParent(c), std::logic_error);
}

TEST(Transform, RotationComposesThroughParents) {
    Scene scene;
    SceneObject& p = scene.createObject("P");
    // A quarter turn about z carries the child's (1, 0, 0) to (0, 1, 0).
    p.transform().setLocalEulerAngles({0, 0, 90});
    SceneObject& k = p.createChild("K");
    k.transform().setLocalPosition({1, 0, 0});
    const Vector3 w = k.transform().position();
    EXPECT_NEAR(w.x, 0.0f, 1e-6f);
    EXPECT_NEAR(w.y, 1.0f, 1e-6f);
    const Vector3 e = Quaternion::euler(30, 200, 10).eulerAngles();
    const Quaternion back = Quaternion::euler(e);
    // Different angles can describe one rotation, so the rotations are compared, not the angles. A
    // quaternion and its negative also turn alike, hence the absolute value: 1 means the same
    // rotation.
    EXPECT_NEAR(std::abs(Quaternion::dot(back, Quaternion::euler(30, 200, 10))), 1.0f, 1e-5f);
}

}  // namespace
