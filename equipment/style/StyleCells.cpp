/*
 * Fills and drives the cells, slots and rows that show badges, crystals, rates and skills, and
 * builds their object trees. A builder binds named children to fields and sets atlases and sounds;
 * SetData then stores the item, looks up its rows in the GData settings and draws it. The
 * recycling rows make their cells from a bound template, then on each fill hand every cell its
 * callbacks, its item and the current selection. Cells are reused, so each fill must undo what the
 * last one showed. Taps and long presses go out through the callbacks, with the cell itself as
 * argument.
 */
#include "equipment/style/StyleCells.h"

#include "ui/Items/ItemAtlases.h"
#include "equipment/EquipmentAtlases.h"
#include "ui/Atlases/SpriteWords.h"
#include "app/GData.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "equipment/style/RowCells.h"
#include "equipment/style/StyleEquipRules.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/HeroBase/CharacterHeroManagerBase.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/ItemSystem/CrystalSetting.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "ui/Extensions/GUIExtensions.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using GameCore::ItemSystem::ItemType;

namespace {

// Parts are optional: a reference that is not bound is skipped, so callers can toggle parts
// without testing them first.
void SetActive(const Ref<SceneObject>& object, bool on) {
    if (object) object->setActive(on);
}

// Gives null when the item or the table is missing, so callers need to test only the row they get
// back.
const GameCore::ItemSystem::ItemSetting* ItemRow(const StyleItemPtr& item) {
    const auto& table = GData::Settings().Item;
    return item && table ? table->Find(item->ItemId) : nullptr;
}

// The store is fetched by slot and cast to the item interface. A missing store or one of another
// type gives null, and the prompt searches then stop with the prompt hidden.
const GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase* Items() {
    return dynamic_cast<const GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase*>(
        GData::Find(StoreSlot::ItemManager));
}

using GameCore::HeroSystem::HeroBase::ICharacterHeroManagerBase;

// The hero wearing `item`, when the hero store holds it.
GameCore::HeroSystem::HeroBase::HeroPtr Wearer(const StyleItemPtr& item) {
    // An empty EquipHero means nobody wears the item, so the hero store is not asked at all.
    if (!item || item->EquipHero.IsEmpty()) return nullptr;
    const auto* heroes = dynamic_cast<const ICharacterHeroManagerBase*>(GData::Find(StoreSlot::HeroManager));
    return heroes ? heroes->GetHero(item->EquipHero) : nullptr;
}

// The picture of the hero wearing `item`, when the hero store holds that hero and its row.
bool DrawWearer(const StyleItemPtr& item, Image* picture, const ItemKit::AtlasPtr& atlas) {
    const auto wearer = Wearer(item);
    const auto& table = GData::Settings().Hero;
    const auto* row = wearer && table ? table->Find(wearer->HeroId) : nullptr;
    // All checks come before the picture is touched. On false it stays exactly as it was, so
    // callers hide it first and let this function only turn it on.
    if (!row || !atlas || !picture) return false;
    picture->sceneObject().setActive(true);
    // The sprite is named after the row's BaseGroupID, not the hero's id, so heroes with the same
    // base group share one portrait.
    picture->sprite = atlas->getSprite(std::to_string(row->BaseGroupID));
    picture->setNativeSize();
    return true;
}

// A crystal cell of either list: hidden without a crystal row, else its picture, name and wearer.
template <class Cell>
void DrawCrystalCell(Cell& cell) {
    // Serves both CrystalViewObj and CrystalObj through the member names they share, such as
    // m_Crystal, CrystalPic and HeroAtlas. Renaming one of these in either class breaks the
    // template.
    const auto& settings = GData::Settings();
    const auto* crystalRow =
        cell.m_Crystal && settings.Crystal ? settings.Crystal->Find(cell.m_Crystal->ItemId) : nullptr;
    // A null entry, which a row hands out past the end of its list, ends here too. That is how the
    // unused cells of a last, partly filled row disappear.
    if (!crystalRow) {
        cell.sceneObject().setActive(false);
        return;
    }
    // A reused cell may have been hidden by an earlier fill, so it has to be switched on again.
    cell.sceneObject().setActive(true);
    const auto* row = ItemRow(cell.m_Crystal);
    if (cell.CrystalPic) {
        // The picture comes from the item table and the name from the crystal table. Without an
        // item row the cell still shows its name, only with no picture.
        cell.CrystalPic->sceneObject().setActive(row != nullptr);
        if (row) ItemKit::DrawIcon(*cell.CrystalPic, cell.CrystalAtlas, Velmo::StrOrEmpty(row->Icon), 1.0f);
    }
    if (cell.Name) cell.Name->setText(Velmo::StrOrEmpty(crystalRow->Name));
    // Hidden first because DrawWearer never hides anything: without this, a reused cell would keep
    // the portrait of the previous crystal's wearer.
    if (cell.EquipHero) cell.EquipHero->sceneObject().setActive(false);
    DrawWearer(cell.m_Crystal, cell.EquipHero.get(), cell.HeroAtlas);
}

// Does nothing without a clip or a current UI host, so tap handlers can call it unconditionally.
void PlayClick(const std::shared_ptr<AudioClip>& clip) {
    if (clip)
        if (UIHost* host = UIHost::Current()) host->PlaySound(clip, false, 1.0f);
}

}  // namespace

