#include "home/LoginGiftProtocolHandle.h"

#include <span>

#include "app/GData.h"
#include "home/LoginGiftManager.h"
#include "app/Screens/MainScreen.h"

using namespace GameCore::LoginGiftSystem::Protocols;

LoginGiftProtocolHandle::LoginGiftProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_LoadLoginGift>(this, &LoginGiftProtocolHandle::Handle);
}

void LoginGiftProtocolHandle::Handle(const M2C_LoadLoginGift& message) {
    GData::Get<LoginGiftManager>().LoadLoginGift(std::span(message.LoginGiftDatas.Items()));
    MainScreen::CheckLoadTheOpenMainScreen();
}
