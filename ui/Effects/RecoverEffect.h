// The healing effect: a copy of its particle template on the effect's own drawing layer and its
// sound at the sound-effect mute and volume; the effect removes itself a second of game time after
// it first runs.
#pragma once

#include "engine/Assets/AssetRef.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"

class RecoverEffect : public Velmo::Engine::Component {
public:
    static constexpr float LifeTime = 1.0f;

    // The effect template.
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Particle{"RecoverEffect.Particle"};
    Velmo::Engine::AssetRef<Velmo::Engine::AudioSource> SoundPlayer{"RecoverEffect.SoundPlayer"};
    // Seconds of game time before the sound plays.
    float SoundDelayTime = 0.0f;

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(Particle);
        v(SoundPlayer);
    }

protected:
    void start() override;

private:
    Velmo::Engine::Routine PlaySoundAfterDelay();
    Velmo::Engine::Routine DestroyAfterLifeTime();
};