// Compares UniqueId, not ItemId, so two owned pieces of the same kind stay distinct while two
// pointers to one piece match. A null matches nothing, not even another null.
bool SameItem(const StyleItemPtr& a, const StyleItemPtr& b) { return a && b && a->UniqueId == b->UniqueId; }

// ---- badge slot

void MainBadge::SetData(StyleItemPtr item, GameCore::BattleSystem::StyleType style) {
    m_ItemData = std::move(item);
    // A slot of no style shows the plain background.
    const std::string_view word = Atlases::StyleWord(style);
    // The sprite is chosen by style alone, so an empty slot still shows which style it belongs to.
    if (BadgeBg && BadgeBgAtlas) {
        BadgeBg->sprite = BadgeBgAtlas->getSprite(word.empty() ? "MainBadgeBg" : word);
        BadgeBg->setNativeSize();
    }
    // Cleared up front because the code below has several early returns, and each must leave the
    // prompt off unless a match is found.
    SetActive(Prompt, false);
    const auto& settings = GData::Settings();
    m_BadgeSetting = m_ItemData && settings.Badge ? settings.Badge->Find(m_ItemData->ItemId) : nullptr;
    const auto* row = ItemRow(m_ItemData);
    // Both the badge row and the item row are needed: the name comes from the first, the icon from
    // the second. If either is absent the slot looks empty and shows "-".
    if (m_BadgeSetting && row) {
        if (BadgePic) {
            BadgePic->sceneObject().setActive(true);
            ItemKit::DrawIcon(*BadgePic, BadgeAtlas, Velmo::StrOrEmpty(row->Icon), 1.0f);
        }
        if (BadgeName) BadgeName->setText(Velmo::StrOrEmpty(m_BadgeSetting->Name));
    } else {
        if (BadgePic) BadgePic->sceneObject().setActive(false);
        if (BadgeName) BadgeName->setText("-");
    }
    // The prompt is for empty slots only and depends on the player's preference. The test is on
    // the item itself, so a slot holding an item without table rows gets no prompt either.
    if (!PlayerPrefsManager::OpenPrompt() || m_ItemData) return;
    const auto* items = Items();
    if (!items) return;
    for (const auto& owned : items->Datas()) {
        // Only a piece with an Amount of exactly 1 that no hero wears can raise the prompt;
        // amounts of 0 or 2 are passed over.
        if (!owned || owned->Amount != 1 || !owned->EquipHero.IsEmpty()) continue;
        const auto* ownedRow = ItemRow(owned);
        const auto* badge = settings.Badge ? settings.Badge->Find(owned->ItemId) : nullptr;
        // The two styles are compared by number, so the values of StyleFit and StyleType must stay
        // aligned. One fitting badge is enough, and the search ends there.
        if (ownedRow && ownedRow->ItemType == ItemType::Badge && badge &&
            static_cast<int>(badge->StyleFit) == static_cast<int>(style)) {
            SetActive(Prompt, true);
            return;
        }
    }
}

