// The cost of a hero's rank-up: money and up to four materials.
#pragma once

#include <array>
#include <cstdint>

#include "core/Settings/SettingInfo.h"

namespace GameCore::HeroSystem {

struct HeroMaterialInfo {
    uint32_t ItemId = 0;
    uint32_t Amount = 0;
    // Compares item and amount together, so the same item with a different amount is unequal.
    bool operator==(const HeroMaterialInfo&) const = default;
};

class DemandMaterialSetting : public Velmo::Settings::IIndexableSettingEntry<uint32_t> {
public:
    uint32_t Id = 0;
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
    // Id 0 is what a default-constructed entry has, so it gives false here and cannot serve as a
    // real index.
    bool OnLoadFinished() override { return Id != 0; }

    // A, B, C, D in that order, empty slots (item 0) included.
    std::array<HeroMaterialInfo, 4> Materials() const {
        // The position is the slot: index 0 is A and index 3 is D. With only A set to item 501,
        // amount 3, the result is {501, 3} and three {0, 0} pairs, so a caller has to pass over
        // item 0 itself. The array is built anew on each call; changing it leaves the setting as
        // it was.
        return {HeroMaterialInfo{NeedItemA, Item_A_Amount}, HeroMaterialInfo{NeedItemB, Item_B_Amount},
                HeroMaterialInfo{NeedItemC, Item_C_Amount}, HeroMaterialInfo{NeedItemD, Item_D_Amount}};
    }

    // A further material slot needs its two fields, a larger array in Materials, and entries in
    // both the record list and the setting list below.
    VELMO_RECORD(DemandMaterialSetting, "GameCore.HeroSystem.DemandMaterialSetting", ::Velmo::Serialization::Object, Id,
                 CostMoney, NeedItemA, Item_A_Amount, NeedItemB, Item_B_Amount, NeedItemC, Item_C_Amount, NeedItemD,
                 Item_D_Amount, Comment)
    VELMO_SETTING(DemandMaterialSetting, VELMO_FILES("demand_material.xml"), (Id, "id"), (CostMoney, "cost_money"),
                  (NeedItemA, "need_item_a"), (Item_A_Amount, "item_a_amount"), (NeedItemB, "need_item_b"),
                  (Item_B_Amount, "item_b_amount"), (NeedItemC, "need_item_c"), (Item_C_Amount, "item_c_amount"),
                  (NeedItemD, "need_item_d"), (Item_D_Amount, "item_d_amount"), (Comment, "comment"))
};

}  // namespace GameCore::HeroSystem
