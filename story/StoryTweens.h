// Plays a tween of the story's layers from one value to another over a time, as the story steps
// ask; nothing without the tween.
#pragma once

#include "ui/Tweens/UITweener.h"

namespace StoryTweens {

template <class T, class V>
void Play(T* tween, V from, V to, float seconds) {
    if (!tween) return;
    tween->from = from;
    tween->to = to;
    tween->duration = seconds;
    tween->ResetToBeginning(true);
    tween->PlayForward();
}

}  // namespace StoryTweens