void MainBadge::SetBlack(bool open) { SetActive(Black, open); }
void MainBadge::SetSelect(bool on) { SetActive(SelectBg, on); }

void MainBadge::OnTap() {
    // The sound does not depend on ClickAction, so a slot without a callback still clicks audibly.
    PlayClick(ClickSound);
    if (ClickAction) ClickAction(*this);
}

// The result says whether an action ran: false when no callback is set, true after calling it. The
// other cells' long presses follow the same rule.
bool MainBadge::OnLongPress() {
    if (!LongPressAction) return false;
    LongPressAction(*this);
    return true;
}

// ---- crystal slot

void EquipCrystal::SetData(StyleItemPtr crystal, int32_t target) {
    m_Crystal = std::move(crystal);
    m_Target = target;
    // Only the item row is needed here, for both icon and name, unlike the badge slot and the
    // picker slot, which also need their own table's row.
    const auto* row = ItemRow(m_Crystal);
    if (row) {
        if (CrystalPic) {
            CrystalPic->sceneObject().setActive(true);
            ItemKit::DrawIcon(*CrystalPic, CrystalAtlas, Velmo::StrOrEmpty(row->Icon), 1.0f);
        }
        SetActive(Plus, false);
        if (Name) Name->setText(Velmo::StrOrEmpty(row->Name));
    } else {
        SetActive(Plus, true);
        if (CrystalPic) CrystalPic->sceneObject().setActive(false);
        if (Name) Name->setText("-");
    }
    // Must come after m_Crystal is stored, since UpdatePrompt decides from that field whether the
    // slot is empty.
    UpdatePrompt();
}

void EquipCrystal::UpdatePrompt() {
    SetActive(Prompt, false);
    if (!PlayerPrefsManager::OpenPrompt() || m_Crystal) return;
    const auto* items = Items();
    if (!items) return;
    for (const auto& owned : items->Datas()) {
        // Any unworn crystal with an Amount of 1 counts. There is no style check as there is for
        // badges, so one such crystal raises the prompt on every empty crystal slot.
        const auto* row = owned && owned->Amount == 1 && owned->EquipHero.IsEmpty() ? ItemRow(owned) : nullptr;
        if (row && row->ItemType == ItemType::Crystal) {
            SetActive(Prompt, true);
            return;
        }
    }
}

void EquipCrystal::SetSelect(bool on) { SetActive(SelectBg, on); }
void EquipCrystal::SetBlack(bool open) { SetActive(Black, open); }

void EquipCrystal::OnTap() {
    PlayClick(ClickSound);
    if (ClickAction) ClickAction(*this);
}

bool EquipCrystal::OnLongPress() {
    if (!LongPressAction) return false;
    LongPressAction(*this);
    return true;
}

// ---- crystal picker slot

void SelectCrystal::SetData(StyleItemPtr crystal, int32_t target) {
    m_Crystal = std::move(crystal);
    m_Target = target;
    // Crystal positions form two runs, 1 to 4 and 6 to 9. A target outside them, such as 0 or 5,
    // leaves the number picture unchanged.
    const bool slot = (target >= 1 && target <= 4) || (target >= 6 && target <= 9);
    if (slot && NumberPic && NumberAtlas)
        NumberPic->sprite = NumberAtlas->getSprite("Crystal_Number_" + std::to_string(StyleEquip::SlotNumber(target)));
    const auto& table = GData::Settings().Crystal;
    const auto* crystalRow = m_Crystal && table ? table->Find(m_Crystal->ItemId) : nullptr;
    const auto* row = ItemRow(m_Crystal);
    const bool filled = row && crystalRow;
    // Picture and rank are written only for a filled slot. Otherwise their old values may remain,
    // but they sit under Filled, which is switched off below.
    if (filled) {
        if (CrystalPic) ItemKit::DrawIcon(*CrystalPic, CrystalAtlas, Velmo::StrOrEmpty(row->Icon), 1.0f);
        if (Rank) Rank->setText(std::to_string(crystalRow->Rank));
    }
    // Name lies outside both Empty and Filled, so it needs a text in either case. The explicit
    // std::string gives the two branches a common type.
    if (Name) Name->setText(filled ? std::string(Velmo::StrOrEmpty(crystalRow->Name)) : "-");
    SetActive(Empty, !filled);
    SetActive(Filled, filled);
}

