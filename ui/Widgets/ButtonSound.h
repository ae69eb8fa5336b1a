// A button's click sound, played once as a sound effect through the shell's sound service.
#pragma once

#include <memory>

#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Scene/Component.h"

class ButtonSound : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> Sound{"ButtonSound.Sound"};

    // Nothing without a clip.
    void PlaySound();
};
