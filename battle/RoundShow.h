// The banner that announces a round: it slides in, shows the number, waits and slides out while
// the battle goes on.
#pragma once

#include <cstdint>

#include "engine/Assets/AssetRef.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Label.h"
#include "ui/Tweens/TweenAlpha.h"
#include "ui/Tweens/TweenPosition.h"

class RoundShow : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> TweenP{"RoundShow.TweenP"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> RoundTweenA{"RoundShow.RoundTweenA"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Round{"RoundShow.Round"};

    bool Playing() const { return m_Playing; }
    // Ignored while a banner runs.
    void Play(int32_t round);

private:
    Velmo::Engine::Routine PlayRoutine();

    bool m_Playing = false;
};