void SelectCrystal::SetSelect(bool on) { SetActive(SelectBg, on); }

void SelectCrystal::OnTap() {
    if (ClickAction) ClickAction(*this);
}

bool SelectCrystal::OnLongPress() {
    if (!LongPressAction) return false;
    LongPressAction(*this);
    return true;
}

// ---- badge picker cell

void EquipBadge::SetData(StyleItemPtr item) {
    m_ItemData = std::move(item);
    const auto& settings = GData::Settings();
    const auto* row = ItemRow(m_ItemData);
    const auto* badge = m_ItemData && settings.Badge ? settings.Badge->Find(m_ItemData->ItemId) : nullptr;
    // Hides the whole cell for a null entry or one without both rows. m_ItemData keeps what was
    // passed in, so a hidden cell can still hold an item.
    if (!row || !badge) {
        sceneObject().setActive(false);
        return;
    }
    sceneObject().setActive(true);
    if (BadgePic) ItemKit::DrawIcon(*BadgePic, BadgeAtlas, Velmo::StrOrEmpty(row->Icon), 1.0f);
    if (BadgeName) BadgeName->setText(Velmo::StrOrEmpty(badge->Name));
    if (EditText) {
        EditText->setText(GameCore::GameSettingContextExtensions::GetString(settings, EquippedTextId));
        GUIExtensions::SetHexColor(*EditText, EquippedColor);
    }
    // Reset before drawing, since DrawWearer leaves the portrait alone when it finds no wearer,
    // hero row or atlas.
    if (EquipHeroPic) EquipHeroPic->sceneObject().setActive(false);
    // Depends on the wearer alone, not on DrawWearer's result, so the equipped text shows even
    // when the portrait cannot be drawn.
    SetActive(EditArea, Wearer(m_ItemData) != nullptr);
    DrawWearer(m_ItemData, EquipHeroPic.get(), HeroAtlas);
}

void EquipBadge::SetSelect(bool on) { SetActive(SelectPic, on); }

// Takes the equipped marks off the badge the hero wears at this position once another one, or
// none, is chosen. The item's own data does not change, so the next SetData brings the marks back.
void EquipBadge::ResetHeroEquip(const Velmo::Guid& hero, const StyleItemPtr& chosen, int32_t position) {
    // The position is checked as well as the hero, so a badge the same hero wears at another
    // position keeps its marks.
    if (!m_ItemData || m_ItemData->EquipHero != hero || m_ItemData->EquipPosition != position) return;
    if (SameItem(chosen, m_ItemData)) return;
    if (EquipHeroPic) EquipHeroPic->sceneObject().setActive(false);
    SetActive(EditArea, false);
}

void EquipBadge::OnTap() {
    PlayClick(ClickSound);
    if (ClickAction) ClickAction(*this);
}

bool EquipBadge::OnLongPress() {
    if (!LongPressAction) return false;
    LongPressAction(*this);
    return true;
}

// ---- crystal list page cell

void CrystalViewObj::SetData(StyleItemPtr crystal) {
    m_Crystal = std::move(crystal);
    DrawCrystalCell(*this);
}

// Uses the crystal stored by SetData, so it has to run after it. With nothing selected, or an
// empty cell, SameItem is false and the frame goes off.
void CrystalViewObj::SetSelect(const StyleItemPtr& selected) { SetActive(SelectObj, SameItem(m_Crystal, selected)); }

void CrystalViewObj::OnTap() {
    PlayClick(ClickSound);
    if (ClickAction) ClickAction(*this);
}

bool CrystalViewObj::OnLongPress() {
    if (!LongPressAction) return false;
    LongPressAction(*this);
    return true;
}

// ---- crystal list page row

