#include "gacha/ShopOverlay.h"

#include "app/Screens/MainScreen.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"

using namespace Velmo::Engine;

const std::string ShopOverlay::Path = WindowPath::InBundles("GUI/Shop/ShopOverlay");

namespace {

void BuildShopOverlay(SceneObject& root) {
    WindowBuilder<ShopOverlay> b(root);
    b.object("Panel");
    root.setActive(false);
}

const AssetRegistration g_Registration(ShopOverlay::Path, BuildShopOverlay);

}  // namespace

Routine ShopOverlay::Create(Velmo::Engine::SceneObject& parent, uint32_t shopId, std::function<void()> backAction) {
    Routine load = WindowLoader::Load<ShopOverlay>(Path, &parent, [shopId = std::move(shopId), backAction = std::move(backAction)](ShopOverlay& w) mutable { w.ShopId = std::move(shopId); w.BackAction = std::move(backAction); }, nullptr);
    co_await std::move(load);
}

void ShopOverlay::start() {
    MainScreen::OutChangeMask();
}
