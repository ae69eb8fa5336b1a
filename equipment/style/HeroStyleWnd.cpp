/*
 * Runs the tab that shows and changes a hero's badge and four crystals for one of two styles.
 * SetData binds a hero, and SetEquip reads the worn records from the item store, draws the slots
 * and works out the totals, skills and effects. Tapping a slot slides in a badge or crystal
 * picker, whose choices are only previewed until a reply lands in one of the CallBack methods.
 * NowSelectBadge and NowSelectCrystal tell which picker is open and route auto-equip and
 * remove-all, while m_Closing covers a picker's closing slide.
 */
#include "equipment/style/HeroStyleWnd.h"

#include "equipment/BadgeInfoWnd.h"
#include "equipment/HeroParts.h"
#include "equipment/style/CrystalInfoWnd.h"

#include <algorithm>

#include "app/GData.h"
#include "app/Screens/ChangeMask.h"
#include "app/Screens/MainScreen.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "engine/Rendering/Material.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "gamecore/ItemSystem/BadgeSetting.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Extensions/GUIExtensions.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"
#include "ui/Kit/ParticleEffect.h"

using namespace Velmo::Engine;
using GameCore::ItemSystem::ItemType;
using Velmo::UI::TweenPosition;
namespace Protocols = GameCore::HeroSystem::Protocols;

namespace {

// The cast gives null when the slot is empty or holds another type, so callers test the result
// before use.
const GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase* Items() {
    return dynamic_cast<const GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase*>(
        GData::Find(StoreSlot::ItemManager));
}

// Without a store the list is empty. Entries are copied unchecked, so a reader has to test each
// pointer.
std::vector<StyleItemPtr> AllItems() {
    std::vector<StyleItemPtr> all;
    if (const auto* items = Items())
        for (const auto& item : items->Datas()) all.push_back(item);
    return all;
}

void SetActive(const Ref<SceneObject>& object, bool on) {
    if (object) object->setActive(on);
}

// The title of the kind not being chosen dims while a picker is open.
void Dim(const Ref<Label>& title, bool dim) {
    if (!title) return;
    if (dim)
        GUIExtensions::SetHexColor(*title, "787F84");
    else
        title->color = Color::white();
}

// Moves the tutorial on one step, and does nothing when no guide is up.
void NextGuide() {
    if (GuideWnd::Instance) GuideWnd::Instance->NextGuide();
}

// The hero's record at `position`, or none.
StyleItemPtr WornAt(const StyleHeroPtr& hero, int32_t position, bool badge) {
    const auto* items = Items();
    if (!items || !hero) return nullptr;
    // The store keeps badges and crystals under separate queries; the first record at the position
    // is taken.
    for (const auto& item : badge ? items->GetHeroEquipBadge(hero->UniqueId) : items->GetHeroEquipCrystal(hero->UniqueId))
        if (item && item->EquipPosition == position) return item;
    return nullptr;
}

}  // namespace

// ---- binding and drawing

void HeroStyleWnd::SetData(StyleHeroPtr hero, bool isStyleA, TweenPosition* interfaceTweenP, SceneObject* subWndParent) {
    // Serves the first binding and every later one: it first drops what the previous hero left
    // open, then creates the slots if they do not exist yet, and draws last.
    PutBackBtn(false);
    SubWndParent = subWndParent;
    InterfaceTweenP = interfaceTweenP;
    NowHero = std::move(hero);
    IsStyleA = isStyleA;
    SelectEquip = NowSelectBadge = NowSelectCrystal = false;
    Dim(BadgeTitle, false);
    Dim(CrystalTitle, false);
    // The pickers are closed directly, without their closing slide, because the routines that
    // would finish that slide are stopped just below.
    if (m_HeroChangeBadge) m_HeroChangeBadge->CloseWnd();
    if (m_HeroChangeCrystal) m_HeroChangeCrystal->CloseWnd();
    m_HeroChangeBadge = nullptr;
    m_HeroChangeCrystal = nullptr;
    m_Escapes.clear();
    stopAllRoutines();
    // A stopped close routine never reaches its own clean-up, so the closing flag and the back
    // lock are released here. Left set, m_Closing would make later cancels do nothing.
    m_Closing = false;
    LockBack(false);
    if (m_Particle) destroy(m_Particle.get());
    m_Particle = nullptr;
    if (InterfaceTweenP) {
        // The tween is switched off before the panel is moved, or an unfinished slide could carry
        // it away from PanelOut again.
        InterfaceTweenP->setEnabled(false);
        InterfaceTweenP->transform().setLocalPosition(PanelOut);
    }
    Scene* scene = sceneObject().scene();
    // The badge slot is made once and reused for later heroes; the block below resets its position
    // and marks each time.
    if (!NowBadge && MainBadgePrefab && BadgeParent) {
        MainBadge& badge = scene->instantiate(*MainBadgePrefab, BadgeParent.get());
        badge.sceneObject().setName("MainBadge");
        badge.ClickAction = Kit::Bound(*this, &HeroStyleWnd::ClickBadgeObj);
        badge.LongPressAction = [](MainBadge& b) {
            if (b.m_ItemData) BadgeInfoWnd::Open(b.m_ItemData);
        };
        NowBadge = &badge;
    }
    if (NowBadge) {
        NowBadge->sceneObject().setActive(true);
        NowBadge->transform().setLocalPosition(BadgePos);
        NowBadge->SetSelect(false);
        NowBadge->SetBlack(false);
    }
    if (Crystals.empty() && EquipCrystalPrefab && CrystalParent)
        for (int32_t k = 0; k < 4; ++k) {
            EquipCrystal& slot = scene->instantiate(*EquipCrystalPrefab, CrystalParent.get());
            slot.sceneObject().setName(std::to_string(k));
            // Slots stand 123 units apart from x = 136, so the four are at 136, 259, 382 and 505.
            slot.transform().setLocalPosition({static_cast<float>(k * 123 + 136), -188.0f, 0.0f});
            slot.ClickAction = Kit::Bound(*this, &HeroStyleWnd::ClickCrystal);
            slot.LongPressAction = [](EquipCrystal& s) {
                if (s.m_Crystal) CrystalInfoWnd::Open(s.m_Crystal);
            };
            Crystals.emplace_back(&slot);
        }
    for (auto& slot : Crystals)
        if (slot) {
            slot->SetBlack(false);
            slot->SetSelect(false);
        }
    SetActive(CrystalParent, true);
    SetActive(BackBtn, false);
    // Both styles must have a row, since ClickStyle can switch to either. Otherwise the method
    // ends before drawing and SelectEquipAction is not called.
    if (!HeroStyleRow(NowHero, true) || !HeroStyleRow(NowHero, false)) return;
    UpdatePrompt();
    SetEquip();
    // True reports that no picker is open; the opening paths pass false.
    if (SelectEquipAction) SelectEquipAction(true);
}

