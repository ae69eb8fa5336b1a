// A battle stage for cut-scene tests, built as the battle window lays it out: camera, the six
// background layers, the four backdrops, the spotlights, cut-in templates, the unit parent with
// unit views, and a cut-scene copy whose timeline the test writes. The scripted clock steps
// frames of 0.1 s, so a clip of 1 s is at t = 0.1 per frame.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/Platform/PlatformServices.h"
#include "battle/DefenderInfo.h"
#include "battle/HeroControl.h"
#include "battle/SpriteHero.h"
#include "engine/Assets/SpriteAtlas.h"
#include "cutscene/SetIn.h"
#include "cutscene/TimeLineEditor.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Console.h"
#include "engine/ScriptedClock.h"
#include "engine/Scene/Scene.h"
#include "engine/Timeline/PlayableDirector.h"
#include "platform/Preferences/MemoryPreferences.h"

namespace CutSceneTesting {

using namespace Velmo::Engine;
using GameCore::BattleSystem::Model::DamageInfo;
using Effect = DamageInfo::EffectEnum;

// Compares by component, so a failure tells which axis is off.
inline void ExpectNear(Vector3 actual, Vector3 expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

// Colours get a tighter tolerance than positions, 1e-4 against 1e-3.
inline void ExpectNear(Color actual, Color expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.r, expected.r, eps);
    EXPECT_NEAR(actual.g, expected.g, eps);
    EXPECT_NEAR(actual.b, expected.b, eps);
    EXPECT_NEAR(actual.a, expected.a, eps);
}

// The defaults describe an attack that hits, does no damage and does not kill. Tests fill it by
// position, as in {Effect::ATTACK, false, false, 40}, so the order of the fields must stay.
struct Outcome {
    Effect effect = Effect::ATTACK;
    bool miss = false;
    bool dead = false;
    int64_t value = 0;
};

// The scene owns the objects, and the members are references into it. Members are set up in the
// order they are declared and before the constructor's body, which then adds the components. The
// member named Camera hides the engine's class of that name, hence the full Velmo::Engine::Camera
// inside this class.
class CutSceneStage : public ::testing::Test {
protected:
    CutSceneStage() {
        // The services are shared by the whole process. Preferences live in memory, so a test
        // leaves nothing on disk, and the destructor installs an empty set again so that the next
        // test does not inherit these.
        PlatformServices::Install({nullptr, std::make_shared<Velmo::Platform::MemoryPreferences>(), nullptr, nullptr});
        MainCamera = &Camera.addComponent<Velmo::Engine::Camera>();
        // These two backdrops hang on the camera and move with it. Their NoFollow counterparts
        // stay at the root of the scene.
        for (SceneObject* o : {&Monochrome, &SpriteBackground}) o->setParent(&Camera, false);
        // Parameter() looks these renderers up with getComponent, so they have to be added here
        // first. The objects start switched off, which lets a test see a clip switch one on.
        for (SceneObject* o : {&Monochrome, &NoFollowMonochrome, &SpriteBackground, &NoFollowSprite, &SpotBackground,
                               &CircleMask, &SideMask}) {
            o->addComponent<SpriteRenderer>();
            o->setActive(false);
        }
        Circle.setActive(false);
        Side.setActive(false);
        // Switched off before the cut-in templates are made, so they are built below an inactive
        // parent.
        Templates.setActive(false);
        SetInTemplate = MakeSetIn("SetIn", false);
        SetInReverseTemplate = MakeSetIn("SetInReverse", true);
    }
    ~CutSceneStage() override { PlatformServices::Install({}); }

    // A cut-in template as the cut-scenes build it into the battle's slot for it.
    SetIn* MakeSetIn(const char* name, bool reverse) {
        // The scene owns the new object. The pointer returned is only a look at its component and
        // lasts as long as the scene's object does.
        SceneObject& root = scene.createObject(name, &Templates);
        BuildSetIn(root, reverse);
        return root.getComponent<SetIn>();
    }

    // Makes a unit the way a battle would hold it: an instance of the catalogue's prefab below
    // Field, the same parent that Parameter() hands on as HeroParent. The prefab must be
    // registered under HeroControl::Path. The scene owns the view, so the reference is good for
    // the whole test.
    HeroControl& View(Vector3 home, bool flip = false) {
        auto prefab = AssetCatalogue::instance().load<Prefab>(HeroControl::Path);
        EXPECT_NE(prefab, nullptr);
        HeroControl& view = scene.instantiate(*prefab->component<HeroControl>(), &Field);
        // Switched on explicitly, so the prefab's own active state does not matter.
        view.sceneObject().setActive(true);
        view.Initialize(flip, home, nullptr);
        // A figure, without which a view does not come back to rest.
        std::vector<std::shared_ptr<Sprite>> frames{std::make_shared<Sprite>("wa_01"),
                                                    std::make_shared<Sprite>("wb_01")};
        // The figure hangs below the view's Rotation node, so turning that node turns the figure
        // too.
        view.SD = SpriteHero::Create(view.Rotation->transform(), {}, Vector3::one(),
                                     std::make_shared<SpriteAtlas>("sd", std::move(frames)));
        return view;
    }

    // Ties a view to the damage it is to take. Each call makes a new record, so the counters a
    // cut-scene keeps on a defender start fresh.
    std::shared_ptr<DefenderInfo> Defender(HeroControl* view, Outcome o = {}) {
        auto damage = std::make_shared<DamageInfo>();
        damage->Effect = o.effect;
        damage->IsMiss = o.miss;
        damage->IsDead = o.dead;
        damage->Value = o.value;
        return std::make_shared<DefenderInfo>(view, damage);
    }

