// A row of the item table: every item an account can hold (consumables, materials, badges,
// crystals, treasures), with what using or obtaining it does.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Settings/SettingInfo.h"
#include "gamecore/ItemSystem/ItemEnums.h"
#include "gamecore/Solution.h"

namespace GameCore::ItemSystem {

class ItemSetting : public Velmo::Settings::IIndexableSettingEntry<uint32_t> {
public:
    uint32_t Id = 0;
    Velmo::String FolderName;
    Velmo::String Icon;
    Velmo::String Name;
    ItemSystem::ItemType ItemType = ItemSystem::ItemType::Consumables;
    int32_t Rank = 0;
    ItemSystem::ItemFeature ItemFeature = ItemSystem::ItemFeature::NormalItem;
    // Treasures: the special-item row of the contents. Otherwise the feature's value.
    int32_t Parameter1 = 0;
    // Treasures: draws per item opened (0 counts as 1).
    int32_t Parameter2 = 0;
    int32_t Parameter3 = 0;
    int32_t RecyclePrice = 0;
    Velmo::String Comment;
    Solution IsStacked = Solution::NO;
    Velmo::String DropStageInfo;

    uint32_t Index() const override { return Id; }
    bool OnLoadFinished() override { return Id != 0; }

    // A random or all-in treasure with contents (a choice treasure is opened by the player).
    bool CanOpenTreasure() const {
        return Parameter1 >= 1 && (ItemFeature == ItemSystem::ItemFeature::RepeatTeasure ||
                                   ItemFeature == ItemSystem::ItemFeature::NotRepeatTeasure ||
                                   ItemFeature == ItemSystem::ItemFeature::AllGetTeasure);
    }
    // The stages that drop it, split at "#"; a piece that is not an unsigned number throws
    // Velmo::FormatException naming the row.
    std::vector<uint32_t> DropStageIds() const;

    VELMO_RECORD(ItemSetting, "GameCore.ItemSystem.ItemSetting", ::Velmo::Serialization::Object, Id, FolderName, Icon,
                 Name, ItemType, Rank, ItemFeature, Parameter1, Parameter2, Parameter3, RecyclePrice, Comment,
                 IsStacked, DropStageInfo)
    VELMO_SETTING(ItemSetting, VELMO_FILES("item.xml"), (Id, "id"), (FolderName, "folder"), (Icon, "icon"),
                  (Name, "name"), (ItemType, "type"), (Rank, "rank"), (ItemFeature, "feature"),
                  (Parameter1, "parameter1"), (Parameter2, "parameter2"), (Parameter3, "parameter3"),
                  (RecyclePrice, "recycle_price"), (Comment, "comment"), (IsStacked, "can_stacked"),
                  (DropStageInfo, "drop_stage"))
};

}  // namespace GameCore::ItemSystem