GameCore::BattleSystem::StyleType HeroStyleWnd::ShownStyle() const {
    const auto* row = HeroStyleRow(NowHero, IsStyleA);
    return row ? row->Style : GameCore::BattleSystem::StyleType::NONE;
}

// Asks the store rather than the drawn slot, so a badge being previewed is not reported as worn.
// The badge sits at the style's base position and the crystals at the positions of slots 1 to 4.
StyleItemPtr HeroStyleWnd::EquippedBadge() const { return WornAt(NowHero, StyleEquip::BasePosition(IsStyleA), true); }

// Empty slots are left out, so the list may be shorter than four and an index in it does not tell
// the slot.
std::vector<StyleItemPtr> HeroStyleWnd::EquippedCrystals() const {
    std::vector<StyleItemPtr> crystals;
    for (int32_t slot = 1; slot <= 4; ++slot)
        if (StyleItemPtr c = WornAt(NowHero, StyleEquip::EquipPosition(slot, IsStyleA), false)) crystals.push_back(c);
    return crystals;
}

// Redraws everything from the store, which also discards any preview. The closing routines rely on
// this to undo choices that were not confirmed.
void HeroStyleWnd::SetEquip() {
    StyleItemPtr badge = EquippedBadge();
    if (NowBadge) NowBadge->SetData(badge, ShownStyle());
    std::vector<StyleItemPtr> found;
    for (size_t i = 0; i < Crystals.size(); ++i) {
        // The vector counts from 0 and slots from 1, so Crystals[0] shows slot 1.
        const int32_t target = StyleEquip::EquipPosition(static_cast<int32_t>(i) + 1, IsStyleA);
        StyleItemPtr crystal = WornAt(NowHero, target, false);
        // An empty slot is given its target as well, because ClickCrystal passes the tapped slot's
        // m_Target to the picker.
        if (Crystals[i]) Crystals[i]->SetData(crystal, target);
        if (crystal) found.push_back(crystal);
    }
    Info = StyleEquip::GetEquipInfo(GData::Settings(), badge, found);
    SetEquipInfo();
}

// Draws whatever Info holds, worn or previewed, so Info must be set first. Skill icons and effect
// rows are destroyed and rebuilt on each call.
void HeroStyleWnd::SetEquipInfo() {
    if (EquipAddHP) EquipAddHP->setText(std::to_string(Info.HPAdd));
    if (EquipAddATK) EquipAddATK->setText(std::to_string(Info.AtkAdd));
    if (EquipAddSPEED) EquipAddSPEED->setText(std::to_string(Info.SpeedAdd));
    for (auto& icon : Skills)
        if (icon) destroy(&icon->sceneObject());
    Skills.clear();
    if (EquipSkillPart && EquipSkillPrefab)
        for (const auto* skill : StyleEquip::ShownSkills(Info)) {
            EquipSkill& icon = sceneObject().scene()->instantiate(*EquipSkillPrefab, EquipSkillPart.get());
            icon.sceneObject().setName(std::to_string(Skills.size()));
            icon.ClickAction = Kit::Bound(*this, &HeroStyleWnd::OpenSkillInfo);
            icon.LongPressAction = Kit::Bound(*this, &HeroStyleWnd::OpenSkillInfo);
            icon.SetData(skill);
            Skills.emplace_back(&icon);
        }
    for (auto& effect : Effects)
        if (effect) destroy(&effect->sceneObject());
    Effects.clear();
    if (!EquipEffectPart || !EquipEffectPrefab) return;
    for (const auto& row : StyleEquip::RateRows(Info)) {
        EquipEffect& effect = sceneObject().scene()->instantiate(*EquipEffectPrefab, EquipEffectPart.get());
        effect.sceneObject().setName(std::to_string(Effects.size()));
        // Rows go downwards by 38 units: the first at 0, the second at -38, the third at -76.
        effect.transform().setLocalPosition({0.0f, -38.0f * static_cast<float>(Effects.size()), 0.0f});
        effect.SetData(StyleEquip::RowText(GData::Settings(), row), row.Sprite);
        Effects.emplace_back(&effect);
    }
}

// Serves both tap and long press on a skill icon. The HeroParts hook is tested too, so nothing
// opens while it is unset.
void HeroStyleWnd::OpenSkillInfo(EquipSkill& icon) {
    SceneObject* canvas = UIHost::AlertParent();
    if (icon.m_SkillXml && canvas && HeroParts::OpenSkillInfo) HeroParts::OpenSkillInfo(*canvas, *icon.m_SkillXml);
}

