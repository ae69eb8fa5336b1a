#include "team/EditTeamWnd.h"

#include "app/Screens/MainScreen.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"

using namespace Velmo::Engine;

const std::string EditTeamWnd::Path = WindowPath::InBundles("GUI/EditTeamWnd/EditTeamWnd");

namespace {

void BuildEditTeamWnd(SceneObject& root) {
    WindowBuilder<EditTeamWnd> b(root);
    b.object("Panel");
    root.setActive(false);
}

const AssetRegistration g_Registration(EditTeamWnd::Path, BuildEditTeamWnd);

}  // namespace

Routine EditTeamWnd::Create(Velmo::Engine::SceneObject& parent, EditType type) {
    Routine load = WindowLoader::Load<EditTeamWnd>(Path, &parent, [type = std::move(type)](EditTeamWnd& w) mutable { w.NowEditType = std::move(type); }, nullptr);
    co_await std::move(load);
}

void EditTeamWnd::start() {
    MainScreen::OutChangeMask();
}
