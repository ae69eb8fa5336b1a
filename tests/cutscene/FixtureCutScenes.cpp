#include "tests/cutscene/FixtureCutScenes.h"

#include "cutscene/CameraSetting.h"
#include "cutscene/ObjectClips.h"
#include "cutscene/ParticleClips.h"
#include "cutscene/SpotlightClips.h"
#include "cutscene/TimeLineEditor.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Timeline/PlayableDirector.h"

using namespace Velmo::Engine;
using Position = TimeLineEnum::PositionType;
using Move = TimeLineEnum::MoveType;

namespace FixtureCutScenes {

namespace {

std::shared_ptr<Prefab> Blade() {
    auto root = SceneObject::createDetached("Blade");
    root->createChild("Edge");
    return std::make_shared<Prefab>("Blade", std::move(root));
}

std::shared_ptr<Prefab> Spark(float lifetime) {
    auto root = SceneObject::createDetached("Spark");
    auto& effect = root->addComponent<ParticleSystem>();
    effect.duration = 0.3f;
    effect.startLifetime = lifetime;
    auto material = std::make_shared<Material>("Particles/Additive");
    material->setColor("_TintColor", {1.0f, 0.6f, 0.2f, 0.5f});
    root->addComponent<ParticleSystemRenderer>().material = material;
    return std::make_shared<Prefab>("Spark", std::move(root));
}

CameraSetting Camera(CameraSetting::CameraLookAtType focus, Vector3 offset, float hight = 0.0f) {
    CameraSetting c;
    c.m_FocusType = focus;
    c.m_FocusOffset = offset;
    c.m_Hight = hight;
    c.m_Power = 2.0f;
    return c;
}

void Strike(TimelineAsset& t) {
    t.track("Camera")
        .clip(0.0, 0.3, Camera(CameraSetting::CameraLookAtType::Attacker, {0.0f, 20.0f, -200.0f}))
        .clip(0.9, 0.3, Camera(CameraSetting::CameraLookAtType::BackToOrigin, {}));
    ObjectCreate blade;
    blade.m_ObjectKey = "blade";
    blade.m_Object = Blade();
    blade.m_AmountType = ObjectCreate::ObjectNumber::Defender;
    blade.m_Offset = {40.0f, 60.0f, 0.0f};
    ObjectMove fly;
    fly.m_ObjectKey = "blade";
    fly.m_Type = Move::MoveToDefender;
    fly.m_CastDirection = {30.0f, 0.0f, 0.0f};
    fly.m_Hight = 80.0f;
    fly.m_HightPower = 0.5f;
    ObjectRotation spin;
    spin.m_ObjectKey = "blade";
    spin.m_Angle = {0.0f, 0.0f, 360.0f};
    spin.m_XMirror = true;
    ObjectScale grow;
    grow.m_ObjectKey = "blade";
    grow.m_Scale = {1.5f, 1.5f, 1.0f};
    ObjectRemove drop;
    drop.m_ObjectKey = "blade";
    t.track("Blade").clip(0.1, 0.1, blade).clip(0.2, 0.4, fly).clip(0.9, 0.1, drop);
    t.track("Blade Turn").clip(0.2, 0.4, spin);
    t.track("Blade Size").clip(0.2, 0.2, grow);

    ParticleCreate sparks;
    sparks.m_ParticleKey = "sparks";
    sparks.m_Particle = Spark(0.4f);
    sparks.m_AmountType = ParticleNumber::Defender;
    sparks.m_Position = Position::Defender;
    ParticleRemove fade;
    fade.m_ParticleKey = "sparks";
    fade.m_EndMode = ParticleEndMode::Stop;
    TrackAsset& hit = t.track("Hit Group");
    hit.track("Sparks").clip(0.6, 0.1, sparks).clip(0.7, 0.1, fade);
    ParticleCreate burst = sparks;
    burst.m_ParticleKey = "burst";
    burst.m_Follow = true;
    ParticleRemove cut;
    cut.m_ParticleKey = "burst";
    t.track("Dead Group").track("Burst").clip(0.7, 0.1, burst).clip(1.0, 0.1, cut);
    t.track("Not Dead Group").track("Shake").clip(0.7, 0.2, Camera(CameraSetting::CameraLookAtType::Offset, {5.0f, 0.0f, 0.0f}));
    t.track("Miss Group").track("Whiff").clip(0.6, 0.2, Camera(CameraSetting::CameraLookAtType::Defender, {0.0f, 0.0f, 100.0f}));
}

void Volley(TimelineAsset& t) {
    t.track("Camera").clip(0.0, 0.4, Camera(CameraSetting::CameraLookAtType::DefenderCenter, {0.0f, 0.0f, 300.0f}, 40.0f));
    SpotlightCircleOpen open;
    open.m_Position = SpotlightCircleOpen::PositionType::DefenderCenter;
    open.m_StartScale = {3.0f, 3.0f, 1.0f};
    open.m_StartColor = {0.0f, 0.0f, 0.0f, 0.0f};
    open.m_EndColor = {0.0f, 0.0f, 0.0f, 0.8f};
    SpotlightCircleMove follow;
    follow.m_Target = SpotlightClip::MoveType::MoveToAttacker;
    SpotlightCircleScale widen;
    widen.m_Scale = {2.0f, 2.0f, 1.0f};
    SpotlightCircleColor dim;
    dim.m_StartColor = {0.0f, 0.0f, 0.0f, 0.8f};
    dim.m_EndColor = {0.0f, 0.0f, 0.0f, 0.3f};
    t.track("Spotlight").clip(0.0, 0.3, open).clip(0.3, 0.3, follow).clip(0.6, 0.2, widen).clip(0.8, 0.2, dim);

    ParticleCreate rain;
    rain.m_ParticleKey = "rain";
    rain.m_Particle = Spark(0.5f);
    rain.m_AmountType = ParticleNumber::Defender;
    rain.m_Position = Position::Defender;
    rain.m_Offset = {0.0f, 300.0f, 0.0f};
    rain.m_Follow = true;
    ParticleMove fall;
    fall.m_ParticleKey = "rain";
    fall.m_Type = Move::MoveToDefender;
    fall.m_Power = 2.0f;
    ParticleRotation tilt;
    tilt.m_ParticleKey = "rain";
    tilt.m_Type = ParticleRotation::RotateType::Fixed;
    tilt.m_Angle = {0.0f, 0.0f, -30.0f};
    ParticleScale swell;
    swell.m_ParticleKey = "rain";
    swell.m_Scale = {2.0f, 2.0f, 2.0f};
    ParticleFade fade;
    fade.m_ParticleKey = "rain";
    fade.m_EndAlpha = 0.0f;
    ParticleRemove done;
    done.m_ParticleKey = "rain";
    done.m_EndMode = ParticleEndMode::Stop;
    TrackAsset& hit = t.track("Hit Group");
    hit.track("Rain").clip(0.2, 0.1, rain).clip(0.3, 0.3, fall).clip(0.9, 0.1, done);
    hit.track("Rain Turn").clip(0.3, 0.3, tilt);
    hit.track("Rain Size").clip(0.3, 0.3, swell);
    hit.track("Rain Fade").clip(0.6, 0.3, fade);
    t.track("Miss Group").track("Dust").clip(0.2, 0.1, rain).clip(0.5, 0.1, done);
}

void Surge(TimelineAsset& t) {
    CameraSetting turn = Camera(CameraSetting::CameraLookAtType::FixedPosition, {0.0f, 50.0f, 900.0f});
    turn.m_Rotation = CameraSetting::CameraRotationType::FixedAngle;
    turn.m_Angle = {0.0f, 10.0f, 5.0f};
    CameraSetting back = Camera(CameraSetting::CameraLookAtType::BackToOrigin, {});
    back.m_Rotation = CameraSetting::CameraRotationType::BackToOrigin;
    back.m_FollowTime = false;
    t.track("Camera").clip(0.0, 0.4, turn).clip(0.8, 0.1, back);
    SpotlightSideOpen band;
    band.m_FollowCamera = true;
    band.m_Position = SpotlightSideOpen::PositionType::Attacker;
    band.m_Offset = {-20.0f, 0.0f, 0.0f};
    SpotlightSideMove slide;
    slide.m_Offset = {40.0f, 0.0f, 0.0f};
    SpotlightSideScale stretch;
    stretch.m_Scale = {1.5f, 1.0f, 1.0f};
    SpotlightSideColor tint;
    tint.m_FollowTime = false;
    tint.m_EndColor = {0.1f, 0.1f, 0.3f, 0.6f};
    t.track("Band").clip(0.0, 0.2, band).clip(0.2, 0.3, slide).clip(0.5, 0.2, stretch).clip(0.7, 0.1, tint);

    ParticleCreate aura;
    aura.m_ParticleKey = "aura";
    aura.m_Particle = Spark(0.3f);
    aura.m_Position = Position::Camera;
    aura.m_Offset = {0.0f, 0.0f, 500.0f};
    ParticleRemove off;
    off.m_ParticleKey = "aura";
    ObjectCreate ring;
    ring.m_ObjectKey = "ring";
    ring.m_Object = Blade();
    ring.m_AmountType = ObjectCreate::ObjectNumber::Fixed;
    ring.m_Amount = 2;
    ring.m_Position = Position::World;
    ObjectMove lift;
    lift.m_ObjectKey = "ring";
    lift.m_Offset = {0.0f, 60.0f, 0.0f};
    lift.m_FollowTime = false;
    t.track("Aura").clip(0.1, 0.1, aura).clip(0.9, 0.1, off);
    t.track("Ring").clip(0.1, 0.1, ring).clip(0.3, 0.1, lift);
}

const std::map<std::string, void (*)(TimelineAsset&)>& Builders() {
    static const std::map<std::string, void (*)(TimelineAsset&)> builders{{"Strike", Strike}, {"Volley", Volley}, {"Surge", Surge}};
    return builders;
}

std::string TimelinePath(const std::string& name) { return "Assets/Bundles/Skill/Timeline/" + name + ".playable"; }

}  // namespace

const std::map<std::string, std::string>& Pictures() {
    static const std::map<std::string, std::string> pictures{
        {"Slash", "Strike"},      {"Bash", "Strike"},      {"Rain", "Volley"},       {"Blaze", "Strike"},     {"Inferno", "Volley"},
        {"Aegis", "Surge"},       {"Counter", "Strike"},   {"Rally", "Surge"},       {"Purgatory", "Volley"}, {"Angel", "Surge"},
        {"Martyr", "Surge"},      {"Bite", "Strike"},      {"Breath", "Volley"},     {"Cataclysm", "Volley"}, {"Curse", "Strike"},
        {"Roar", "Surge"},        {"Spit", "Strike"},      {"Spore", "Volley"},      {"BadgeStrike", "Strike"},
    };
    return pictures;
}

std::string AssetPath(const std::string& picture) { return "Assets/Bundles/Skill/" + picture + ".prefab"; }

std::shared_ptr<TimelineAsset> Timeline(const std::string& name) {
    return AssetCatalogue::instance().load<TimelineAsset>(TimelinePath(name));
}

void Register() {
    for (const auto& [name, build] : Builders())
        if (!AssetCatalogue::instance().contains(TimelinePath(name))) TimelineRegistration(TimelinePath(name), build);
    for (const auto& [picture, timeline] : Pictures()) {
        AssetCatalogue::instance().registerPrefab(AssetPath(picture), [timeline = timeline](SceneObject& root) {
            root.addComponent<PlayableDirector>().playableAsset = Timeline(timeline);
            root.addComponent<TimeLineEditor>();
        });
    }
}

}  // namespace FixtureCutScenes