void HeroStyleWnd::UpdatePrompt() {
    // Both dots go off first, so a disabled preference or a missing hero leaves none behind.
    SetActive(StyleA_Prompt, false);
    SetActive(StyleB_Prompt, false);
    if (!PlayerPrefsManager::OpenPrompt() || !NowHero) return;
    const auto& settings = GData::Settings();
    const auto all = AllItems();
    for (const bool a : {true, false}) {
        const auto* style = HeroStyleRow(NowHero, a);
        if (!style) continue;
        const int32_t b = StyleEquip::BasePosition(a);
        const bool hasBadge = WornAt(NowHero, b, true) != nullptr;
        int crystals = 0;
        for (int32_t slot = 1; slot <= 4; ++slot)
            if (WornAt(NowHero, b + slot, false)) ++crystals;
        bool freeBadge = false, freeCrystal = false;
        for (const auto& item : all) {
            // A record counts as free when its amount is exactly 1 and no hero wears it.
            if (!item || item->Amount != 1 || !item->EquipHero.IsEmpty()) continue;
            const auto* row = settings.Item ? settings.Item->Find(item->ItemId) : nullptr;
            if (!row) continue;
            const auto* badge = settings.Badge ? settings.Badge->Find(item->ItemId) : nullptr;
            // A badge has to fit the style, compared through the integer values of the two enums;
            // a crystal fits either style.
            if (row->ItemType == ItemType::Badge && badge &&
                static_cast<int>(badge->StyleFit) == static_cast<int>(style->Style))
                freeBadge = true;
            if (row->ItemType == ItemType::Crystal) freeCrystal = true;
        }
        // A dot means an empty place that a free item could fill. With a badge worn and three
        // crystals, one free crystal lights it; with four crystals worn, further free ones do not.
        SetActive(a ? StyleA_Prompt : StyleB_Prompt, (!hasBadge && freeBadge) || (crystals < 4 && freeCrystal));
    }
}

void HeroStyleWnd::ClickStyle(bool isStyleA) {
    if (isStyleA == IsStyleA) return;
    IsStyleA = isStyleA;
    if (!HeroStyleRow(NowHero, true) || !HeroStyleRow(NowHero, false)) return;
    // SetEquip comes before the pickers are refreshed because it hands each slot the new style's
    // position, which the crystal picker is then given through m_Target.
    SetEquip();
    // An open picker stays open across the switch and starts again from what the hero wears in the
    // new style.
    if (m_HeroChangeBadge) m_HeroChangeBadge->ChangeStyle(IsStyleA, EquippedBadge());
    if (m_HeroChangeCrystal && NowEquipCrystal)
        m_HeroChangeCrystal->SetData(NowHero, NowEquipCrystal->m_Target, IsStyleA);
    NextGuide();
}

// ---- slides

void HeroStyleWnd::LockBack(bool on) {
    // No lock is taken while a guide is up, but a release goes through regardless, so a lock taken
    // before the guide appeared can still be lifted.
    if (on && GuideWnd::Instance) return;
    m_BackLock.Set(on);
}

// Sets the slide up at its beginning and leaves starting it to the caller, since the two closing
// routines start it at different moments. Returns null when there is no tween.
TweenPosition* HeroStyleWnd::SetSlide(Vector3 from, Vector3 to) {
    if (!InterfaceTweenP) return nullptr;
    InterfaceTweenP->from = from;
    InterfaceTweenP->to = to;
    InterfaceTweenP->duration = SlideTime;
    InterfaceTweenP->ResetToBeginning(true);
    return InterfaceTweenP.get();
}

// While a picker is open the button is shown under SubWndParent; otherwise it goes back to its own
// parent's origin and is hidden. A missing parent leaves it where it is but still switches its
// visibility.
void HeroStyleWnd::PutBackBtn(bool aside) {
    if (!BackBtn) return;
    SceneObject* parent = aside ? SubWndParent.get() : BackBtnParnet.get();
    if (parent && BackBtn->parent() != parent) BackBtn->setParent(parent);
    if (!aside) BackBtn->transform().setLocalPosition({});
    BackBtn->setActive(aside);
}

void HeroStyleWnd::SlideIn() {
    LockBack(true);
    if (TweenPosition* tween = SetSlide(PanelOut, PanelIn)) tween->Play(true);
    PutBackBtn(true);
    // An earlier waiter still running would see its loop end and release the lock that belongs to
    // this slide.
    if (m_SlideIn.isRunning()) stopRoutine(m_SlideIn);
    m_SlideIn = startRoutine(FinishSlideIn());
}

// Waits at least one frame, then takes a disabled tween as the end of the slide; without a tween
// it finishes after that frame. With a guide up it advances the tutorial instead of unlocking, as
// LockBack takes no lock then.
Routine HeroStyleWnd::FinishSlideIn() {
    do co_await NextFrame{};
    while (InterfaceTweenP && InterfaceTweenP->enabled());
    if (GuideWnd::Instance)
        GuideWnd::Instance->NextGuide();
    else
        LockBack(false);
}

// ---- pickers

// The tab's entries are taken out where they stand, so an entry another window pushed since
// stays on top.
void HeroStyleWnd::PushEscape(std::function<void()> action) {
    EscapeEntry& entry = m_Escapes.emplace_back();
    entry.Push(std::move(action));
    // An entry that was not accepted is dropped at once, so the list holds pushed entries only and
    // PopEscape removes a real one.
    if (!entry.Pushed()) m_Escapes.pop_back();
}

