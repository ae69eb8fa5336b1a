#include "home/BannerWnd.h"

#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"

using namespace Velmo::Engine;

const std::string BannerWnd::Path = WindowPath::InBundles("GUI/BannerWnd/BannerWnd");

namespace {

void BuildBannerWnd(SceneObject& root) {
    WindowBuilder<BannerWnd> b(root);
    b.object("Panel");
    root.setActive(false);
}

const AssetRegistration g_Registration(BannerWnd::Path, BuildBannerWnd);

}  // namespace

Routine BannerWnd::Create(Velmo::Engine::SceneObject& parent, std::function<void()> closeAction,
                          std::function<void()> resetBannerInfo, std::function<void()> transformPageAction,
                          const GameCore::HeroSystem::HeroBookSetting* herobook) {
    Routine load = WindowLoader::Load<BannerWnd>(
        Path, &parent,
        [closeAction = std::move(closeAction), resetBannerInfo = std::move(resetBannerInfo),
         transformPageAction = std::move(transformPageAction), herobook = std::move(herobook)](BannerWnd& w) mutable {
            w.CloseAction = std::move(closeAction);
            w.ResetBannerInfo = std::move(resetBannerInfo);
            w.TransformPageAction = std::move(transformPageAction);
            w.HeroBook = std::move(herobook);
        },
        nullptr);
    co_await std::move(load);
}
