#include "stages/ExploreWnd.h"

#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"

using namespace Velmo::Engine;

const std::string ExploreWnd::Path = WindowPath::InBundles("GUI/ExploreWnd/ExploreWnd");

namespace {

void BuildExploreWnd(SceneObject& root) {
    WindowBuilder<ExploreWnd> b(root);
    b.object("Panel");
    root.setActive(false);
}

const AssetRegistration g_Registration(ExploreWnd::Path, BuildExploreWnd);

}  // namespace

Routine ExploreWnd::Create(Velmo::Engine::SceneObject& parent, const GameCore::HeroSystem::HeroBookSetting* heroBook) {
    Routine load = WindowLoader::Load<ExploreWnd>(Path, &parent, [heroBook = std::move(heroBook)](ExploreWnd& w) mutable { w.HeroBook = std::move(heroBook); }, nullptr);
    co_await std::move(load);
}
