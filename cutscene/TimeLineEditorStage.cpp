// The controller's stage: the camera on its look-at line, the six background layers' rotations,
// the backdrops, the two spotlights, the cut-in and the defenders' centre. Clips change the stage
// only through these, so that Reset can put it back.
#include "app/Sound/SoundManager.h"
#include "battle/DefenderInfo.h"
#include "battle/HeroControl.h"
#include "cutscene/SetIn.h"
#include "cutscene/SpotlightClips.h"
#include "cutscene/TimeLineEditor.h"
#include "engine/Math/Quaternion.h"
#include "engine/Scene/Scene.h"

using namespace Velmo::Engine;

namespace {

// The angle is kept for Reset whether or not the layer is there.
void RotateLayer(Vector3& kept, const Ref<SceneObject>& layer, Vector3 euler) {
    kept = euler;
    if (layer) layer->transform().setLocalRotation(Quaternion::euler(euler));
}

// A missing renderer is passed over, so callers need no check of their own. The whole scene object
// is switched, not just the renderer on it.
void Show(const Ref<SpriteRenderer>& renderer, bool show) {
    if (renderer) renderer->sceneObject().setActive(show);
}

void Show(const Ref<SceneObject>& object, bool show) {
    if (object) object->setActive(show);
}

// Keeps the world pose: the spotlight moves with its new parent from here on.
void Reparent(const Ref<SceneObject>& spot, SceneObject* parent) {
    if (spot && parent) spot->setParent(parent, true);
}

}  // namespace

// Null without a camera; Reparent then leaves a spotlight under the parent it has, and CreateSetIn
// makes nothing.
SceneObject* TimeLineEditor::CameraParent() const { return MainCamera ? &MainCamera->sceneObject() : nullptr; }

Vector3 TimeLineEditor::CameraPosition() const { return MainCamera ? MainCamera->transform().position() : Vector3{}; }

// The angle is kept even without a camera, because CreateSetIn hands it to the mask of a new
// cut-in. A cut-in that is already there is turned at once, so its mask stays in step with the
// camera.
void TimeLineEditor::CameraRotation(Vector3 value) {
    _CameraRotation = value;
    if (MainCamera) MainCamera->transform().setLocalRotation(Quaternion::euler(value));
    if (SetInObj) SetInObj->MaskRotation(value);
}

// Steps back from the look-at point along the camera's own backward axis. Unrotated, a look-at of
// (0, 1, 0) and a distance of 10 put the camera at (0, 1, -10). The rotation of this moment is
// used, so after a later CameraRotation the position must be set again to keep the point in the
// middle.
void TimeLineEditor::SetCamera(Vector3 lookAt, float distance) {
    if (!MainCamera) return;
    Transform& t = MainCamera->transform();
    t.setPosition(lookAt + (t.rotation() * Vector3(0.0f, 0.0f, -1.0f)) * distance);
}

// Each setter pairs one kept angle with one layer. SetRotation goes through them as well, so the
// angle kept for Reset follows whichever way a layer is turned.
void TimeLineEditor::FloorRotation(Vector3 value) { RotateLayer(m_FloorRotation, FloorTransform, value); }
void TimeLineEditor::MidRotation(Vector3 value) { RotateLayer(_MidRotation, MidTransform, value); }
void TimeLineEditor::Back02Rotation(Vector3 value) { RotateLayer(_Back02Rotation, Back02Transform, value); }
void TimeLineEditor::Back01Rotation(Vector3 value) { RotateLayer(_Back01Rotation, Back01Transform, value); }
void TimeLineEditor::FrontRightRotation(Vector3 value) { RotateLayer(_FrontRightRotation, FrontRightTransform, value); }
void TimeLineEditor::FrontLeftRotation(Vector3 value) { RotateLayer(_FrontLeftRotation, FrontLeftTransform, value); }

// Finds the layer by comparing objects and turns it through its setter. An object that is none of
// the six layers is left alone.
void TimeLineEditor::SetRotation(const SceneObject* target, Vector3 angle) {
    // Must come before the comparisons, where a null target could match a layer that is not set.
    if (!target) return;
    if (FloorTransform == target)
        FloorRotation(angle);
    else if (MidTransform == target)
        MidRotation(angle);
    else if (Back02Transform == target)
        Back02Rotation(angle);
    else if (Back01Transform == target)
        Back01Rotation(angle);
    else if (FrontRightTransform == target)
        FrontRightRotation(angle);
    else if (FrontLeftTransform == target)
        FrontLeftRotation(angle);
}

bool TimeLineEditor::FlipX() const { return Attacker && Attacker->FlipX(); }

