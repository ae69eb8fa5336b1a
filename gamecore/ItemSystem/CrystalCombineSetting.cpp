#include "gamecore/ItemSystem/CrystalCombineSetting.h"

namespace GameCore::ItemSystem {
namespace {

std::unordered_map<uint32_t, CrystalCombineSetting::Combinations>& Storage() {
    static std::unordered_map<uint32_t, CrystalCombineSetting::Combinations> index;
    return index;
}

}  // namespace

bool CrystalCombineSetting::OnLoadFinished() {
    if (CrystalMaterialA != 0 && CrystalMaterialB != 0) {
        // A row that no shared pointer owns (built in place) cannot be kept alive by the index.
        if (auto self = weak_from_this().lock()) {
            for (uint32_t material : {CrystalMaterialA, CrystalMaterialB}) {
                Combinations& combinations = Storage()[material];
                if (!combinations.ContainsKey(Id)) combinations.Set(Id, self);
            }
        }
    }
    return Id != 0;
}

const std::unordered_map<uint32_t, CrystalCombineSetting::Combinations>& CrystalCombineSetting::CombineMaterials() {
    return Storage();
}

const CrystalCombineSetting::Combinations* CrystalCombineSetting::GetCombinations(uint32_t materialId) {
    auto it = Storage().find(materialId);
    return it == Storage().end() ? nullptr : &it->second;
}

void CrystalCombineSetting::StaticDataClear() { Storage().clear(); }

}  // namespace GameCore::ItemSystem
