// The client's hero store over the shared one, with its loaded flag. The heroes subsystem
// completes it.
#pragma once

#include <memory>
#include <span>

#include "gamecore/HeroSystem/HeroBase/CharacterHeroManagerBase.h"

class HeroManager : public GameCore::HeroSystem::HeroBase::CharacterHeroManagerBase {
public:
    using CharacterHeroManagerBase::CharacterHeroManagerBase;

    bool IsLoad = false;

    // The base load, then IsLoad.
    void LoadHero(std::span<const GameCore::HeroSystem::HeroBase::HeroPtr> heros) override;
};
