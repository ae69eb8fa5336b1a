// The home window as the screen router opens it: created under the hub, kept as Instance while
// it stands, and it takes the transition mask away when it starts.
// Its feature completes the window; this is what the shell relies on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"

class MainWnd : public Velmo::Engine::Component {
public:
    static const std::string Path;
    // The window while it stands; none once it is destroyed.
    static Velmo::Engine::Ref<MainWnd> Instance;

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent);
    // Refreshes the player's name, level, experience and coins.
    void UpdatePlayerInfo() {}

protected:
    void start() override;
};
