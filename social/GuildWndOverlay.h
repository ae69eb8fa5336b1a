// The guild screen as the screen router opens it: a thin host that asks for the guild, owns the
// back key and routes back home or on to the raid shop, around the guild window.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Escape/EscapeLock.h"

enum class GuildWndOverlayOpenType : uint8_t { MAIN = 0, GUILD_CRUSADE = 1 };

class GuildWnd;

class GuildWndOverlay : public Velmo::Engine::Component {
public:
    using OpenType = GuildWndOverlayOpenType;
    static const std::string Path;

    Velmo::Engine::AssetRef<GuildWnd> GuildWndTemplate{"GuildWndOverlay.GuildWndTemplate"};
    OpenType NowOpenType = OpenType::MAIN;
    // The window placed under the host when it started.
    Velmo::Engine::Ref<GuildWnd> m_GuildWnd;

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, OpenType type);

    void BackToMainWnd();
    void OpenCrusadeShop();
    void DestroyWnd();

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    // Covers the screen with the loading mask, then closes the host and runs `then`.
    void Leave(std::function<void()> then);

    EscapeEntry m_Escape;
    // Held from a route's start until the host is gone: the key must not run a second route.
    EscapeLock m_LeaveLock;
    int m_BattleActionId = -1;
    bool m_Leaving = false;
    bool m_Destroyed = false;
};

void BuildGuildWndOverlay(Velmo::Engine::SceneObject& root);
