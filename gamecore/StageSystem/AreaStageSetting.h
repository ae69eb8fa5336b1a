// An area of the world map: its kind, difficulty, map picture and position.
#pragma once

#include <cstdint>

#include "core/Settings/SettingInfo.h"
#include "gamecore/StageSystem/StageEnums.h"

namespace GameCore::StageSystem {

// One row for each area, keyed by Id. Type and Degree start at an explicit NONE, so an area
// without those columns stays distinct from one that has them set.
class AreaStageSetting : public Velmo::Settings::IIndexableSettingEntry<uint32_t> {
public:
    uint32_t Id = 0;
    Velmo::String Name;
    AreaStageType Type = AreaStageType::NONE;
    AreaStageDegree Degree = AreaStageDegree::NONE;
    Velmo::String Pic;
    float Parameter1 = 0;
    float Parameter2 = 0;

    uint32_t Index() const override { return Id; }
    // False for id 0, the value a row holds before its id is read.
    bool OnLoadFinished() override { return Id != 0; }

    // The record list and the XML list below name the same seven fields; extend both together.
    VELMO_RECORD(AreaStageSetting, "GameCore.StageSystem.AreaStageSetting", ::Velmo::Serialization::Object, Id, Name,
                 Type, Degree, Pic, Parameter1, Parameter2)
    VELMO_SETTING(AreaStageSetting, VELMO_FILES("area_stage.xml"), (Id, "id"), (Name, "name"), (Type, "type"),
                  (Degree, "degree"), (Pic, "pic"), (Parameter1, "parameter1"), (Parameter2, "parameter2"))
};

}  // namespace GameCore::StageSystem
