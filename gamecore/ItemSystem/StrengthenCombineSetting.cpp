/*
 * Gathers a recipe's four fixed item columns into one list of materials without repeats.
 */
#include "gamecore/ItemSystem/StrengthenCombineSetting.h"

#include <algorithm>

namespace GameCore::ItemSystem {

std::vector<ItemMaterialInfo> StrengthenCombineSetting::NeedMaterials() const {
    std::vector<ItemMaterialInfo> materials;
    const ItemMaterialInfo pairs[] = {
        {NeedItemA, Item_A_Amount}, {NeedItemB, Item_B_Amount}, {NeedItemC, Item_C_Amount}, {NeedItemD, Item_D_Amount}};
    // Pairs (7, 2), (9, 1), (7, 3), (0, 4) give (7, 5) and (9, 1): the second 7 joins the first,
    // and the pair without an item is skipped.
    for (const ItemMaterialInfo& pair : pairs) {
        if (pair.ItemId == 0 || pair.Amount == 0) continue;
        auto held = std::find_if(materials.begin(), materials.end(),
                                 [&](const ItemMaterialInfo& m) { return m.ItemId == pair.ItemId; });
        if (held != materials.end())
            held->Amount += pair.Amount;
        else
            materials.push_back(pair);
    }
    return materials;
}

}  // namespace GameCore::ItemSystem
