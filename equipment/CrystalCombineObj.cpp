/*
 * Fills and marks the crystal cells of the combine list and builds their scene objects. A row's
 * SetData maps a slice of the list onto its cells and looks up whether each crystal has recipes;
 * the cell then settles graying, selection marks and the hint from that answer and the materials
 * chosen so far. Cells are reused for other crystals, so a fill has to switch marks off as well as
 * on.
 */
#include "equipment/CrystalCombineObj.h"

#include "ui/Items/ItemAtlases.h"
#include "equipment/EquipmentAtlases.h"
#include "app/GData.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Rendering/Material.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "equipment/CrystalWorkshopRules.h"
#include "equipment/style/StyleEquipRules.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"

using namespace Velmo::Engine;
using GameCore::ItemSystem::CrystalCombineSetting;

namespace {

void SetActive(const Ref<SceneObject>& object, bool on) {
    if (object) object->setActive(on);
}

// Null when the manager is absent or is not a CrystalWorkshop::Store, so callers test the result.
const CrystalWorkshop::Store* Items() {
    return dynamic_cast<const CrystalWorkshop::Store*>(GData::Find(StoreSlot::ItemManager));
}

// True when some recipe pairs `materialId` with `itemId`.
bool Pairs(const CrystalCombineObj::Recipes& recipes, uint32_t materialId, uint32_t itemId) {
    for (const auto& [id, recipe] : recipes)
        if (recipe && CrystalWorkshop::Partner(recipe->CrystalMaterialA, recipe->CrystalMaterialB, materialId) == itemId)
            return true;
    return false;
}

}  // namespace

void CrystalCombineObj::SetGray(bool gray) {
    for (Image* picture : {CrystalPic.get(), Background.get()})
        if (picture) picture->material = gray ? std::make_shared<Material>(GrayShader) : nullptr;
}

// CrystalXml ends up null when the cell is empty, the table is not loaded or the item has no row,
// so no setting of the previous crystal lingers.
void CrystalCombineObj::SetData(StyleItemPtr crystal) {
    if (crystal) SetGray(false);
    CrystalObj::SetData(std::move(crystal));
    const auto& table = GData::Settings().Crystal;
    CrystalXml = m_Crystal && table ? table->Find(m_Crystal->ItemId) : nullptr;
}

void CrystalCombineObj::SetData(StyleItemPtr crystal, StyleItemPtr materialA, StyleItemPtr materialB, bool canCombine,
                                const Recipes* infos) {
    // The materials are stored first because UpdatePrompt, further down, reads them from the
    // fields.
    SelectMaterialA = std::move(materialA);
    SelectMaterialB = std::move(materialB);
    SetData(std::move(crystal));
    if (!m_Crystal) {
        sceneObject().setActive(false);
        return;
    }
    if (!canCombine) {
        CanClick = false;
        SetGray(true);
        SetActive(NoSelectBlack, true);
        SetActive(SelectObj, false);
        SetActive(BlackBg, false);
        SetActive(Prompt, false);
        return;
    }
    // Runs before the marks are chosen because the last branch below switches the hint off again
    // for a crystal that is no partner of A.
    UpdatePrompt();
    SetActive(NoSelectBlack, false);
    if (!SelectMaterialA) {
        CanClick = true;
        SetGray(false);
        SetActive(SelectObj, false);
        SetActive(BlackBg, false);
        return;
    }
    if (SameItem(m_Crystal, SelectMaterialA)) {
        CanClick = true;
        SetSelect(SelectMaterialA, "1");
        return;
    }
    // With B unset or in another cell this clears both marks; the text "2" then sits under the
    // inactive SelectObj.
    SetSelect(SelectMaterialB, "2");
    // With A of item id 10 and a single recipe 10 + 20, a cell holding id 20 returns here
    // unveiled, while id 30 falls through to be grayed and locked.
    if (infos && Pairs(*infos, SelectMaterialA->ItemId, m_Crystal->ItemId)) return;
    CanClick = false;
    SetGray(true);
    SetActive(Prompt, false);
    SetActive(NoSelectBlack, true);
}

void CrystalCombineObj::SetSelect(const StyleItemPtr& material, const std::string& number) {
    if (SelectNumber) SelectNumber->setText(number);
    const bool chosen = material && m_Crystal && SameItem(material, m_Crystal);
    SetActive(BlackBg, chosen);
    SetActive(SelectObj, chosen);
}