    // Look-at zero and distance 1000 are the origin a BackToOrigin camera clip returns to. No
    // prefab for damage numbers is set here, so a test that needs one gives it to the editor
    // itself.
    TimeLineEditorParameter Parameter() {
        TimeLineEditorParameter p;
        p.MainCamera = MainCamera;
        p.LookAt = {};
        p.Distance = 1000.0f;
        p.FloorTransform = &Floor;
        p.MidTransform = &Mid;
        p.Back02Transform = &Back02;
        p.Back01Transform = &Back01;
        p.FrontRightTransform = &FrontRight;
        p.FrontLeftTransform = &FrontLeft;
        p.Monochrome = Monochrome.getComponent<SpriteRenderer>();
        p.NoFollowCameraMonochrome = NoFollowMonochrome.getComponent<SpriteRenderer>();
        p.SpriteBackground = SpriteBackground.getComponent<SpriteRenderer>();
        p.NoFollowCameraSpriteBackground = NoFollowSprite.getComponent<SpriteRenderer>();
        p.SetInPrefab = SetInTemplate;
        p.SetInReversePrefab = SetInReverseTemplate;
        p.HeroParent = &Field;
        p.SpotlightBackground = SpotBackground.getComponent<SpriteRenderer>();
        p.SpotlightCircle = &Circle;
        p.SpotlightCircleMask = CircleMask.getComponent<SpriteRenderer>();
        p.SpotlightSide = &Side;
        p.SpotlightSideMask = SideMask.getComponent<SpriteRenderer>();
        return p;
    }

    // A cut-scene copy playing `timeline`, bound to the stage.
    TimeLineEditor& CutScene(std::shared_ptr<TimelineAsset> timeline, HeroControl* attacker = nullptr,
                             const std::vector<std::shared_ptr<DefenderInfo>>& defenders = {}) {
        SceneObject& root = scene.createObject("CutScene");
        // The timeline is on the director before the editor is added and given its data. Play is
        // left to the caller, which leaves room to change fields such as LookAt, Stop or
        // NowDirection first.
        root.addComponent<PlayableDirector>().playableAsset = std::move(timeline);
        TimeLineEditor& editor = root.addComponent<TimeLineEditor>();
        editor.SetData(Parameter(), "1001", attacker, defenders, "", nullptr);
        return editor;
    }

    // A clip that takes no part in a graph: it only gives a timeline its length.
    struct Idle final : PlayableAsset {
        std::unique_ptr<PlayableBehaviour> createPlayable(SceneObject&) const override { return nullptr; }
    };

    // One track holding one clip of `duration` at 0, then half a second of nothing.
    template <class Clip>
    static std::shared_ptr<TimelineAsset> OneClip(Clip clip, double duration = 1.0) {
        // The tail keeps the timeline running after the clip has ended, so a test can look at the
        // end state before the cut-scene itself is over. With the default duration the whole lasts
        // 1.5 s.
        auto t = std::make_shared<TimelineAsset>("Test");
        t->track("Clip").clip(0.0, duration, std::move(clip));
        t->track("Tail").clip(duration, 0.5, Idle{});
        return t;
    }

    // `first` at 0 for 0.1 s on a track of its own, `next` from 0.1 s for 1 s, then the tail.
    template <class First, class Next>
    static std::shared_ptr<TimelineAsset> Then(First first, Next next) {
        // At 0.1 s a frame, `first` has exactly one frame before `next` begins, so what it creates
        // is there to be acted on. The whole lasts 1.6 s: 0.1, then 1.0, then the tail's 0.5.
        auto t = std::make_shared<TimelineAsset>("Test");
        t->track("Create").clip(0.0, 0.1, std::move(first));
        t->track("Next").clip(0.1, 1.0, std::move(next));
        t->track("Tail").clip(1.1, 0.5, Idle{});
        return t;
    }

    // Must stay the first of these members: the clock and the object references below are made
    // from it, and as members are destroyed in reverse order it also outlives them.
    Scene scene;
    ScriptedClock clock{scene, 0.1f};
    ScopedConsoleCapture console;
    SceneObject& Camera = scene.createObject("MainCamera");
    Ref<Velmo::Engine::Camera> MainCamera;
    // Parent of the six layers, so moving it would carry them together, while a clip can still
    // move one alone.
    SceneObject& Background = scene.createObject("Background");
    SceneObject& Floor = scene.createObject("Floor", &Background);
    SceneObject& Mid = scene.createObject("Mid", &Background);
    SceneObject& Back02 = scene.createObject("Back02", &Background);
    SceneObject& Back01 = scene.createObject("Back01", &Background);
    SceneObject& FrontRight = scene.createObject("FrontRight", &Background);
    SceneObject& FrontLeft = scene.createObject("FrontLeft", &Background);
    SceneObject& Monochrome = scene.createObject("Monochrome");
    SceneObject& NoFollowMonochrome = scene.createObject("NoFollowCameraMonochrome");
    SceneObject& SpriteBackground = scene.createObject("SpriteBackground");
    SceneObject& NoFollowSprite = scene.createObject("NoFollowCameraSpriteBackground");
    SceneObject& SpotBackground = scene.createObject("SpotlightBackground");
    SceneObject& Circle = scene.createObject("SpotlightCircle");
    SceneObject& CircleMask = scene.createObject("SpotlightCircleMask", &Circle);
    SceneObject& Side = scene.createObject("SpotlightSide");
    SceneObject& SideMask = scene.createObject("SpotlightSideMask", &Side);
    SceneObject& Field = scene.createObject("HeroControlParent");
    SceneObject& Templates = scene.createObject("Templates");
    // Null until the constructor's body has built the templates.
    SetIn* SetInTemplate = nullptr;
    SetIn* SetInReverseTemplate = nullptr;
};

}  // namespace CutSceneTesting
