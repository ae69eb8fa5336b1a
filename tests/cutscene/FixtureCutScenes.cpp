/*
 * Builds three cut-scene timelines in code, Strike, Volley and Surge, and puts them into the asset
 * catalogue together with one prefab for each picture name. Register() is the way in: it lets the
 * program register its own cut-scenes first, adds the timelines that are not there yet, then
 * registers the picture prefabs over the program's. Such a prefab carries a director and an editor
 * and looks its timeline up by path when it is built. Within a timeline, clips that act on a
 * created object or particle find it by a shared key string, so the creating clip has to start
 * before the others.
 */
#include "tests/cutscene/FixtureCutScenes.h"

#include "cutscene/CameraSetting.h"
#include "cutscene/DamageValueClips.h"
#include "cutscene/FlowClips.h"
#include "cutscene/LocalCutScenes.h"
#include "cutscene/ObjectClips.h"
#include "cutscene/ParticleClips.h"
#include "cutscene/SpotlightClips.h"
#include "cutscene/StageEffectClips.h"
#include "cutscene/TimeLineEditor.h"
#include "cutscene/UnitClips.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Timeline/PlayableDirector.h"

using namespace Velmo::Engine;
using Position = TimeLineEnum::PositionType;
using Move = TimeLineEnum::MoveType;
using Hero = TimeLineEnum::HeroType;

