// The cut-scene controller: the defender split and the outcome groups' muting, the end check with
// and without EndReset, skip and pause, Reset and Delete, the registries, the particle stop and
// the hit weights.
#include "cutscene/TimeLineEditor.h"

#include "cutscene/SetIn.h"
#include "tests/cutscene/CutSceneStage.h"

namespace {

using namespace CutSceneTesting;

// Records the moments of its clip, to see which tracks play.
struct Mark final : PlayableAsset {
    Mark(std::string n, std::vector<std::string>* p) : name(std::move(n)), played(p) {}
    std::string name;
    // Not owned: the list must outlive each behaviour made from this asset, which holds for the
    // fixture's own member.
    std::vector<std::string>* played = nullptr;
    struct B final : PlayableBehaviour {
        std::string name;
        std::vector<std::string>* played;
        // The name is added when the clip starts, so a track that is muted leaves no entry and the
        // list shows both what played and in which order.
        void onBehaviourPlay(const FrameInfo&) override { played->push_back(name); }
    };
    // Each behaviour gets its own copy of the name, so it does not depend on this asset staying
    // alive, but all of them write to the one shared list.
    std::unique_ptr<PlayableBehaviour> createPlayable(SceneObject&) const override {
        auto b = std::make_unique<B>();
        b->name = name;
        b->played = played;
        return b;
    }
};

class TimeLineEditorTest : public CutSceneStage {
protected:
    std::vector<std::string> played;

    // Builds a timeline with the four outcome groups and one ungrouped track. The clips lie on a
    // track inside each group, so a group stays silent only if its muting reaches its children.
    // Names are recorded in the order the tracks are added here, which is the order the
    // expectations use.
    std::shared_ptr<TimelineAsset> Groups() {
        auto t = std::make_shared<TimelineAsset>("Groups");
        for (const char* group : {TimeLineEditor::HitGroup, TimeLineEditor::NotDeadGroup, TimeLineEditor::DeadGroup,
                                  TimeLineEditor::MissGroup}) {
            TrackAsset& g = t->track(group);
            g.track("Clips").clip(0.0, 0.5, Mark(group, &played));
        }
        // This track belongs to no outcome, so it must play in every case and shows that muting
        // stops at the groups.
        t->track("Always").clip(0.0, 0.5, Mark("Always", &played));
        return t;
    }
};

TEST_F(TimeLineEditorTest, DefendersSplitAndTheOutcomeGroupsPlayByTheirResults) {
    struct Case {
        const char* name;
        std::vector<Outcome> outcomes;
        std::size_t shown, missed;
        std::vector<std::string> plays;
    };
    // The flags after the effect are missed and then dead. A default Outcome is a plain hit.
    const Outcome hit{}, miss{Effect::ATTACK, true}, dead{Effect::ATTACK, false, true}, heal{Effect::RECOVER_HP};
    // Missed defenders are split off only when someone else was hit: {hit, miss} shows 1 and sets
    // 1 aside, but three misses keep all 3 shown and leave MissDefenders empty. Heals are in
    // neither list. With nobody hit the Miss Group plays. A defender both missed and dead still
    // plays the Hit Group, yet neither of the two groups about dying.
    const std::vector<Case> cases{
        {"style change", {}, 0, 0, {"Miss Group", "Always"}},
        {"all missed", {miss, miss, miss}, 3, 0, {"Miss Group", "Always"}},
        {"one hit one missed", {hit, miss}, 1, 1, {"Hit Group", "Not Dead Group", "Always"}},
        {"one dead hit", {dead}, 1, 0, {"Hit Group", "Dead Group", "Always"}},
        {"a heal counts for nothing", {heal}, 0, 0, {"Miss Group", "Always"}},
        {"hit and heal", {heal, hit}, 1, 0, {"Hit Group", "Not Dead Group", "Always"}},
        {"missed yet dead", {{Effect::ATTACK, true, true}}, 1, 0, {"Hit Group", "Always"}},
    };
    auto asset = Groups();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every list begins with a null entry, which must be skipped: it appears in none of the
        // expected counts.
        std::vector<std::shared_ptr<DefenderInfo>> defenders{nullptr};
        for (const Outcome& o : c.outcomes) defenders.push_back(Defender(nullptr, o));
        played.clear();
        // Each copy shares the asset: the flags of the case before must not linger.
        TimeLineEditor& e = CutScene(asset, nullptr, defenders);
        EXPECT_EQ(e.Defenders().size(), c.shown);
        EXPECT_EQ(e.MissDefenders.size(), c.missed);
        // All clips start at 0, so Play alone records them and the clock need not move.
        e.Play();
        EXPECT_EQ(played, c.plays);
        e.Delete();
        clock.frames(1);
    }
}

