// The camera clip, which moves the battle camera's look-at point, distance and angle along an
// eased arc, and the shadow record the shadow clip moves a unit's shadow with.
#pragma once

#include "engine/Assets/AssetRef.h"
#include "cutscene/ClipBase.h"
#include "engine/Scene/Object.h"

// The behaviour's base names the asset and the asset's base names the behaviour, so the asset has
// to be declared ahead of both.
struct CameraSetting;

class CameraSettingBehaviour final : public ClipBehaviour<CameraSetting> {
public:
    // The old values stay as found when the clip began; the look-at target may be rewritten each
    // frame while a unit is followed.
    Velmo::Engine::Vector3 m_OldLookAt, m_TargetLookAt;
    float m_OldDistance = 0.0f, m_TargetDistance = 0.0f;
    Velmo::Engine::Vector3 m_OldAngle, m_TargetAngle;
    // Set only for a move that runs over time.
    bool m_Start = false;

    void onBehaviourPlay(const Velmo::Engine::FrameInfo& info) override;
    void prepareFrame(const Velmo::Engine::FrameInfo& info) override;
    void onBehaviourPause(const Velmo::Engine::FrameInfo& info) override;
};

struct CameraSetting final : ClipAsset<CameraSetting, CameraSettingBehaviour> {
    enum class CameraLookAtType : int32_t {
        Offset = 0,
        FixedPosition = 1,
        Attacker = 2,
        Defender = 3,
        BackToOrigin = 4,
        DefenderCenter = 5
    };
    // BackToOrigin turns to a zero angle, not to a remembered one.
    enum class CameraRotationType : int32_t { Offset = 0, FixedAngle = 1, BackToOrigin = 2 };

    bool m_Enable = true;
    bool m_FollowTime = true;
    CameraLookAtType m_FocusType = CameraLookAtType::Offset;
    Velmo::Engine::Vector3 m_FocusOffset;
    // Exponent of the easing: 1 moves evenly, above 1 starts slowly, below 1 starts fast.
    float m_Power = 1.0f;
    float m_Hight = 0.0f;
    // The fraction of the clip at which the lift peaks, not an exponent: at 0.5 with m_Hight 40
    // the camera is 40 up halfway and 0 at the end.
    float m_HightPower = 0.5f;
    bool m_FocusMirror = true;
    CameraRotationType m_Rotation = CameraRotationType::Offset;
    Velmo::Engine::Vector3 m_Angle;
    bool m_AngleMirror = true;
};

class ShadowSettingInfo {
public:
    ShadowSettingInfo(HeroControl* control, Velmo::Engine::Vector3 endOffset, Velmo::Engine::Vector3 endScale);

    Velmo::Engine::Ref<HeroControl> Control;
    Velmo::Engine::Vector3 StartOffset, EndOffset, StartScale, EndScale;

    void SetSetting(float factor);
};
