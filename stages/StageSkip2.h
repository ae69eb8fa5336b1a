// The short sweep animation: its animation plays the sweep sound at the sweep moment and reports
// its end to whoever created it.
#pragma once

#include <functional>
#include <memory>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Animator.h"

class StageSkip2 : public Velmo::Engine::Component, public Velmo::Engine::AnimationEventReceiver {
public:
    static constexpr const char* StateName = "StageSkip2";

    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> FastPassSound{"StageSkip2.FastPassSound"};
    std::function<void(StageSkip2*)> EndAction;
    Velmo::Engine::AssetRef<Velmo::Engine::Animator> Animator{"StageSkip2.Animator"};

    void PlaySound();
    void AniEnd();
    void onAnimationEvent(const Velmo::Engine::AnimationEvent& event) override;

protected:
    void start() override;
};

void BuildStageSkip2(Velmo::Engine::SceneObject& root);