void HeroStyleWnd::PopEscape() {
    if (!m_Escapes.empty()) m_Escapes.pop_back();
}

// The first tap opens the badge picker. A tap while it is open clears the drawn badge and the
// picker's selection, and a tap while the crystal picker is open is ignored.
void HeroStyleWnd::ClickBadgeObj(MainBadge& badge) {
    if (NowSelectCrystal || !NowHero) return;
    if (NowSelectBadge) {
        if (!badge.m_ItemData || !m_HeroChangeBadge) return;
        badge.SetData(nullptr, ShownStyle());
        m_HeroChangeBadge->ClearSelect();
        return;
    }
    badge.SetSelect(true);
    for (auto& slot : Crystals)
        if (slot) {
            slot->SetSelect(false);
            slot->SetBlack(true);
        }
    IsBadge = NowSelectBadge = true;
    Dim(CrystalTitle, true);
    // Closing drops the picker, so each opening normally makes a new one and binds its callbacks
    // here.
    if (!m_HeroChangeBadge && HeroChangeBadgePrefab && ChangeBadgePart) {
        HeroChangeBadge& picker = sceneObject().scene()->instantiate(*HeroChangeBadgePrefab, ChangeBadgePart.get());
        picker.sceneObject().setName("HeroChangeBadge");
        picker.ClickBadgeAction = Kit::Bound(*this, &HeroStyleWnd::ChangeBadgeInfo);
        picker.ClickCancelAction = Kit::Bound(*this, &HeroStyleWnd::CancelSelectBadge);
        picker.LongPressBadgeAction = [](const StyleItemPtr& b) { BadgeInfoWnd::Open(b); };
        m_HeroChangeBadge = &picker;
    }
    SelectEquip = true;
    if (SelectEquipAction) SelectEquipAction(false);
    if (m_HeroChangeBadge) {
        m_HeroChangeBadge->sceneObject().setActive(true);
        // The badge in the slot is handed over as the picker's starting selection.
        m_HeroChangeBadge->SetData(NowHero, IsStyleA, badge.m_ItemData);
    }
    PushEscape(Kit::Bound(*this, &HeroStyleWnd::CancelSelectBadge));
    SlideIn();
}

// Opens the crystal picker for this slot, or moves an already open one to it. Refused while the
// badge picker is open.
void HeroStyleWnd::ClickCrystal(EquipCrystal& slot) {
    if (NowSelectBadge || !NowHero) return;
    NowEquipCrystal = &slot;
    IsBadge = false;
    for (auto& s : Crystals)
        if (s) s->SetSelect(false);
    slot.SetSelect(true);
    // Has to be read before the flag is set. Moving to another slot must not push a second escape
    // entry or replay the slide.
    const bool opening = !NowSelectCrystal;
    NowSelectCrystal = true;
    if (NowBadge) NowBadge->SetBlack(true);
    Dim(BadgeTitle, true);
    if (!m_HeroChangeCrystal && HeroChangeCrystalPrefab && ChangeBadgePart) {
        HeroChangeCrystal& picker = sceneObject().scene()->instantiate(*HeroChangeCrystalPrefab, ChangeBadgePart.get());
        picker.sceneObject().setName("HeroChangeCrystal");
        picker.ClickCrystalAction = Kit::Bound(*this, &HeroStyleWnd::ChangeCrystalInfo);
        picker.ClickCancelAction = Kit::Bound(*this, &HeroStyleWnd::CancelSelectCrystal);
        picker.LongPressCrystalAction = [](const StyleItemPtr& c) { CrystalInfoWnd::Open(c); };
        m_HeroChangeCrystal = &picker;
    }
    if (m_HeroChangeCrystal) {
        m_HeroChangeCrystal->sceneObject().setActive(true);
        m_HeroChangeCrystal->SetData(NowHero, slot.m_Target, IsStyleA);
    }
    SelectEquip = true;
    if (SelectEquipAction) SelectEquipAction(false);
    SetActive(CrystalParent, false);
    if (!opening) return;
    PushEscape(Kit::Bound(*this, &HeroStyleWnd::CancelSelectCrystal));
    SlideIn();
}

// Slides the panel out, then removes the picker and restores the tab. The flags stay set during
// the wait, so a second close returns at once and a crystal tap is refused because NowSelectBadge
// is still true.
Routine HeroStyleWnd::CloseChangeBadge() {
    if (m_Closing || !NowSelectBadge) co_return;
    m_Closing = true;
    // Left running, the opening slide's waiter could unlock the back key in the middle of the
    // closing slide.
    if (m_SlideIn.isRunning()) stopRoutine(m_SlideIn);
    LockBack(true);
    if (TweenPosition* tween = SetSlide(PanelIn, PanelOut)) tween->Play(true);
    // SetSlide gives the tween this same duration, so the picker is removed about when the panel
    // has left.
    co_await WaitForSeconds{SlideTime};
    LockBack(false);
    m_Closing = false;
    if (m_HeroChangeBadge) m_HeroChangeBadge->CloseWnd();
    m_HeroChangeBadge = nullptr;
    for (auto& slot : Crystals)
        if (slot) slot->SetBlack(false);
    Dim(CrystalTitle, false);
    SetActive(CrystalParent, true);
    // Replaces the last preview with what the store says is worn; after a confirmed change that is
    // the new badge.
    SetEquip();
    SelectEquip = false;
    if (SelectEquipAction) SelectEquipAction(true);
    NowSelectBadge = false;
    PutBackBtn(false);
    if (NowBadge) NowBadge->SetSelect(false);
    PopEscape();
    for (auto& slot : Crystals)
        if (slot) slot->SetSelect(false);
}