void MultiCrystalViewObj::SetData(const std::vector<StyleItemPtr>& list, size_t startingIndex,
                                  const std::function<void(CrystalViewObj&)>& clickAction,
                                  const std::function<void(CrystalViewObj&)>& longPressAction,
                                  const StyleItemPtr& selected) {
    // The flag keeps later fills from adding a second set of cells. It is set only once a prefab
    // exists, so a fill without one makes no cells and the next fill tries again.
    if (!CrystalObjInit && CrystalViewObjPrefab) {
        StyleRows::MakeCells(*this, *CrystalViewObjPrefab, CellsPerRow, &StyleEquip::CrystalCellX, CrystalObjs);
        CrystalObjInit = true;
    }
    // The lambda captures by reference, which works because FillCells calls it before returning.
    // Callbacks are assigned on each fill, so a reused cell answers to the current list.
    StyleRows::FillCells(CrystalObjs, list, startingIndex, [&](CrystalViewObj& cell, const StyleItemPtr& item) {
        cell.ClickAction = clickAction;
        cell.LongPressAction = longPressAction;
        cell.SetData(item);
        cell.SetSelect(selected);
    });
}

CrystalViewObj* MultiCrystalViewObj::GetCrystalAtIndex(size_t index) const {
    // The index counts cells within this row, not entries in the list. The cell returned may be
    // hidden and hold no crystal.
    return index < CrystalObjs.size() ? CrystalObjs[index].get() : nullptr;
}

// ---- crystal picker cell

void CrystalObj::SetData(StyleItemPtr crystal) {
    m_Crystal = std::move(crystal);
    // A refill makes the cell tappable again, whatever state its previous crystal left it in.
    CanClick = true;
    // A null material drops any special one left from earlier use, so the new crystal is drawn
    // plainly. An empty cell skips this, as it gets hidden anyway.
    if (m_Crystal) {
        if (CrystalPic) CrystalPic->material = nullptr;
        if (Background) Background->material = nullptr;
    }
    DrawCrystalCell(*this);
}

void CrystalObj::SetSelect(const std::map<int32_t, StyleItemPtr>& selection) {
    // All marks are cleared before the search, so a crystal that has left the selection loses its
    // cover, frame and number.
    SetActive(BlackBg, false);
    SetActive(SelectObj, false);
    if (SelectNumber) SelectNumber->setText("");
    if (!m_Crystal) return;
    // The map runs in ascending position order, so if a crystal were chosen at both 2 and 7, the
    // number for 2 would be shown.
    for (const auto& [position, crystal] : selection)
        if (SameItem(crystal, m_Crystal)) {
            SetActive(BlackBg, true);
            SetActive(SelectObj, true);
            if (SelectNumber) SelectNumber->setText(std::to_string(StyleEquip::SlotNumber(position)));
            return;
        }
}

// Hides the portrait on a crystal this hero wears when the selection puts something else in its
// position.
void CrystalObj::ResetHeroEquip(const Velmo::Guid& hero, const std::map<int32_t, StyleItemPtr>& selection) {
    if (!m_Crystal || m_Crystal->EquipHero.IsEmpty() || m_Crystal->EquipHero != hero) return;
    const auto slot = selection.find(m_Crystal->EquipPosition);
    // A position missing from the map means no change there, so the portrait stays; a null entry
    // counts as emptied and hides it. For a crystal worn at 3, a selection of {3: null} hides the
    // portrait and {4: other} does not.
    if (slot == selection.end() || SameItem(slot->second, m_Crystal)) return;
    if (EquipHero) EquipHero->sceneObject().setActive(false);
}

void CrystalObj::OnTap() {
    PlayClick(ClickSound);
    // CanClick holds back only the action; the sound has already played.
    if (CanClick && ClickAction) ClickAction(*this);
}

bool CrystalObj::OnLongPress() {
    if (!LongPressAction) return false;
    LongPressAction(*this);
    return true;
}

// ---- badge picker row

