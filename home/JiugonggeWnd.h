// The nine-grid event window as the screen router opens it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"

namespace GameCore::JiugonggeSystem {
class JiugonggeQuestSetting;
}

class JiugonggeWnd : public Velmo::Engine::Component {
public:
    static const std::string Path;

    std::function<void()> CloseAction{};
    std::function<void()> UpdateJiugonggeAction{};
    std::function<void(const GameCore::JiugonggeSystem::JiugonggeQuestSetting*)> JumpWndAction{};
    std::function<void(JiugonggeWnd*)> TemporaryWndAction{};

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine
    Create(Velmo::Engine::SceneObject& parent, std::function<void()> closeAction,
           std::function<void()> updateJiugonggeAction,
           std::function<void(const GameCore::JiugonggeSystem::JiugonggeQuestSetting*)> jumpWndAction,
           std::function<void(JiugonggeWnd*)> temporaryWndAction);
};
