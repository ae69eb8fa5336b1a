/*
 * Works out the numbers and picks behind the crystal workshop pages, with no window state of its
 * own. The hint search walks a crystal's recipes and, for each partner they name, the store's
 * items. The two layout functions turn a count and an index into sizes and offsets. The picks and
 * the list filter both go by unique id and ask the store which records are still held.
 */
#include "equipment/CrystalWorkshopRules.h"

#include <algorithm>

#include "gamecore/ItemSystem/CrystalCombineSetting.h"

namespace CrystalWorkshop {

using GameCore::ItemSystem::CrystalCombineSetting;

uint32_t Partner(uint32_t materialA, uint32_t materialB, uint32_t materialId) {
    if (materialA == materialId) return materialB;
    if (materialB == materialId) return materialA;
    return 0;
}

bool HintWithoutChoice(const ItemPtr& crystal, const Store& store) {
    if (!crystal || !crystal->EquipHero.IsEmpty()) return false;
    const auto* recipes = CrystalCombineSetting::GetCombinations(crystal->ItemId);
    if (!recipes) return false;
    for (const auto& [id, recipe] : *recipes) {
        if (!recipe) continue;
        const uint32_t partner = Partner(recipe->CrystalMaterialA, recipe->CrystalMaterialB, crystal->ItemId);
        if (partner == 0) continue;
        // The unique id test stops a crystal from pairing with itself when a recipe takes the same
        // material twice.
        for (const auto& other : store.Datas())
            if (other && other->ItemId == partner && other->UniqueId != crystal->UniqueId && other->EquipHero.IsEmpty())
                return true;
    }
    return false;
}

Velmo::Engine::Vector2 ResolveContainerSize(size_t items) {
    // Rounds up to whole rows; the first two fit the base height. For 11 items, (11 + 4) / 5 is 3
    // rows, one extra, so the height is 102 + 239 = 341.
    const size_t rows = (items + ResolveColumns - 1) / ResolveColumns;
    const size_t extra = rows > 2 ? rows - 2 : 0;
    return {577.0f, static_cast<float>(extra * 102 + 239)};
}

Velmo::Engine::Vector2 ResolveIconPosition(size_t k) {
    const auto column = static_cast<int32_t>(k % ResolveColumns);
    const auto row = static_cast<int32_t>(k / ResolveColumns);
    // Reward 7 is column 2, row 1, so it lands at x 4, y -169. The signed casts above matter,
    // since an unsigned row times -100 would wrap.
    return {static_cast<float>(column * 104 - 204), static_cast<float>(row * -100 - 69)};
}

bool ResolvePicks::Contains(const ItemPtr& item) const {
    return item &&
           std::any_of(m_Items.begin(), m_Items.end(), [&](const ItemPtr& p) { return p->UniqueId == item->UniqueId; });
}

bool ResolvePicks::Toggle(const ItemPtr& item) {
    if (!item) return false;
    // Picks are never null, because null is refused above, so they can be dereferenced here.
    const auto found =
        std::find_if(m_Items.begin(), m_Items.end(), [&](const ItemPtr& p) { return p->UniqueId == item->UniqueId; });
    if (found != m_Items.end()) {
        m_Items.erase(found);
        return true;
    }
    // Checked after the removal, so a full list can still drop a pick.
    if (m_Items.size() >= Max) return false;
    m_Items.push_back(item);
    return true;
}

void ResolvePicks::KeepHeld(const Store& store) {
    std::vector<ItemPtr> kept;
    for (const ItemPtr& item : m_Items)
        if (auto current = store.GetItem(item->UniqueId)) kept.push_back(std::move(current));
    m_Items = std::move(kept);
}

std::vector<ItemPtr> HeldOnly(std::span<const ItemPtr> list, const Store& store) {
    std::vector<ItemPtr> out;
    for (const ItemPtr& item : list)
        if (item && store.GetItem(item->UniqueId)) out.push_back(item);
    return out;
}

}  // namespace CrystalWorkshop
