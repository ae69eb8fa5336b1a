// The guild screen as the screen router opens it, on its lobby or its raid page.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"

enum class GuildWndOverlayOpenType : uint8_t { MAIN = 0, GUILD_CRUSADE = 1 };

class GuildWndOverlay : public Velmo::Engine::Component {
public:
    using OpenType = GuildWndOverlayOpenType;
    static const std::string Path;

    OpenType NowOpenType = OpenType::MAIN;

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, OpenType type);
};
