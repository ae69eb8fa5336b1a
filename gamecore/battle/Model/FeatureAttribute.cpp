/*
 * Keeps a unit's features and sums the damage reduction of their rows. Without a feature table the
 * list is still stored, so HaveFeature keeps working.
 */
#include "gamecore/battle/Model/FeatureAttribute.h"

#include <algorithm>

#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/FeatureSetting.h"

namespace GameCore::BattleSystem::Model {

// Replaces the list but adds to DamageDecRate, so a repeated call would stack the reduction. A
// feature listed twice also adds its rate twice.
void FeatureAttribute::Initialize(const GameSettingContext& context, std::span<const HeroSystem::Feature> features) {
    Features.assign(features.begin(), features.end());
    if (!context.Feature) return;
    for (HeroSystem::Feature feature : Features) {
        if (feature == HeroSystem::Feature::NONE) continue;
        const HeroSystem::FeatureSetting* row = context.Feature->Find(feature);
        if (row && row->Effect == HeroSystem::FeatureEffect::DAMAGE_DEC) DamageDecRate = DamageDecRate + row->Parameter;
    }
}

bool FeatureAttribute::HaveFeature(HeroSystem::Feature feature) const {
    return std::find(Features.begin(), Features.end(), feature) != Features.end();
}

}  // namespace GameCore::BattleSystem::Model
