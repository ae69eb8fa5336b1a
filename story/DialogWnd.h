// The story player as the screen router opens it: placed under the parent its arguments name.
// Its feature completes the window; this is what the shell relies on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"

// The story player's arguments.
struct DialogWndCreateArgs {
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> Parent{};
    uint32_t DialogId = 0;
    uint32_t SecondDialog = 0;
    bool CanSkip = false;
    bool RestoreOriginBgm = false;
    bool NoBg = false;
    bool CheckInpactDialog = true;
    // Run when the story ends.
    std::function<void()> BackAction{};
};

class DialogWnd : public Velmo::Engine::Component {
public:
    static const std::string Path;

    DialogWndCreateArgs Args{};

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(DialogWndCreateArgs args);
};
