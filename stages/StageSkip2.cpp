/*
 * The builder gives the animator one state with two timed events, start plays it, and
 * onAnimationEvent routes each event by name to the sound or to EndAction.
 */
#include "stages/StageSkip2.h"

#include "app/GData.h"
#include "app/Sound/SoundManager.h"
#include "engine/UI/WindowBuilder.h"

using namespace Velmo::Engine;

void StageSkip2::start() {
    if (Animator) Animator->play(StateName);
}

void StageSkip2::PlaySound() {
    if (GData::Sound && FastPassSound) GData::Sound->PlaySound(FastPassSound, false, 1.0f);
}

void StageSkip2::AniEnd() {
    if (EndAction) EndAction(this);
}

void StageSkip2::onAnimationEvent(const AnimationEvent& event) {
    // These names must match the keys set in BuildStageSkip2; other names are ignored.
    if (event.functionName == "PlaySound")
        PlaySound();
    else if (event.functionName == "AniEnd")
        AniEnd();
}

void BuildStageSkip2(SceneObject& root) {
    WindowBuilder<StageSkip2> b(root);
    Animator& animator = root.addComponent<Animator>();
    AnimatorState state;
    state.name = StageSkip2::StateName;
    state.length = 1.2f;
    // The end is reported at 1.0, before the state's full length of 1.2.
    state.events = {AnimationEvent::Key(0.4f, "PlaySound"), AnimationEvent::Key(1.0f, "AniEnd")};
    animator.addState(std::move(state));
    b.bind(&StageSkip2::Animator, animator);
    b.image("Effect");
    b.window().FastPassSound = std::make_shared<AudioClip>("FastPass", 1.0f);
}