TEST_F(TimeLineEditorTest, TheEndRunsOnceAndEndsTheViewsOnlyWhenAskedOrSkipped) {
    struct Case {
        const char* name;
        bool endReset;
        bool skip;
        bool viewsEnded;
        bool deleted;
    };
    for (const Case c : {Case{"owner resets", false, false, false, false}, Case{"ends itself", true, false, true, true},
                         Case{"skipped", false, true, true, false}}) {
        SCOPED_TRACE(c.name);
        HeroControl& attacker = View({230.0f, 30.0f, 450.0f});
        HeroControl& target = View({-230.0f, 30.0f, 450.0f}, true);
        TimeLineEditor& e = CutScene(OneClip(Mark("m", &played)), &attacker, {Defender(&target, {})});
        // EndReset decides who cleans up. When false, the controller stays and the units keep
        // their places until the owner acts; when true, it ends the views and deletes itself.
        e.EndReset = c.endReset;
        // In the row that deletes itself, e dangles after the frames below. From then on the test
        // may only go through these handles, which read as false once their target is gone.
        Ref<TimeLineEditor> alive(e);
        Ref<PlayableDirector> director = e.Director;
        int ends = 0;
        e.EndAction = [&](TimeLineEditor& self) {
            EXPECT_EQ(&self, &e);
            ++ends;
        };
        e.Play();
        // The units are moved away from their starting places after Play, so that ending the views
        // shows as a return to them and not ending them as a stay at zero.
        attacker.SetLocalPosition({0.0f, 0.0f, 0.0f});
        target.SetLocalPosition({0.0f, 0.0f, 0.0f});
        if (c.skip) e.Skip();
        // A skip takes effect on the next frame. Otherwise sixteen frames carry the timeline past
        // the end of its clip.
        clock.frames(c.skip ? 1 : 16);
        ASSERT_EQ(ends, 1);
        // The player goes with a controller that deleted itself, so its state can be read only in
        // the other rows.
        if (director) {
            EXPECT_EQ(director->state(), PlayState::Stopped);
        }
        ExpectNear(attacker.Position(), c.viewsEnded ? Vector3{230.0f, 30.0f, 450.0f} : Vector3{});
        ExpectNear(target.Position(), c.viewsEnded ? Vector3{-230.0f, 30.0f, 450.0f} : Vector3{});
        // Further frames would expose an end check that fires again, and they give the
        // self-deletion time to complete.
        clock.frames(3);
        EXPECT_EQ(ends, 1) << "the end steps run once";
        EXPECT_EQ(!alive, c.deleted);
        if (alive) alive->Delete();
        clock.frames(1);
    }
}

