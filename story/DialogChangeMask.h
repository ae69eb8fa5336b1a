// The brush-stroke wipe: a brush picture sweeps in across the screen, a black backdrop covers
// the scene behind it for a moment, and the brush sweeps on out; the copy then removes itself.
#pragma once

#include <functional>

#include "engine/Assets/AssetRef.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "ui/Tweens/TweenPosition.h"

class DialogChangeMask : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> MaskImage{"DialogChangeMask.MaskImage"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> BlackBg{"DialogChangeMask.BlackBg"};

    // `into` sweeps from the right; the callback (may be empty) runs at the end, just before the
    // copy is destroyed. Stops an earlier run of this copy.
    Velmo::Engine::RoutineHandle Play(bool into, std::function<void()> callBackAction);

protected:
    void awake() override;

private:
    Velmo::Engine::Routine Run(bool into, std::function<void()> callBackAction);

    Velmo::Engine::RoutineHandle m_Routine;
};

void BuildDialogChangeMask(Velmo::Engine::SceneObject& root);
