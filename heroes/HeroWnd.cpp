#include "heroes/HeroWnd.h"

#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"

using namespace Velmo::Engine;

const std::string HeroWnd::Path = WindowPath::InBundles("GUI/HeroWnd/HeroWnd");

namespace {

void BuildHeroWnd(SceneObject& root) {
    WindowBuilder<HeroWnd> b(root);
    b.object("Panel");
    root.setActive(false);
}

const AssetRegistration g_Registration(HeroWnd::Path, BuildHeroWnd);

}  // namespace

Routine HeroWnd::Create(Velmo::Engine::SceneObject& parent, HeroWndInfo info) {
    Routine load = WindowLoader::Load<HeroWnd>(Path, &parent, nullptr, [info = std::move(info)](HeroWnd& w) mutable { w.SetData(std::move(info)); });
    co_await std::move(load);
}
