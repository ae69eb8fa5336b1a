#include "ui/UIHost.h"

#include "gamecore/GameSettingContextExtensions.h"

namespace {

UIHost* g_Host = nullptr;

}  // namespace

UIHost* UIHost::Current() { return g_Host; }

void UIHost::Install(UIHost* host) { g_Host = host; }

std::string UIHost::GetString(uint32_t id) {
    if (g_Host)
        if (const GameCore::GameSettingContext* settings = g_Host->Settings())
            return GameCore::GameSettingContextExtensions::GetString(*settings, id);
    return "string#" + std::to_string(id);
}

Velmo::Engine::SceneObject* UIHost::AlertParent() { return g_Host ? g_Host->AlertCanvas() : nullptr; }

EscapeManager* UIHost::EscapeStack() { return g_Host ? g_Host->Escape() : nullptr; }
