// The login-gift window as the screen router opens it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"

class LoginGiftWnd : public Velmo::Engine::Component {
public:
    static const std::string Path;

    std::function<void()> CloseAction{};

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, std::function<void()> closeAction);
};
