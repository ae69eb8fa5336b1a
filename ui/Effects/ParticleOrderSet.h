// Raises the drawing order of an effect's particle renderers when it first runs, and stops the
// effect and removes it once its particles are gone.
#pragma once

#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"

class ParticleOrderSet : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetRefs<Velmo::Engine::ParticleSystemRenderer> Particles{"ParticleOrderSet.Particles"};
    int BaseOrder = 0;
    // The effect's own system, taken when it starts.
    Velmo::Engine::Ref<Velmo::Engine::ParticleSystem> MainParticle;

    // Without a main particle system deletes at once; otherwise stops it and its children, waits
    // while any of them is alive, then deletes.
    Velmo::Engine::Routine WaitStop();
    void Delete();

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(Particles);
        v(MainParticle);
    }

protected:
    void start() override;
};
