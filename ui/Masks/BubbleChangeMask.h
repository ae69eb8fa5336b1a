// The bubble transition into battle: columns of growing bubbles, each column starting a step
// later than the one before; when every bubble has finished it runs its callback and goes.
#pragma once

#include <functional>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Canvas.h"
#include "ui/Tweens/TweenScale.h"

class BubbleChangeMask : public Velmo::Engine::Component {
public:
    // Template of one bubble.
    Velmo::Engine::AssetRef<Velmo::UI::TweenScale> Bubble{"BubbleChangeMask.Bubble"};
    // Grids of the odd (first, third, ...) and even columns; a grid's constraint count is the
    // number of bubbles per column.
    Velmo::Engine::AssetRef<Velmo::Engine::GridLayout> BubbleOddGrid{"BubbleChangeMask.BubbleOddGrid"};
    Velmo::Engine::AssetRef<Velmo::Engine::GridLayout> BubbleEvenGrid{"BubbleChangeMask.BubbleEvenGrid"};
    float Duration = 1.0f;
    float DelayBaseTime = 0.2f;
    int BubbleColumn = 13;
    std::function<void()> CallBackAction;
    // Copied from the template when the mask plays, in creation order.
    std::vector<Velmo::Engine::Ref<Velmo::UI::TweenScale>> Bubbles;

    // Builds the bubbles and plays them forwards (fromRightToLeft) or backwards.
    void Initialize(bool fromRightToLeft);

    // The bubbles it copies at run time; the builder records the fields it fills.
    void visitRefs(Velmo::Engine::RefVisitor& v) override;

private:
    Velmo::Engine::Routine WaitBubblesEnd();
};
