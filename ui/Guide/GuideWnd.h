// The tutorial overlay as the kit, the shell and the battle scene see it: its presence means a
// tutorial is running. The tutorial's overlay derives from this class and sets Instance
// to itself when it is created; Instance reads as none once that overlay is destroyed.
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"

class GuideWnd : public Velmo::Engine::Component {
public:
    static Velmo::Engine::Ref<GuideWnd> Instance;

    // Blocks (or frees) the screen under the overlay while a battle opens behind it; the tutorial
    // overlay shows its own mask, the bare overlay has none.
    virtual void SetGuideMask(bool isOpen) { (void)isOpen; }
    // Advances the tutorial to its next step; the bare overlay has no steps.
    virtual void NextGuide() {}

    // The battle window the tutorial's steps drive, registered by that window.
    Velmo::Engine::Ref<Velmo::Engine::Component> BattleWnd;
    // The area-stage window, registered by that window once it has started.
    Velmo::Engine::Ref<Velmo::Engine::Component> AreaStageWnd;
};
