#include "stages/MapOverlay.h"

#include "app/GData.h"
#include "app/Screens/MainScreen.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"

using namespace Velmo::Engine;

const std::string MapOverlay::Path = WindowPath::InBundles("GUI/Map/MapOverlay");

namespace {

void BuildMapOverlay(SceneObject& root) {
    WindowBuilder<MapOverlay> b(root);
    b.object("Panel");
    root.setActive(false);
}

const AssetRegistration g_Registration(MapOverlay::Path, BuildMapOverlay);

}  // namespace

Routine MapOverlay::Create(OpenMapInfo info) {
    Routine load = WindowLoader::Load<MapOverlay>(Path, GData::WorldParent.get(), [info = std::move(info)](MapOverlay& w) mutable { w.Info = std::move(info); }, nullptr);
    co_await std::move(load);
}

void MapOverlay::start() {
    MainScreen::OutChangeMask();
    MainScreen::OutCloud(nullptr);
}