void MultiEquipBadge::SetData(const std::vector<StyleItemPtr>& list, size_t startingIndex,
                              const std::function<void(EquipBadge&)>& clickAction,
                              const std::function<void(EquipBadge&)>& longPressAction, bool isStyleA,
                              const StyleItemPtr& selectBadge, const Velmo::Guid& hero) {
    if (!IsInit && EquipBadgePrefab) {
        // Cells sit 117 units apart, starting at -171: index 0 gives -171, index 1 gives -54 and
        // index 2 gives 63.
        StyleRows::MakeCells(
            *this, *EquipBadgePrefab, CellsPerRow, [](int32_t i) { return static_cast<float>(117 * i - 171); },
            BadgeObjs);
        IsInit = true;
    }
    StyleRows::FillCells(BadgeObjs, list, startingIndex, [&](EquipBadge& cell, const StyleItemPtr& item) {
        cell.ClickAction = clickAction;
        cell.LongPressAction = longPressAction;
        // The order matters: SetData stores the item and shows its wearer, SetSelect compares that
        // stored item, and ResetHeroEquip then removes marks that SetData has just turned on.
        cell.SetData(item);
        cell.SetSelect(cell.m_ItemData && SameItem(cell.m_ItemData, selectBadge));
        cell.ResetHeroEquip(hero, selectBadge, StyleEquip::BasePosition(isStyleA));
    });
}

EquipBadge* MultiEquipBadge::GetBadgeAtIndex(size_t index) const {
    return index < BadgeObjs.size() ? BadgeObjs[index].get() : nullptr;
}

// ---- crystal picker row

void MultiCrystalObj::SetData(const std::vector<StyleItemPtr>& list, size_t startingIndex,
                              const std::function<void(CrystalObj&)>& clickAction,
                              const std::function<void(CrystalObj&)>& longPressAction,
                              const std::map<int32_t, StyleItemPtr>& selection, const Velmo::Guid& hero) {
    if (!CrystalObjInit && CrystalObjPrefab) {
        StyleRows::MakeCells(*this, *CrystalObjPrefab, CellsPerRow, &StyleEquip::PickerCrystalCellX, CrystalObjs);
        // Each new copy is switched on once, whatever state it took from the template. The fill
        // below then hides those without a crystal.
        for (const auto& cell : CrystalObjs)
            if (cell) cell->sceneObject().setActive(true);
        CrystalObjInit = true;
    }
    StyleRows::FillCells(CrystalObjs, list, startingIndex, [&](CrystalObj& cell, const StyleItemPtr& item) {
        cell.ClickAction = clickAction;
        cell.LongPressAction = longPressAction;
        cell.SetData(item);
        cell.SetSelect(selection);
        // Has to follow SetData, which draws the wearer's portrait that this call may hide again.
        cell.ResetHeroEquip(hero, selection);
    });
}

CrystalObj* MultiCrystalObj::GetCrystalAtIndex(size_t index) const {
    return index < CrystalObjs.size() ? CrystalObjs[index].get() : nullptr;
}

// ---- rate row

void EquipEffect::SetData(std::string info, const std::string& attributePic) {
    if (AttributeInfo) AttributeInfo->setText(std::move(info));
    // An empty sprite name leaves the current picture in place, so a reused row shows its last
    // picture unless a name is given.
    if (!attributePic.empty() && AttributePic && AttributeAtlas)
        AttributePic->sprite = AttributeAtlas->getSprite(attributePic);
}

// ---- granted-skill icon

void EquipSkill::SetData(const GameCore::BattleSystem::SkillSetting* skill) {
    // Null is stored too, so a hidden icon does not hold on to the previous skill.
    m_SkillXml = skill;
    sceneObject().setActive(skill != nullptr);
    if (!skill || !SkillPic) return;
    ItemKit::DrawIcon(*SkillPic, SkillAtlas, Velmo::StrOrEmpty(skill->Icon), 1.0f);
    // Clears any special material so that the icon is drawn plainly.
    SkillPic->material = nullptr;
}

void EquipSkill::OnTap() {
    if (ClickAction) ClickAction(*this);
}

bool EquipSkill::OnLongPress() {
    if (!LongPressAction) return false;
    LongPressAction(*this);
    return true;
}

