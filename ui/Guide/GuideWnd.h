// The tutorial overlay as the kit, the shell and the windows see it: its presence means a
// tutorial is running. The tutorial's overlay derives from this class and sets Instance
// to itself when it is created; Instance reads as none once that overlay is destroyed.
// Windows register themselves in the fields below when they open while an overlay exists and
// call NextGuide when the player has done what a step waits for.
#pragma once

#include <cstdint>

#include "engine/Assets/AssetRef.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"

class GuideWnd : public Velmo::Engine::Component {
public:
    static Velmo::Engine::Ref<GuideWnd> Instance;

    // The step shown now, 0 without one; windows adapt to particular steps by it.
    virtual uint32_t GuideId() const { return 0; }
    // The tutorial group being played (the draw confirmation records it).
    virtual uint32_t NowGroupId() const { return 0; }

    // Blocks (or frees) the screen under the overlay while a battle opens behind it; the tutorial
    // overlay shows its own mask, the bare overlay has none.
    virtual void SetGuideMask(bool isOpen) { (void)isOpen; }
    // Advances the tutorial to its next step; the bare overlay has no steps.
    virtual void NextGuide() {}
    // Records the current group on the server.
    virtual void SaveStep() {}
    // Starts the current step's action (a tap on the overlay's click target).
    virtual void ClickEvent() {}
    // The draw step: the registered draw window draws locally.
    virtual void ClickOneDrawBtn() {}
    // The draw window goes back to the home window.
    virtual void ClickDrawBackToMain() {}

    // The windows the tutorial's steps drive, each registered by that window when it opens (none
    // until then).
    Velmo::Engine::Ref<Velmo::Engine::Component> MainWnd;
    Velmo::Engine::Ref<Velmo::Engine::Component> BattleWnd;
    Velmo::Engine::Ref<Velmo::Engine::Component> DrawWnd;
    Velmo::Engine::Ref<Velmo::Engine::Component> EditTeamWnd;
    Velmo::Engine::Ref<Velmo::Engine::Component> EditTeamSelectWnd;
    Velmo::Engine::Ref<Velmo::Engine::Component> MapOverlay;
    // The area-stage window, registered by that window once it has started.
    Velmo::Engine::Ref<Velmo::Engine::Component> AreaStageWnd;
    Velmo::Engine::Ref<Velmo::Engine::Component> SallyWnd;
    Velmo::Engine::Ref<Velmo::Engine::Component> HeroWnd;
    Velmo::Engine::Ref<Velmo::Engine::Component> BadgeWnd;
};
