// The president room as the screen router opens it: one at a time, at a given position.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math/Vector3.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"

// Which room of the president window opens first.
struct PresidentWndInfo {
    int32_t OpenRoom = 0;
};

class PresidentWnd : public Velmo::Engine::Component {
public:
    static const std::string Path;
    // The window while it stands; none once it is destroyed.
    static Velmo::Engine::Ref<PresidentWnd> Instance;

    Velmo::Engine::Vector3 Position{};
    PresidentWndInfo OpenInfo{};

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine CreateSingleton(Velmo::Engine::SceneObject& parent, Velmo::Engine::Vector3 pos,
                                                  PresidentWndInfo openInfo);
};
