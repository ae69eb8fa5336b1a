// The bonuses a hero sub group gets from a favorability level on: one integer and one rate bonus
// per row.
#pragma once

#include <cstdint>

#include "core/Settings/SettingInfo.h"
#include "gamecore/HeroSystem/HeroEnums.h"

namespace GameCore::HeroSystem {

// The key is the hero group alone, so a look-up gives that group's rows for all levels, and the
// caller has to compare FavorabilityLevel itself.
class FavorabilityBuffSetting : public Velmo::Settings::IGroupingSettingEntry<uint32_t> {
public:
    uint32_t HeroGroup = 0;
    int32_t FavorabilityLevel = 0;
    // Both effects use the same enumeration; what differs is the number beside them. EffectInt
    // belongs to the whole-number ParameterInt, EffectFloat to ParameterFloat, and neither pairing
    // is checked here.
    FavorabilityBuffEffect EffectInt = FavorabilityBuffEffect::NONE;
    int32_t ParameterInt = 0;
    FavorabilityBuffEffect EffectFloat = FavorabilityBuffEffect::NONE;
    float ParameterFloat = 0;

    uint32_t GroupKey() const override { return HeroGroup; }
    // Only the group is tested; a row with both effects NONE passes.
    bool OnLoadFinished() override { return HeroGroup != 0; }

    VELMO_RECORD(FavorabilityBuffSetting, "GameCore.HeroSystem.FavorabilityBuffSetting", ::Velmo::Serialization::Object,
                 HeroGroup, FavorabilityLevel, EffectInt, ParameterInt, EffectFloat, ParameterFloat)
    VELMO_SETTING(FavorabilityBuffSetting, VELMO_FILES("favorability_buff.xml"), (HeroGroup, "group_id"),
                  (FavorabilityLevel, "favorability_level"), (EffectInt, "effect_int"), (ParameterInt, "parameter_int"),
                  (EffectFloat, "effect_float"), (ParameterFloat, "parameter_float"))
};

}  // namespace GameCore::HeroSystem
