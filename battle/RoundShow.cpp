/*
 * Runs the banner as one routine: slide in, play the alpha tween, hold for 0.3 seconds, then start
 * the slide out.
 */
#include "battle/RoundShow.h"

#include <string>

using namespace Velmo::Engine;

void RoundShow::Play(int32_t round) {
    if (m_Playing) return;
    m_Playing = true;
    if (Round) Round->setText(std::to_string(round));
    Routine play = PlayRoutine();
    startRoutine(std::move(play));
}

Routine RoundShow::PlayRoutine() {
    if (RoundTweenA) RoundTweenA->ResetToBeginning(true);
    if (TweenP) {
        TweenP->from = {1700.0f, 170.0f, 0.0f};
        TweenP->to = {0.0f, 170.0f, 0.0f};
        TweenP->ResetToPlay(true);
        while (TweenP && TweenP->enabled()) co_await NextFrame{};
    }
    if (RoundTweenA) {
        RoundTweenA->ResetToPlay(true);
        while (RoundTweenA && RoundTweenA->enabled()) co_await NextFrame{};
    }
    co_await WaitForSeconds{0.3f};
    if (TweenP) {
        TweenP->from = {0.0f, 170.0f, 0.0f};
        TweenP->to = {-1700.0f, 170.0f, 0.0f};
        TweenP->ResetToPlay(true);
    }
    // The flag drops as the slide out starts, not when it ends, so from here on a new Play is
    // accepted and restarts the same tween.
    m_Playing = false;
}