// Restores the tab as CloseChangeBadge does, with two differences: the slide starts after the wait
// rather than before it, and the tutorial moves on at the end. For a badge, ChangeBadgeAni does
// that last step.
Routine HeroStyleWnd::CloseChangeCrystal() {
    if (m_Closing || !NowSelectCrystal) co_return;
    m_Closing = true;
    if (m_SlideIn.isRunning()) stopRoutine(m_SlideIn);
    LockBack(true);
    TweenPosition* tween = SetSlide(PanelIn, PanelOut);
    // The slide is set up but held still; the Play after the wait starts it.
    if (tween) tween->setEnabled(false);
    co_await WaitForSeconds{SlideTime};
    LockBack(false);
    m_Closing = false;
    if (InterfaceTweenP) InterfaceTweenP->Play(true);
    if (m_HeroChangeCrystal) m_HeroChangeCrystal->CloseWnd();
    m_HeroChangeCrystal = nullptr;
    if (NowBadge) NowBadge->SetBlack(false);
    Dim(BadgeTitle, false);
    SetActive(CrystalParent, true);
    SetEquip();
    SelectEquip = NowSelectCrystal = false;
    if (SelectEquipAction) SelectEquipAction(true);
    PutBackBtn(false);
    if (NowBadge) NowBadge->SetSelect(false);
    for (auto& slot : Crystals)
        if (slot) slot->SetSelect(false);
    PopEscape();
    NextGuide();
}

// Bound to the picker's cancel, the escape entry and the back button, which may all fire for one
// closing; the test lets just one routine start.
void HeroStyleWnd::CancelSelectBadge() {
    if (NowSelectBadge && !m_Closing) startRoutine(CloseChangeBadge());
}

void HeroStyleWnd::CancelSelectCrystal() {
    if (NowSelectCrystal && !m_Closing) startRoutine(CloseChangeCrystal());
}

void HeroStyleWnd::ClickBackBtn() {
    // IsBadge tells which picker was opened last. If neither is open, the cancel methods return on
    // their own.
    if (IsBadge)
        CancelSelectBadge();
    else
        CancelSelectCrystal();
}

// ---- previews

void HeroStyleWnd::ChangeBadgeInfo(const StyleItemPtr& badge) {
    // Previews the picked badge together with the crystals worn in the store; null previews an
    // empty badge slot. Nothing is sent, so SetEquip can undo it.
    if (NowBadge) NowBadge->SetData(badge, ShownStyle());
    std::vector<StyleItemPtr> found;
    for (size_t i = 0; i < Crystals.size(); ++i) {
        const int32_t target = StyleEquip::EquipPosition(static_cast<int32_t>(i) + 1, IsStyleA);
        StyleItemPtr crystal = WornAt(NowHero, target, false);
        if (Crystals[i]) Crystals[i]->SetData(crystal, target);
        if (crystal) found.push_back(crystal);
    }
    Info = StyleEquip::GetEquipInfo(GData::Settings(), badge, found);
    SetEquipInfo();
}

// Previews the totals for the picked crystals with the worn badge. The crystal slots are not
// redrawn here.
void HeroStyleWnd::ChangeCrystalInfo(const std::vector<StyleItemPtr>& crystals) {
    Info = StyleEquip::GetEquipInfo(GData::Settings(), EquippedBadge(), crystals);
    SetEquipInfo();
}

// ---- replies

// The reply's arrival has lifted the picker's mask; what follows waits for it to be gone.
void HeroStyleWnd::ChangeBadgeCallBack() {
    UpdatePrompt();
    MainScreen::AfterMaskGone(Kit::Bound(*this, [](HeroStyleWnd& w) { w.startRoutine(w.ChangeBadgeAni()); }));
}

// Closes the picker, plays the particle and sound, and after 1 s shows the skills of the new
// badge. With a popup the particle stays another 0.5 s; without one it goes straight away.
Routine HeroStyleWnd::ChangeBadgeAni() {
    // A later change ends this one at its next step: the particle, the popup and the tutorial's
    // step are the later one's. The picker's close, once begun, runs to its end.
    const uint32_t run = ++m_BadgeAniRun;
    // Each start takes the next number. If run 1 is waiting when a second change makes the counter
    // 2, run 1 finds 1 != 2 at its next test and stops.
    const auto ended = [this, run] { return run != m_BadgeAniRun; };
    SetActive(EquipGetSkillParent, true);
    while (m_Closing) co_await NextFrame{};
    // CloseChangeBadge returns at once while another close runs, hence the wait above. If that
    // other close has already finished, this one finds NowSelectBadge off and ends immediately.
    Routine close = CloseChangeBadge();
    co_await std::move(close);
    if (ended()) co_return;
    if (m_Particle) destroy(m_Particle.get());
    m_Particle = nullptr;
    if (ChangeBadgeParticle) {
        ParticleSystem& particle = sceneObject().scene()->instantiate(*ChangeBadgeParticle, &sceneObject());
        particle.sceneObject().setName("ChangeBadgeParticle");
        particle.sceneObject().setActive(true);
        particle.play();
        m_Particle = &particle.sceneObject();
    }
    if (UIHost* host = UIHost::Current(); host && EquipBadgeSound) host->PlaySound(EquipBadgeSound, false, 1.0f);
    co_await WaitForSeconds{1.0f};
    if (ended()) co_return;
    // The close above redrew the slot from the store, so this reads the badge now worn and not the
    // picker's last preview.
    const auto* badge = NowBadge ? NowBadge->m_BadgeSetting : nullptr;
    if (badge && NowBadge->m_ItemData && EquipGetSkillWndPrefab && EquipGetSkillParent) {
        // An earlier change's popup, still opening or not, gives way; closing it would hide the
        // parent, and the player may have closed it (hiding the parent) while this one waited.
        if (m_EquipGetSkillWnd) m_EquipGetSkillWnd->Replace();
        SetActive(EquipGetSkillParent, true);
        EquipGetSkillWnd& popup = sceneObject().scene()->instantiate(*EquipGetSkillWndPrefab, EquipGetSkillParent.get());
        popup.sceneObject().setName("EquipGetSkillWnd");
        popup.sceneObject().setActive(true);
        popup.CloseAction = Kit::Bound(*this, &HeroStyleWnd::CloseEquipGetSkill);
        popup.SetData({badge->Skill1, badge->Skill2, badge->Skill3, badge->Skill4});
        m_EquipGetSkillWnd = &popup;
        co_await WaitForSeconds{0.5f};
        if (ended()) co_return;
    }
    if (m_Particle) destroy(m_Particle.get());
    m_Particle = nullptr;
    NextGuide();
}

