// Waiting for the self-setting-up components below an object.
#pragma once

#include <optional>

#include "engine/Routines/Routine.h"
#include "engine/Scene/SceneObject.h"

class ChildrenStarterWaitingExtension {
public:
    // None when no active component below the object (itself included) is an IWaitableStarter;
    // otherwise, `self` left out, a condition that holds once every other one has started (at
    // once when none remains). A component destroyed meanwhile no longer holds it up.
    static std::optional<Velmo::Engine::WaitUntil> GetChildrenComponentsWaiter(const Velmo::Engine::SceneObject& object,
                                                                               const Velmo::Engine::Component* self);
};
