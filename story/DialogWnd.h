// The story player as the screen router opens it: placed under the parent its arguments name.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Screens/DialogWndCreateArgs.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"

class DialogWnd : public Velmo::Engine::Component {
public:
    static const std::string Path;

    DialogWndCreateArgs Args{};

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(DialogWndCreateArgs args);
};
