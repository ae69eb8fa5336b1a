#include "social/GuildWndOverlay.h"

#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"

using namespace Velmo::Engine;

const std::string GuildWndOverlay::Path = WindowPath::InBundles("GUI/GuildWnd/GuildWndOverlay");

namespace {

void BuildGuildWndOverlay(SceneObject& root) {
    WindowBuilder<GuildWndOverlay> b(root);
    b.object("Panel");
    root.setActive(false);
}

const AssetRegistration g_Registration(GuildWndOverlay::Path, BuildGuildWndOverlay);

}  // namespace

Routine GuildWndOverlay::Create(Velmo::Engine::SceneObject& parent, OpenType type) {
    Routine load = WindowLoader::Load<GuildWndOverlay>(
        Path, &parent, [type = std::move(type)](GuildWndOverlay& w) mutable { w.NowOpenType = std::move(type); },
        nullptr);
    co_await std::move(load);
}
