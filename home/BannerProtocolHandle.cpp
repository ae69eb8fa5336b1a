#include "home/BannerProtocolHandle.h"

#include <span>

#include "app/GData.h"
#include "home/BannerManager.h"
#include "app/Screens/MainScreen.h"

using namespace GameCore::BannerSystem;

BannerProtocolHandle::BannerProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_LoadBanner>(this, &BannerProtocolHandle::Handle);
}

void BannerProtocolHandle::Handle(const M2C_LoadBanner& message) {
    GData::Get<BannerManager>().BannerDatas.assign(message.BannerDatas.begin(), message.BannerDatas.end());
    GData::Get<BannerManager>().IsLoad = true;
    MainScreen::CheckLoadTheOpenMainScreen();
}
