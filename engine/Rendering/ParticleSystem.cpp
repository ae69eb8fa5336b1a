/*
 * Models playback with two deadlines on the scene's clock instead of per-frame updates: one for
 * the end of emission, one for the death of the last particle. Playing and stopping only move
 * these deadlines, and the state queries compare them with the current time.
 */
#include "engine/Rendering/ParticleSystem.h"

#include "engine/Assets/AssetAudit.h"
#include "engine/Scene/Scene.h"

#include <algorithm>
#include <string>

namespace Velmo::Engine {

double ParticleSystem::now() const {
    const Scene* s = scene();
    return s ? s->time().time : 0.0;
}

void ParticleSystem::awake() {
    if (playOnAwake) playSelf();
}

// Playing again restarts both deadlines. With duration 1 and lifetime 1, a start at 10 emits until
// 11 and stays alive until 12.
void ParticleSystem::playSelf() {
    m_Playing = true;
    m_EmitUntil = now() + static_cast<double>(duration);
    m_AliveUntil = m_EmitUntil + static_cast<double>(startLifetime);
}

void ParticleSystem::stopSelf() {
    // Without this test, stopping a system that has already ended would prolong its life by
    // another startLifetime.
    if (!isPlaying()) return;
    m_Playing = false;
    m_AliveUntil = now() + static_cast<double>(startLifetime);
}

// The flag stays set when the duration runs out, so the clock must be checked too; a looping
// system ignores the deadline.
bool ParticleSystem::isPlaying() const { return m_Playing && (loop || now() < m_EmitUntil); }

bool ParticleSystem::aliveSelf() const { return isPlaying() || now() < m_AliveUntil; }

void ParticleSystem::play(bool withChildren) {
    // A system the code plays with no renderer that draws, on itself or (with its children) below.
    if (scene()) {
        bool draws = false;
        for (const Renderer* r : withChildren ? sceneObject().getComponentsInChildren<ParticleSystemRenderer>(true)
                                              : sceneObject().getComponents<ParticleSystemRenderer>())
            draws = draws || r->drawsSomething();
        // The report is only a notice; playback goes ahead either way.
        if (std::string part = AssetAudit::PartName(sceneObject()); !draws && !part.empty())
            AssetAudit::Report("particle system draws nothing: " + part);
    }
    if (!withChildren) {
        playSelf();
        return;
    }
    // Calls playSelf rather than play, so the descent and the audit are not repeated for each
    // system below.
    for (ParticleSystem* p : sceneObject().getComponentsInChildren<ParticleSystem>(true)) p->playSelf();
}

void ParticleSystem::stop(bool withChildren) {
    if (!withChildren) {
        stopSelf();
        return;
    }
    for (ParticleSystem* p : sceneObject().getComponentsInChildren<ParticleSystem>(true)) p->stopSelf();
}

bool ParticleSystem::isAlive(bool withChildren) const {
    if (!withChildren) return aliveSelf();
    const auto all = sceneObject().getComponentsInChildren<ParticleSystem>(true);
    return std::any_of(all.begin(), all.end(), [](const ParticleSystem* p) { return p->aliveSelf(); });
}

}  // namespace Velmo::Engine
