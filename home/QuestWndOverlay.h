// The quest window as the screen router opens it: one at a time, reused while it stands.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"

class QuestWndOverlay : public Velmo::Engine::Component {
public:
    static const std::string Path;
    // The window while it stands; none once it is destroyed.
    static Velmo::Engine::Ref<QuestWndOverlay> Instance;

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine CreateSingleton(Velmo::Engine::SceneObject& parent);
};
