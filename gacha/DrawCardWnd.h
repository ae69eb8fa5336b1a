// The draw-card window as the screen router opens it, at one draw pool; it takes the transition
// mask away when it starts.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"

class DrawCardWnd : public Velmo::Engine::Component {
public:
    static const std::string Path;

    int64_t DrawCardDataId = 0;

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, int64_t drawCardDataId);

protected:
    void start() override;
};
