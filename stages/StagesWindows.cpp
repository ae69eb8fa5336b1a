/*
 * Publishes the Create functions of two windows through the shared WindowCreators slots.
 */
#include "stages/StagesWindows.h"

#include "app/Screens/WindowCreators.h"
#include "stages/MapOverlay.h"
#include "stages/ExploreWnd.h"

void StagesWindows::Register() {
    WindowCreators::MapOverlay = &MapOverlay::Create;
    WindowCreators::ExploreWnd = &ExploreWnd::Create;
}
