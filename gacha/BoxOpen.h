// The treasure-box effect placed where a defeated unit drops items: it plays its animation, whose
// events sound the clips and end it.
#pragma once

#include <memory>

#include "engine/Assets/AudioClip.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Animator.h"

class BoxOpen : public Velmo::Engine::Component {
public:
    static constexpr const char* OpenState = "P4";

    Velmo::Engine::Ref<Velmo::Engine::Animator> BoxOpenAnimator;

    // A missing clip plays nothing.
    void PlaySound(std::shared_ptr<Velmo::Engine::AudioClip> clip);
    void PlayEnd();

protected:
    void start() override;
};
