#include "home/GiftBoxProtocolHandle.h"

#include <span>

#include "app/GData.h"
#include "home/GiftBoxManager.h"
#include "app/Screens/MainScreen.h"

using namespace GameCore::GiftBoxSystem::Protocols;

GiftBoxProtocolHandle::GiftBoxProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_LoadGiftBoxs>(this, &GiftBoxProtocolHandle::Handle);
    router.Register<M2C_LoadSystemGift>(this, &GiftBoxProtocolHandle::Handle);
}

void GiftBoxProtocolHandle::Handle(const M2C_LoadGiftBoxs& message) {
    GData::Get<GiftBoxManager>().LoadGift(std::span(message.GiftDatas.Items()),
                                          std::span(message.SystemGiftRecords.Items()));
    MainScreen::CheckLoadTheOpenMainScreen();
}

void GiftBoxProtocolHandle::Handle(const M2C_LoadSystemGift& message) {
    GData::Get<GiftBoxManager>().LoadSystemGift(std::span(message.Gifts.Items()));
    MainScreen::CheckLoadTheOpenMainScreen();
}
