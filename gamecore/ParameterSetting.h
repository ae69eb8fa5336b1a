// A row of the integer parameter table.
#pragma once

#include <cstdint>

#include "core/Settings/SettingInfo.h"
#include "gamecore/ParameterDefine.h"

namespace GameCore {

// The row gives its own Id as the index key, so a parameter is found by its ParameterDefine value.
class ParameterSetting : public Velmo::Settings::IIndexableSettingEntry<ParameterDefine> {
public:
    ParameterDefine Id{};
    int32_t Value = 0;

    ParameterDefine Index() const override { return Id; }
    // A row that set no id still has the zero value and returns false here. Value is not checked,
    // so 0 and negative numbers pass.
    bool OnLoadFinished() override { return Id != ParameterDefine{}; }

    VELMO_RECORD(ParameterSetting, "GameCore.ParameterSetting", ::Velmo::Serialization::Object, Id, Value)
    VELMO_SETTING(ParameterSetting, VELMO_FILES("parameter.xml"), (Id, "id"), (Value, "value"))
};

}  // namespace GameCore
