// The word that names an element in sprite names ("Land" ... "Deity"), "None" for the rest.
#pragma once

#include <string>

#include "gamecore/HeroSystem/Element.h"

inline std::string ElementName(GameCore::HeroSystem::Element element) {
    using GameCore::HeroSystem::Element;
    switch (element) {
        case Element::LAND: return "Land";
        case Element::WATER: return "Water";
        case Element::FIRE: return "Fire";
        case Element::WIND: return "Wind";
        case Element::LIGHT: return "Light";
        case Element::DARK: return "Dark";
        case Element::DEITY: return "Deity";
        default: return "None";
    }
}
