#include "app/Screens/MainScreen.h"

#include "app/GData.h"
#include "core/Loggers/Logger.h"

namespace {

bool g_AllDataLoaded = false;

}  // namespace

MainScreen* MainScreen::Instance() { return nullptr; }

void MainScreen::CheckLoadTheOpenMainScreen() {
    if (g_AllDataLoaded || !GData::IsAllDataLoad()) return;
    g_AllDataLoaded = true;
    GData::IsFirsLogin = true;
    Velmo::Loggers::Logger::Instance().Notice("All account data loaded.");
}

void MainScreen::IntoChangeMask(std::function<void()>, ChangeMask::MaskType, bool) {}

void MainScreen::OutChangeMask(std::function<void()>) {}

void MainScreen::OutChangeMask() {}

void MainScreen::CreateTip(Velmo::Engine::Vector3, const std::string&) {}

void MainScreen::OpenMainWnd() {}

void MainScreen::OpenGuideWnd(uint32_t) {}

void MainScreen::CheckBundle(std::function<void()>) {}

void MainScreen::OutCloud(std::function<void()>) {}

void MainScreen::Reset() { g_AllDataLoaded = false; }
