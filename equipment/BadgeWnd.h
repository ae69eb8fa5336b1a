// The badge window as the screen router opens it, with the hero whose figure it shows.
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

// The badge window's opening tab and sub-tabs.
struct BadgeWndInfo {
    enum class TabType : uint8_t { Badge = 0, Crystal = 1 };
    enum class BadgeType : uint8_t { View = 0, Strengthen = 1 };
    enum class CrystalType : uint8_t { View = 0, Combine = 1, Resolve = 2 };
    TabType BadgeWndType = TabType::Badge;
    BadgeType BadgeType = BadgeType::View;
    CrystalType CrystalType = CrystalType::View;
};

class BadgeWnd : public Velmo::Engine::Component {
public:
    static const std::string Path;

    const GameCore::HeroSystem::HeroBookSetting* HeroBook = nullptr;
    BadgeWndInfo BadgeWndOpenInfo{};

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, const GameCore::HeroSystem::HeroBookSetting* heroBook, BadgeWndInfo info);
};