// A recipe without an index entry gets no hint: a recycled cell must not keep another crystal's.
void CrystalCombineObj::UpdatePrompt() {
    if (!PlayerPrefsManager::OpenPrompt() || !m_Crystal || !m_Crystal->EquipHero.IsEmpty()) {
        SetActive(Prompt, false);
        return;
    }
    // With both chosen, the hint is kept for crystals that could replace B: neither of the chosen
    // two, but paired with A by a recipe.
    if (SelectMaterialB) {
        if (!SelectMaterialA || SameItem(m_Crystal, SelectMaterialA) || SameItem(m_Crystal, SelectMaterialB)) {
            SetActive(Prompt, false);
            return;
        }
        const auto* recipes = CrystalCombineSetting::GetCombinations(SelectMaterialA->ItemId);
        SetActive(Prompt, recipes && Pairs(*recipes, SelectMaterialA->ItemId, m_Crystal->ItemId));
        return;
    }
    if (SameItem(m_Crystal, SelectMaterialA)) {
        SetActive(Prompt, false);
        return;
    }
    const auto* items = Items();
    SetActive(Prompt, items && CrystalWorkshop::HintWithoutChoice(m_Crystal, *items));
}

void MultiCrystalCombineObj::SetData(const std::vector<StyleItemPtr>& list, size_t startingIndex,
                                     const CellAction& click, const CellAction& longPress, const StyleItemPtr& materialA,
                                     const StyleItemPtr& materialB, const CrystalCombineObj::Recipes* infos) {
    // The flag is set only once a template was there, so a fill without CellPrefab makes nothing
    // and the next fill tries again.
    if (!CrystalObjInit && CellPrefab) {
        for (int32_t i = 0; i < NumberOfCells; ++i) {
            CrystalCombineObj& cell = sceneObject().scene()->instantiate(*CellPrefab, &sceneObject());
            cell.sceneObject().setName("Cell" + std::to_string(i));
            cell.transform().setLocalPosition({StyleEquip::CrystalCellX(i), 0.0f, 0.0f});
            CrystalObjs.emplace_back(&cell);
        }
        CrystalObjInit = true;
    }
    for (size_t i = 0; i < CrystalObjs.size(); ++i) {
        CrystalCombineObj* cell = CrystalObjs[i].get();
        if (!cell) continue;
        // Counting rows from 0, row 2 of a 12-crystal list starts at 10: cells 0 and 1 take
        // crystals 10 and 11, and cells 2 to 4 get null, which hides them.
        const size_t k = startingIndex + i;
        const StyleItemPtr crystal = k < list.size() ? list[k] : nullptr;
        const bool canCombine = crystal && CrystalCombineSetting::GetCombinations(crystal->ItemId) != nullptr;
        cell->ClickAction = click;
        cell->LongPressAction = longPress;
        cell->SetData(crystal, materialA, materialB, canCombine, infos);
    }
}

void BuildCrystalCombineObj(SceneObject& root) {
    using C = CrystalCombineObj;
    WindowBuilder<C> b(root);
    b.image("Background", &C::Background);
    b.image("CrystalPic", &C::CrystalPic);
    b.label("Name", &C::Name);
    b.image("EquipHero", &C::EquipHero);
    b.image("NoSelectBlack", nullptr, "common_black_cover");
    b.object("NoSelectBlack", &C::NoSelectBlack).setActive(false);
    b.image("BlackBg", nullptr, "common_black_cover");
    b.object("BlackBg", &C::BlackBg).setActive(false);
    b.image("SelectObj", nullptr, "equip_select_frame");
    b.object("SelectObj", &C::SelectObj).setActive(false);
    // SelectNumber hangs under SelectObj, so showing or hiding the frame carries the number with
    // it.
    b.label("SelectObj/SelectNumber", &C::SelectNumber);
    b.image("Prompt", nullptr, "common_red_dot");
    b.object("Prompt", &C::Prompt).setActive(false);
    b.window().ClickSound = std::make_shared<AudioClip>("ClickCrystal", 0.2f);
    b.window().CrystalAtlas = ItemAtlases::Crystals();
    b.window().HeroAtlas = EquipmentAtlases::HeroPortraits();
}

void BuildMultiCrystalCombineObj(SceneObject& root) {
    WindowBuilder<MultiCrystalCombineObj> b(root);
    SceneObject& cell = b.object("CellTemplate");
    // Has to come before the bind below, which dereferences the CrystalCombineObj expected on the
    // finished cell.
    BuildCrystalCombineObj(cell);
    cell.setActive(false);
    b.bind(&MultiCrystalCombineObj::CellPrefab, *cell.getComponent<CrystalCombineObj>());
}
