// The hero window as the screen router opens it: shown under the parent, then given its opening
// arguments.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"

// The hero window's opening arguments.
struct HeroWndInfo {
    enum class TabType : int32_t { ATTRIBUTE = 0, STYLE = 1, SKILL = 2, ADDEXP = 3, RANKUP = 4 };
    TabType StartTabType = TabType::ATTRIBUTE;
    std::shared_ptr<const GameCore::HeroSystem::Protocols::Structure::HeroData> SelectHeroData{};
    std::function<void()> BackAction{};
    std::function<void()> StartBattleAction{};
    bool CanOpenSourceWnd = true;
};

class HeroWnd : public Velmo::Engine::Component {
public:
    static const std::string Path;

    HeroWndInfo HeroWndOpenInfo{};

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, HeroWndInfo info);
    using TabType = HeroWndInfo::TabType;
    void SetData(HeroWndInfo info) { HeroWndOpenInfo = std::move(info); }
};
