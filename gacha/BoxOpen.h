// The treasure-box effect placed where a defeated unit drops items: it plays its animation, whose
// events sound the clips and end it. A "PlaySound" key frame names its clip by its string
// parameter (the clip's length as its float parameter); "PlayEnd" ends the effect.
#pragma once

#include <memory>

#include "engine/Assets/AudioClip.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Animator.h"

class BoxOpen : public Velmo::Engine::Component, public Velmo::Engine::AnimationEventReceiver {
public:
    static constexpr const char* OpenState = "P4";

    Velmo::Engine::Ref<Velmo::Engine::Animator> BoxOpenAnimator;

    // A missing clip plays nothing.
    void PlaySound(std::shared_ptr<Velmo::Engine::AudioClip> clip);
    void PlayEnd();

    void onAnimationEvent(const Velmo::Engine::AnimationEvent& event) override;

protected:
    void start() override;
};

// The effect's template: the animator with its opening state, its sound and its end.
void BuildBoxOpen(Velmo::Engine::SceneObject& root);
