// The treasure-box effect placed where a defeated unit drops items: it plays its animation, whose
// events sound the clips and end it. A "PlaySound" key frame names its clip by its string
// parameter, the path the clip is registered under; "PlayEnd" ends the effect.
#pragma once

#include <memory>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Animator.h"

class BoxOpen : public Velmo::Engine::Component, public Velmo::Engine::AnimationEventReceiver {
public:
    static constexpr const char* OpenState = "P4";
    // The clip its opening key frame sounds.
    static constexpr const char* OpenClip = "Sound/BoxOpen";

    Velmo::Engine::AssetRef<Velmo::Engine::Animator> BoxOpenAnimator{"BoxOpen.BoxOpenAnimator"};

    // A missing clip plays nothing.
    void PlaySound(std::shared_ptr<Velmo::Engine::AudioClip> clip);
    void PlayEnd();
    // "PlaySound" names its clip in the key frame's text; "PlayEnd" ends the effect.
    void onAnimationEvent(const Velmo::Engine::AnimationEvent& event) override;

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(BoxOpenAnimator);
    }

protected:
    void start() override;
};

// Builds the box effect: its sprite and the opening animation with its sound and end key frames.
void BuildBoxOpen(Velmo::Engine::SceneObject& root);
