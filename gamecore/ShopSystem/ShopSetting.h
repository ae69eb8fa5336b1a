// The shop table: a shop's place among the shops and on the town map, and its keeper figure.
#pragma once

#include <cstdint>

#include "core/Settings/SettingInfo.h"
#include "gamecore/Solution.h"

namespace GameCore::ShopSystem {

// A row is identified by Id, which Index hands to the table as its key. The yes/no columns are
// stored as Solution values and read through the bool methods.
class ShopSetting : public Velmo::Settings::IIndexableSettingEntry<uint32_t> {
public:
    uint32_t Id = 0;
    int32_t Order = 0;
    Velmo::String Name;
    Velmo::String ButtonPic;
    // Starts at NO, so a row shows no map point unless the column says so; the position below
    // starts at 0, 0 and cannot itself tell whether a point exists.
    Solution HaveMapPointSolution = Solution::NO;
    float MapPositionX = 0;
    float MapPositionY = 0;
    Velmo::String BackgroundPath;
    uint32_t NPC = 0;
    Solution NPCIsFlipSolution = Solution::NO;
    float NPCPositionX = 0;
    float NPCPositionY = 0;
    uint32_t NPCVoiceId = 0;

    bool HaveMapPoint() const { return HaveMapPointSolution == Solution::YES; }
    bool NPCIsFlip() const { return NPCIsFlipSolution == Solution::YES; }

    uint32_t Index() const override { return Id; }
    // Id 0 is the value before loading, so a row that never got an id reports failure here.
    bool OnLoadFinished() override { return Id != 0; }

    // A new column needs its field in both lists, and the XML names are separate from the field
    // names: ButtonPic is read from "btn".
    VELMO_RECORD(ShopSetting, "GameCore.ShopSystem.ShopSetting", ::Velmo::Serialization::Object, Id, Order, Name,
                 ButtonPic, HaveMapPointSolution, MapPositionX, MapPositionY, BackgroundPath, NPC, NPCIsFlipSolution,
                 NPCPositionX, NPCPositionY, NPCVoiceId)
    VELMO_SETTING(ShopSetting, VELMO_FILES("shop.xml"), (Id, "id"), (Order, "order"), (Name, "name"),
                  (ButtonPic, "btn"), (HaveMapPointSolution, "have_map_point"), (MapPositionX, "map_position_x"),
                  (MapPositionY, "map_position_y"), (BackgroundPath, "background_path"), (NPC, "npc"),
                  (NPCIsFlipSolution, "npc_is_flip"), (NPCPositionX, "npc_position_x"),
                  (NPCPositionY, "npc_position_y"), (NPCVoiceId, "npc_voice"))
};

}  // namespace GameCore::ShopSystem