// The popup's close action; it hides the parent, which ChangeBadgeAni shows again for the next
// popup.
void HeroStyleWnd::CloseEquipGetSkill() { SetActive(EquipGetSkillParent, false); }

// Starts the closing slide directly, and that redraws the emptied slot through SetEquip. There is
// no particle or popup here.
void HeroStyleWnd::UnloadBadgeCallBack() {
    UpdatePrompt();
    CancelSelectBadge();
}

void HeroStyleWnd::UpdateCrystalCallBack() {
    UpdatePrompt();
    // The picker starts closing once the mask is gone, and CloseChangeCrystal then moves the
    // tutorial on.
    MainScreen::AfterMaskGone(Kit::Bound(*this, &HeroStyleWnd::CancelSelectCrystal));
}

void HeroStyleWnd::HeroAutoEquipCallBack() {
    // The slots are redrawn before an open crystal picker is refreshed, because the picker is
    // given the slot's target.
    SetEquip();
    UpdatePrompt();
    if (SelectInfoWnd && SelectInfoWnd->activeSelf()) CloseAutoSelect();
    if (m_HeroChangeCrystal && NowEquipCrystal)
        m_HeroChangeCrystal->SetData(NowHero, NowEquipCrystal->m_Target, IsStyleA);
}

void HeroStyleWnd::HeroUnloadAllEquipCallBack() {
    SetEquip();
    UpdatePrompt();
    if (m_HeroChangeCrystal && NowEquipCrystal)
        m_HeroChangeCrystal->SetData(NowHero, NowEquipCrystal->m_Target, IsStyleA);
}

// ---- auto-equip and remove-all

void HeroStyleWnd::ClickAutoBtn() {
    if (CloseDialogAction) CloseDialogAction();
    // Each opening starts from the default settings; earlier choices are not carried over.
    AutoInfo = {};
    SetSortTabs(AutoFocusBtns, AutoInfo.Focus);
    PickerRanks::Reset(RankSelectBtns, Kit::Bound(*this, &HeroStyleWnd::ClickRankBtns));
    PickerRanks::DrawAll(AllBtn.get(), AllSelect, AllNotSelect, AutoInfo.RankSelect);
    // Set type 0 means badge and crystals, 1 the badge and 2 the crystals. With a picker open the
    // type is fixed to that picker and the other buttons are hidden.
    if (NowSelectBadge) AutoInfo.SetType = 1;
    if (NowSelectCrystal) AutoInfo.SetType = 2;
    SetActive(AutoAllBtn, !SelectEquip);
    SetActive(AutoBadgeBtn, !SelectEquip || NowSelectBadge);
    SetActive(AutoCrystalBtn, !SelectEquip || NowSelectCrystal);
    SetSortTabs(AutoSetBtns, AutoInfo.SetType);
    if (!SelectInfoWnd) return;
    SelectInfoWnd->transform().setLocalPosition(SelectEquip ? Vector3{470.0f, 0.0f, 0.0f} : Vector3{});
    // Pressing the button again while the window is open resets the choices but must not push
    // another escape entry.
    if (!SelectInfoWnd->activeSelf()) {
        PushEscape(Kit::Bound(*this, &HeroStyleWnd::CloseAutoSelect));
    }
    SelectInfoWnd->setActive(true);
}

void HeroStyleWnd::ClickFocusBtn(int32_t target) {
    // The range matches the four focus buttons, 0 to 3; pressing the current one changes nothing.
    if (target == AutoInfo.Focus || target < 0 || target > 3) return;
    AutoInfo.Focus = target;
    SetSortTabs(AutoFocusBtns, target);
}

void HeroStyleWnd::ClickSetTypeBtn(int32_t target) {
    if (target == AutoInfo.SetType || target < 0 || target > 2) return;
    AutoInfo.SetType = target;
    SetSortTabs(AutoSetBtns, target);
}

void HeroStyleWnd::ClickRankBtns() {
    // The rank list is rebuilt from the buttons' states on each press rather than edited.
    AutoInfo.RankSelect = PickerRanks::Pressed(RankSelectBtns);
    PickerRanks::DrawAll(AllBtn.get(), AllSelect, AllNotSelect, AutoInfo.RankSelect);
}

void HeroStyleWnd::ClickAllRankBtn() {
    // The "all" state is an empty rank list, so the single rank buttons are reset along with it.
    AutoInfo.RankSelect.clear();
    PickerRanks::DrawAll(AllBtn.get(), AllSelect, AllNotSelect, AutoInfo.RankSelect);
    PickerRanks::Reset(RankSelectBtns, Kit::Bound(*this, &HeroStyleWnd::ClickRankBtns));
}

