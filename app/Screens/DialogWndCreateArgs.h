// The story player's arguments. The screen router builds them (the opening story before a battle)
// while the story player itself lives in its feature above the shell.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"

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