TEST_F(TimeLineEditorTest, APausedCutSceneDoesNotEndEvenWhenSkippedUntilItResumes) {
    TimeLineEditor& e = CutScene(OneClip(Mark("m", &played)));
    int ends = 0;
    e.EndAction = [&](TimeLineEditor&) { ++ends; };
    e.Play();
    e.PlayToPause();
    EXPECT_TRUE(e.Pause);
    // The second pause must not toggle: the player stays paused, and one PauseToPlay is enough to
    // resume it.
    e.PlayToPause();
    EXPECT_EQ(e.Director->state(), PlayState::Paused) << "pausing again changes nothing";
    // The skip is remembered while paused but not acted on. Five frames pass without an end, and
    // the first frame after resuming delivers it.
    e.Skip();
    clock.frames(5);
    EXPECT_EQ(ends, 0);
    e.PauseToPlay();
    EXPECT_FALSE(e.Pause);
    e.PauseToPlay();
    EXPECT_EQ(e.Director->state(), PlayState::Playing) << "resuming a playing cut-scene changes nothing";
    clock.frames(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(e.Director->state(), PlayState::Stopped) << "a skip pauses and stops the player";
}

TEST_F(TimeLineEditorTest, TheCutInIsGoneAfterTheCutSceneAlsoWhenTheOwnerResets) {
    TimeLineEditor& e = CutScene(OneClip(Mark("m", &played)));
    e.Play();
    e.CreateSetIn(Color::white(), Color::white(), true);
    Ref<SetIn> cutIn = e.SetInObj;
    // Without this check the final expectation would also pass if no cut-in had ever been made.
    ASSERT_TRUE(cutIn);
    // EndReset is left unset, so the controller outlives its end and may still be read through e
    // afterwards.
    clock.frames(16);
    EXPECT_FALSE(e.Started);
    EXPECT_FALSE(cutIn);
}

TEST_F(TimeLineEditorTest, ResetPutsCameraLayersBackdropsAndSpotlightsBack) {
    // The floor is moved before the controller is built, because that is the place Reset returns
    // it to: 5, not the 50 set later and not zero.
    Floor.transform().setLocalPosition({5.0f, 0.0f, 0.0f});
    TimeLineEditor& e = CutScene(OneClip(Mark("m", &played)));
    e.CameraRotation({10.0f, 20.0f, 0.0f});
    e.FloorRotation({0.0f, 0.0f, 30.0f});
    Floor.transform().setLocalPosition({50.0f, 0.0f, 0.0f});
    e.LookAt = {100.0f, 0.0f, 0.0f};
    e.SetChangeBackground(nullptr, true);
    // The spotlight parts are switched on directly, so Reset must hide them whether or not the
    // controller opened them itself.
    SpotBackground.setActive(true);
    Circle.setActive(true);
    Side.setActive(true);

    e.Reset();
    ExpectNear(Camera.transform().position(), {0.0f, 0.0f, -1000.0f});
    // Turning the forward vector checks where the camera really looks. Its transform is straight
    // again although CameraRotation still reports the old angle, whereas a layer such as the floor
    // loses its stored angle too.
    ExpectNear(Camera.transform().rotation() * Vector3(0.0f, 0.0f, 1.0f), {0.0f, 0.0f, 1.0f});
    ExpectNear(e.CameraRotation(), {10.0f, 20.0f, 0.0f});  // the stored angle stays
    ExpectNear(e.LookAt, {100.0f, 0.0f, 0.0f});
    ExpectNear(Floor.transform().localPosition(), {5.0f, 0.0f, 0.0f});
    ExpectNear(e.FloorRotation(), {});
    for (SceneObject* o : {&Monochrome, &SpotBackground, &Circle, &Side}) EXPECT_FALSE(o->activeSelf()) << o->name();
}

TEST_F(TimeLineEditorTest, RegistriesReplaceRemoveAndTearDownWhatTheyHold) {
    TimeLineEditor& e = CutScene(OneClip(Mark("m", &played)));
    // Every record owns a scene object of its own, so a destroyed object tells which list was torn
    // down.
    auto record = [&](const char* name) {
        auto info = std::make_shared<ObjectInfo>();
        info->MirrorObj = &scene.createObject(name);
        return info;
    };
    // The null second entry makes the teardown prove that it skips empty slots.
    auto first = std::make_shared<ObjectInfoList::element_type>(ObjectInfoList::element_type{record("a"), nullptr});
    Ref<SceneObject> a = first->front()->MirrorObj;
    e.AddObject("k", first);
    EXPECT_EQ(e.GetObjects("k"), first) << "the caller's list itself";
    // Registering under a used key replaces the list and destroys the old objects. The destruction
    // is visible only after a frame, hence the step before the check.
    e.AddObject("k", std::make_shared<ObjectInfoList::element_type>(ObjectInfoList::element_type{record("b")}));
    clock.frames(1);
    EXPECT_FALSE(a) << "the replaced list's objects are destroyed";

    // An unknown key yields an empty list rather than null, so callers can iterate without a
    // check, and the lookup must not add the key to the registry.
    auto unknown = e.GetObjects("none");
    EXPECT_TRUE(unknown->empty());
    EXPECT_EQ(e.Objects.count("none"), 0u);
    // Removing a key that was never registered does nothing.
    e.ObjectRemove("none");

    Ref<SceneObject> b = e.GetObjects("k")->front()->MirrorObj;
    e.ObjectRemove("k");
    clock.frames(1);
    EXPECT_FALSE(b);
    EXPECT_EQ(e.Objects.count("k"), 0u);

    // This list is left registered on purpose: Delete has to take its objects along with the
    // controller.
    e.AddObject("kept", std::make_shared<ObjectInfoList::element_type>(ObjectInfoList::element_type{record("c")}));
    Ref<SceneObject> c = e.GetObjects("kept")->front()->MirrorObj;
    Ref<TimeLineEditor> self(e);
    e.Delete();
    clock.frames(1);
    EXPECT_FALSE(c);
    EXPECT_FALSE(self);
}

// Covers the removal that lets particles die out first, during which a key stays registered and
// may be given a new list.
class ParticleStopTest : public TimeLineEditorTest {
protected:
    // A registered list of one effect whose particles live `lifetime` seconds.
    ParticleInfoList Effects(const char* name, float lifetime) {
        // The record names the holder while the effect is its child, so destroying the holder
        // removes both.
        SceneObject& holder = scene.createObject(name);
        auto& effect = scene.createObject("Effect", &holder).addComponent<ParticleSystem>();
        // A looping effect would emit without end, so it can die out only because the removal
        // stopped it. After that, `lifetime` decides how long the wait lasts.
        effect.loop = true;
        effect.startLifetime = lifetime;
        effect.play();
        auto info = std::make_shared<ParticleInfo>();
        info->MirrorObj = &holder;
        info->Particle = &effect;
        return std::make_shared<ParticleInfoList::element_type>(ParticleInfoList::element_type{info});
    }
};

TEST_F(ParticleStopTest, AStopRemovalWaitsForTheLastParticleThenFreesTheKey) {
    TimeLineEditor& e = CutScene(OneClip(Mark("m", &played)));
    auto list = Effects("fx", 2.0f);
    Ref<SceneObject> holder = list->front()->MirrorObj;
    e.AddParticle("k", list);
    e.ParticleRemove("k", ParticleEndMode::Stop);
    EXPECT_FALSE(list->front()->Particle->isPlaying()) << "emission stops at once";
    // Fifteen frames are still within the two seconds a particle lives, and the eight that follow
    // go beyond them.
    clock.frames(15);
    EXPECT_TRUE(holder);
    EXPECT_EQ(e.Particles.count("k"), 1u) << "registered while it dies out";
    clock.frames(8);
    EXPECT_FALSE(holder);
    EXPECT_EQ(e.Particles.count("k"), 0u);
}

TEST_F(ParticleStopTest, AListRegisteredUnderTheKeyWhileTheOldOneDiesStaysReachable) {
    TimeLineEditor& e = CutScene(OneClip(Mark("m", &played)));
    e.AddParticle("k", Effects("old", 2.0f));
    e.ParticleRemove("k", ParticleEndMode::Stop);
    // The new list takes the key while the old one is still waiting for its last particle, so two
    // lists are alive under one name for a while.
    auto fresh = Effects("new", 2.0f);
    e.AddParticle("k", fresh);
    // Long enough for the old removal to finish. It must then notice that the key holds another
    // list and leave the entry alone.
    clock.frames(30);
    ASSERT_EQ(e.Particles.count("k"), 1u);
    EXPECT_EQ(e.GetParticles("k"), fresh);
    Ref<SceneObject> holder = fresh->front()->MirrorObj;
    // Had the old removal erased the key, the teardown could no longer find the new effects and
    // they would stay in the scene.
    e.Delete();
    clock.frames(1);
    EXPECT_FALSE(holder) << "the teardown still reaches the new effects";
}

TEST_F(ParticleStopTest, EmptyListsStayAndAnInactiveControllerDestroysAtOnce) {
    TimeLineEditor& e = CutScene(OneClip(Mark("m", &played)));
    e.AddParticle("empty", std::make_shared<ParticleInfoList::element_type>());
    // With nothing to wait for, an empty list is left registered instead of being removed.
    e.ParticleRemove("empty", ParticleEndMode::Stop);
    clock.frames(2);
    EXPECT_EQ(e.Particles.count("empty"), 1u);

    e.AddParticle("odd", Effects("odd", 2.0f));
    e.ParticleRemove("odd", static_cast<ParticleEndMode>(7));
    EXPECT_EQ(e.Particles.count("odd"), 1u) << "an unknown mode is ignored";

    auto list = Effects("fx", 2.0f);
    Ref<SceneObject> holder = list->front()->MirrorObj;
    e.AddParticle("k", list);
    // An inactive controller does not wait for the particles: the key is free as soon as
    // ParticleRemove returns, and the objects are gone a frame later.
    e.sceneObject().setActive(false);
    e.ParticleRemove("k", ParticleEndMode::Stop);
    EXPECT_EQ(e.Particles.count("k"), 0u);
    clock.frames(1);
    EXPECT_FALSE(holder);
}

TEST_F(TimeLineEditorTest, HitWeightsSplitADefendersDamageOverItsJumps) {
    TimeLineEditor& e =
        CutScene(OneClip(Mark("m", &played)), nullptr, {Defender(nullptr, {Effect::ATTACK, false, false, 10})});
    EXPECT_TRUE(e.IsLastJumpHP()) << "0 = 0 before any clip registered";
    // Each call adds the product of its two arguments, here 1, so the total weight becomes 4.
    for (int i = 0; i < 4; ++i) e.AddJumpHPWeight(1, 1);
    std::vector<int64_t> shown;
    std::vector<bool> last;
    for (int i = 0; i < 4; ++i) {
        // Every jump moves the running weight on by 1 of 4. The damage reached is rounded down, 10
        // * 1 / 4 = 2 and then 5, 7 and 10, and GetHurt returns the step from the previous value.
        // Taking differences keeps the rounding from losing damage.
        e.CalculationJumpHPWeight(1, 1);
        shown.push_back(e.Defenders()[0]->GetHurt(1, 1));
        last.push_back(e.IsLastJumpHP());
    }
    // Steps of the running total 2, 5, 7, 10: the shares add up to the 10 the total shows.
    EXPECT_EQ(shown, (std::vector<int64_t>{2, 3, 2, 3}));
    // A jump is the last one when the running weight equals the total, which is first true at 4 of
    // 4.
    EXPECT_EQ(last, (std::vector<bool>{false, false, false, true}));

    TimeLineEditor& empty = CutScene(OneClip(Mark("m", &played)));
    empty.AddJumpHPWeight(2, 3);
    EXPECT_EQ(empty.TotalWeight, 6) << "registered without defenders too";
}

}  // namespace
