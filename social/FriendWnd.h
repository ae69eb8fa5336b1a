// The friend window as the screen router opens it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"

// The friend window's opening page.
struct FriendWndInfo {
    int32_t OpenPage = 0;
};

class FriendWnd : public Velmo::Engine::Component {
public:
    static const std::string Path;

    FriendWndInfo Info{};

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, FriendWndInfo friendInfo);
};