void HeroStyleWnd::CloseAutoSelect() {
    // The window's entry was pushed when it became active, so popping for an inactive window would
    // take away another entry, such as a picker's.
    if (!SelectInfoWnd || !SelectInfoWnd->activeSelf()) return;
    PopEscape();
    SelectInfoWnd->setActive(false);
}

// With a picker open the settings go to that picker, which makes the selection itself. Otherwise
// one request covers the whole style, and a request still pending blocks another start.
void HeroStyleWnd::StartAuto() {
    if (AutoEquip.Pending()) return;
    if (m_HeroChangeBadge && NowSelectBadge) {
        m_HeroChangeBadge->AutoSelectBadge(AutoInfo);
    } else if (m_HeroChangeCrystal && NowSelectCrystal) {
        m_HeroChangeCrystal->AutoSelectCrystal(AutoInfo);
    } else {
        if (!NowHero) return;
        // The two enums are matched by integer value, the same pairing UpdatePrompt uses for
        // badges.
        const auto style = static_cast<GameCore::ItemSystem::StyleFit>(static_cast<int>(ShownStyle()));
        auto request =
            StyleEquip::BuildAutoEquip(GData::Settings(), AllItems(), NowHero->UniqueId, IsStyleA, style, AutoInfo);
        // No request means there was nothing to send; the player gets a message and the window
        // stays open for other settings.
        if (!request) {
            AlertWnd::Create(5342, 0);
            return;
        }
        AutoEquip.Send<Protocols::M2C_HeroAutoEquip>(request);
    }
    CloseAutoSelect();
}

// With a picker open this clears just the picker's selection and sends nothing itself. Otherwise
// it asks for the shown style to be emptied.
void HeroStyleWnd::ClickAllUnload() {
    if (NowSelectBadge && m_HeroChangeBadge) {
        if (NowBadge) NowBadge->SetData(nullptr, ShownStyle());
        m_HeroChangeBadge->ClearSelect();
        return;
    }
    if (NowSelectCrystal && m_HeroChangeCrystal) {
        m_HeroChangeCrystal->ClearSelectCrystal();
        return;
    }
    if (AllUnload.Pending() || !NowHero) return;
    // Nothing worn in this style means nothing to remove, so no request goes out.
    if (!EquippedBadge() && EquippedCrystals().empty()) return;
    auto request = std::make_shared<Protocols::C2M_HeroUnloadAllEquip>();
    request->HeroUniqueId = NowHero->UniqueId;
    request->IsStyleA = IsStyleA;
    AllUnload.Send<Protocols::M2C_HeroUnloadAllEquip>(request);
}

// A slide cut short by the tab going away must not leave the back key locked.
void HeroStyleWnd::onDisable() {
    // If the flag stayed set, the cancel methods would refuse to close the picker after the tab
    // returns.
    m_Closing = false;
    LockBack(false);
}

void HeroStyleWnd::onDestroy() {
    LockBack(false);
    // The entries carry actions bound to this window, so they go with it.
    m_Escapes.clear();
}

// ---- tutorial steps

void HeroStyleWnd::GuideEquipBadge() {
    // Takes the same path as a tap, so with the badge picker already open it would clear the badge
    // instead of opening anything.
    if (NowBadge) ClickBadgeObj(*NowBadge);
}

void HeroStyleWnd::GuideSelectBadge() {
    if (m_HeroChangeBadge) m_HeroChangeBadge->GuideSelectBadge();
    NextGuide();
}

void HeroStyleWnd::GuideCloseEquipGetSkillWnd() {
    // Has no effect until the popup's opening animation is over, because CloseWnd ignores earlier
    // calls.
    if (m_EquipGetSkillWnd) m_EquipGetSkillWnd->CloseWnd();
}

void HeroStyleWnd::GuideClickCrystal() {
    if (!Crystals.empty() && Crystals[0]) ClickCrystal(*Crystals[0]);
}

void HeroStyleWnd::GuideSelectCrystal() {
    if (m_HeroChangeCrystal) m_HeroChangeCrystal->GuideSelectCrystal();
    NextGuide();
}

void HeroStyleWnd::GuideClickChangeBadgeBtn() {
    if (m_HeroChangeBadge) m_HeroChangeBadge->ClickChangeBadgeBtn();
}

void HeroStyleWnd::GuideClickCrystalBtn() {
    if (m_HeroChangeCrystal) m_HeroChangeCrystal->ClickOKBtn();
}

// ---- template

