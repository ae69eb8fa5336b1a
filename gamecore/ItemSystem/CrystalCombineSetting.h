// A crystal combination: the crystal made (its id), its money cost and its two material crystals.
// The load check files each combination under both materials in its context's index (whether or
// not the row stays), which the context's clear step empties.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "core/Collections/Dictionary.h"
#include "core/Settings/SettingInfo.h"

namespace GameCore {
class GameSettingContext;
}

namespace GameCore::ItemSystem {

class CrystalCombineSetting : public Velmo::Settings::IIndexableSettingEntry<uint32_t>,
                              public std::enable_shared_from_this<CrystalCombineSetting> {
public:
    uint32_t Id = 0;
    uint32_t CostMoney = 0;
    uint32_t CrystalMaterialA = 0;
    uint32_t CrystalMaterialB = 0;

    uint32_t Index() const override { return Id; }
    bool OnLoadFinished() override;

    // Combination id -> row, in the order the rows were filed.
    using Combinations = Velmo::Collections::Dictionary<uint32_t, std::shared_ptr<const CrystalCombineSetting>>;
    // Material crystal id -> the combinations that use it: the context's, or those in use
    // (GameSettingContext::IndexesInUse).
    using MaterialIndex = std::unordered_map<uint32_t, Combinations>;
    static const MaterialIndex& CombineMaterials(const GameSettingContext& context);
    static const MaterialIndex& CombineMaterials();
    // The combinations a material crystal goes into, or null.
    static const Combinations* GetCombinations(const GameSettingContext& context, uint32_t materialId);
    static const Combinations* GetCombinations(uint32_t materialId);
    // Empties the index in use.
    static void StaticDataClear();

    VELMO_RECORD(CrystalCombineSetting, "GameCore.ItemSystem.CrystalCombineSetting", ::Velmo::Serialization::Object, Id,
                 CostMoney, CrystalMaterialA, CrystalMaterialB)
    VELMO_SETTING(CrystalCombineSetting, VELMO_FILES("crystal_combine.xml"), (Id, "id"), (CostMoney, "cost_money"),
                  (CrystalMaterialA, "crystal_material_a"), (CrystalMaterialB, "crystal_material_b"))
};

}  // namespace GameCore::ItemSystem
