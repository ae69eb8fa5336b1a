/*
 * Routes the kit's static service calls to the one installed host. Each call looks at g_Host
 * afresh, so installing or removing a host takes effect at once. Asset loading and freeing fall
 * back to the engine's catalogue, which the virtual defaults also use.
 */
#include "ui/UIHost.h"

#include "engine/Assets/AssetCatalogue.h"
#include "gamecore/GameSettingContextExtensions.h"

namespace {

// Not owned: whoever installed the host must install null or another one before destroying it.
UIHost* g_Host = nullptr;

}  // namespace

UIHost* UIHost::Current() { return g_Host; }

void UIHost::Install(UIHost* host) { g_Host = host; }

std::string UIHost::GetString(uint32_t id) {
    if (g_Host)
        if (const GameCore::GameSettingContext* settings = g_Host->Settings())
            return GameCore::GameSettingContextExtensions::GetString(*settings, id);
    // Keeps a missing table visible on screen: id 7 reads "string#7".
    return "string#" + std::to_string(id);
}

Velmo::Engine::SceneObject* UIHost::AlertParent() { return g_Host ? g_Host->AlertCanvas() : nullptr; }

EscapeManager* UIHost::EscapeStack() { return g_Host ? g_Host->Escape() : nullptr; }

std::shared_ptr<Velmo::Engine::AssetRequest> UIHost::LoadAssetAsync(std::string_view path) {
    return Velmo::Engine::AssetCatalogue::instance().loadAsync(path);
}

void UIHost::UnloadUnusedAssets() { Velmo::Engine::AssetCatalogue::instance().unloadUnusedAssets(); }

std::shared_ptr<Velmo::Engine::AssetRequest> UIHost::LoadAsync(std::string_view path) {
    return g_Host ? g_Host->LoadAssetAsync(path) : Velmo::Engine::AssetCatalogue::instance().loadAsync(path);
}

void UIHost::ReleaseAsset(const std::string& path) {
    // Without a host no bundle reference was taken through LoadAsync, so there is none to give
    // back.
    if (g_Host) g_Host->UnloadAssetBundleOfAsset(path);
}

void UIHost::FreeUnusedAssets() {
    if (g_Host)
        g_Host->UnloadUnusedAssets();
    else
        Velmo::Engine::AssetCatalogue::instance().unloadUnusedAssets();
}

void UIHost::HideChangeMask() {
    if (g_Host) g_Host->OutChangeMask();
}
