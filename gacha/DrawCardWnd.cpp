#include "gacha/DrawCardWnd.h"

#include "app/Screens/MainScreen.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"

using namespace Velmo::Engine;

const std::string DrawCardWnd::Path = WindowPath::InBundles("GUI/DrawCardWnd/DrawCardWnd");

namespace {

void BuildDrawCardWnd(SceneObject& root) {
    WindowBuilder<DrawCardWnd> b(root);
    b.object("Panel");
    root.setActive(false);
}

const AssetRegistration g_Registration(DrawCardWnd::Path, BuildDrawCardWnd);

}  // namespace

Routine DrawCardWnd::Create(Velmo::Engine::SceneObject& parent, int64_t drawCardDataId) {
    Routine load = WindowLoader::Load<DrawCardWnd>(Path, &parent, [drawCardDataId = std::move(drawCardDataId)](DrawCardWnd& w) mutable { w.DrawCardDataId = std::move(drawCardDataId); }, nullptr);
    co_await std::move(load);
}

void DrawCardWnd::start() {
    MainScreen::OutChangeMask();
}
