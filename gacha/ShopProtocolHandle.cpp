#include "gacha/ShopProtocolHandle.h"

#include <span>

#include "app/GData.h"
#include "gacha/ShopManager.h"
#include "app/Screens/MainScreen.h"

using namespace GameCore::ShopSystem::Protocols;

ShopProtocolHandle::ShopProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_LoadShop>(this, &ShopProtocolHandle::Handle);
}

void ShopProtocolHandle::Handle(const M2C_LoadShop& message) {
    GData::Get<ShopManager>().LoadShop(std::span(message.ShopDatas.Items()));
    MainScreen::CheckLoadTheOpenMainScreen();
}
