// The start-up chain's second step: the version file on the asset server must hold exactly the
// app's version code, and the maintenance address must answer 403 or 404. On success the overlay
// goes and runs the next step; otherwise it stays with an alert or the maintenance picture.
#pragma once

#include <functional>

#include "engine/Assets/AssetRef.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"

class ServerStatusDetectOverlay : public Velmo::Engine::Component {
public:
    static constexpr const char* Path = "GUI/ServerStatusDetect/ServerStatusDetectOverlay";

    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> MaintainPic{"ServerStatusDetectOverlay.MaintainPic"};
    std::function<void()> EndAction;

    static Velmo::Engine::Routine CreateThenWaitDestroy(Velmo::Engine::Ref<Velmo::Engine::SceneObject> parent,
                                                        std::function<void()> endAction);
    // Opens the store page of the environment table, when it names one.
    static void OpenAppStore();

protected:
    void start() override;

private:
    Velmo::Engine::Routine Check();
};
