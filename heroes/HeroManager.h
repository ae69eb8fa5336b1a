// The client's hero store over the shared one, with its loaded flag.
#pragma once

#include <memory>
#include <span>

#include "app/GData.h"
#include "gamecore/HeroSystem/HeroBase/CharacterHeroManagerBase.h"

class HeroManager : public GameCore::HeroSystem::HeroBase::CharacterHeroManagerBase, public ClientStore {
public:
    static constexpr StoreSlot Slot = StoreSlot::HeroManager;
    bool DataLoaded() const override { return IsLoad; }
    void ResetDataLoaded() override { IsLoad = false; }

    using CharacterHeroManagerBase::CharacterHeroManagerBase;

    bool IsLoad = false;

    // The base load, then IsLoad.
    void LoadHero(std::span<const GameCore::HeroSystem::HeroBase::HeroPtr> heros) override;
};
