// The controller's binding, outcome groups, end check, reset, teardown, registries, hit weights
// and pause. The stage services are in TimeLineEditorStage.cpp.
#include "cutscene/TimeLineEditor.h"

#include "app/Sound/SoundManager.h"
#include "battle/DefenderInfo.h"
#include "battle/HeroControl.h"
#include "cutscene/SetIn.h"
#include "engine/Scene/Scene.h"

using namespace Velmo::Engine;

namespace {

// Runs a cut-scene from binding to teardown. SetData copies the stage, records where it stood,
// sorts the defenders and mutes the outcome tracks that do not apply; Play then starts the
// director, and update looks for the end each frame. The Pause flag is shared by the pause methods
// and the end check, which tells a held cut-scene from a finished one by it. What clips create is
// kept by key in registries, so that it can be destroyed early or, at the latest, in Delete.
void MuteChildren(TimelineAsset& asset, const char* group, bool muted) {
    // Only direct children of root tracks are reached. A group name that the asset lacks changes
    // nothing.
    for (const auto& track : asset.rootTracks())
        if (track->name() == group)
            for (const auto& child : track->childTracks()) child->setMuted(muted);
}

// Accepts a null list and null entries. The list keeps its entries, so callers drop or replace it
// in the registry themselves.
template <class List>
void DestroyAll(const List& list) {
    if (!list) return;
    for (const auto& entry : *list)
        if (entry) entry->Destroy();
}

}  // namespace

// Gives null for a missing defender, a defender without a control, and a control that is not a
// HeroControl.
HeroControl* TimeLineEditor::ViewOf(const std::shared_ptr<DefenderInfo>& defender) {
    return defender ? dynamic_cast<HeroControl*>(defender->Control) : nullptr;
}

// Only a scale of exactly zero counts: slow motion at 0.5 does not, nor does a controller outside
// a scene.
bool TimeLineEditor::TimeStands() const { return scene() && scene()->time().timeScale == 0.0f; }

// Expects both defender lists to be empty, as it only appends to them. The stage must be in its
// rest state at the call, because the positions read here are what Reset returns to.
void TimeLineEditor::SetData(const TimeLineEditorParameter& parameter, std::string heroGroupId, HeroControl* attacker,
                             const DefenderList& defenders, std::string skillNamePic,
                             std::shared_ptr<BattleLoadUnit> loadUnit) {
    // A director that is already set wins over the one on this object. With neither, the binding
    // still completes, but there is no asset to mute tracks on.
    if (!Director) Director = getComponent<PlayableDirector>();
    Asset = Director ? Director->timeline() : nullptr;

    MainCamera = parameter.MainCamera;
    LookAt = parameter.LookAt;
    Distance = parameter.Distance;
    FloorTransform = parameter.FloorTransform;
    MidTransform = parameter.MidTransform;
    Back02Transform = parameter.Back02Transform;
    Back01Transform = parameter.Back01Transform;
    FrontRightTransform = parameter.FrontRightTransform;
    FrontLeftTransform = parameter.FrontLeftTransform;
    Monochrome = parameter.Monochrome;
    NoFollowCameraMonochrome = parameter.NoFollowCameraMonochrome;
    SpriteBackground = parameter.SpriteBackground;
    NoFollowCameraSpriteBackground = parameter.NoFollowCameraSpriteBackground;
    DamageValuePrefab = parameter.DamageValuePrefab;
    SetInPrefab = parameter.SetInPrefab;
    SetInReversePrefab = parameter.SetInReversePrefab;
    HeroParent = parameter.HeroParent;
    SpotlightBackground = parameter.SpotlightBackground;
    SpotlightCircle = parameter.SpotlightCircle;
    SpotlightCircleMask = parameter.SpotlightCircleMask;
    SpotlightSide = parameter.SpotlightSide;
    SpotlightSideMask = parameter.SpotlightSideMask;
    BattleStartSound = parameter.BattleStartSound;
    // A second copy, because LookAt and Distance hold the camera's current values while Reset
    // needs the bound ones.
    InitalLookAt = parameter.LookAt;
    InitalDistance = parameter.Distance;

    auto local = [](const ObjectRef& layer) { return layer ? layer->transform().localPosition() : Vector3{}; };
    InitialFloorPosition = local(FloorTransform);
    InitialMidPosition = local(MidTransform);
    InitialBack02Position = local(Back02Transform);
    InitialBack01Position = local(Back01Transform);
    InitialFrontRightPosition = local(FrontRightTransform);
    InitialFrontLeftPosition = local(FrontLeftTransform);
    if (MainCamera) _CameraRotation = MainCamera->transform().localEulerAngles();

    HeroGroupId = std::move(heroGroupId);
    Attacker = attacker;
    m_SkillNamePic = std::move(skillNamePic);
    LoadUnit = std::move(loadUnit);

    auto shown = [](const std::shared_ptr<DefenderInfo>& d) { return d && d->TimeLineShowEffect(); };
    // Needs a pass of its own: where a missed defender goes depends on whether anyone at all was
    // hit, including entries later in the list.
    bool anyHit = false;
    for (const auto& d : defenders)
        if (shown(d) && !d->IsMiss()) anyHit = true;
    bool anyDead = false;
    // Missed defenders are set apart only when someone else was hit. One hit and one miss give one
    // entry in each list; two misses both go to m_Defenders, so the miss tracks have units to act
    // on.
    for (const auto& d : defenders) {
        if (!shown(d)) continue;
        (anyHit && d->IsMiss() ? MissDefenders : m_Defenders).push_back(d);
        if (d->IsDead()) anyDead = true;
    }

    if (!Asset) return;
    // Every copy shares the asset's tracks: each flag is set both ways.
    MuteChildren(*Asset, HitGroup, !(anyHit || anyDead));
    // A hit that all survive plays Hit and Not Dead; a hit with a death plays Hit and Dead. If all
    // missed, or no defender is shown, Miss plays alone. A death without any hit leaves only Hit.
    MuteChildren(*Asset, NotDeadGroup, anyDead || !anyHit);
    MuteChildren(*Asset, DeadGroup, !(anyHit && anyDead));
    MuteChildren(*Asset, MissGroup, anyHit || anyDead);
}