// ---- templates

void BuildMainBadge(SceneObject& root) {
    WindowBuilder<MainBadge> b(root);
    b.image("BadgeBg", &MainBadge::BadgeBg);
    b.image("BadgePic", &MainBadge::BadgePic);
    b.label("BadgeName", &MainBadge::BadgeName, "-");
    // The frame needs a sprite but no Image field, hence the null member. The same child is then
    // bound as an object, so that SetSelect can switch it as a whole. The covers, dots and frames
    // below follow this pattern.
    b.image("SelectBg", nullptr, "equip_select_frame");
    b.object("SelectBg", &MainBadge::SelectBg).setActive(false);
    b.image("Black", nullptr, "common_black_cover");
    b.object("Black", &MainBadge::Black).setActive(false);
    b.image("Prompt", nullptr, "common_red_dot");
    b.object("Prompt", &MainBadge::Prompt).setActive(false);
    b.window().ClickSound = std::make_shared<AudioClip>("ClickBadge", 0.2f);
    b.window().BadgeAtlas = ItemAtlases::Badges();
    // Holds the plain background plus one sprite per style word, the very names MainBadge::SetData
    // asks for. A new style word needs a sprite here as well.
    b.window().BadgeBgAtlas = Atlases::Named("MainBadgeBgAtlas", Atlases::Join({{"MainBadgeBg"}, Atlases::StyleWords()}));
}

void BuildEquipCrystal(SceneObject& root) {
    WindowBuilder<EquipCrystal> b(root);
    b.image("CrystalPic", &EquipCrystal::CrystalPic);
    b.image("Plus", nullptr, "crystal_slot_plus");
    // Left active, unlike the frame, cover and dot, because a slot starts out empty and the plus
    // is its empty look.
    b.object("Plus", &EquipCrystal::Plus);
    b.label("Name", &EquipCrystal::Name, "-");
    b.image("SelectBg", nullptr, "equip_select_frame");
    b.object("SelectBg", &EquipCrystal::SelectBg).setActive(false);
    b.image("Black", nullptr, "common_black_cover");
    b.object("Black", &EquipCrystal::Black).setActive(false);
    b.image("Prompt", nullptr, "common_red_dot");
    b.object("Prompt", &EquipCrystal::Prompt).setActive(false);
    b.window().ClickSound = std::make_shared<AudioClip>("ClickCrystal", 0.2f);
    b.window().CrystalAtlas = ItemAtlases::Crystals();
}

void BuildSelectCrystal(SceneObject& root) {
    WindowBuilder<SelectCrystal> b(root);
    b.image("Empty", nullptr, "crystal_slot_empty");
    b.object("Empty", &SelectCrystal::Empty);
    // Starts hidden while Empty stays visible, matching a slot without a crystal. The picture and
    // rank are its children, so SetData shows or hides them together.
    b.object("Filled", &SelectCrystal::Filled).setActive(false);
    b.image("Filled/CrystalPic", &SelectCrystal::CrystalPic);
    b.label("Filled/Rank", &SelectCrystal::Rank);
    b.image("NumberPic", &SelectCrystal::NumberPic);
    b.label("Name", &SelectCrystal::Name, "-");
    b.image("SelectBg", nullptr, "equip_select_frame");
    b.object("SelectBg", &SelectCrystal::SelectBg).setActive(false);
    // The sprite names must match the "Crystal_Number_" prefix and slot number that
    // SelectCrystal::SetData puts together.
    b.window().NumberAtlas = Atlases::Named("CrystalNumberAtlas", Atlases::Numbered("Crystal_Number_{0}", 1, 4));
    b.window().CrystalAtlas = ItemAtlases::Crystals();
}

