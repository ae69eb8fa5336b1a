// The invitation-reward window as the screen router opens it; it takes the transition mask away
// when it starts.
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

class InviteRewardOverlay : public Velmo::Engine::Component {
public:
    static const std::string Path;

    const GameCore::HeroSystem::HeroBookSetting* HeroBook = nullptr;
    std::function<void()> BackAction{};

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent,
                                         const GameCore::HeroSystem::HeroBookSetting* heroBook,
                                         std::function<void()> backAction);

protected:
    void start() override;
};
