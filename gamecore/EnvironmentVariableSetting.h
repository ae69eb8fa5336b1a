// A row of the string environment table.
#pragma once

#include "core/Settings/SettingInfo.h"
#include "gamecore/EnvironmentVariableDefine.h"

namespace GameCore {

class EnvironmentVariableSetting : public Velmo::Settings::IIndexableSettingEntry<EnvironmentVariableDefine> {
public:
    // Starts at 0, which matches no enumerator, since the ids begin at 1.
    EnvironmentVariableDefine Id{};
    Velmo::String Value;

    EnvironmentVariableDefine Index() const override { return Id; }
    // Returns false for an id of 0 or below, which includes a row whose id was never set. There is
    // no upper check: 8 passes although the last named id is 7.
    bool OnLoadFinished() override { return static_cast<int32_t>(Id) > 0; }

    VELMO_RECORD(EnvironmentVariableSetting, "GameCore.EnvironmentVariableSetting", ::Velmo::Serialization::Object, Id,
                 Value)
    VELMO_SETTING(EnvironmentVariableSetting, VELMO_FILES("environment_variable.xml"), (Id, "id"), (Value, "value"))
};

}  // namespace GameCore
