#include "gacha/ItemGetHeroWnd.h"

#include "app/Screens/MainScreen.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"

using namespace Velmo::Engine;

const std::string ItemGetHeroWnd::Path = WindowPath::InBundles("GUI/ItemGetHeroWnd/ItemGetHeroWnd");

namespace {

void BuildItemGetHeroWnd(SceneObject& root) {
    WindowBuilder<ItemGetHeroWnd> b(root);
    b.object("Panel");
    root.setActive(false);
}

const AssetRegistration g_Registration(ItemGetHeroWnd::Path, BuildItemGetHeroWnd);

}  // namespace

Routine ItemGetHeroWnd::Create(Velmo::Engine::SceneObject& parent, std::vector<std::shared_ptr<const ShowCardHeroInfo>> heroInfos, std::vector<std::shared_ptr<GameCore::QuestSystem::Protocols::Structure::GetItem>> getItems, std::function<void(std::vector<std::shared_ptr<GameCore::QuestSystem::Protocols::Structure::GetItem>>)> closeAction, std::function<void(bool)> closeBgAction) {
    Routine load = WindowLoader::Load<ItemGetHeroWnd>(Path, &parent, [heroInfos = std::move(heroInfos), getItems = std::move(getItems), closeAction = std::move(closeAction), closeBgAction = std::move(closeBgAction)](ItemGetHeroWnd& w) mutable { w.HeroInfos = std::move(heroInfos); w.GetItems = std::move(getItems); w.CloseAction = std::move(closeAction); w.CloseBgAction = std::move(closeBgAction); }, nullptr);
    co_await std::move(load);
}

void ItemGetHeroWnd::start() {
    if (CloseBgAction) CloseBgAction(true);
    MainScreen::OutChangeMask();
}

void ItemGetHeroWnd::onDestroy() {
    if (CloseBgAction) CloseBgAction(false);
}
