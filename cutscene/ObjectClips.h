// The object clips: create copies of a template under a key, move, turn and scale what the key
// holds, and remove it. The key is the only link between them; the controller owns the copies.
#pragma once

#include "cutscene/HeldClips.h"

CUTSCENE_CLIP_BEHAVIOUR(ObjectCreate, )
CUTSCENE_CLIP_BEHAVIOUR(ObjectMove, HeldClips::Mover m_Move)
CUTSCENE_CLIP_BEHAVIOUR(ObjectRotation, HeldClips::Rotator m_Rotate)
CUTSCENE_CLIP_BEHAVIOUR(ObjectScale, HeldClips::Scaler m_Scale)
CUTSCENE_CLIP_BEHAVIOUR(ObjectRemove, )

struct ObjectCreate final : ClipAsset<ObjectCreate, ObjectCreateBehaviour> {
    using ObjectNumber = HeldClips::AmountType;
    bool m_Enable = true;
    std::string m_ObjectKey;
    std::shared_ptr<Velmo::Engine::Prefab> m_Object;
    ObjectNumber m_AmountType = ObjectNumber::Fixed;
    int32_t m_Amount = 0;
    TimeLineEnum::PositionType m_Position = TimeLineEnum::PositionType::Attacker;
    Velmo::Engine::Vector3 m_Offset;
    // Authored with the clip; nothing reads it.
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> m_Parent;
    bool m_Follow = false;
    bool m_PositionMirror = true;
    bool m_AngleMirror = true;
};

struct ObjectMove final : ClipAsset<ObjectMove, ObjectMoveBehaviour> {
    bool m_Enable = true;
    std::string m_ObjectKey;
    bool m_FollowTime = true;
    TimeLineEnum::MoveType m_Type = TimeLineEnum::MoveType::MoveOffset;
    Velmo::Engine::Vector3 m_Offset;
    Velmo::Engine::Vector3 m_CastDirection;
    float m_Power = 1.0f;
    float m_Hight = 0.0f;
    float m_HightPower = 0.0f;
    bool m_Mirror = true;

    HeldClips::MoveArgs Args() const {
        return {m_FollowTime, m_Type, m_Offset, m_CastDirection, m_Power, m_Hight, m_HightPower, m_Mirror};
    }
};

struct ObjectRotation final : ClipAsset<ObjectRotation, ObjectRotationBehaviour> {
    using RotateType = HeldClips::RotateType;
    bool m_Enable = true;
    std::string m_ObjectKey;
    bool m_FollowTime = true;
    RotateType m_Type = RotateType::Offset;
    Velmo::Engine::Vector3 m_Angle;
    bool m_XMirror = false;
    bool m_YMirror = false;
};

struct ObjectScale final : ClipAsset<ObjectScale, ObjectScaleBehaviour> {
    bool m_Enable = true;
    bool m_FollowTime = true;
    std::string m_ObjectKey;
    Velmo::Engine::Vector3 m_Scale = Velmo::Engine::Vector3::one();
};

struct ObjectRemove final : ClipAsset<ObjectRemove, ObjectRemoveBehaviour> {
    bool m_Enable = true;
    std::string m_ObjectKey;
};