// A null sprite means the plain backdrop, any other sprite the picture; within a pair one is shown
// and the other hidden. The flag picks the pair to change, and the other pair stays as it was.
void TimeLineEditor::SetChangeBackground(std::shared_ptr<Sprite> sprite, bool isFollowCamera) {
    const bool picture = sprite != nullptr;
    if (isFollowCamera) {
        Show(Monochrome, !picture);
        if (SpriteBackground) {
            Show(SpriteBackground, picture);
            SpriteBackground->sprite = sprite;
        }
        return;
    }
    if (NoFollowCameraMonochrome) {
        Show(NoFollowCameraMonochrome, !picture);
        // The fixed backdrop takes over the pose its camera-following twin has right now. It is
        // copied once per call, so later camera moves do not carry over through here.
        if (Monochrome)
            NoFollowCameraMonochrome->transform().setPositionAndRotation(Monochrome->transform().position(),
                                                                         Monochrome->transform().rotation());
    }
    if (NoFollowCameraSpriteBackground) {
        if (SpriteBackground)
            NoFollowCameraSpriteBackground->transform().setPositionAndRotation(SpriteBackground->transform().position(),
                                                                               SpriteBackground->transform().rotation());
        // With a null sprite this hides the picture, and the next line also drops the old sprite
        // from the renderer.
        Show(NoFollowCameraSpriteBackground, picture);
        NoFollowCameraSpriteBackground->sprite = sprite;
    }
}

// Tints just the backdrops that are switched on, so SetChangeBackground has to come first. A
// hidden backdrop keeps its old colour and shows it when it is switched on later.
void TimeLineEditor::SetChangeBackgroundColor(Color color) {
    for (const SpriteRef* r :
         {&Monochrome, &NoFollowCameraMonochrome, &SpriteBackground, &NoFollowCameraSpriteBackground})
        if (*r && (*r)->sceneObject().activeSelf()) (*r)->color = color;
}

// Hides both pairs, whichever was in use; sprites and colours stay on the renderers.
void TimeLineEditor::ChangeBackgroundEnd() {
    for (const SpriteRef* r :
         {&Monochrome, &NoFollowCameraMonochrome, &SpriteBackground, &NoFollowCameraSpriteBackground})
        Show(*r, false);
}

// Works in a fixed order: choose the parent, find the base point, then place, scale, tint and
// show. The scale is a local one, measured against the parent, so the parent has to be settled
// before it is set.
void TimeLineEditor::OpenSpotlightCircle(const SpotlightCircleOpen& info) {
    Vector3 offset = info.m_Offset;
    // Mirrors sideways only: for a flipped attacker an offset of (2, 1, 0) becomes (-2, 1, 0).
    if (FlipX() && info.m_Mirror) offset.x = -offset.x;
    Vector3 base;
    SceneObject* heroParent = HeroParent.get();
    // Hangs the circle on a unit and takes the unit's position as the base. Without a unit it
    // falls back to the hero parent and leaves the base untouched, so the circle still opens.
    auto onUnit = [&](HeroControl* view) {
        if (!view) {
            Reparent(SpotlightCircle, heroParent);
            return;
        }
        SceneObject* parent = heroParent;
        // The unit view has two nodes to follow; m_FollowY chooses PositionY over PositionXZ. If
        // the chosen node is missing, the next line falls back to the hero parent.
        if (info.m_NeedFollow) parent = info.m_FollowY ? view->PositionY.get() : view->PositionXZ.get();
        Reparent(SpotlightCircle, parent ? parent : heroParent);
        base = view->Position();
    };
    switch (info.m_Position) {
    case SpotlightCircleOpen::PositionType::Attacker: onUnit(Attacker.get()); break;
    case SpotlightCircleOpen::PositionType::Defender: {
        // The first defender in the list stands for the whole side; an empty list gives null,
        // which onUnit handles.
        HeroControl* first = m_Defenders.empty() ? nullptr : ViewOf(m_Defenders.front());
        onUnit(first);
        break;
    }
    // The base is not changed here, so the offset alone decides the place.
    case SpotlightCircleOpen::PositionType::World: Reparent(SpotlightCircle, heroParent); break;
    case SpotlightCircleOpen::PositionType::DefenderCenter:
        Reparent(SpotlightCircle, heroParent);
        base = GetDefenderCenter();
        break;
    }
    SetSpotlightCirclePosition(base + offset);
    SetSpotlightCircleScale(info.m_EndScale);
    SetSpotlightCircleColor(info.m_StartColor);
    Show(SpotlightBackground, true);
    Show(SpotlightCircle, true);
}

// Unlike the circle, the side light never hangs on a unit: its parent is the camera or the hero
// parent, whatever m_Position says. The position just supplies the base point at opening, so a
// unit that moves afterwards does not take the light along.
void TimeLineEditor::OpenSpotlightSide(const SpotlightSideOpen& info) {
    Vector3 offset = info.m_Offset;
    if (FlipX() && info.m_Mirror) offset.x = -offset.x;
    Reparent(SpotlightSide, info.m_FollowCamera ? CameraParent() : HeroParent.get());
    Vector3 base;
    switch (info.m_Position) {
    case SpotlightSideOpen::PositionType::DefenderCenter: base = GetDefenderCenter(); break;
    case SpotlightSideOpen::PositionType::Defender:
        // Without a first defender or its view the base stays as it is and the light opens at the
        // offset.
        if (HeroControl* first = m_Defenders.empty() ? nullptr : ViewOf(m_Defenders.front())) base = first->Position();
        break;
    case SpotlightSideOpen::PositionType::Attacker:
        if (Attacker) base = Attacker->Position();
        break;
    case SpotlightSideOpen::PositionType::World: break;
    }
    SetSpotlightSidePosition(base + offset);
    SetSpotlightSideScale(info.m_EndScale);
    SetSpotlightSideColor(info.m_StartColor);
    Show(SpotlightBackground, true);
    Show(SpotlightSide, true);
}

