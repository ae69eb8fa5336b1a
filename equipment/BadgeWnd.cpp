#include "equipment/BadgeWnd.h"

#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"

using namespace Velmo::Engine;

const std::string BadgeWnd::Path = WindowPath::InBundles("GUI/Badge/BadgeWnd");

namespace {

void BuildBadgeWnd(SceneObject& root) {
    WindowBuilder<BadgeWnd> b(root);
    b.object("Panel");
    root.setActive(false);
}

const AssetRegistration g_Registration(BadgeWnd::Path, BuildBadgeWnd);

}  // namespace

Routine BadgeWnd::Create(Velmo::Engine::SceneObject& parent, const GameCore::HeroSystem::HeroBookSetting* heroBook, BadgeWndInfo info) {
    Routine load = WindowLoader::Load<BadgeWnd>(Path, &parent, [heroBook = std::move(heroBook), info = std::move(info)](BadgeWnd& w) mutable { w.HeroBook = std::move(heroBook); w.BadgeWndOpenInfo = std::move(info); }, nullptr);
    co_await std::move(load);
}
