// A trail under the player's finger: a new trail where the pointer goes down, following it while
// it is held; a trail that is let go is destroyed a second later.
#pragma once

#include "engine/Assets/AssetRef.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"

class ScreenClickEffect : public Velmo::Engine::Component {
public:
    static constexpr float RemoveDelay = 1.0f;

    // The trail template.
    Velmo::Engine::AssetRef<Velmo::Engine::ParticleSystem> Particle{"ScreenClickEffect.Particle"};
    bool IsDown = false;
    // The trail copied for the press under way.
    Velmo::Engine::Ref<Velmo::Engine::ParticleSystem> NowParticle;

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(Particle);
        v(NowParticle);
    }

protected:
    void update() override;

private:
    void RemoveTrail();
    Velmo::Engine::Vector3 PointerInWorld() const;
};
