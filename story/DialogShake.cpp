/*
 * Turns a row's shock type into moves of a picture's position tween, run as routines on the
 * caller's component. A single swing plays three tweens back to back and ends by itself, while the
 * tremble loops until its handle is stopped, so the caller has to keep that handle.
 */
#include "story/DialogShake.h"

#include "core/Utilities/Probability.h"
#include "story/DialogStageKit.h"
#include "story/StoryTweens.h"

using namespace Velmo::Engine;
using GameCore::HeroShock;
using Velmo::UI::TweenPosition;
using Velmo::Utilities::Probability;

namespace {

Vector3 Position(const Ref<TweenPosition>& tween) { return tween ? tween->transform().localPosition() : Vector3{}; }

// Swings about the origin and ends there, whatever the rest position.
Routine Once(Ref<TweenPosition> tween, Vector3 first, Vector3 second) {
    if (!tween) co_return;
    tween->style = Velmo::UI::UITweener::Style::Count;
    StoryTweens::Play(tween.get(), Vector3{}, first, 0.0625f);
    co_await WaitForSeconds{0.0625f};
    StoryTweens::Play(tween.get(), Position(tween), second, 0.125f);
    co_await WaitForSeconds{0.125f};
    // The swing takes 0.0625 + 0.125 + 0.0625 = 0.25 s; this last leg is started but not waited
    // for.
    StoryTweens::Play(tween.get(), Position(tween), Vector3{}, 0.0625f);
}

Routine Tremble(Ref<TweenPosition> tween, const Vector3* rest) {
    for (;;) {
        const float moveX = Probability::GetRandomFloat(-10.0f, 10.0f);
        const float moveY = Probability::GetRandomFloat(-7.0f, 7.0f);
        // Measured from the rest position, not the current one, so the random steps cannot add up
        // to a drift.
        StoryTweens::Play(tween.get(), Position(tween), Vector3{rest->x + moveX, rest->y + moveY, 0.0f}, 0.02f);
        co_await WaitForSeconds{0.02f};
    }
}

}  // namespace

void DialogShake::Set(Component& owner, RoutineHandle& tremble, const Ref<TweenPosition>& tween, const Vector3& rest,
                      HeroShock type) {
    switch (type) {
    case HeroShock::HERO_PIC_SHAKE_LR_ONCE:
        owner.startRoutine(Once(tween, {-10.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}));
        break;
    case HeroShock::HERO_PIC_SHAKE_UD_ONCE:
        owner.startRoutine(Once(tween, {0.0f, -10.0f, 0.0f}, {0.0f, 10.0f, 0.0f}));
        break;
    case HeroShock::HERO_PIC_SHAKE_CONTINUE:
        // Two loops would fight over one tween, so the old one goes first.
        owner.stopRoutine(tremble);
        tremble = owner.startRoutine(Tremble(tween, &rest));
        break;
    case HeroShock::CONTINUE_REVERT:
        owner.stopRoutine(tremble);
        // A tween still running would overwrite the rest position.
        DialogStageKit::Stop(tween.get());
        if (tween) tween->transform().setLocalPosition(rest);
        break;
    default: break;
    }
}