void BuildEquipBadge(SceneObject& root) {
    WindowBuilder<EquipBadge> b(root);
    b.image("BadgePic", &EquipBadge::BadgePic);
    b.label("BadgeName", &EquipBadge::BadgeName);
    b.image("SelectPic", nullptr, "equip_select_frame");
    b.object("SelectPic", &EquipBadge::SelectPic).setActive(false);
    // EditText is a child of EditArea, so switching the area also switches the equipped text.
    b.object("EditArea", &EquipBadge::EditArea).setActive(false);
    b.label("EditArea/EditText", &EquipBadge::EditText);
    b.image("EquipHeroPic", &EquipBadge::EquipHeroPic);
    b.window().ClickSound = std::make_shared<AudioClip>("ClickBadge", 0.2f);
    b.window().BadgeAtlas = ItemAtlases::Badges();
    b.window().HeroAtlas = EquipmentAtlases::HeroPortraits();
}

void BuildCrystalObj(SceneObject& root) {
    WindowBuilder<CrystalObj> b(root);
    b.image("Background", &CrystalObj::Background);
    b.image("CrystalPic", &CrystalObj::CrystalPic);
    b.label("Name", &CrystalObj::Name);
    b.image("EquipHero", &CrystalObj::EquipHero);
    b.image("BlackBg", nullptr, "common_black_cover");
    b.object("BlackBg", &CrystalObj::BlackBg).setActive(false);
    b.image("SelectObj", nullptr, "equip_select_frame");
    b.object("SelectObj", &CrystalObj::SelectObj).setActive(false);
    b.label("SelectNumber", &CrystalObj::SelectNumber);
    b.window().ClickSound = std::make_shared<AudioClip>("ClickCrystal", 0.2f);
    b.window().CrystalAtlas = ItemAtlases::Crystals();
    b.window().HeroAtlas = EquipmentAtlases::HeroPortraits();
}

void BuildCrystalViewObj(SceneObject& root) {
    WindowBuilder<CrystalViewObj> b(root);
    b.image("CrystalPic", &CrystalViewObj::CrystalPic);
    b.label("Name", &CrystalViewObj::Name);
    b.image("EquipHero", &CrystalViewObj::EquipHero);
    b.image("SelectObj", nullptr, "equip_select_frame");
    b.object("SelectObj", &CrystalViewObj::SelectObj).setActive(false);
    b.window().ClickSound = std::make_shared<AudioClip>("ClickCrystal", 0.2f);
    b.window().CrystalAtlas = ItemAtlases::Crystals();
    b.window().HeroAtlas = EquipmentAtlases::HeroPortraits();
}

void BuildMultiCrystalViewObj(SceneObject& root) {
    WindowBuilder<MultiCrystalViewObj> b(root);
    // Builds the cell template under this row and binds it as the prefab that SetData copies on
    // its first fill.
    b.bindTemplate("Templates/CrystalViewObj", BuildCrystalViewObj, &MultiCrystalViewObj::CrystalViewObjPrefab);
    // The template is only a source for copies, so its parent is hidden. The copies are placed
    // directly under the row and are not affected.
    b.object("Templates").setActive(false);
}

void BuildMultiEquipBadge(SceneObject& root) {
    WindowBuilder<MultiEquipBadge> b(root);
    b.bindTemplate("Templates/EquipBadge", BuildEquipBadge, &MultiEquipBadge::EquipBadgePrefab);
    b.object("Templates").setActive(false);
}

void BuildMultiCrystalObj(SceneObject& root) {
    WindowBuilder<MultiCrystalObj> b(root);
    b.bindTemplate("Templates/CrystalObj", BuildCrystalObj, &MultiCrystalObj::CrystalObjPrefab);
    b.object("Templates").setActive(false);
}

void BuildEquipEffect(SceneObject& root) {
    WindowBuilder<EquipEffect> b(root);
    b.label("AttributeInfo", &EquipEffect::AttributeInfo);
    b.image("AttributePic", &EquipEffect::AttributePic);
    // The atlas takes its names from StyleEquip::RateSprites, so the attributePic passed to
    // SetData should be one of those.
    b.window().AttributeAtlas = Atlases::Named("AttributeAtlas", StyleEquip::RateSprites());
}

void BuildEquipSkill(SceneObject& root) {
    WindowBuilder<EquipSkill> b(root);
    b.image("SkillPic", &EquipSkill::SkillPic);
    b.window().SkillAtlas = EquipmentAtlases::SkillIcons();
}
