/*
 * Routes the banner list message: its handler stores the list, marks it loaded and then asks the
 * main screen whether it can open.
 */
#include "app/Handlers/BannerProtocolHandle.h"

#include <span>

#include "app/GData.h"
#include "app/Managers/BannerManager.h"
#include "app/Screens/MainScreen.h"

using namespace GameCore::BannerSystem;

BannerProtocolHandle::BannerProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_LoadBanner>(this, &BannerProtocolHandle::Handle);
}

void BannerProtocolHandle::Handle(const M2C_LoadBanner& message) {
    // assign replaces the old list, so a repeated message does not add duplicates.
    GData::BannerManager().BannerDatas.assign(message.BannerDatas.begin(), message.BannerDatas.end());
    GData::BannerManager().IsLoad = true;
    MainScreen::CheckLoadTheOpenMainScreen();
}