// Started is set even without a director; the end check then ends the cut-scene only through Stop.
void TimeLineEditor::Play() {
    if (Director) Director->play();
    Started = true;
}

void TimeLineEditor::update() { EndCheck(); }

void TimeLineEditor::EndCheck() {
    if (!Started) return;
    const bool playing = Director && Director->state() == PlayState::Playing;
    // Ends on either of two conditions: the director has stopped playing by itself, or Stop was
    // set while it may still be playing.
    if (!((Director && !playing) || Stop)) return;
    // A held director is not playing either, and without this test a pause would count as the end.
    // It also holds back a Skip made during the pause until PauseToPlay clears the flag.
    if (Pause) return;
    if (playing) {
        Director->pause();
        Director->stop();
    }
    // On a natural end with EndReset off, the units are not told here.
    if (EndReset || Stop) {
        if (Attacker) Attacker->TimeLineEnd();
        for (const auto& d : m_Defenders)
            if (d) d->TimeLineEnd();
    }
    // The cut-in's own animation may not have removed it; it never outlives the cut-scene.
    if (SetInObj) SetInObj->DeleteObj();
    // Cleared so that Delete, which may follow below, does not delete the same cut-in again.
    SetInObj = nullptr;
    // Called before Delete, so the owner still finds the registries and defenders in place.
    if (EndAction) EndAction(*this);
    // Dropping Started in the other branch makes later checks return at once, so the end steps do
    // not repeat.
    if (EndReset)
        Delete();
    else
        Started = false;
}

// Layer positions return to those SetData recorded. No layer angles were recorded, so the
// rotations get the default vector, through the setters rather than on the transforms.
void TimeLineEditor::Reset() {
    if (MainCamera) MainCamera->transform().setRotation(Quaternion::identity());
    FloorRotation({});
    MidRotation({});
    Back02Rotation({});
    Back01Rotation({});
    FrontRightRotation({});
    FrontLeftRotation({});
    auto restore = [](const ObjectRef& layer, Vector3 p) {
        if (layer) layer->transform().setLocalPosition(p);
    };
    restore(FloorTransform, InitialFloorPosition);
    restore(MidTransform, InitialMidPosition);
    restore(Back02Transform, InitialBack02Position);
    restore(Back01Transform, InitialBack01Position);
    restore(FrontRightTransform, InitialFrontRightPosition);
    restore(FrontLeftTransform, InitialFrontLeftPosition);
    SetCamera(InitalLookAt, InitalDistance);
    ChangeBackgroundEnd();
    CloseSpotlightCircle();
    CloseSpotlightSide();
}