void TimeLineEditor::SetSpotlightCirclePosition(Vector3 position) {
    if (SpotlightCircle) SpotlightCircle->transform().setPosition(position);
}
void TimeLineEditor::SetSpotlightSidePosition(Vector3 position) {
    if (SpotlightSide) SpotlightSide->transform().setPosition(position);
}
void TimeLineEditor::SetSpotlightCircleScale(Vector3 scale) {
    if (SpotlightCircle) SpotlightCircle->transform().setLocalScale(scale);
}
void TimeLineEditor::SetSpotlightSideScale(Vector3 scale) {
    if (SpotlightSide) SpotlightSide->transform().setLocalScale(scale);
}
// The background is shared by both spotlights, while each has its own mask. The last colour set
// through either spotlight is the one the background shows.
void TimeLineEditor::SetSpotlightCircleColor(Color color) {
    if (SpotlightBackground) SpotlightBackground->color = color;
    if (SpotlightCircleMask) SpotlightCircleMask->color = color;
}
void TimeLineEditor::SetSpotlightSideColor(Color color) {
    if (SpotlightBackground) SpotlightBackground->color = color;
    if (SpotlightSideMask) SpotlightSideMask->color = color;
}

// The getters answer for a missing spotlight too: the default vector as position, (1, 1, 1) as
// scale and white as colour, so a caller can blend from them without a check.
Vector3 TimeLineEditor::SpotlightCirclePosition() const {
    return SpotlightCircle ? SpotlightCircle->transform().position() : Vector3{};
}
Vector3 TimeLineEditor::SpotlightCircleScale() const {
    return SpotlightCircle ? SpotlightCircle->transform().localScale() : Vector3::one();
}
// Read from the mask and not from the shared background, which the side spotlight may have tinted
// since.
Color TimeLineEditor::SpotlightCircleColor() const {
    return SpotlightCircleMask ? SpotlightCircleMask->color : Color::white();
}
Vector3 TimeLineEditor::SpotlightSidePosition() const {
    return SpotlightSide ? SpotlightSide->transform().position() : Vector3{};
}
Vector3 TimeLineEditor::SpotlightSideScale() const {
    return SpotlightSide ? SpotlightSide->transform().localScale() : Vector3::one();
}
Color TimeLineEditor::SpotlightSideColor() const {
    return SpotlightSideMask ? SpotlightSideMask->color : Color::white();
}

// The shared background goes together with the circle; the parent, place and colour stay until the
// next opening sets them.
void TimeLineEditor::CloseSpotlightCircle() {
    Show(SpotlightBackground, false);
    Show(SpotlightCircle, false);
}

void TimeLineEditor::CloseSpotlightSide() {
    Show(SpotlightBackground, false);
    Show(SpotlightSide, false);
}

// Makes the cut-in under the camera, from the reversed prefab when the attacker is flipped.
// Camera, prefab and scene are checked before anything is made, so a failed call leaves SetInObj
// as it was.
void TimeLineEditor::CreateSetIn(Color backgroundColor, Color lineColor, bool lineFollowCamera) {
    SceneObject* camera = CameraParent();
    const Ref<SetIn>& prefab = FlipX() ? SetInReversePrefab : SetInPrefab;
    if (!camera || !prefab || !scene()) return;
    SetIn& copy = scene()->instantiate(*prefab, camera);
    copy.transform().setLocalPosition(SetInLocalPosition);
    copy.sceneObject().setActive(true);
    // From here on CameraRotation passes its angles to this copy.
    SetInObj = copy;
    copy.Initialize(HeroGroupId, backgroundColor, lineColor, lineFollowCamera, m_SkillNamePic, LoadUnit);
    // CameraRotation reaches a cut-in only when it is called, so a new copy must be given the
    // current angle once by hand.
    copy.MaskRotation(_CameraRotation);
}

Vector3 TimeLineEditor::GetDefenderCenter() const {
    // An empty list has to leave here, before the division by the number of defenders.
    if (m_Defenders.empty()) return {};
    float x = 0.0f;
    float y = 0.0f;
    for (const auto& d : m_Defenders)
        if (HeroControl* view = ViewOf(d)) {
            const Vector3 p = view->Position();
            x += p.x;
            y += p.y;
        }
    const float count = static_cast<float>(m_Defenders.size());
    const float meanY = y / count;
    // Depth is not averaged but worked out from the mean height. Units at (2, 1) and (4, 3) give x
    // = 3 and y = 2, and z is what GetShadowScaleOneZ returns for 2.
    return {x / count, meanY, HeroControl::GetShadowScaleOneZ(meanY)};
}

void TimeLineEditor::StopBattleStartSound() {
    if (BattleStartSound && BattleStartSound->IsPlaying()) BattleStartSound->Stop();
}
