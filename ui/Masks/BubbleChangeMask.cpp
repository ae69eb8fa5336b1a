/*
 * Copies one bubble template into two grids, starts every copy's scale tween, then waits for the
 * tweens to stop. Initialize fills the shared Bubbles list and starts WaitBubblesEnd, which looks
 * through that list each frame. The callback runs before the object is destroyed.
 */
#include "ui/Masks/BubbleChangeMask.h"

#include "engine/Scene/Scene.h"

using namespace Velmo::Engine;
using Velmo::UI::TweenScale;

void BubbleChangeMask::Initialize(bool fromRightToLeft) {
    Scene* s = scene();
    for (int i = 0; i < BubbleColumn; ++i) {
        // The column index starts at 0, so the first column goes to the odd grid; 13 columns give
        // it 7 and the even grid 6.
        const Ref<GridLayout>& grid = i % 2 == 0 ? BubbleOddGrid : BubbleEvenGrid;
        if (!grid || !Bubble || !s) continue;
        // With the default step of 0.2, column 0 has no delay and column 12 waits 2.4.
        const float delay = static_cast<float>(i) * DelayBaseTime;
        for (int n = 0; n < grid->constraintCount; ++n) {
            TweenScale& bubble = s->instantiate(*Bubble, &grid->sceneObject());
            bubble.sceneObject().setActive(true);
            bubble.duration = Duration;
            bubble.delay = delay;
            Bubbles.emplace_back(&bubble);
        }
        grid->arrange();
    }
    for (const Ref<TweenScale>& bubble : Bubbles)
        if (bubble) bubble->ResetToPlay(fromRightToLeft);
    startRoutine(WaitBubblesEnd());
}

Routine BubbleChangeMask::WaitBubblesEnd() {
    const auto playing = [this] {
        for (const Ref<TweenScale>& bubble : Bubbles)
            if (bubble && bubble->enabled()) return true;
        return false;
    };
    // Without bubbles the callback runs at once.
    while (playing()) co_await NextFrame{};
    if (CallBackAction) CallBackAction();
    destroy(&sceneObject());
}

void BubbleChangeMask::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(Bubbles);
}
