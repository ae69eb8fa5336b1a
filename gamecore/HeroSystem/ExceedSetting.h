// The exceed (limit break) tables: the steps of a hero's exceed group with the statistics each
// raises, and the item groups usable as exceed material for a hero group.
#pragma once

#include <cstdint>

#include "core/Settings/SettingInfo.h"
#include "gamecore/HeroSystem/HeroEnums.h"

namespace GameCore::HeroSystem {

// Several rows may share a GroupId; each describes one step, and GetMaxExceedTimes walks the whole
// group to find the highest. ExceedTimes is not part of the key, so one particular step has to be
// searched for inside the group.
class ExceedSetting : public Velmo::Settings::IGroupingSettingEntry<uint32_t> {
public:
    uint32_t GroupId = 0;
    uint32_t ExceedTimes = 0;
    // Each effect goes with the parameter of the same number. ExceedEffect::NONE has no XML text,
    // so it comes from this initial value and not from a table cell.
    ExceedEffect Effect1 = ExceedEffect::NONE;
    int32_t EffectParameter1 = 0;
    ExceedEffect Effect2 = ExceedEffect::NONE;
    int32_t EffectParameter2 = 0;
    ExceedStyle Style = ExceedStyle::NONE;
    ExceedStyleEffect StyleEffect = ExceedStyleEffect::NONE;
    float StyleEffectParameter = 0;

    uint32_t GroupKey() const override { return GroupId; }
    // False for a row whose group is 0 or was never set.
    bool OnLoadFinished() override { return GroupId != 0; }

    VELMO_RECORD(ExceedSetting, "GameCore.HeroSystem.ExceedSetting", ::Velmo::Serialization::Object, GroupId, ExceedTimes,
                 Effect1, EffectParameter1, Effect2, EffectParameter2, Style, StyleEffect, StyleEffectParameter)
    VELMO_SETTING(ExceedSetting, VELMO_FILES("exceed.xml"), (GroupId, "group_id"), (ExceedTimes, "exceed_times"),
                  (Effect1, "effect_1"), (EffectParameter1, "effect_parameter_1"), (Effect2, "effect_2"),
                  (EffectParameter2, "effect_parameter_2"), (Style, "style"), (StyleEffect, "style_effect"),
                  (StyleEffectParameter, "style_effect_parameter"))
};

// Grouped by the item side: a look-up starts from an ExceedItemId and gives the rows naming its
// hero groups. Going from a hero group to its items means walking the groups.
class ExceedItemSetting : public Velmo::Settings::IGroupingSettingEntry<uint32_t> {
public:
    uint32_t ExceedItemId = 0;
    uint32_t HeroGroupId = 0;

    uint32_t GroupKey() const override { return ExceedItemId; }
    // Tests the key alone; a row with HeroGroupId 0 still passes.
    bool OnLoadFinished() override { return ExceedItemId != 0; }

    VELMO_RECORD(ExceedItemSetting, "GameCore.HeroSystem.ExceedItemSetting", ::Velmo::Serialization::Object,
                 ExceedItemId, HeroGroupId)
    VELMO_SETTING(ExceedItemSetting, VELMO_FILES("exceed_item.xml"), (ExceedItemId, "exceed_item_id"),
                  (HeroGroupId, "hero_group_id"))
};

}  // namespace GameCore::HeroSystem
