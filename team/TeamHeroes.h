// What the team screens share: the battle hero a slot or card shows (its record with its worn
// badges and crystals), table costs, the player's cost limit, and the sign-and-percent texts of a
// style's secondary values.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "gamecore/BattleSystem/BattleStyleSetting.h"
#include "gamecore/battle/Model/BattleHero.h"

namespace TeamHeroes {

using HeroPtr = std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::HeroData>;
using BattleHeroPtr = std::shared_ptr<GameCore::BattleSystem::Model::BattleHero>;
using GameCore::HeroSystem::Protocols::Structure::NowBattleStyle;

// None when the hero has no table row.
BattleHeroPtr Build(const HeroPtr& hero, NowBattleStyle style);
bool HasRow(const HeroPtr& hero);
// The table Cost, 0 without a row.
int32_t Cost(const HeroPtr& hero);
// PartyCostLimit of the player level's row; none without a row.
std::optional<int32_t> CostLimit();

// The picture name of a style row ("Attack" to "Special") with a suffix; empty for no row or
// another style value.
std::string StylePicName(const GameCore::BattleSystem::BattleStyleSetting* style, const std::string& suffix);

// The sign text (3154 for 0 or more, 3155 below) and floor(|value × 100|).
struct Percent {
    uint32_t SignText;
    int64_t Whole;
};
Percent PercentOf(float value);
// The format text with the sign text and the whole percent as its two arguments.
std::string PercentText(uint32_t formatText, float value);

}  // namespace TeamHeroes
