// What the favorability panel shows of one hero: its favorability level, what the next level
// still needs, and the bonuses of its sub group with the level that opens each.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/FavorabilityBuffSetting.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"

struct HeroLinkInfo {
    using HeroPtr = std::shared_ptr<const GameCore::HeroSystem::Protocols::Structure::HeroData>;
    using BuffRows = std::vector<std::shared_ptr<GameCore::HeroSystem::FavorabilityBuffSetting>>;

    HeroPtr Hero;
    uint32_t HeroBaseGroupId = 0;
    int32_t Level = 0;

    // The hero's level as it is now; both numbers stay 0 without game data or hero.
    HeroLinkInfo(const GameCore::GameSettingContext* settings, HeroPtr hero);
    HeroLinkInfo(uint32_t baseGroupId, int32_t level) : HeroBaseGroupId(baseGroupId), Level(level) {}

    bool IsFavorability() const { return Hero != nullptr; }
    std::string GetHeroName(const GameCore::GameSettingContext& settings) const;
    // What the next level still needs; 0 at the highest level and without a hero.
    int32_t LevelUpNeedExp(const GameCore::GameSettingContext& settings) const;
    bool FavorabilityBuffIsOpen(int32_t needLevel) const;
    // The sub group's bonus rows in table order; empty without data, hero or group.
    BuffRows GetFavorabilityBuffSettings(const GameCore::GameSettingContext* settings) const;
};
