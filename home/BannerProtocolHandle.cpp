/*
 * Registers for M2C_LoadBanner and, on each one, stores its banners, marks the store loaded and
 * last asks MainScreen for its opening check, so that the check runs with the store already
 * filled.
 */
#include "home/BannerProtocolHandle.h"

#include <span>

#include "app/GData.h"
#include "app/Screens/MainScreen.h"
#include "core/Loggers/Logger.h"
#include "home/BannerManager.h"

using namespace GameCore::BannerSystem;

BannerProtocolHandle::BannerProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_LoadBanner>(this, &BannerProtocolHandle::Handle);
}

void BannerProtocolHandle::Handle(const M2C_LoadBanner& message) {
    Velmo::Loggers::Logger::Instance().Debug("Handle M2C_LoadBanner");
    auto& store = GData::Get<BannerManager>();
    store.UpdateBanner(std::span(message.BannerDatas.Items()));
    store.IsLoad = true;
    MainScreen::CheckLoadTheOpenMainScreen();
}
