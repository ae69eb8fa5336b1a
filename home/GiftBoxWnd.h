// The gift box as the screen router opens it; it takes the transition mask away when it starts.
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

class GiftBoxWnd : public Velmo::Engine::Component {
public:
    static const std::string Path;

    std::function<void()> CloseAction{};
    std::function<void()> RefreshAmount{};
    std::function<void(bool)> OpenHeroItemWnd{};
    const GameCore::HeroSystem::HeroBookSetting* HeroBook = nullptr;

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, std::function<void()> closeAction,
                                         std::function<void()> refreshAmount, std::function<void(bool)> openHeroItemWnd,
                                         const GameCore::HeroSystem::HeroBookSetting* herobook);

protected:
    void start() override;
};
