// The particle clips: effects created and registered (a copy without an effect goes at once),
// following a defender's height, the fade rules of "_Color" and "_TintColor", moves through the
// shared rules, the two removal modes, and keys apart from the object registry's.
#include "cutscene/ParticleClips.h"

#include "cutscene/ObjectClips.h"
#include "tests/cutscene/CutSceneStage.h"

namespace {

using namespace CutSceneTesting;
using Position = TimeLineEnum::PositionType;

// The tests read records under the key "fx" and look at the material, the parent or the lifetime
// of the created copies. As with the object clips, a frame counts as 0.1 s and the second clip of
// Then() starts at 0.1 s.
class ParticleClipsTest : public CutSceneStage {
protected:
    // An effect template whose renderer has a material with the given colour properties.
    static std::shared_ptr<Prefab> Effect(std::optional<Color> color, std::optional<Color> tint, bool withEffect = true) {
        // A colour passed as nullopt leaves that property off the material, which is how the fade
        // tests choose what a fade finds. Without an effect the copy still has its renderer.
        auto root = SceneObject::createDetached("Spark");
        if (withEffect) {
            auto& effect = root->addComponent<ParticleSystem>();
            // A looping effect does not run out by itself, so its end in the removal test has to
            // come from the clip. The lifetime of 2 s sets how long it lingers after a stop.
            effect.loop = true;
            effect.startLifetime = 2.0f;
        }
        auto material = std::make_shared<Material>("Particles");
        if (color) material->setColor("_Color", *color);
        if (tint) material->setColor("_TintColor", *tint);
        root->addComponent<ParticleSystemRenderer>().material = material;
        return std::make_shared<Prefab>("Spark", std::move(root));
    }

    // The Attacker amount gives a single effect, so the tests can take the front record.
    static ParticleCreate Create(std::shared_ptr<Prefab> effect, Position position = Position::World) {
        ParticleCreate c;
        c.m_ParticleKey = "fx";
        c.m_Particle = std::move(effect);
        c.m_Position = position;
        c.m_AmountType = ParticleNumber::Attacker;
        return c;
    }

    // Returns the material of the created copy, not the template's. The record must have an effect
    // with a renderer beside it, as nothing is checked here.
    static Material& MaterialOf(const std::shared_ptr<ParticleInfo>& info) {
        return *info->Particle->sceneObject().getComponent<ParticleSystemRenderer>()->material;
    }

