/*
 * Picks one rate column of a counter row by switching on the attacking element, with a default
 * branch so that an unlisted value still yields a rate.
 */
#include "gamecore/BattleSystem/ElementCounterSetting.h"

namespace GameCore::BattleSystem {

float ElementCounterSetting::GetElementCounter(HeroSystem::Element element) const {
    using HeroSystem::Element;
    switch (element) {
    case Element::LAND: return Land;
    case Element::WATER: return Water;
    case Element::FIRE: return Fire;
    case Element::WIND: return Wind;
    case Element::LIGHT: return Light;
    case Element::DARK: return Dark;
    case Element::DEITY: return Deity;
    default: return None;
    }
}

}  // namespace GameCore::BattleSystem