void BuildHeroStyleWnd(SceneObject& root) {
    using W = HeroStyleWnd;
    WindowBuilder<W> b(root);
    b.object("BadgeParent", &W::BadgeParent);
    b.object("CrystalParent", &W::CrystalParent);
    b.object("ChangeBadgePart", &W::ChangeBadgePart);
    b.object("EquipEffectPart", &W::EquipEffectPart);
    b.label("Summary/EquipAddHP", &W::EquipAddHP, "0");
    b.label("Summary/EquipAddATK", &W::EquipAddATK, "0");
    b.label("Summary/EquipAddSPEED", &W::EquipAddSPEED, "0");
    b.object("EquipSkillPart", &W::EquipSkillPart);
    b.label("BadgeTitle", &W::BadgeTitle);
    b.label("CrystalTitle", &W::CrystalTitle);
    b.image("StyleA_Prompt", nullptr, "common_red_dot");
    b.object("StyleA_Prompt", &W::StyleA_Prompt).setActive(false);
    b.image("StyleB_Prompt", nullptr, "common_red_dot");
    b.object("StyleB_Prompt", &W::StyleB_Prompt).setActive(false);
    b.object("BackBtnParnet", &W::BackBtnParnet);
    b.image("BackBtnParnet/BackBtn", nullptr, "common_back_btn");
    b.button("BackBtnParnet/BackBtn", &W::ClickBackBtn);
    // Hidden until SlideIn moves it aside through PutBackBtn.
    b.object("BackBtnParnet/BackBtn", &W::BackBtn).setActive(false);
    b.image("AutoBtn", nullptr, "style_auto_btn");
    b.button("AutoBtn", &W::ClickAutoBtn);
    b.image("AllUnloadBtn", nullptr, "style_unload_all_btn");
    b.button("AllUnloadBtn", &W::ClickAllUnload);
    // Holds the got-skill popup the window copies in when a badge is changed.
    b.holder("EquipGetSkillParent");
    b.object("EquipGetSkillParent", &W::EquipGetSkillParent).setActive(false);
    b.object("SelectInfoWnd", &W::SelectInfoWnd).setActive(false);
    b.image("SelectInfoWnd/StartBtn", nullptr, "common_ok_btn");
    b.button("SelectInfoWnd/StartBtn", &W::StartAuto);
    b.image("SelectInfoWnd/CloseBtn", nullptr, "common_close_btn");
    b.button("SelectInfoWnd/CloseBtn", &W::CloseAutoSelect);
    // The index serves as path, picture number and focus value, so the number of buttons must
    // agree with the 0 to 3 range in ClickFocusBtn.
    for (int32_t k = 0; k < 4; ++k) {
        const std::string path = "SelectInfoWnd/AutoFocusBtns/" + std::to_string(k);
        b.image(path, nullptr, "style_auto_focus_" + std::to_string(k));
        Button& focus = b.button(path, nullptr);
        focus.onClick.bind(b.window(), [k](W& w) { w.ClickFocusBtn(k); });
        b.append(&W::AutoFocusBtns, focus);
    }
    for (size_t k = 0; k < 5; ++k) {
        // Paths count from 1 and the list from 0: the button at "1" is RankSelectBtns[0].
        const std::string path = "SelectInfoWnd/RankSelectBtns/" + std::to_string(k + 1);
        b.append(&W::RankSelectBtns, BuildSelectBtn(b.object(path), SelectBtn::SelectType::BADGERANK));
        // The button is looked up in the window's list at the time of the click, hence the checks
        // on index and pointer.
        b.button(path, nullptr).onClick.bind(b.window(), [k](W& w) {
            if (k < w.RankSelectBtns.size() && w.RankSelectBtns[k]) w.RankSelectBtns[k]->ClickBtn();
        });
    }
    b.image("SelectInfoWnd/AllBtn", &W::AllBtn);
    b.window().AllSelect = WindowBuilder<W>::spriteNamed("AllSelect");
    b.window().AllNotSelect = WindowBuilder<W>::spriteNamed("AllNotSelect");
    b.button("SelectInfoWnd/AllBtn", &W::ClickAllRankBtn);
    // The set-type buttons stand for badge and crystals, badge only and crystals only.
    Velmo::Engine::AssetRef<SceneObject> W::*const setTypes[] = {&W::AutoAllBtn, &W::AutoBadgeBtn, &W::AutoCrystalBtn};
    // The index is the set type passed to ClickSetTypeBtn, so the order of setTypes must follow
    // the meaning of 0, 1 and 2.
    for (int32_t k = 0; k < 3; ++k) {
        const std::string path = "SelectInfoWnd/AutoSetBtns/" + std::to_string(k);
        b.image(path, nullptr, "style_auto_set_" + std::to_string(k));
        Button& type = b.button(path, nullptr);
        type.onClick.bind(b.window(), [k](W& w) { w.ClickSetTypeBtn(k); });
        b.append(&W::AutoSetBtns, type);
        b.object(path, setTypes[k]);
    }
    // The templates' parent hides them; copies show as they were built.
    b.bindTemplate("Templates/MainBadge", BuildMainBadge, &W::MainBadgePrefab).sceneObject().setActive(true);
    b.bindTemplate("Templates/EquipCrystal", BuildEquipCrystal, &W::EquipCrystalPrefab).sceneObject().setActive(true);
    b.bindTemplate("Templates/EquipEffect", BuildEquipEffect, &W::EquipEffectPrefab).sceneObject().setActive(true);
    b.bindTemplate("Templates/EquipSkill", BuildEquipSkill, &W::EquipSkillPrefab).sceneObject().setActive(true);
    b.bindTemplate("Templates/HeroChangeBadge", BuildHeroChangeBadge, &W::HeroChangeBadgePrefab).sceneObject().setActive(true);
    b.bindTemplate("Templates/HeroChangeCrystal", BuildHeroChangeCrystal, &W::HeroChangeCrystalPrefab)
        .sceneObject()
        .setActive(true);
    b.bindTemplate("Templates/EquipGetSkillWnd", BuildEquipGetSkillWnd, &W::EquipGetSkillWndPrefab)
        .sceneObject()
        .setActive(true);
    b.bindTemplate(
         "Templates/ChangeBadgeParticle", [](SceneObject& o) { Kit::ParticleEffect(o, "ChangeBadgeParticle"); },
         &W::ChangeBadgeParticle)
        .sceneObject()
        .setActive(true);
    b.window().EquipBadgeSound = std::make_shared<AudioClip>("EquipBadge", 1.0f);
    b.object("Templates").setActive(false);
}
