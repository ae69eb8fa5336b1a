// The cells of the crystal combine list: a crystal cell that also decides whether its crystal may
// be chosen next (only recipe materials, and once material A is chosen only A's partners), marks
// the chosen materials "1" and "2" and shows a hint when a combination is within reach; and the
// row of five such cells that the page's recycling list reuses.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "equipment/style/StyleCells.h"
#include "gamecore/ItemSystem/CrystalCombineSetting.h"
#include "gamecore/ItemSystem/CrystalSetting.h"

class CrystalCombineObj : public CrystalObj {
public:
    using Recipes = GameCore::ItemSystem::CrystalCombineSetting::Combinations;

    const GameCore::ItemSystem::CrystalSetting* CrystalXml = nullptr;
    StyleItemPtr SelectMaterialA, SelectMaterialB;
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NoSelectBlack{"CrystalCombineObj.NoSelectBlack"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Prompt{"CrystalCombineObj.Prompt"};
    std::string GrayShader = "UI/Gray";

    const StyleItemPtr& Crystal() const { return m_Crystal; }
    // The plain fill: the crystal as the list page shows it, choosable.
    void SetData(StyleItemPtr crystal);
    // Every mark of the cell afresh; `infos` are the recipes that use A's item id.
    void SetData(StyleItemPtr crystal, StyleItemPtr materialA, StyleItemPtr materialB, bool canCombine,
                 const Recipes* infos);
    void UpdatePrompt();
    void SetSelect(const StyleItemPtr& material, const std::string& number);

private:
    void SetGray(bool gray);
};

class MultiCrystalCombineObj : public Velmo::Engine::Component {
public:
    static constexpr int32_t NumberOfCells = 5;
    using CellAction = std::function<void(CrystalObj&)>;

    Velmo::Engine::AssetRef<CrystalCombineObj> CellPrefab{"MultiCrystalCombineObj.CellPrefab"};
    // The row's cells, copied from the template on first use.
    std::vector<Velmo::Engine::Ref<CrystalCombineObj>> CrystalObjs;
    bool CrystalObjInit = false;

    void SetData(const std::vector<StyleItemPtr>& list, size_t startingIndex, const CellAction& click,
                 const CellAction& longPress, const StyleItemPtr& materialA, const StyleItemPtr& materialB,
                 const CrystalCombineObj::Recipes* infos);

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(CrystalObjs);
    }
};

void BuildCrystalCombineObj(Velmo::Engine::SceneObject& root);
void BuildMultiCrystalCombineObj(Velmo::Engine::SceneObject& root);
