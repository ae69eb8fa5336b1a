#include "gacha/IAPProtocolHandle.h"

#include <span>

#include "app/GData.h"
#include "gacha/IAPShopManager.h"
#include "app/Screens/MainScreen.h"

using namespace GameCore::IAPSystem;

IAPProtocolHandle::IAPProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_LoadIAPShop>(this, &IAPProtocolHandle::Handle);
}

void IAPProtocolHandle::Handle(const M2C_LoadIAPShop& message) {
    GData::Get<IAPShopManager>().LoadIAPShop(std::span(message.IAPShopDatas.Items()));
    MainScreen::CheckLoadTheOpenMainScreen();
}