// Routines end first, because a running ParticleStop would go on polling particles that are
// destroyed below. The scene object goes last, as this controller belongs to it.
void TimeLineEditor::Delete() {
    stopAllRoutines();
    CloseSpotlightSide();
    CloseSpotlightCircle();
    for (const auto& [key, list] : Particles) DestroyAll(list);
    Particles.clear();
    for (const auto& [key, list] : Objects) DestroyAll(list);
    Objects.clear();
    for (const auto& player : SoundPlayers)
        if (player && player->IsPlaying()) player->Stop();
    SoundPlayers.clear();
    if (SetInObj) SetInObj->DeleteObj();
    if (Scene* s = scene()) s->destroy(sceneObject());
}

// The counterpart of SetData, but LookAt and Distance are the current values, not the bound ones.
// A field added to the parameter has to be copied in both methods.
TimeLineEditorParameter TimeLineEditor::Parameter() const {
    TimeLineEditorParameter p;
    p.MainCamera = MainCamera;
    p.LookAt = LookAt;
    p.Distance = Distance;
    p.FloorTransform = FloorTransform;
    p.MidTransform = MidTransform;
    p.Back02Transform = Back02Transform;
    p.Back01Transform = Back01Transform;
    p.FrontRightTransform = FrontRightTransform;
    p.FrontLeftTransform = FrontLeftTransform;
    p.Monochrome = Monochrome;
    p.NoFollowCameraMonochrome = NoFollowCameraMonochrome;
    p.SpriteBackground = SpriteBackground;
    p.NoFollowCameraSpriteBackground = NoFollowCameraSpriteBackground;
    p.DamageValuePrefab = DamageValuePrefab;
    p.SetInPrefab = SetInPrefab;
    p.SetInReversePrefab = SetInReversePrefab;
    p.HeroParent = HeroParent;
    p.SpotlightBackground = SpotlightBackground;
    p.SpotlightCircle = SpotlightCircle;
    p.SpotlightCircleMask = SpotlightCircleMask;
    p.SpotlightSide = SpotlightSide;
    p.SpotlightSideMask = SpotlightSideMask;
    p.BattleStartSound = BattleStartSound;
    return p;
}

// ---- registries ---------------------------------------------------------------------------------

void TimeLineEditor::AddObject(const std::string& key, ObjectInfoList objects) {
    // The old list is destroyed before its entry is overwritten, or its objects would stay with
    // nothing left to remove them. The new list must therefore not be the one already registered.
    if (auto it = Objects.find(key); it != Objects.end()) DestroyAll(it->second);
    Objects[key] = std::move(objects);
}

// A key registered with a null list is treated like an unknown key, so callers can loop over the
// result without a null check.
ObjectInfoList TimeLineEditor::GetObjects(const std::string& key) const {
    if (auto it = Objects.find(key); it != Objects.end() && it->second) return it->second;
    return std::make_shared<ObjectInfoList::element_type>();
}

void TimeLineEditor::ObjectRemove(const std::string& key) {
    auto it = Objects.find(key);
    if (it == Objects.end()) return;
    DestroyAll(it->second);
    Objects.erase(it);
}

void TimeLineEditor::AddParticle(const std::string& key, ParticleInfoList particles) {
    // This also cuts short a list that ParticleStop is still letting fade, since its key stays
    // registered until the fade is over.
    if (auto it = Particles.find(key); it != Particles.end()) DestroyAll(it->second);
    Particles[key] = std::move(particles);
}

ParticleInfoList TimeLineEditor::GetParticles(const std::string& key) const {
    if (auto it = Particles.find(key); it != Particles.end() && it->second) return it->second;
    return std::make_shared<ParticleInfoList::element_type>();
}

void TimeLineEditor::ParticleRemove(const std::string& key, ParticleEndMode mode) {
    auto it = Particles.find(key);
    if (it == Particles.end()) return;
    switch (mode) {
    case ParticleEndMode::Direct:
        DestroyAll(it->second);
        Particles.erase(it);
        return;
    case ParticleEndMode::Stop:
        // The fade is a routine on this object. When the object is inactive, the list is destroyed
        // at once instead.
        if (sceneObject().activeInHierarchy()) {
            startRoutine(ParticleStop(key, it->second));
            return;
        }
        DestroyAll(it->second);
        Particles.erase(it);
        return;
    }
}

