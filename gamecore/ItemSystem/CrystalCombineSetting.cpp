/*
 * Builds and reads the index from a material crystal to the combinations that use it. The load
 * check of each row fills the index of the context being loaded; the look-ups read either a given
 * context's index or the one in use.
 */
#include "gamecore/ItemSystem/CrystalCombineSetting.h"

#include "gamecore/GameSettingRowIndexes.h"

namespace GameCore::ItemSystem {
namespace {

const CrystalCombineSetting::Combinations* Find(const CrystalCombineSetting::MaterialIndex& index, uint32_t materialId) {
    auto it = index.find(materialId);
    return it == index.end() ? nullptr : &it->second;
}

}  // namespace

bool CrystalCombineSetting::OnLoadFinished() {
    if (CrystalMaterialA != 0 && CrystalMaterialB != 0) {
        // A row that no shared pointer owns (built in place) cannot be kept alive by the index.
        if (auto self = weak_from_this().lock()) {
            // The index shares ownership of the row, so a filed row lives at least as long as its
            // entry.
            MaterialIndex& index = GameSettingContext::IndexesForLoadCheck().CombineMaterials;
            for (uint32_t material : {CrystalMaterialA, CrystalMaterialB}) {
                Combinations& combinations = index[material];
                // The first row filed under an id stays. This also covers a combination of two
                // equal crystals, whose second pass finds its own entry.
                if (!combinations.ContainsKey(Id)) combinations.Set(Id, self);
            }
        }
    }
    return Id != 0;
}

const CrystalCombineSetting::MaterialIndex& CrystalCombineSetting::CombineMaterials(const GameSettingContext& context) {
    return context.Indexes().CombineMaterials;
}

const CrystalCombineSetting::MaterialIndex& CrystalCombineSetting::CombineMaterials() {
    return GameSettingContext::IndexesInUse().CombineMaterials;
}

const CrystalCombineSetting::Combinations* CrystalCombineSetting::GetCombinations(const GameSettingContext& context,
                                                                                  uint32_t materialId) {
    return Find(context.Indexes().CombineMaterials, materialId);
}

const CrystalCombineSetting::Combinations* CrystalCombineSetting::GetCombinations(uint32_t materialId) {
    return Find(GameSettingContext::IndexesInUse().CombineMaterials, materialId);
}

// Pointers obtained from GetCombinations for the index in use dangle after this.
void CrystalCombineSetting::StaticDataClear() { GameSettingContext::IndexesInUse().CombineMaterials.clear(); }

}  // namespace GameCore::ItemSystem
