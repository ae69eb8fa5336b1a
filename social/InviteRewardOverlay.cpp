#include "social/InviteRewardOverlay.h"

#include "app/Screens/MainScreen.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"

using namespace Velmo::Engine;

const std::string InviteRewardOverlay::Path = WindowPath::InBundles("GUI/InviteRewardWnd/InviteRewardOverlay");

namespace {

void BuildInviteRewardOverlay(SceneObject& root) {
    WindowBuilder<InviteRewardOverlay> b(root);
    b.object("Panel");
    root.setActive(false);
}

const AssetRegistration g_Registration(InviteRewardOverlay::Path, BuildInviteRewardOverlay);

}  // namespace

Routine InviteRewardOverlay::Create(Velmo::Engine::SceneObject& parent,
                                    const GameCore::HeroSystem::HeroBookSetting* heroBook,
                                    std::function<void()> backAction) {
    Routine load = WindowLoader::Load<InviteRewardOverlay>(
        Path, &parent,
        [heroBook = std::move(heroBook), backAction = std::move(backAction)](InviteRewardOverlay& w) mutable {
            w.HeroBook = std::move(heroBook);
            w.BackAction = std::move(backAction);
        },
        nullptr);
    co_await std::move(load);
}

void InviteRewardOverlay::start() { MainScreen::OutChangeMask(); }
