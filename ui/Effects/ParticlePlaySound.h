// Plays a sound effect a set time of game time after the effect first runs, so a particle
// effect's sound can follow its visuals.
#pragma once

#include <memory>

#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"

class ParticlePlaySound : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> Sound{"ParticlePlaySound.Sound"};
    // Seconds of game time.
    float Delay = 0.0f;
    bool Loop = false;

protected:
    void start() override;

private:
    Velmo::Engine::Routine PlayAfterDelay();
};