// Both parameters are taken by value because the coroutine outlives the call: a reference to the
// caller's key could dangle after the first wait, and the shared pointer keeps the list alive if
// its entry is replaced.
Routine TimeLineEditor::ParticleStop(std::string key, ParticleInfoList particles) {
    if (!particles || particles->empty()) co_return;
    for (const auto& p : *particles)
        if (p) p->Stop(true);
    auto alive = [&] {
        for (const auto& p : *particles)
            if (p && p->IsAlive(true)) return true;
        return false;
    };
    while (alive()) co_await NextFrame{};
    DestroyAll(particles);
    // A list registered under the key meanwhile stays reachable.
    if (auto it = Particles.find(key); it != Particles.end() && it->second == particles) Particles.erase(it);
}

// ---- hit weights, pause, sounds -----------------------------------------------------------------

void TimeLineEditor::AddJumpHPWeight(int32_t weight, int32_t hit) {
    for (const auto& d : m_Defenders)
        if (d) d->AddJumpHPWeight(weight, hit);
    // Added once per call, not once per defender. Calls with 10 x 2 and 30 x 1 give a total of 50.
    TotalWeight += weight * hit;
}

// Has to be called with the same weights and hits as AddJumpHPWeight, or the sums do not meet.
// With a total of 50, running 10 x 2 gives 20, and 30 x 1 then gives 50, where IsLastJumpHP turns
// true.
void TimeLineEditor::CalculationJumpHPWeight(int32_t weight, int32_t hit) { RunEndWeight += weight * hit; }

void TimeLineEditor::PlayToPause() {
    if (!Director || Director->state() != PlayState::Playing) return;
    // A resume that came early is used up here: this pause point is passed, and the next one holds
    // again.
    if (m_ResumeWanted) {
        m_ResumeWanted = false;
        return;
    }
    // Set ahead of the director's pause, so that a stopped director is not seen without the flag
    // and taken for the end.
    Pause = true;
    Director->pause();
}

void TimeLineEditor::PauseToPlay() {
    if (!Director || Director->state() != PlayState::Paused) return;
    // The reverse order of PlayToPause: the director runs again before the flag drops.
    Director->resume();
    Pause = false;
}

void TimeLineEditor::ResumeAtPause() {
    if (Director && Director->state() == PlayState::Paused) {
        PauseToPlay();
        return;
    }
    // Remembered only while playing; before Play or after the end the request is dropped. Several
    // early calls still let just one pause point pass.
    if (Director && Director->state() == PlayState::Playing) m_ResumeWanted = true;
}

const std::string& TimeLineEditor::Name() const {
    // Static because the method returns a reference, which must outlive the call when there is
    // neither an id nor an asset.
    static const std::string none;
    if (!SkillId.empty()) return SkillId;
    return Asset ? Asset->name() : none;
}

void TimeLineEditor::RecordSoundPlays(std::shared_ptr<SoundPlayer> player) {
    // Players stay listed after their sound has finished; Delete checks which are still playing
    // and clears the list.
    SoundPlayers.push_back(std::move(player));
}

// A new Ref member has to be added here by hand, or the visitor does not see it.
void TimeLineEditor::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(Director);
    v(Attacker);
    v(SetInObj);
    v(MainCamera);
    // Looping over addresses hands the visitor the members themselves; a braced list of the refs
    // would hand it copies.
    for (ObjectRef* r : {&FloorTransform, &MidTransform, &Back02Transform, &Back01Transform, &FrontRightTransform,
                         &FrontLeftTransform, &HeroParent, &SpotlightCircle, &SpotlightSide})
        v(*r);
    for (SpriteRef* r : {&Monochrome, &NoFollowCameraMonochrome, &SpriteBackground, &NoFollowCameraSpriteBackground,
                         &SpotlightBackground, &SpotlightCircleMask, &SpotlightSideMask})
        v(*r);
    v(DamageValuePrefab);
    v(SetInPrefab);
    v(SetInReversePrefab);
}
