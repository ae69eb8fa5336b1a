// The particle clips: the object clips' rules for particle effects in a registry of their own,
// with a fade of the effects' renderers and a removal that can let the effects die out.
#pragma once

#include "cutscene/HeldClips.h"
#include "ui/Extensions/ParticleExtensions.h"

// The macro's second argument declares the state a behaviour keeps between its callbacks, and is
// left empty where there is none. The behaviours come first because each asset below names its own
// as a template argument.
CUTSCENE_CLIP_BEHAVIOUR(ParticleCreate, )
CUTSCENE_CLIP_BEHAVIOUR(ParticleMove, HeldClips::Mover m_Move)
CUTSCENE_CLIP_BEHAVIOUR(ParticleRotation, HeldClips::Rotator m_Rotate)
CUTSCENE_CLIP_BEHAVIOUR(ParticleScale, HeldClips::Scaler m_Scale)
CUTSCENE_CLIP_BEHAVIOUR(ParticleFade, std::vector<Velmo::Engine::Ref<Velmo::Engine::ParticleSystemRenderer>> m_Particles;
                        bool m_Start = false)
CUTSCENE_CLIP_BEHAVIOUR(ParticleRemove, )

using ParticleNumber = HeldClips::AmountType;

struct ParticleCreate final : ClipAsset<ParticleCreate, ParticleCreateBehaviour>, HeldClips::PlaceFields {
    bool m_Enable = true;
    std::string m_ParticleKey;
    std::shared_ptr<Velmo::Engine::Prefab> m_Particle;
};

// With both alphas at their default of 1 the clip holds the effects at full alpha; a fade out
// needs m_EndAlpha lowered.
struct ParticleFade final : ClipAsset<ParticleFade, ParticleFadeBehaviour> {
    bool m_Enable = true;
    std::string m_ParticleKey;
    float m_StartAlpha = 1.0f;
    float m_EndAlpha = 1.0f;
};

struct ParticleMove final : ClipAsset<ParticleMove, ParticleMoveBehaviour>, HeldClips::MoveFields {
    bool m_Enable = true;
    std::string m_ParticleKey;
};

// The key names the whole list, so one clip removes every effect registered under it.
struct ParticleRemove final : ClipAsset<ParticleRemove, ParticleRemoveBehaviour> {
    bool m_Enable = true;
    std::string m_ParticleKey;
    // Handed on unchanged to the controller's ParticleRemove.
    ParticleEndMode m_EndMode = ParticleEndMode::Direct;
};

struct ParticleRotation final : ClipAsset<ParticleRotation, ParticleRotationBehaviour>, HeldClips::RotateFields {
    using RotateType = HeldClips::RotateType;
    bool m_Enable = true;
    std::string m_ParticleKey;
};

// Placed under neither field struct of HeldClips: the scaler takes the time flag and the scale as
// separate arguments.
struct ParticleScale final : ClipAsset<ParticleScale, ParticleScaleBehaviour> {
    bool m_Enable = true;
    bool m_FollowTime = true;
    std::string m_ParticleKey;
    Velmo::Engine::Vector3 m_Scale = Velmo::Engine::Vector3::one();
};
