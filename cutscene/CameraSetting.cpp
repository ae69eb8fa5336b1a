/*
 * Moves the battle camera from the pose the clip finds to a target chosen by focus and rotation
 * type. onBehaviourPlay records the start and works out the target, prepareFrame blends between
 * the two, and onBehaviourPause lands on the target. The pose itself lives in the controller, and
 * each change of it is followed by SetCamera. ShadowSettingInfo blends a unit's shadow between two
 * settings in the same way.
 */
#include "cutscene/CameraSetting.h"

#include <cmath>

#include "battle/HeroControl.h"

using namespace Velmo::Engine;
using namespace ClipMath;

void CameraSettingBehaviour::onBehaviourPlay(const FrameInfo&) {
    if (!Acts()) return;
    TimeLineEditor& e = E();
    const CameraSetting& a = *m_Asset;
    // The start is taken before the target because the Offset types build on it: from distance
    // 900, an offset z of 50 aims at 950.
    m_OldLookAt = e.LookAt;
    m_OldDistance = e.Distance;
    float ox = a.m_FocusOffset.x;
    if (e.FlipX() && a.m_FocusMirror) ox = -ox;
    const float oy = a.m_FocusOffset.y;
    const float oz = a.m_FocusOffset.z;
    auto onUnit = [&](Vector3 p) {
        m_TargetLookAt = {ox + p.x, oy + p.y, 0.0f};
        // Depth counts against a base distance of 1000: a unit at z 30 with an offset z of 20
        // gives 1000 - 30 + 20 = 990.
        m_TargetDistance = 1000.0f - p.z + oz;
    };
    using Focus = CameraSetting::CameraLookAtType;
    switch (a.m_FocusType) {
    case Focus::Offset:
        m_TargetLookAt = m_OldLookAt + Vector3(ox, oy, 0.0f);
        m_TargetDistance = m_OldDistance + oz;
        break;
    case Focus::FixedPosition:
        m_TargetLookAt = {ox, oy, m_OldLookAt.z};
        m_TargetDistance = oz;
        break;
    case Focus::Attacker:
        if (e.Attacker) onUnit(e.Attacker->Position());
        break;
    case Focus::Defender:
        if (HeroControl* view = e.Defenders().empty() ? nullptr : TimeLineEditor::ViewOf(e.Defenders().front()))
            onUnit(view->Position());
        break;
    case Focus::BackToOrigin:
        m_TargetLookAt = e.InitalLookAt;
        m_TargetDistance = e.InitalDistance;
        break;
    case Focus::DefenderCenter: onUnit(e.GetDefenderCenter()); break;
    }
    m_OldAngle = e.CameraRotation();
    Vector3 angle = a.m_Angle;
    // A left-right mirror reverses turns about y and z but not about x: (10, 20, 30) becomes (10,
    // -20, -30).
    if (e.FlipX() && a.m_AngleMirror) angle = {angle.x, -angle.y, -angle.z};
    using Turn = CameraSetting::CameraRotationType;
    switch (a.m_Rotation) {
    case Turn::Offset: m_TargetAngle = m_OldAngle + angle; break;
    case Turn::FixedAngle: m_TargetAngle = angle; break;
    case Turn::BackToOrigin: m_TargetAngle = {}; break;
    }
    // Without m_FollowTime the whole move is made below and m_Start stays false, so the frame and
    // pause moments leave the camera alone.
    if (a.m_FollowTime) {
        m_Start = true;
        return;
    }
    e.LookAt = m_TargetLookAt;
    e.Distance = m_TargetDistance;
    e.CameraRotation(m_TargetAngle);
    e.SetCamera();
}

void CameraSettingBehaviour::prepareFrame(const FrameInfo& info) {
    if (!Acts() || !m_Start || E().TimeStands()) return;
    TimeLineEditor& e = E();
    const CameraSetting& a = *m_Asset;
    const float t = Progress(info);
    using Focus = CameraSetting::CameraLookAtType;
    HeroControl* followed = nullptr;
    if (a.m_FocusType == Focus::Defender && !e.Defenders().empty())
        followed = TimeLineEditor::ViewOf(e.Defenders().front());
    if (a.m_FocusType == Focus::Attacker) followed = e.Attacker.get();
    // The unit may walk during the clip, so its target is worked out again each frame. The
    // distance keeps the value found at the start.
    if (followed) {
        const Vector3 p = followed->Position();
        const float mx = e.FlipX() ? -a.m_FocusOffset.x : a.m_FocusOffset.x;
        m_TargetLookAt = {p.x + mx, p.y + a.m_FocusOffset.y, e.LookAt.z};
    }
    const float lift = ArcLift(t, a.m_HightPower, a.m_Hight);
    // The easing shapes look-at and distance but not the rotation: with m_Power 2, half the time
    // gives a quarter of the way and half of the turn.
    const float s = std::pow(t, a.m_Power);
    e.LookAt = Lerp(m_OldLookAt, m_TargetLookAt, s) + Vector3(0.0f, lift, 0.0f);
    e.Distance = Lerp(m_OldDistance, m_TargetDistance, s);
    e.CameraRotation(Lerp(m_OldAngle, m_TargetAngle, t));
    e.SetCamera();
}

// The last frame may fall short of the clip's end, so the target is written here exactly and
// without lift.
void CameraSettingBehaviour::onBehaviourPause(const FrameInfo&) {
    if (!Acts() || !m_Start) return;
    TimeLineEditor& e = E();
    e.LookAt = m_TargetLookAt;
    e.Distance = m_TargetDistance;
    e.CameraRotation(m_TargetAngle);
    e.SetCamera();
}

ShadowSettingInfo::ShadowSettingInfo(HeroControl* control, Vector3 endOffset, Vector3 endScale) : Control(control) {
    if (!control) return;
    StartOffset = control->SettingShadowOffset;
    StartScale = control->SettingShadowScale;
    EndOffset = endOffset;
    EndScale = endScale;
}

// Lerp clamps the factor to 0..1, so a value beyond either end holds that end's setting.
void ShadowSettingInfo::SetSetting(float factor) {
    if (Control) Control->SetShadowSetting(Lerp(StartOffset, EndOffset, factor), Lerp(StartScale, EndScale, factor));
}
