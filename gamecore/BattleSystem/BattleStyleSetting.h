// The battle-style row: the bonuses of one of a hero's two styles.
#pragma once

#include <cstdint>

#include "core/Settings/SettingInfo.h"

namespace GameCore::BattleSystem {

class BattleStyleSetting : public Velmo::Settings::IIndexableSettingEntry<uint32_t> {
public:
    uint32_t Id = 0;

    uint32_t Index() const override { return Id; }
    bool OnLoadFinished() override { return Id != 0; }

    VELMO_RECORD(BattleStyleSetting, "GameCore.BattleSystem.BattleStyleSetting", ::Velmo::Serialization::Object, Id)
    VELMO_SETTING(BattleStyleSetting, VELMO_FILES("battle_style.xml"), (Id, "id"))
};

}  // namespace GameCore::BattleSystem
