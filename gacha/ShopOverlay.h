// The shop as the screen router opens it, at one shop; its main window takes the transition mask
// away once its purchase service is ready, which here is when it starts.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"

class ShopOverlay : public Velmo::Engine::Component {
public:
    static const std::string Path;

    uint32_t ShopId = 0;
    std::function<void()> BackAction{};

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, uint32_t shopId, std::function<void()> backAction);

protected:
    void start() override;
};
