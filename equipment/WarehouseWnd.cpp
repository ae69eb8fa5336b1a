#include "equipment/WarehouseWnd.h"

#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"

using namespace Velmo::Engine;

const std::string WarehouseWnd::Path = WindowPath::InBundles("GUI/WarehouseWnd/WarehouseWnd");

namespace {

void BuildWarehouseWnd(SceneObject& root) {
    WindowBuilder<WarehouseWnd> b(root);
    b.object("Panel");
    root.setActive(false);
}

const AssetRegistration g_Registration(WarehouseWnd::Path, BuildWarehouseWnd);

}  // namespace

Routine WarehouseWnd::Create(Velmo::Engine::SceneObject& parent, std::function<void()> closeAction, std::function<void()> updateCoinAction, const GameCore::HeroSystem::HeroBookSetting* heroBook) {
    Routine load = WindowLoader::Load<WarehouseWnd>(Path, &parent, [closeAction = std::move(closeAction), updateCoinAction = std::move(updateCoinAction), heroBook = std::move(heroBook)](WarehouseWnd& w) mutable { w.CloseAction = std::move(closeAction); w.UpdateCoinAction = std::move(updateCoinAction); w.HeroBook = std::move(heroBook); }, nullptr);
    co_await std::move(load);
}
