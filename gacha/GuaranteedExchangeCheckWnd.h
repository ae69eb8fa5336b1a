// The confirmation of a guaranteed-point exchange, as the screen router opens it; it takes the
// transition mask away when it starts.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "gamecore/HeroSystem/DrawCardSetting.h"

class GuaranteedExchangeCheckWnd : public Velmo::Engine::Component {
public:
    static const std::string Path;

    std::function<void(const GameCore::HeroSystem::DrawCardSetting*)> SendAction{};
    const GameCore::HeroSystem::DrawCardSetting* DrawXml = nullptr;

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, std::function<void(const GameCore::HeroSystem::DrawCardSetting*)> sendAction, const GameCore::HeroSystem::DrawCardSetting* drawXml);

protected:
    void start() override;
};
