// The expedition window as the screen router opens it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"

class ExploreWnd : public Velmo::Engine::Component {
public:
    static const std::string Path;

    const GameCore::HeroSystem::HeroBookSetting* HeroBook = nullptr;

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, const GameCore::HeroSystem::HeroBookSetting* heroBook);
};
