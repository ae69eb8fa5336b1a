#include "heroes/HeroManager.h"

void HeroManager::LoadHero(std::span<const GameCore::HeroSystem::HeroBase::HeroPtr> heros) {
    CharacterHeroManagerBase::LoadHero(heros);
    IsLoad = true;
}
