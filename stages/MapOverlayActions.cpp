// The world map's stage taps, its requests and the windows it owns besides the HUD.
#include "stages/MapOverlay.h"

#include "stages/MapInterface.h"

using namespace Velmo::Engine;

void MapOverlay::CreateFeatureWindows(SceneObject&) {}
void MapOverlay::DeleteFeatureWindows() {}
bool MapOverlay::WindowsStarted() const { return !MapInterface || MapInterface->Started(); }
void MapOverlay::ShowFastPassObj(bool) {}
void MapOverlay::ShowFatigueObj(bool) {}
void MapOverlay::Subscribe() {}
Routine MapOverlay::OpenAreaStageWnd(Ref<AreaStage>) {
    Lock = false;
    co_return;
}
Routine MapOverlay::OpenEventWnd() {
    Lock = false;
    co_return;
}
void MapOverlay::SendSaveStageStory(uint32_t) { Lock = false; }
Routine MapOverlay::OpenStageHandle() { co_return; }
Routine MapOverlay::OpenSallyHandle() { co_return; }
