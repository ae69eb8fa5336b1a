// The buff row, read from two files into one table.
#pragma once

#include <cstdint>

#include "core/Settings/SettingInfo.h"

namespace GameCore::BattleSystem {

class BuffSetting : public Velmo::Settings::IIndexableSettingEntry<uint32_t> {
public:
    uint32_t Id = 0;

    uint32_t Index() const override { return Id; }
    bool OnLoadFinished() override { return Id != 0; }

    VELMO_RECORD(BuffSetting, "GameCore.BattleSystem.BuffSetting", ::Velmo::Serialization::Object, Id)
    VELMO_SETTING(BuffSetting, VELMO_FILES("buff_character.xml", "buff_common.xml"), (Id, "id"))
};

}  // namespace GameCore::BattleSystem
