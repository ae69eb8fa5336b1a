// Every element value, for lists that offer each element once (filters, support slots).
#pragma once

#include <vector>

#include "gamecore/HeroSystem/Element.h"

namespace GameCore::HeroSystem {

class Elements {
public:
    // Ascending: NONE, LAND .. MONEY, LAND_WATER_FIRE_WIND, ALL; without NONE when skipNone.
    static std::vector<Element> GetAll(bool skipNone) {
        std::vector<Element> all{
            Element::NONE,  Element::LAND, Element::WATER, Element::FIRE,  Element::WIND,
            Element::LIGHT, Element::DARK, Element::DEITY, Element::MONEY, Element::LAND_WATER_FIRE_WIND,
            Element::ALL};
        if (skipNone) all.erase(all.begin());
        return all;
    }
};

}  // namespace GameCore::HeroSystem
