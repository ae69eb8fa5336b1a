#include "heroes/HeroesFeature.h"

#include "app/GData.h"
#include "app/Network/Network.h"
#include "app/Screens/HeroPictures.h"
#include "heroes/EquipmentHeroParts.h"
#include "heroes/HeroExtensions.h"
#include "heroes/HeroManager.h"
#include "heroes/HeroProtocolHandle.h"
#include "heroes/HeroesWindows.h"

void HeroesFeature::Install() {
    GData::Install<HeroManager>();
    Network::AddProtocolHandle<HeroProtocolHandle>(RoutingOrder::HeroProtocolHandle);
    HeroesWindows::Register();
    EquipmentHeroParts::Install();
    // The options window's hero figure.
    HeroPictures::GetBodyPath = [](const HeroPictures::HeroBook& book) { return HeroExtensions::GetBodyPath(book); };
    HeroPictures::GetFacePath = [](const HeroPictures::HeroBook& book, std::string_view face) {
        return HeroExtensions::GetFacePath(book, face);
    };
    HeroPictures::SetHeroPicPosition = [](const HeroPictures::HeroBook& book, Velmo::Engine::Image& body,
                                          Velmo::Engine::Image& face) {
        HeroExtensions::SetHeroPicPosition(book, &body, &face);
    };
}
