/*
 * Runs a one-shot effect from its own animation: start() plays the opening state, whose key frames
 * come back through onAnimationEvent, where one name sounds a clip and the other destroys the
 * object.
 */
#include "gacha/BoxOpen.h"

#include "app/GData.h"
#include "app/Sound/SoundManager.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/WindowBuilder.h"

void BoxOpen::start() {
    if (BoxOpenAnimator) BoxOpenAnimator->play(OpenState);
}

void BoxOpen::PlaySound(std::shared_ptr<Velmo::Engine::AudioClip> clip) {
    if (clip && GData::Sound) GData::Sound->PlaySound(std::move(clip), false, 1.0f);
}

void BoxOpen::PlayEnd() { destroy(&sceneObject()); }

void BoxOpen::onAnimationEvent(const Velmo::Engine::AnimationEvent& event) {
    if (event.functionName == "PlaySound") {
        if (!event.stringParameter.empty())
            PlaySound(std::make_shared<Velmo::Engine::AudioClip>(event.stringParameter, event.floatParameter));
    } else if (event.functionName == "PlayEnd") {
        PlayEnd();
    }
}

void BuildBoxOpen(Velmo::Engine::SceneObject& root) {
    Velmo::Engine::WindowBuilder<BoxOpen> b(root);
    Velmo::Engine::AnimatorState open;
    open.name = BoxOpen::OpenState;
    open.length = 1.2f;
    // The end event at 1.0 s, not the state's length of 1.2 s, sets how long the effect lives;
    // moving it later than 1.2 s would put it outside the state.
    open.events = {{0.3f, "PlaySound", "BoxOpenSound", 1.0f}, {1.0f, "PlayEnd", {}, 0.0f}};
    b.add<Velmo::Engine::Animator>("", &BoxOpen::BoxOpenAnimator).addState(std::move(open));
    b.image("Box");
}
