/*
 * Hooks the hero code into the app: it installs the hero store, the protocol handler, the window
 * creator and the equipment parts, then fills three picture hooks so that app-side screens reach
 * HeroExtensions through function pointers.
 */
#include "heroes/HeroesFeature.h"

#include "app/GData.h"
#include "app/Network/Network.h"
#include "app/Screens/HeroPictureHooks.h"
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
    HeroPictureHooks::GetBodyPath = [](const HeroPictureHooks::HeroBook& book) {
        return HeroExtensions::GetBodyPath(book);
    };
    HeroPictureHooks::GetFacePath = [](const HeroPictureHooks::HeroBook& book, std::string_view face) {
        return HeroExtensions::GetFacePath(book, face);
    };
    HeroPictureHooks::SetHeroPicPosition = [](const HeroPictureHooks::HeroBook& book, Velmo::Engine::Image& body,
                                              Velmo::Engine::Image& face) {
        // The hook receives references while the helper takes pointers, so neither image pointer
        // is null here.
        HeroExtensions::SetHeroPicPosition(book, &body, &face);
    };
}
