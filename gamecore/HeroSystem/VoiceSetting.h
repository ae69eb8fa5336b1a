// A voice line of a hero sub group: when it plays, its subtitle and sound file, and whether the
// hero's voice list shows it.
#pragma once

#include <cstdint>

#include "core/Settings/SettingInfo.h"
#include "gamecore/HeroSystem/HeroEnums.h"

namespace GameCore::HeroSystem {

// The row has no id of its own: it is a grouping entry, so several rows may share one group_id and
// belong together under it.
class VoiceSetting : public Velmo::Settings::IGroupingSettingEntry<uint32_t> {
public:
    uint32_t HeroGroup = 0;
    Velmo::String Name;
    VoiceShow Show = VoiceShow::No;
    uint32_t UseGroup = 0;
    VoiceUse Use = VoiceUse::None;
    Velmo::String Text;
    Velmo::String FileName;
    uint32_t SpineFace = 0;
    Velmo::String Parameter1;
    Velmo::String Parameter2;
    Velmo::String Parameter3;
    Velmo::String Parameter4;
    Velmo::String Parameter5;

    uint32_t GroupKey() const override { return HeroGroup; }
    // A row whose group_id is absent or 0 keeps the default 0 and fails the check, so 0 is no
    // valid group.
    bool OnLoadFinished() override { return HeroGroup != 0; }

    // Only Yes counts as shown; the default No hides a row that leaves the column out.
    bool IsShow() const { return Show == VoiceShow::Yes; }

    // This list and the column list below name the same members; a new field needs an entry in
    // both to be serialized and read from voice.xml.
    VELMO_RECORD(VoiceSetting, "GameCore.HeroSystem.VoiceSetting", ::Velmo::Serialization::Object, HeroGroup, Name, Show,
                 UseGroup, Use, Text, FileName, SpineFace, Parameter1, Parameter2, Parameter3, Parameter4, Parameter5)
    VELMO_SETTING(VoiceSetting, VELMO_FILES("voice.xml"), (HeroGroup, "group_id"), (Name, "name"), (Show, "show"),
                  (UseGroup, "use_group"), (Use, "use"), (Text, "text"), (FileName, "file_name"),
                  (SpineFace, "spine_face"), (Parameter1, "parameter1"), (Parameter2, "parameter2"),
                  (Parameter3, "parameter3"), (Parameter4, "parameter4"), (Parameter5, "parameter5"))
};

}  // namespace GameCore::HeroSystem
