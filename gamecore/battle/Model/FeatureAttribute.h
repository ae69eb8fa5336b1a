// The features (traits) of a unit and the damage reduction their rows give; heroes and monsters
// fill it once from their row.
#pragma once

#include <span>
#include <vector>

#include "gamecore/HeroSystem/HeroEnums.h"

namespace GameCore {
class GameSettingContext;
}

namespace GameCore::BattleSystem::Model {

class FeatureAttribute {
public:
    float DamageDecRate = 0;
    std::vector<HeroSystem::Feature> Features;

    // Keeps the features; each one other than NONE whose row reduces damage adds its rate.
    void Initialize(const GameSettingContext& context, std::span<const HeroSystem::Feature> features);
    bool HaveFeature(HeroSystem::Feature feature) const;
};

}  // namespace GameCore::BattleSystem::Model
