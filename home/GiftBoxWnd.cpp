#include "home/GiftBoxWnd.h"

#include "app/Screens/MainScreen.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"

using namespace Velmo::Engine;

const std::string GiftBoxWnd::Path = WindowPath::InBundles("GUI/GiftBoxWnd/GiftBoxWnd");

namespace {

void BuildGiftBoxWnd(SceneObject& root) {
    WindowBuilder<GiftBoxWnd> b(root);
    b.object("Panel");
    root.setActive(false);
}

const AssetRegistration g_Registration(GiftBoxWnd::Path, BuildGiftBoxWnd);

}  // namespace

Routine GiftBoxWnd::Create(Velmo::Engine::SceneObject& parent, std::function<void()> closeAction,
                           std::function<void()> refreshAmount, std::function<void(bool)> openHeroItemWnd,
                           const GameCore::HeroSystem::HeroBookSetting* herobook) {
    Routine load = WindowLoader::Load<GiftBoxWnd>(
        Path, &parent,
        [closeAction = std::move(closeAction), refreshAmount = std::move(refreshAmount),
         openHeroItemWnd = std::move(openHeroItemWnd), herobook = std::move(herobook)](GiftBoxWnd& w) mutable {
            w.CloseAction = std::move(closeAction);
            w.RefreshAmount = std::move(refreshAmount);
            w.OpenHeroItemWnd = std::move(openHeroItemWnd);
            w.HeroBook = std::move(herobook);
        },
        nullptr);
    co_await std::move(load);
}

void GiftBoxWnd::start() { MainScreen::OutChangeMask(); }
