/*
 * Shifts the renderers' order once at start and offers WaitStop for a gradual end.
 */
#include "ui/Effects/ParticleOrderSet.h"

#include "engine/Scene/Scene.h"

using namespace Velmo::Engine;

void ParticleOrderSet::start() {
    MainParticle = getComponent<ParticleSystem>();
    // Adding keeps the renderers' relative order: with BaseOrder 100, orders 1 and 3 become 101
    // and 103.
    for (const auto& renderer : Particles)
        if (renderer) renderer->sortingOrder += BaseOrder;
}

Routine ParticleOrderSet::WaitStop() {
    if (!MainParticle) {
        Delete();
        co_return;
    }
    MainParticle->stop(true);
    while (MainParticle && MainParticle->isAlive(true)) co_await NextFrame{};
    Delete();
}

void ParticleOrderSet::Delete() { destroy(&sceneObject()); }
