#include "heroes/HeroProtocolHandle.h"

#include <span>

#include "app/GData.h"
#include "app/Screens/MainScreen.h"
#include "gacha/DrawCardManager.h"
#include "heroes/HeroManager.h"

using namespace GameCore::HeroSystem::Protocols;

HeroProtocolHandle::HeroProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router) {
    router.Register<M2C_LoadHero>(this, &HeroProtocolHandle::Handle);
    router.Register<M2C_LoadDrawCard>(this, &HeroProtocolHandle::Handle);
}

void HeroProtocolHandle::Handle(const M2C_LoadHero& message) {
    GData::Get<HeroManager>().LoadHero(std::span(message.Heros.Items()));
    MainScreen::CheckLoadTheOpenMainScreen();
}

void HeroProtocolHandle::Handle(const M2C_LoadDrawCard& message) {
    GData::Get<DrawCardManager>().LoadDrawCard(std::span(message.DrawCards.Items()));
    MainScreen::CheckLoadTheOpenMainScreen();
}