    HeroControl& attacker = View({230.0f, 30.0f, 450.0f});
};

TEST_F(ParticleClipsTest, AFadeHalvesTheAlphaOfATintedMaterialAndKeepsItsColour) {
    ParticleFade fade;
    fade.m_ParticleKey = "fx";
    fade.m_StartAlpha = 1.0f;
    fade.m_EndAlpha = 0.0f;
    auto source = Effect(std::nullopt, Color(1.0f, 0.5f, 0.0f, 0.5f));
    TimeLineEditor& e = CutScene(Then(Create(source), fade), &attacker);
    e.Play();
    auto info = e.GetParticles("fx")->front();
    clock.frames(1);
    ExpectNear(*MaterialOf(info).getColor("_TintColor"), {1.0f, 0.5f, 0.0f, 0.5f});
    clock.frames(5);
    ExpectNear(*MaterialOf(info).getColor("_TintColor"), {1.0f, 0.5f, 0.0f, 0.25f});
    EXPECT_FALSE(MaterialOf(info).getColor("_Color")) << "no property is added";
    clock.frames(5);
    ExpectNear(*MaterialOf(info).getColor("_TintColor"), {1.0f, 0.5f, 0.0f, 0.0f});
    // The template's material is left alone.
    ExpectNear(*source->root().getComponent<ParticleSystemRenderer>()->material->getColor("_TintColor"),
               {1.0f, 0.5f, 0.0f, 0.5f});
}

// Each function writes one colour to both properties. The fade takes its red from "_Color" and the
// extension its blue from "_TintColor"; with a factor of 1 both end at alpha 0.5, although
// "_Color" began at 1.
TEST_F(ParticleClipsTest, WithBothPropertiesTheFadeAndTheExtensionTakeDifferentColours) {
    struct Case {
        const char* name;
        void (*apply)(ParticleSystemRenderer*, float);
        Color written;
    };
    for (const Case c : {Case{"fade clip", ParticleExtensions::FadeAlpha, {1.0f, 0.0f, 0.0f, 0.5f}},
                         Case{"extension", ParticleExtensions::SetAlpha, {0.0f, 0.0f, 1.0f, 0.5f}}}) {
        SCOPED_TRACE(c.name);
        SceneObject& o = scene.createObject("fx");
        auto& renderer = o.addComponent<ParticleSystemRenderer>();
        renderer.material = std::make_shared<Material>();
        renderer.material->setColor("_Color", {1.0f, 0.0f, 0.0f, 1.0f});
        renderer.material->setColor("_TintColor", {0.0f, 0.0f, 1.0f, 0.5f});
        c.apply(&renderer, 1.0f);
        ExpectNear(*renderer.material->getColor("_Color"), c.written);
        ExpectNear(*renderer.material->getColor("_TintColor"), c.written);

        auto& plain = o.addComponent<ParticleSystemRenderer>();
        plain.material = std::make_shared<Material>();
        c.apply(&plain, 0.3f);
        EXPECT_FALSE(plain.material->hasProperty("_Color")) << "a material without either is left alone";
        // Has no expectation of its own: a null renderer must simply be let pass.
        c.apply(nullptr, 0.3f);
    }
}

// The key is registered with an empty list, so later clips on "fx" find a batch with nothing in
// it.
TEST_F(ParticleClipsTest, ATemplateWithoutAnEffectLeavesNothingBehind) {
    TimeLineEditor& e = CutScene(OneClip(Create(Effect(Color::white(), std::nullopt, false)), 0.1), &attacker);
    e.Play();
    ASSERT_EQ(e.Particles.count("fx"), 1u);
    EXPECT_TRUE(e.GetParticles("fx")->empty());
    clock.frames(1);
    EXPECT_EQ(e.sceneObject().childCount(), 0u) << "the copy nobody could reach is gone";
}

// Following hangs each holder under its own defender's height object, and the move then works on
// top of that: -55 + 100 = 45 for the second defender, and 0 + 100 = 100 once it has risen to 0.
TEST_F(ParticleClipsTest, OneEffectPerDefenderFollowsItsHeightAndMovesByTheSharedRules) {
    HeroControl& t0 = View({-230.0f, 30.0f, 450.0f}, true);
    HeroControl& t1 = View({-300.0f, -55.0f, 225.0f}, true);
    ParticleCreate create = Create(Effect(Color::white(), std::nullopt), Position::Defender);
    create.m_AmountType = ParticleNumber::Defender;
    create.m_Follow = true;
    ParticleMove move;
    move.m_ParticleKey = "fx";
    move.m_Offset = {0.0f, 100.0f, 0.0f};
    move.m_Mirror = false;
    move.m_FollowTime = false;
    TimeLineEditor& e = CutScene(Then(create, move), &attacker, {Defender(&t0), Defender(&t1)});
    e.Play();
    auto list = e.GetParticles("fx");
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ(list->at(0)->MirrorObj->parent(), t0.PositionY.get());
    EXPECT_EQ(list->at(1)->MirrorObj->parent(), t1.PositionY.get());
    EXPECT_TRUE(list->at(0)->Particle->isPlaying()) << "an effect that plays on activation starts";
    clock.frames(2);
    ExpectNear(list->at(1)->transform()->position(), {-300.0f, 45.0f, 225.0f});
    // No frame runs before the next check, so the new height must come through the parent and not
    // from another step of the move clip.
    t1.SetLocalPosition({-300.0f, 0.0f, 225.0f});
    ExpectNear(list->at(1)->transform()->position(), {-300.0f, 100.0f, 225.0f});  // rides the defender's height
}

// The removal starts at 0.1 s. A stopped effect keeps its particles for their 2 s, until 2.1 s:
// the holder is still there at frame 20 (2.0 s) and gone at frame 22 (2.2 s).
TEST_F(ParticleClipsTest, RemovalCutsAtOnceOrLetsTheEffectsDieOut) {
    struct Case {
        ParticleEndMode mode;
        int framesAlive;
    };
    for (const Case c : {Case{ParticleEndMode::Direct, 0}, Case{ParticleEndMode::Stop, 19}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        ParticleRemove remove;
        remove.m_ParticleKey = "fx";
        remove.m_EndMode = c.mode;
        TimeLineEditor& e = CutScene(Then(Create(Effect(Color::white(), std::nullopt)), remove), &attacker);
        e.Play();
        Ref<SceneObject> holder = e.GetParticles("fx")->front()->MirrorObj;
        clock.frames(1 + c.framesAlive);
        // Asks something of the Stop case alone; for Direct the condition holds whether or not the
        // holder is still there.
        EXPECT_TRUE(holder || c.framesAlive == 0);
        clock.frames(2);
        EXPECT_FALSE(holder);
        EXPECT_EQ(e.Particles.count("fx"), 0u);
        e.Delete();
        clock.frames(1);
    }
}

// Objects and particles live in separate registries, so an object removal for "fx" passes over the
// effect of that name.
TEST_F(ParticleClipsTest, AParticleKeyNeverMeetsAnObjectKeyOfTheSameText) {
    ObjectRemove remove;
    remove.m_ObjectKey = "fx";
    TimeLineEditor& e = CutScene(Then(Create(Effect(Color::white(), std::nullopt)), remove), &attacker);
    e.Play();
    // Takes the clock past the removal's start at 0.1 s, so the effect has outlasted a clip that
    // really ran.
    clock.frames(3);
    ASSERT_EQ(e.GetParticles("fx")->size(), 1u);
    EXPECT_TRUE(e.GetParticles("fx")->front()->MirrorObj);
}

}  // namespace