namespace FixtureCutScenes {

namespace {

// The smallest object with a child. The prefab takes over the detached root, and each call makes a
// new one, so Strike and Surge do not share theirs.
std::shared_ptr<Prefab> Blade() {
    auto root = SceneObject::createDetached("Blade");
    root->createChild("Edge");
    return std::make_shared<Prefab>("Blade", std::move(root));
}

// Callers choose only the particle lifetime: 0.4 for Strike, 0.5 for Volley and 0.3 for Surge. The
// material carries a tint colour with an alpha of 0.5, which gives a fade something to work on.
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

// Power 2 makes the camera start slowly: half way through a clip it has covered 0.5 * 0.5, a
// quarter of the way. Rotation and follow time keep the clip's defaults, and callers that need
// others set them on the result.
CameraSetting Camera(CameraSetting::CameraLookAtType focus, Vector3 offset, float hight = 0.0f) {
    CameraSetting c;
    c.m_FocusType = focus;
    c.m_FocusOffset = offset;
    c.m_Hight = hight;
    c.m_Power = 2.0f;
    return c;
}

// Gives a timeline its length and nothing else.
struct Idle final : PlayableAsset {
    std::unique_ptr<PlayableBehaviour> createPlayable(SceneObject&) const override { return nullptr; }
};

// The weight decides how much of the damage falls to these hits compared with the other enabled
// clips of the same timeline.
OtherDamageValue Hits(int32_t hits, int32_t weight, bool follow = false) {
    OtherDamageValue d;
    d.m_Hit = hits;
    d.m_Weight = weight;
    d.m_Follow = follow;
    return d;
}

// Takes the clip by value and returns the changed copy, so one prepared clip can serve several
// targets while the original keeps its own. It fits only clips whose field is called m_Target.
template <class Clip, class Target>
Clip On(Clip clip, Target target) {
    clip.m_Target = target;
    return clip;
}

// The attacker runs in, strikes and runs back; the defenders flinch.
void UnitMoves(TimelineAsset& t) {
    // The attacker's track runs without a break from 0 to 0.7 s: run, move in, strike. It then
    // rests for 0.1 s before the way back from 0.8 to 1.0.
    UnitAction run;
    run.m_ActionName = "wa";
    run.m_Loop = true;
    UnitAction strike;
    strike.m_ActionName = "wb-";
    strike.m_StartFrame = 2;
    strike.m_EndFrame = 5;
    strike.m_FlipX = true;
    UnitMove in;
    in.m_Type = Move::MoveToDefender;
    in.m_CastDirection = {10.0f, 0.0f, 5.0f};
    in.m_Hight = 40.0f;
    // The arc of the run-in peaks half way, 40 high.
    in.m_HightPower = 0.5f;
    UnitMove back;
    back.m_Type = Move::BackToOrigin;
    back.m_Power = 2.0f;
    t.track("Attacker").clip(0.0, 0.2, run).clip(0.2, 0.2, in).clip(0.4, 0.3, strike).clip(0.8, 0.2, back);
    // Ghost and layer order start together at 0.2, with the run-in, and share a track although
    // they overlap: the ghost ends at 0.4 while the order holds until 0.8.
    UnitGhost ghost;
    ghost.m_Color = {1.0f, 1.0f, 1.0f, 0.5f};
    UnitOrderInLayer front;
    front.OrderInLayer = 20;
    t.track("Attacker Trail").clip(0.2, 0.2, ghost).clip(0.2, 0.6, front);
    // Starts at 0.4, the moment of the strike. The growing that follows ends at 0.8, just as the
    // way back begins.
    UnitRotation lean;
    lean.m_Angle = {0.0f, 0.0f, 30.0f};
    lean.m_FollowTime = true;
    lean.m_Pivot = {0.0f, 10.0f, 0.0f};
    UnitScale grow;
    grow.m_Type = UnitScale::ScaleType::Fixed;
    grow.m_Scale = {1.2f, 1.2f, 1.0f};
    t.track("Attacker Pose").clip(0.4, 0.2, lean).clip(0.6, 0.2, grow);

    // The defenders' reaction begins at 0.4 with the strike. Colour, movement and pose have a
    // track each because their clips overlap in time.
    UnitColor flash;
    flash.m_FollowTime = true;
    flash.m_StartColor = {1.0f, 0.3f, 0.3f, 1.0f};
    UnitMaskInteraction mask;
    mask.MaskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
    UnitMove knock;
    knock.m_Offset = {30.0f, 0.0f, 0.0f};
    knock.m_FollowTime = false;
    UnitScale squash;
    squash.m_Scale = {1.0f, 0.8f, 1.0f};
    squash.m_FollowTime = true;
    t.track("Defenders").clip(0.4, 0.2, On(flash, Hero::Defender)).clip(0.6, 0.1, On(mask, Hero::Defender));
    t.track("Defenders Move").clip(0.4, 0.1, On(knock, Hero::Defender)).clip(0.5, 0.2, On(squash, Hero::Defender));
    UnitRotation tilt;
    tilt.m_Type = UnitRotation::RotationType::Fixed;
    tilt.m_Angle = {0.0f, 0.0f, -10.0f};
    // This clip's field is Target, without the prefix, so On() cannot set it and it is written
    // here.
    UnitOrderInLayer behind;
    behind.Target = Hero::Defender;
    behind.OrderInLayer = 5;
    UnitAction hurt;
    hurt.m_ActionName = "h";
    t.track("Defenders Pose")
        .clip(0.5, 0.1, On(tilt, Hero::Defender))
        .clip(0.6, 0.1, behind)
        .clip(0.7, 0.1, On(hurt, Hero::Defender));
}

// Sounds, shakes, the cut-in, shadows and the background.
void StageEffects(TimelineAsset& t) {
    // The cry and the looping hum follow each other without a gap at 0.3 s, and the hurt voice at
    // 0.5 sounds over the hum.
    OtherPlayVoice cry;
    cry.clip = std::make_shared<AudioClip>("skill_cry", 0.5f);
    cry.m_Type = OtherPlayVoice::TimeLineSound::HeroVoice;
    OtherPlayVoice hum;
    hum.clip = std::make_shared<AudioClip>("skill_hum", 0.2f);
    hum.loop = true;
    t.track("Voice").clip(0.0, 0.3, cry).clip(0.3, 0.4, hum);
    t.track("Hurt").clip(0.5, 0.1, OtherPlayHurtVoice{});
    OtherSetIn cutIn;
    cutIn.m_BackgroundColor = {0.2f, 0.1f, 0.4f, 1.0f};
    t.track("Cut-in").clip(0.0, 0.3, cutIn);
    OtherShack quake;
    quake.m_Speed = 2;
    quake.m_AmplitudeX = 6.0f;
    quake.m_AmplitudeY = 3.0f;
    // A copy of the quake aimed at the defenders. Clearing its y amplitude leaves them a sideways
    // shake, and the quake itself keeps both axes.
    OtherShack tremble = On(quake, OtherShack::ShackTarget::Defender);
    tremble.m_AmplitudeY = 0.0f;
    t.track("Shake").clip(0.4, 0.2, quake).clip(0.6, 0.2, tremble);
    OtherShadowSetting stretch;
    stretch.m_Offset = {20.0f, 0.0f, 0.0f};
    stretch.m_Scale = {1.5f, 1.0f, 1.0f};
    // Copied from the stretch, so it keeps the offset of 20 and differs in target, scale and
    // follow time.
    OtherShadowSetting shrink = On(stretch, Hero::Defender);
    shrink.m_FollowTime = false;
    shrink.m_Scale = {0.5f, 0.5f, 1.0f};
    t.track("Shadow").clip(0.2, 0.3, stretch).clip(0.5, 0.2, shrink);
    // The three clips are one course: the picture fades in from alpha 0 at 0.1 s, is tinted from
    // 0.3 and is closed at 0.8. The tint needs a background that is already open, so it must not
    // move ahead of the first clip.
    OtherBackgroundChange dark;
    dark.m_Background = std::make_shared<Sprite>("skill_back");
    dark.m_StartColor = {1.0f, 1.0f, 1.0f, 0.0f};
    OtherBackgroundChange tint;
    tint.m_Type = OtherBackgroundChange::ChangeBackgroundType::SetColor;
    tint.m_FollowTime = false;
    tint.m_EndColor = {0.5f, 0.5f, 0.8f, 1.0f};
    OtherBackgroundChange close;
    close.m_Type = OtherBackgroundChange::ChangeBackgroundType::CloseBackground;
    t.track("Background").clip(0.1, 0.2, dark).clip(0.3, 0.3, tint).clip(0.8, 0.1, close);
    OtherBackgroundMove sway;
    sway.m_Offset = {100.0f, 0.0f, 0.0f};
    sway.m_Hight = 20.0f;
    sway.m_HightPower = 0.5f;
    sway.m_Angle = {0.0f, 5.0f, 0.0f};
    // Brings the floor layer back in both position and angle. It starts at 0.7, after the sway has
    // ended at 0.6, so the two do not write at the same time.
    OtherBackgroundMove floor;
    floor.m_Target = OtherBackgroundMove::BackgroundMoveTarget::Floor;
    floor.m_Type = OtherBackgroundMove::BackgroundMoveType::BackToOrigin;
    floor.m_RotationType = OtherBackgroundMove::BackgroundRotationType::BackToOrigin;
    floor.m_FollowTime = false;
    t.track("Layers").clip(0.2, 0.4, sway).clip(0.7, 0.1, floor);
}

// Lasts 1.2 s, to the end of the camera's way back. The blade and the sparks are created, used and
// removed under their own keys, and UnitMoves adds the units' part at the end.
void Strike(TimelineAsset& t) {
    t.track("Camera")
        .clip(0.0, 0.3, Camera(CameraSetting::CameraLookAtType::Attacker, {0.0f, 20.0f, -200.0f}))
        .clip(0.9, 0.3, Camera(CameraSetting::CameraLookAtType::BackToOrigin, {}));
    // The key "blade" joins this clip to the four that move, turn, scale and remove what it
    // creates. It runs from 0.1 to 0.2 s and the first of them starts at 0.2.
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
    // The flight, the turn and the growth all start at 0.2 and overlap, so the last two have
    // tracks of their own. The removal at 0.9 comes well after the flight and the turn end at 0.6.
    t.track("Blade").clip(0.1, 0.1, blade).clip(0.2, 0.4, fly).clip(0.9, 0.1, drop);
    t.track("Blade Turn").clip(0.2, 0.4, spin);
    t.track("Blade Size").clip(0.2, 0.2, grow);

    // Created at 0.6, as the blade's flight ends.
    ParticleCreate sparks;
    sparks.m_ParticleKey = "sparks";
    sparks.m_Particle = Spark(0.4f);
    sparks.m_AmountType = ParticleNumber::Defender;
    sparks.m_Position = Position::Defender;
    ParticleRemove fade;
    fade.m_ParticleKey = "sparks";
    fade.m_EndMode = ParticleEndMode::Stop;
    // The reference is used again further down, after more tracks have been added to the timeline,
    // so adding a track must leave the earlier ones where they are in memory.
    TrackAsset& hit = t.track("Hit Group");
    hit.track("Sparks").clip(0.6, 0.1, sparks).clip(0.7, 0.1, fade);
    // Shares the particle prefab with the sparks but has a key of its own, so removing one does
    // not touch the other. The sparks end by Stop at 0.7, the burst with the clip's default mode
    // at 1.0.
    ParticleCreate burst = sparks;
    burst.m_ParticleKey = "burst";
    burst.m_Follow = true;
    ParticleRemove cut;
    cut.m_ParticleKey = "burst";
    t.track("Dead Group").track("Burst").clip(0.7, 0.1, burst).clip(1.0, 0.1, cut);
    t.track("Not Dead Group")
        .track("Shake")
        .clip(0.7, 0.2, Camera(CameraSetting::CameraLookAtType::Offset, {5.0f, 0.0f, 0.0f}));
    t.track("Miss Group")
        .track("Whiff")
        .clip(0.6, 0.2, Camera(CameraSetting::CameraLookAtType::Defender, {0.0f, 0.0f, 100.0f}));

    // Two enabled clips of unequal weight: three hits with weight 1 and, later, a single following
    // hit with weight 2.
    hit.track("Numbers").clip(0.3, 0.3, Hits(3, 1)).clip(0.7, 0.05, Hits(1, 2, true));
    // Disabled, so its two hits and its weight of 5 must stay out of the shares, although it
    // overlaps the enabled numbers from 0.4 to 0.6 s.
    OtherDamageValue off = Hits(2, 5);
    off.m_Enable = false;
    hit.track("Numbers Off").clip(0.4, 0.2, off);
    hit.track("Flee").clip(0.3, 0.1, OtherFleePoint{});
    t.track("Miss Group").track("Miss Numbers").clip(0.6, 0.1, Hits(1, 1));
    OtherTimeScale slow;
    slow.m_Scale = 0.5f;
    t.track("Slow").clip(0.5, 0.2, slow);
    UnitMoves(t);
}

// Lasts 1.0 s. The spotlight, the rain and the numbers run side by side, and StageEffects adds
// sound, shaking, shadows and background.
void Volley(TimelineAsset& t) {
    t.track("Camera").clip(0.0, 0.4,
                           Camera(CameraSetting::CameraLookAtType::DefenderCenter, {0.0f, 0.0f, 300.0f}, 40.0f));
    // The circle's four clips follow one another without gaps: open until 0.3 s, move until 0.6,
    // widen until 0.8, dim until 1.0.
    SpotlightCircleOpen open;
    open.m_Position = SpotlightCircleOpen::PositionType::DefenderCenter;
    open.m_StartScale = {3.0f, 3.0f, 1.0f};
    open.m_StartColor = {0.0f, 0.0f, 0.0f, 0.0f};
    open.m_EndColor = {0.0f, 0.0f, 0.0f, 0.8f};
    SpotlightCircleMove follow;
    follow.m_Target = SpotlightClip::MoveType::MoveToAttacker;
    SpotlightCircleScale widen;
    widen.m_Scale = {2.0f, 2.0f, 1.0f};
    // Starts from alpha 0.8, the value the opening ended on, so the colour does not jump. Change
    // the two together.
    SpotlightCircleColor dim;
    dim.m_StartColor = {0.0f, 0.0f, 0.0f, 0.8f};
    dim.m_EndColor = {0.0f, 0.0f, 0.0f, 0.3f};
    t.track("Spotlight").clip(0.0, 0.3, open).clip(0.3, 0.3, follow).clip(0.6, 0.2, widen).clip(0.8, 0.2, dim);

    // Created 300 above each defender's position at 0.2 s, which gives the fall a height to come
    // down from. The same clip is used again for the dust in the miss group, under the same key.
    ParticleCreate rain;
    rain.m_ParticleKey = "rain";
    rain.m_Particle = Spark(0.5f);
    rain.m_AmountType = ParticleNumber::Defender;
    rain.m_Position = Position::Defender;
    rain.m_Offset = {0.0f, 300.0f, 0.0f};
    rain.m_Follow = true;
    // Fall, tilt and swell share the time from 0.3 to 0.6 s and so sit on separate tracks. With
    // power 2 the fall is slow at first and quick at the end.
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
    // Runs from 0.6, where the fall ends, to 0.9, where the removal starts, so the rain has
    // reached alpha 0 before it is taken away.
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

    // Four hits spread over 0.4 s fall due 0.1 s apart, at 0.3, 0.4, 0.5 and 0.6 s. The single
    // heavy hit follows at 0.8.
    hit.track("Numbers").clip(0.3, 0.4, Hits(4, 1)).clip(0.8, 0.1, Hits(1, 3));
    // From 0.75 to 0.85 s, so the last hit at 0.8 comes while the totals are hidden.
    hit.track("Totals Hidden").clip(0.75, 0.1, OtherDamageValueHide{});
    hit.track("Flee").clip(0.3, 0.5, OtherFleePoint{});
    t.track("Miss Group").track("Miss Numbers").clip(0.3, 0.1, Hits(1, 1));
    StageEffects(t);
}

// The one timeline here with a stop point. It also covers the side spotlight, a camera turned and
// brought back, and objects created in a fixed number.
void Surge(TimelineAsset& t) {
    // For a fixed position the z of the offset is the camera's distance, here 900, and x and y are
    // the point looked at.
    CameraSetting turn = Camera(CameraSetting::CameraLookAtType::FixedPosition, {0.0f, 50.0f, 900.0f});
    turn.m_Rotation = CameraSetting::CameraRotationType::FixedAngle;
    turn.m_Angle = {0.0f, 10.0f, 5.0f};
    // Returns look-at, distance and angle together. Without follow time this is a jump at 0.8 s
    // and not a glide.
    CameraSetting back = Camera(CameraSetting::CameraLookAtType::BackToOrigin, {});
    back.m_Rotation = CameraSetting::CameraRotationType::BackToOrigin;
    back.m_FollowTime = false;
    t.track("Camera").clip(0.0, 0.4, turn).clip(0.8, 0.1, back);
    // Opens at the attacker, 20 to the left in x, and is then moved, stretched and tinted in turn,
    // each clip starting where the one before it ends, up to 0.8 s.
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

    // Placed relative to the camera, 500 along z, which is unlike the other particles here: those
    // sit at the defenders.
    ParticleCreate aura;
    aura.m_ParticleKey = "aura";
    aura.m_Particle = Spark(0.3f);
    aura.m_Position = Position::Camera;
    aura.m_Offset = {0.0f, 0.0f, 500.0f};
    ParticleRemove off;
    off.m_ParticleKey = "aura";
    // Two rings, however many defenders there are. They are created at 0.1 s and lifted at 0.3,
    // and no clip of this timeline removes them.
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

    // The two hits fall due at 0.2 and 0.3 s, the first of them while the doubled time scale is
    // still on.
    t.track("Hit Group").track("Numbers").clip(0.2, 0.2, Hits(2, 1));
    OtherTimeScale quick;
    quick.m_Scale = 2.0f;
    t.track("Quick").clip(0.0, 0.3, quick);
    // Ends the cut-scene before its idle tail.
    t.track("End").clip(1.0, 0.05, OtherStopPoint{});
    // Makes the timeline 1.5 s long. A cut-scene that ends at about 1.0 s was therefore ended by
    // the stop point, not by running out. EndsAtStopPoint() has to agree with this.
    t.track("Tail").clip(1.0, 0.5, Idle{});
}

// The names are the link between the parts: Pictures() refers to them as values, and
// TimelinePath() turns them into catalogue paths. A new timeline needs its entry here before a
// picture can use it.
const std::map<std::string, void (*)(TimelineAsset&)>& Builders() {
    static const std::map<std::string, void (*)(TimelineAsset&)> builders{
        {"Strike", Strike}, {"Volley", Volley}, {"Surge", Surge}};
    return builders;
}

// Used for registering as well as loading, so the two cannot drift apart.
std::string TimelinePath(const std::string& name) { return "Assets/Bundles/Skill/Timeline/" + name + ".playable"; }

}  // namespace

// Picture name to timeline name. Several pictures share a timeline, so changing one builder
// changes them all. A value has to be a key of Builders(); nothing checks that here, and a wrong
// one would only show when the prefab is built.
const std::map<std::string, std::string>& Pictures() {
    static const std::map<std::string, std::string> pictures{
        {"Slash", "Strike"},     {"Bash", "Strike"},      {"Rain", "Volley"},        {"Blaze", "Strike"},
        {"Inferno", "Volley"},   {"Aegis", "Surge"},      {"Counter", "Strike"},     {"Rally", "Surge"},
        {"Purgatory", "Volley"}, {"Angel", "Surge"},      {"Martyr", "Surge"},       {"Bite", "Strike"},
        {"Breath", "Volley"},    {"Cataclysm", "Volley"}, {"Curse", "Strike"},       {"Roar", "Surge"},
        {"Spit", "Strike"},      {"Spore", "Volley"},     {"BadgeStrike", "Strike"},
    };
    return pictures;
}

// Kept by hand: it must name the timelines that hold an OtherStopPoint clip, which is Surge alone.
bool EndsAtStopPoint(const std::string& timeline) { return timeline == "Surge"; }

// "Slash" becomes "Assets/Bundles/Skill/Slash.prefab". Register() stores the prefabs under this
// path, so whoever loads a picture must use the same form.
std::string AssetPath(const std::string& picture) { return "Assets/Bundles/Skill/" + picture + ".prefab"; }

// Finds a timeline only after Register() has run. It goes through the catalogue and not straight
// to the builder, so a timeline already registered under that path is the one returned.
std::shared_ptr<TimelineAsset> Timeline(const std::string& name) {
    return AssetCatalogue::instance().load<TimelineAsset>(TimelinePath(name));
}

void Register() {
    // The program's own: the built-in flee cut-scene, and the local server's pictures that the
    // fixture's below replace.
    LocalCutScenes::Register();
    // The check lets Register() be called again, by each test that needs it, without registering a
    // timeline twice.
    for (const auto& [name, build] : Builders())
        if (!AssetCatalogue::instance().contains(TimelinePath(name))) TimelineRegistration(TimelinePath(name), build);
    // Done without such a check and after the program's own registration, because these prefabs
    // are meant to take the place of the ones already there.
    for (const auto& [picture, timeline] : Pictures()) {
        // The builder keeps its own copy of the timeline's name, since it runs after this loop has
        // moved on. As on the test stage, the director gets its timeline before the editor is
        // added.
        AssetCatalogue::instance().registerPrefab(AssetPath(picture), [timeline = timeline](SceneObject& root) {
            root.addComponent<PlayableDirector>().playableAsset = Timeline(timeline);
            root.addComponent<TimeLineEditor>();
        });
    }
}

}  // namespace FixtureCutScenes
