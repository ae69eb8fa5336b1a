// The banner window as the screen router opens it.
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

class BannerWnd : public Velmo::Engine::Component {
public:
    static const std::string Path;

    std::function<void()> CloseAction{};
    std::function<void()> ResetBannerInfo{};
    std::function<void()> TransformPageAction{};
    const GameCore::HeroSystem::HeroBookSetting* HeroBook = nullptr;

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, std::function<void()> closeAction,
                                         std::function<void()> resetBannerInfo, std::function<void()> transformPageAction,
                                         const GameCore::HeroSystem::HeroBookSetting* herobook);
};
