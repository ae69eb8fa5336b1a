// A badge strengthening (or combining) recipe: money and up to four item and amount pairs.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Settings/SettingInfo.h"
#include "gamecore/ItemSystem/ItemEnums.h"

namespace GameCore::ItemSystem {

struct ItemMaterialInfo {
    uint32_t ItemId = 0;
    uint32_t Amount = 0;
    bool operator==(const ItemMaterialInfo&) const = default;
};

class StrengthenCombineSetting : public Velmo::Settings::IIndexableSettingEntry<uint32_t> {
public:
    uint32_t Id = 0;
    ItemSystem::StrengthenType StrengthenType = ItemSystem::StrengthenType::NONE;
    uint32_t CostMoney = 0;
    uint32_t NeedItemA = 0;
    uint32_t Item_A_Amount = 0;
    uint32_t NeedItemB = 0;
    uint32_t Item_B_Amount = 0;
    uint32_t NeedItemC = 0;
    uint32_t Item_C_Amount = 0;
    uint32_t NeedItemD = 0;
    uint32_t Item_D_Amount = 0;
    Velmo::String Comment;

    uint32_t Index() const override { return Id; }
    bool OnLoadFinished() override { return Id != 0; }

    // The pairs A to D whose item and amount are both set, one entry per item in first-seen order
    // with the amounts of a repeated item added up.
    std::vector<ItemMaterialInfo> NeedMaterials() const;

    VELMO_RECORD(StrengthenCombineSetting, "GameCore.ItemSystem.StrengthenCombineSetting",
                 ::Velmo::Serialization::Object, Id, StrengthenType, CostMoney, NeedItemA, Item_A_Amount, NeedItemB,
                 Item_B_Amount, NeedItemC, Item_C_Amount, NeedItemD, Item_D_Amount, Comment)
    VELMO_SETTING(StrengthenCombineSetting, VELMO_FILES("strengthen_combine.xml"), (Id, "id"), (StrengthenType, "type"),
                  (CostMoney, "cost_money"), (NeedItemA, "need_item_a"), (Item_A_Amount, "item_a_amount"),
                  (NeedItemB, "need_item_b"), (Item_B_Amount, "item_b_amount"), (NeedItemC, "need_item_c"),
                  (Item_C_Amount, "item_c_amount"), (NeedItemD, "need_item_d"), (Item_D_Amount, "item_d_amount"),
                  (Comment, "comment"))
};

}  // namespace GameCore::ItemSystem
