/*
 * Runs the particle clips against the controller's particle registry, reached through E().
 * Creating registers a list of records under a key, and the other clips find the effects by that
 * key when they start. Move, turn and scale leave the work to the HeldClips helpers, while the
 * fade gathers the effects' renderers itself and drives their alpha. Start captures, each frame
 * steps, and pause sets the final value.
 */
#include "cutscene/ParticleClips.h"

using namespace Velmo::Engine;
using ClipMath::Progress;

void ParticleCreateBehaviour::onBehaviourPlay(const FrameInfo&) {
    if (!Acts() || !m_Asset->m_Particle || m_Asset->m_ParticleKey.empty()) return;
    const ParticleCreate& a = *m_Asset;
    auto made =
        HeldClips::Create(E(), a.m_ParticleKey, a.m_Particle, a, [](SceneObject& copy) -> std::shared_ptr<HeldInfo> {
            ParticleSystem* effect = copy.getComponent<ParticleSystem>();
            // A template without a particle system on its root yields no record, and Create then
            // discards the copy.
            if (!effect) return nullptr;
            auto record = std::make_shared<ParticleInfo>();
            record->Particle = effect;
            return record;
        });
    auto list = std::make_shared<ParticleInfoList::element_type>();
    for (auto& r : made) list->push_back(std::static_pointer_cast<ParticleInfo>(r));
    // The list is registered even when no copy yielded a record, so the key then holds an empty
    // list.
    E().AddParticle(a.m_ParticleKey, std::move(list));
}
void ParticleCreateBehaviour::prepareFrame(const FrameInfo&) {}
void ParticleCreateBehaviour::onBehaviourPause(const FrameInfo&) {}

void ParticleMoveBehaviour::onBehaviourPlay(const FrameInfo&) {
    if (!Acts() || m_Asset->m_ParticleKey.empty()) return;
    m_Move.Begin(E(), *m_Asset, HeldClips::Records(E().GetParticles(m_Asset->m_ParticleKey)));
}
void ParticleMoveBehaviour::prepareFrame(const FrameInfo& info) {
    // The target was captured by Begin; the move's fields are passed again because the step also
    // depends on them.
    if (Acts() && m_Move.m_Start && !E().TimeStands()) m_Move.Frame(*m_Asset, Progress(info));
}
void ParticleMoveBehaviour::onBehaviourPause(const FrameInfo&) {
    if (Acts() && m_Move.m_Start) m_Move.End();
}

void ParticleRotationBehaviour::onBehaviourPlay(const FrameInfo&) {
    if (!Acts() || m_Asset->m_ParticleKey.empty()) return;
    const ParticleRotation& a = *m_Asset;
    m_Rotate.Begin(E(), a, HeldClips::Records(E().GetParticles(a.m_ParticleKey)));
}
void ParticleRotationBehaviour::prepareFrame(const FrameInfo& info) {
    if (Acts() && m_Rotate.m_Start && !E().TimeStands()) m_Rotate.Frame(Progress(info));
}
void ParticleRotationBehaviour::onBehaviourPause(const FrameInfo&) {
    if (Acts() && m_Rotate.m_Start) m_Rotate.End();
}

void ParticleScaleBehaviour::onBehaviourPlay(const FrameInfo&) {
    if (!Acts() || m_Asset->m_ParticleKey.empty()) return;
    m_Scale.Begin(m_Asset->m_FollowTime, m_Asset->m_Scale, HeldClips::Records(E().GetParticles(m_Asset->m_ParticleKey)));
}
void ParticleScaleBehaviour::prepareFrame(const FrameInfo& info) {
    if (Acts() && m_Scale.m_Start && !E().TimeStands()) m_Scale.Frame(Progress(info));
}
void ParticleScaleBehaviour::onBehaviourPause(const FrameInfo&) {
    if (Acts() && m_Scale.m_Start) m_Scale.End();
}

void ParticleFadeBehaviour::onBehaviourPlay(const FrameInfo&) {
    if (!Acts() || m_Asset->m_ParticleKey.empty()) return;
    const ParticleInfoList list = E().GetParticles(m_Asset->m_ParticleKey);
    for (const auto& record : *list) {
        if (!record || !record->Particle) continue;
        // One effect may draw through several renderers in its children, so each is faded rather
        // than the root's alone.
        for (ParticleSystemRenderer* renderer :
             record->Particle->sceneObject().getComponentsInChildren<ParticleSystemRenderer>()) {
            // The start alpha is set at once, so the effect does not show its old alpha until the
            // first prepareFrame.
            ParticleExtensions::FadeAlpha(renderer, m_Asset->m_StartAlpha);
            m_Particles.emplace_back(renderer);
        }
    }
    m_Start = true;
}
void ParticleFadeBehaviour::prepareFrame(const FrameInfo& info) {
    if (!Acts() || !m_Start || E().TimeStands()) return;
    // Each step is computed from the two authored ends, not from the last alpha: from 1 to 0, a
    // progress of 0.25 gives 0.75.
    const float alpha = ClipMath::Lerp(m_Asset->m_StartAlpha, m_Asset->m_EndAlpha, Progress(info));
    for (const auto& renderer : m_Particles) ParticleExtensions::FadeAlpha(renderer.get(), alpha);
}
void ParticleFadeBehaviour::onBehaviourPause(const FrameInfo&) {
    if (!Acts() || !m_Start) return;
    // The last frame may fall short of full progress, so the end alpha is set outright here, even
    // while time stands.
    for (const auto& renderer : m_Particles) ParticleExtensions::FadeAlpha(renderer.get(), m_Asset->m_EndAlpha);
}

void ParticleRemoveBehaviour::onBehaviourPlay(const FrameInfo&) {
    if (Acts() && !m_Asset->m_ParticleKey.empty()) E().ParticleRemove(m_Asset->m_ParticleKey, m_Asset->m_EndMode);
}
void ParticleRemoveBehaviour::prepareFrame(const FrameInfo&) {}
void ParticleRemoveBehaviour::onBehaviourPause(const FrameInfo&) {}
