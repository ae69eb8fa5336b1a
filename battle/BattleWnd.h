// The battle window as the screen router opens it, for one battle's set-up.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "gamecore/BattleSystem/Protocols/Structure/CreateBattleData.h"

class BattleWnd : public Velmo::Engine::Component {
public:
    static const std::string Path;

    std::shared_ptr<const GameCore::BattleSystem::Protocols::Structure::CreateBattleData> BattleData{};

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, std::shared_ptr<const GameCore::BattleSystem::Protocols::Structure::CreateBattleData> battleData);
};
