/*
 * Makes copies of a prefab for a cut-scene and moves, turns and scales them. Create builds each
 * copy under a mirror object and a holder, and returns records for the caller to keep. Mover
 * shifts the holders, while Rotator and Scaler work through the records. Each of the three takes
 * the records in Begin, which either finishes at once through End or sets m_Start to show that
 * Frame calls are to follow. Begin adds to its list and does not clear it first.
 */
#include "cutscene/HeldClips.h"

#include <optional>

#include "battle/DefenderInfo.h"
#include "battle/HeroControl.h"
#include "engine/Math/Quaternion.h"
#include "engine/Scene/Scene.h"
#include "ui/Extensions/GUIExtensions.h"

using namespace Velmo::Engine;
using namespace ClipMath;
using Position = TimeLineEnum::PositionType;
using Move = TimeLineEnum::MoveType;

namespace HeldClips {

namespace {

// An index past the last defender gives null, so a fixed amount may exceed the defenders: with 2
// defenders and 3 copies, the third has no view.
HeroControl* DefenderView(const TimeLineEditor& e, std::size_t i) {
    return i < e.Defenders().size() ? TimeLineEditor::ViewOf(e.Defenders()[i]) : nullptr;
}

// What the mirror holder hangs under. Where the anchor a follow asks for is missing (no
// attacker, a fixed parent) the copies stay with the controller, as for a missing defender.
SceneObject& Anchor(TimeLineEditor& e, const PlaceFields& place, std::size_t i) {
    SceneObject& self = e.sceneObject();
    if (!place.m_Follow) return self;
    switch (place.m_Position) {
    case Position::Attacker: return e.Attacker && e.Attacker->PositionY ? *e.Attacker->PositionY : self;
    case Position::Defender: {
        HeroControl* view = DefenderView(e, i);
        return view && view->PositionY ? *view->PositionY : self;
    }
    case Position::Camera: return e.CameraParent() ? *e.CameraParent() : self;
    default: return self;
    }
}

// The offset arrives already mirrored. An empty result means the position type has no anchor here,
// and the holder then stays at its mirror object's origin.
std::optional<Vector3> Placement(TimeLineEditor& e, const PlaceFields& place, std::size_t i, Vector3 o) {
    switch (place.m_Position) {
    case Position::Attacker:
        if (e.Attacker) return e.Attacker->Position() + o;
        return std::nullopt;
    case Position::Defender:
        if (HeroControl* view = DefenderView(e, i)) return view->Position() + o;
        return std::nullopt;
    case Position::Camera: return e.CameraPosition() + o;
    // World is measured from the controller's own position, not from the world origin.
    case Position::World: return e.transform().position() + o;
    case Position::DefenderCenter: return e.GetDefenderCenter() + o;
    default: return std::nullopt;
    }
}

}  // namespace

std::vector<std::shared_ptr<HeldInfo>> Create(TimeLineEditor& e, const std::string& key,
                                              const std::shared_ptr<Prefab>& source, const PlaceFields& place,
                                              const std::function<std::shared_ptr<HeldInfo>(SceneObject& copy)>& fill) {
    std::vector<std::shared_ptr<HeldInfo>> out;
    Scene* scene = e.scene();
    if (!scene || !source) return out;
    Vector3 o = place.m_Offset;
    if (e.FlipX() && place.m_PositionMirror) o.x = -o.x;
    // One copy unless an amount type says otherwise. An empty defender list makes none, and a zero
    // or negative fixed amount fails the loop's first test because the count is signed.
    int64_t n = 1;
    if (place.m_AmountType == AmountType::Defender) n = static_cast<int64_t>(e.Defenders().size());
    if (place.m_AmountType == AmountType::Fixed) n = place.m_Amount;
    for (int64_t index = 0; index < n; ++index) {
        const auto i = static_cast<std::size_t>(index);
        SceneObject& anchor = Anchor(e, place, i);
        // The half turn for a flipped scene sits on an object of its own above the holder, so
        // resetting the holder's local rotation below does not undo it.
        SceneObject& mirror = scene->createObject(key);
        mirror.setParent(&anchor, true);
        GUIExtensions::SetLayer(mirror, anchor.layer());
        if (e.FlipX() && place.m_AngleMirror)
            mirror.transform().setLocalRotation(Quaternion::euler(0.0f, 180.0f, 0.0f));
        SceneObject& holder = scene->createObject(key, &mirror);
        GUIExtensions::SetLayer(holder, mirror.layer());
        holder.transform().setLocalPosition({});
        holder.transform().setLocalRotation(Quaternion::identity());
        holder.transform().setLocalScale(Vector3::one());

        SceneObject& copy = scene->instantiate(source->root(), &holder);
        GUIExtensions::SetLayer(copy, holder.layer());
        // The pose stored in the source's root is dropped, so the holder alone decides where the
        // copy stands.
        copy.transform().setLocalPosition({});
        copy.transform().setLocalRotation(Quaternion::identity());
        copy.transform().setLocalScale(Vector3::one());
        // The caller inspects the copy before it is switched on, and refuses it by returning null.
        std::shared_ptr<HeldInfo> record = fill(copy);
        // The mirror object is the top of this copy's small tree, so destroying it takes the
        // holder and the copy along.
        if (!record) {
            // A copy nothing can reach would outlive the cut-scene: it goes at once.
            scene->destroy(mirror);
            continue;
        }
        copy.setActive(true);
        // Set as a world position after parenting, so the mirror's half turn does not swing the
        // offset to the other side.
        if (auto p = Placement(e, place, i, o)) holder.transform().setPosition(*p);
        record->MirrorObj = mirror;
        record->ParentObj = holder;
        // Copies pair with defenders by index whatever the amount type, so a move towards the
        // defender later finds the one belonging to this copy.
        if (HeroControl* view = DefenderView(e, i)) record->Defender = view;
        out.push_back(std::move(record));
    }
    return out;
}

void Mover::Begin(TimeLineEditor& e, const MoveFields& move, const std::vector<std::shared_ptr<HeldInfo>>& records) {
    Vector3 o = move.m_Offset;
    if (e.FlipX() && move.m_Mirror) o.x = -o.x;
    // The three components add up to one distance, so (30, 0, 0) and (0, 0, 30) mean the same. The
    // direction comes from Beyond: from 0 towards an anchor at 100 without offset, a cast of 30
    // stops at 70.
    const float c = move.m_CastDirection.x + move.m_CastDirection.y + move.m_CastDirection.z;
    for (const auto& record : records) {
        if (!record || !record->ParentObj) continue;
        const Vector3 p = record->ParentObj->transform().position();
        // Both ends begin as the present position, so a type without a case below keeps the copy
        // in place.
        MoveInfo entry{record->ParentObj, move.m_Type, p, p};
        switch (move.m_Type) {
        case Move::MoveOffset: entry.m_TargetPosition = p + o; break;
        case Move::MoveToAttacker:
            // Without an attacker no record has a target, so nothing is listed and m_Start is left
            // unset.
            if (!e.Attacker) return;
            entry.m_TargetPosition = Beyond(e.Attacker->Position(), o, c, p);
            break;
        case Move::MoveToDefender:
            if (!record->Defender) return;
            entry.m_TargetPosition = Beyond(record->Defender->Position(), o, c, p);
            break;
        case Move::MoveToFixedPosition: entry.m_TargetPosition = o; break;
        case Move::BackToOrigin:
            // No home is kept for a copy: both ends stay at the world origin.
            entry.m_StartPosition = {};
            entry.m_TargetPosition = {};
            break;
        case Move::MoveToDefenderCenter: entry.m_TargetPosition = Beyond(e.GetDefenderCenter(), o, c, p); break;
        }
        m_Objects.push_back(entry);
    }
    if (move.m_FollowTime) {
        m_Start = true;
        return;
    }
    End();
}

// Lift and easing are worked out once and shared by all copies, so they rise and travel in step.
// The lift is added after the blend and is 0 at the end, so the arc closes on the target.
void Mover::Frame(const MoveFields& move, float t) {
    const float lift = ArcLift(t, move.m_HightPower, move.m_Hight);
    const float f = std::pow(t, move.m_Power);
    for (const auto& entry : m_Objects)
        if (entry.m_Obj)
            entry.m_Obj->transform().setPosition(Lerp(entry.m_StartPosition, entry.m_TargetPosition, f) +
                                                 Vector3(0.0f, lift, 0.0f));
}

// Writes the exact targets, both for a move that takes no time and for one whose last frame fell
// short.
void Mover::End() {
    for (const auto& entry : m_Objects)
        if (entry.m_Obj) entry.m_Obj->transform().setPosition(entry.m_TargetPosition);
}

void Rotator::Begin(TimeLineEditor& e, const RotateFields& turn, const std::vector<std::shared_ptr<HeldInfo>>& records) {
    Vector3 angle = turn.m_Angle;
    if (e.FlipX()) {
        // Mirroring is chosen separately for x and y; z keeps its sign even in a flipped scene.
        if (turn.m_XMirror) angle.x = -angle.x;
        if (turn.m_YMirror) angle.y = -angle.y;
    }
    for (const auto& record : records) {
        if (!record) continue;
        const Vector3 s = record->LocalRotation();
        // Stays zero for a type that is neither Offset nor Fixed, which turns the copy back to no
        // rotation.
        Vector3 target;
        if (turn.m_Type == RotateType::Offset) target = s + angle;
        if (turn.m_Type == RotateType::Fixed) target = angle;
        // Null records were passed over above, which is why Frame and End use the entries without
        // a test.
        m_Particles.push_back({record, s, target});
    }
    if (turn.m_FollowTime) {
        m_Start = true;
        return;
    }
    End();
}

// Angles blend component by component and not along the shortest arc: from 350 to 10 the halfway
// value is 180.
void Rotator::Frame(float t) {
    for (const auto& entry : m_Particles)
        entry.m_Particle->LocalRotation(Lerp(entry.m_StartAngle, entry.m_TargetAngle, t));
}

void Rotator::End() {
    for (const auto& entry : m_Particles) entry.m_Particle->LocalRotation(entry.m_TargetAngle);
}

// The scale is an absolute target, not a factor: a copy at 2 with a scale of 3 ends at 3 and
// passes 2.5 halfway.
void Scaler::Begin(bool followTime, Vector3 scale, const std::vector<std::shared_ptr<HeldInfo>>& records) {
    for (const auto& record : records)
        if (record) m_Objects.push_back({record, record->LocalScale(), scale});
    if (followTime) {
        m_Start = true;
        return;
    }
    End();
}

void Scaler::Frame(float t) {
    for (const auto& entry : m_Objects) entry.m_Object->LocalScale(Lerp(entry.m_StartScale, entry.m_TargetScale, t));
}

// Ends on the full target scale whatever the last Frame reached; Begin comes straight here when
// the change takes no time.
void Scaler::End() {
    for (const auto& entry : m_Objects) entry.m_Object->LocalScale(entry.m_TargetScale);
}

}  // namespace HeldClips
