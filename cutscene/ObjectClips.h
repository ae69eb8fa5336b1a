// The object clips: create copies of a template under a key, move, turn and scale what the key
// holds, and remove it. The key is the only link between them; the controller owns the copies.
#pragma once

#include "cutscene/HeldClips.h"

CUTSCENE_CLIP_BEHAVIOUR(ObjectCreate, )
CUTSCENE_CLIP_BEHAVIOUR(ObjectMove, HeldClips::Mover m_Move)
CUTSCENE_CLIP_BEHAVIOUR(ObjectRotation, HeldClips::Rotator m_Rotate)
CUTSCENE_CLIP_BEHAVIOUR(ObjectScale, HeldClips::Scaler m_Scale)
CUTSCENE_CLIP_BEHAVIOUR(ObjectRemove, )

struct ObjectCreate final : ClipAsset<ObjectCreate, ObjectCreateBehaviour>, HeldClips::PlaceFields {
    using ObjectNumber = HeldClips::AmountType;
    bool m_Enable = true;
    std::string m_ObjectKey;
    std::shared_ptr<Velmo::Engine::Prefab> m_Object;
};

struct ObjectMove final : ClipAsset<ObjectMove, ObjectMoveBehaviour>, HeldClips::MoveFields {
    bool m_Enable = true;
    std::string m_ObjectKey;
};

struct ObjectRotation final : ClipAsset<ObjectRotation, ObjectRotationBehaviour>, HeldClips::RotateFields {
    using RotateType = HeldClips::RotateType;
    bool m_Enable = true;
    std::string m_ObjectKey;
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
