// What a trait does in battle, keyed by the trait.
#pragma once

#include "core/Settings/SettingInfo.h"
#include "gamecore/HeroSystem/HeroEnums.h"

namespace GameCore::HeroSystem {

class FeatureSetting : public Velmo::Settings::IIndexableSettingEntry<HeroSystem::Feature> {
public:
    // The member has the same name as its enumeration and hides it inside the class, so the type
    // must be written with its namespace.
    HeroSystem::Feature Feature = HeroSystem::Feature::NONE;
    FeatureEffect Effect = FeatureEffect::NONE;
    float Parameter = 0;

    HeroSystem::Feature Index() const override { return Feature; }
    // The enumeration is signed, so the test fails for negative values as well as for NONE. A
    // scoped enumeration needs the cast to be compared with 0.
    bool OnLoadFinished() override { return static_cast<int32_t>(Feature) > 0; }

    VELMO_RECORD(FeatureSetting, "GameCore.HeroSystem.FeatureSetting", ::Velmo::Serialization::Object, Feature, Effect,
                 Parameter)
    VELMO_SETTING(FeatureSetting, VELMO_FILES("feature.xml"), (Feature, "feature"), (Effect, "effect"),
                  (Parameter, "parameter"))
};

}  // namespace GameCore::HeroSystem
