#include "home/MainWnd.h"

#include "app/Screens/MainScreen.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"

using namespace Velmo::Engine;

const std::string MainWnd::Path = WindowPath::InBundles("GUI/MainWnd/MainWnd");
Ref<MainWnd> MainWnd::Instance;

namespace {

void BuildMainWnd(SceneObject& root) {
    WindowBuilder<MainWnd> b(root);
    b.object("Panel");
    root.setActive(false);
}

const AssetRegistration g_Registration(MainWnd::Path, BuildMainWnd);

}  // namespace

Routine MainWnd::Create(Velmo::Engine::SceneObject& parent) {
    co_await WindowLoader::Load<MainWnd>(Path, &parent, nullptr, [](MainWnd& w) { Instance = &w; });
}

void MainWnd::start() {
    MainScreen::OutChangeMask();
}
