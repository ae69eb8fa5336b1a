// A face animation of an animated hero picture: up to three animation names played in turn.
#pragma once

#include <cstdint>

#include "core/Settings/SettingInfo.h"
#include "gamecore/HeroSystem/HeroEnums.h"

namespace GameCore::HeroSystem {

class SpineFaceSetting : public Velmo::Settings::IIndexableSettingEntry<uint32_t> {
public:
    uint32_t Id = 0;
    SpineFaceType Type = SpineFaceType::WaitFace;
    Velmo::String Action1;
    Velmo::String Action2;
    Velmo::String Action3;

    uint32_t Index() const override { return Id; }
    bool OnLoadFinished() override { return Id != 0; }

    VELMO_RECORD(SpineFaceSetting, "GameCore.HeroSystem.SpineFaceSetting", ::Velmo::Serialization::Object, Id, Type,
                 Action1, Action2, Action3)
    VELMO_SETTING(SpineFaceSetting, VELMO_FILES("spine_face.xml"), (Id, "id"), (Type, "type"), (Action1, "action1"),
                  (Action2, "action2"), (Action3, "action3"))
};

}  // namespace GameCore::HeroSystem
