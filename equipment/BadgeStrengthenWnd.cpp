/*
 * Runs the page that raises an owned badge one level for materials and money, and the overlays
 * announcing a created or maxed badge. SetStrengthenInfo redraws the page from NowBadge and the
 * settings tables. The button opens a confirmation comparing current skills with the next level's;
 * confirming sends the request, and the reply handler starts an effect. Whether that effect
 * finishes, is skipped or cannot be shown, SkipEffect cleans up, fetches the badge again and
 * redraws. The result overlay works apart from the page and refuses to close until a delay has
 * passed.
 */
#include "equipment/BadgeStrengthenWnd.h"

#include <algorithm>

#include "ui/Items/ItemAtlases.h"
#include "equipment/EquipmentAtlases.h"
#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "app/Screens/ChangeMask.h"
#include "app/Screens/MainScreen.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Rendering/Material.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "equipment/ItemExtensions.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/ItemSystem/GameSettingContextExtensions.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"
#include "gamecore/ItemSystem/ItemSourceSetting.h"
#include "gamecore/ItemSystem/Protocols/ItemProtocols.h"
#include "ui/Extensions/GUIExtensions.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Items/ItemInfoPopup.h"
#include "ui/Items/ItemKit.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using GameCore::BattleSystem::SkillSetting;
using GameCore::ItemSystem::BadgeSetting;
using GameCore::ItemSystem::StrengthenCombineSetting;
using GameCore::ItemSystem::Protocols::C2M_BadgeLevelUp;
using GameCore::ItemSystem::Protocols::M2C_BadgeLevelUp;
using Text = GameCore::GameSettingContextExtensions;

namespace {

// Template parts are optional to this code: here and in SetText an unbound reference is skipped.
void SetActive(const Ref<SceneObject>& object, bool on) {
    if (object) object->setActive(on);
}
void SetText(const Ref<Label>& label, const std::string& text) {
    if (label) label->setText(text);
}

// Id 0 means "none" in this finder and the two below, so a LevelupId of 0 gives no next row
// without asking the table.
const BadgeSetting* FindBadge(uint32_t id) {
    const auto& t = GData::Settings().Badge;
    return t && id != 0 ? t->Find(id) : nullptr;
}
const StrengthenCombineSetting* FindStrengthen(uint32_t id) {
    const auto& t = GData::Settings().StrengthCombine;
    return t && id != 0 ? t->Find(id) : nullptr;
}
const SkillSetting* FindSkill(uint32_t id) {
    const auto& t = GData::Settings().Skill;
    return t && id != 0 ? t->Find(id) : nullptr;
}
int32_t MaxLevel(uint32_t badgeId) {
    return GameCore::ItemSystem::GameSettingContextExtensions::GetBadgeMaxLevel(GData::Settings(), badgeId);
}
uint32_t Money() { return GData::CoinManager().Money(); }

using ItemStore = GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase;
// Null when the store is absent or does not offer this interface; callers treat that as owning
// nothing.
const ItemStore* Items() { return dynamic_cast<const ItemStore*>(GData::Find(StoreSlot::ItemManager)); }

// The amount of the first owned record of the item; 0 when none is owned.
uint32_t Owned(uint32_t itemId) {
    const ItemStore* items = Items();
    const auto record = items ? items->GetItem(itemId) : nullptr;
    return record ? record->Amount : 0;
}

// A badge's id is also its item id, and the icon name sits on the item row. An unknown item gives
// an empty name.
std::string BadgeIconName(uint32_t badgeId) {
    const auto* item = ItemKit::FindItem(badgeId);
    return item ? std::string(Velmo::StrOrEmpty(item->Icon)) : std::string();
}

}  // namespace

// ---- confirmation skill cell

StrengthenSkillObj::Change StrengthenSkillObj::Compare(const SkillSetting* cur, const SkillSetting* next) {
    if (!next) return {};
    // The same group means the same skill, perhaps at another level: going from level 2 to 3 marks
    // it as raised, while 2 to 2 shows it with neither mark.
    if (cur && cur->GroupId == next->GroupId) return {true, next->Id, false, next->Level > cur->Level};
    // Another group, or no current skill in this slot, counts as new and not as raised.
    return {true, next->Id, true, false};
}

void StrengthenSkillObj::SetData(uint32_t skillXid, bool isNew, bool isUp) {
    m_IsNew = isNew;
    m_IsUp = isUp;
    m_SkillXml = FindSkill(skillXid);
    // The row decides visibility: an unknown skill hides the cell and leaves its picture and marks
    // untouched.
    sceneObject().setActive(m_SkillXml != nullptr);
    if (!m_SkillXml) return;
    if (SkillPic) ItemKit::DrawIcon(*SkillPic, SkillAtlas, Velmo::StrOrEmpty(m_SkillXml->Icon), 1.0f);
    SetActive(UpPic, isUp);
    SetActive(NewPic, isNew);
}

void StrengthenSkillObj::SetSelect(bool open) { SetActive(SelectBg, open); }

void StrengthenSkillObj::ClickObj() {
    if (ClickAction) ClickAction(this);
}

// ---- page

const BadgeSetting* BadgeStrengthenWnd::BadgeRow() const { return NowBadge ? FindBadge(NowBadge->ItemId) : nullptr; }

void BadgeStrengthenWnd::SetData() {
    // The callbacks bind this window instance, so they are set at run time and not in the template
    // builder.
    for (auto& cell : CostItems) {
        if (!cell) continue;
        cell->ClickAction = Kit::Bound(*this, &BadgeStrengthenWnd::ClickCostItem);
        cell->LongPressAction = Kit::Bound(*this, &BadgeStrengthenWnd::LongPressCostItem);
    }
    BadgeView::SetData();
}

// Without a badge SetStrengthenInfo returns at once, so the cost shown for an earlier badge has to
// be cleared here.
void BadgeStrengthenWnd::OnEmptyList() {
    SetText(CostMoney, "");
    for (auto& cell : CostItems)
        if (cell) cell->sceneObject().setActive(false);
}

// Changes only the look. The button still takes clicks, and ClickStrengthenBtn checks the
// conditions itself.
void BadgeStrengthenWnd::SetButtonGray(bool gray) {
    if (StrengthenBtn) StrengthenBtn->material = gray ? std::make_shared<Material>(GrayShader) : nullptr;
}

// Draws the name, rank and skills, then ends in one of three states: top level reached (cost and
// button hidden), no cost row (button visible but gray), or the full cost with the button gray
// unless it can be paid.
void BadgeStrengthenWnd::SetStrengthenInfo() {
    const BadgeSetting* badge = BadgeRow();
    if (!badge) return;
    const int32_t maxLevel = MaxLevel(badge->Id);
    const BadgeSetting* next = FindBadge(badge->LevelupId);
    SetText(BadgeName, std::string(Velmo::StrOrEmpty(badge->Name)));
    SetText(BadgeRank, std::to_string(badge->Rank));
    // Blanked first because ClickSkillObj runs below only if the first cell has a skill; otherwise
    // the previous badge's texts would remain.
    SetText(SkillCD, "");
    SetText(SkillComment, "");
    const auto skills = badge->Skills();
    // The tap handler belongs to the base class, hence the binding through a BadgeView reference.
    for (size_t i = 0; i < SkillObjs.size() && i < skills.size(); ++i)
        if (SkillObjs[i])
            SkillObjs[i]->SetData(skills[i], Kit::Bound(static_cast<BadgeView&>(*this), &BadgeView::ClickSkillObj));
    if (!SkillObjs.empty() && SkillObjs[0] && SkillObjs[0]->SkillXml()) ClickSkillObj(SkillObjs[0].get());

    const auto& settings = GData::Settings();
    // Either sign is enough for the top state: a badge at level 5 of 5, or one whose LevelupId
    // finds no row.
    if (!next || badge->Level >= maxLevel) {
        SetActive(ItemArea, false);
        SetText(CostMoney, "");
        if (StrengthenBtn) StrengthenBtn->sceneObject().setActive(false);
        SetActive(MaxPart, true);
        SetText(BadgeLevel, Text::Format(settings, MaxLevelTextId, badge->Level, maxLevel));
        return;
    }
    // The same objects serve every badge, so what the top-level branch hid has to be shown again.
    SetActive(ItemArea, true);
    SetText(BadgeLevel, Text::Format(settings, LevelTextId, badge->Level, maxLevel));
    if (StrengthenBtn) StrengthenBtn->sceneObject().setActive(true);
    SetActive(MaxPart, false);

    // Kept in a member because the confirmation reads its cost from here.
    StrengthenXml = FindStrengthen(badge->StrehgthenId);
    if (!StrengthenXml) {
        SetActive(ItemArea, false);
        SetText(CostMoney, "");
        SetButtonGray(true);
        return;
    }
    const auto materials = StrengthenXml->NeedMaterials();
    for (size_t i = 0; i < CostItems.size(); ++i) {
        if (!CostItems[i]) continue;
        // A slot needs both an item id and an amount. With two such materials, the first two cells
        // show and the rest are hidden, including any left over from the last badge.
        const bool shown = i < materials.size() && materials[i].ItemId != 0 && materials[i].Amount != 0;
        CostItems[i]->sceneObject().setActive(shown);
        if (shown) CostItems[i]->SetData(materials[i].ItemId, materials[i].Amount, "000000");
    }
    if (CostMoney) {
        CostMoney->setText(std::to_string(StrengthenXml->CostMoney));
        // An exact balance is enough: for a cost of 500, 499 gets ShortColor and 500 gets FFFFFF.
        GUIExtensions::SetHexColor(*CostMoney, Money() < StrengthenXml->CostMoney ? ShortColor : "FFFFFF");
    }
    SetButtonGray(!CheckCanStrengthen());
}

// Looks up the badge, cost row, balance and materials afresh instead of relying on what was last
// drawn, so it serves both the gray state and the click itself.
bool BadgeStrengthenWnd::CheckCanStrengthen() const {
    const BadgeSetting* badge = BadgeRow();
    if (!badge || badge->Level == MaxLevel(badge->Id)) return false;
    const StrengthenCombineSetting* row = FindStrengthen(badge->StrehgthenId);
    if (!row || Money() < row->CostMoney) return false;
    const auto materials = row->NeedMaterials();
    // Owning exactly the amount passes: 3 of 3 is enough, 2 of 3 is not. An unused slot with
    // amount 0 passes too, as does an empty list.
    return std::all_of(materials.begin(), materials.end(), [](const auto& m) { return Owned(m.ItemId) >= m.Amount; });
}

void BadgeStrengthenWnd::ClickCostItem(const ItemSetting* setting) {
    if (!setting || !NowBadge) return;
    const auto& sources = GData::Settings().ItemSource;
    // Only materials listed in the source table lead anywhere; a tap on others does nothing.
    if (!sources || !sources->Find(setting->Id)) return;
    SourceMaterialInfo info;
    info.ItemXml = setting;
    info.SourceOpenType = SourceMaterialInfo::SourceType::STRENGTHEN_BADGE;
    if (OpenSourceWndAction) OpenSourceWndAction(info);
}

void BadgeStrengthenWnd::LongPressCostItem(const ItemSetting* setting) { ItemInfoPopup::Open(setting); }

void BadgeStrengthenWnd::ClickStrengthenBtn() {
    // Ignores a click while the confirmation is open. CheckCanStrengthen also proves that the
    // badge row exists, which is why it is used below without a null check.
    if ((CheckWnd && CheckWnd->activeSelf()) || !CheckCanStrengthen()) return;
    const BadgeSetting* badge = BadgeRow();
    SetActive(CheckWnd, true);
    const uint32_t money = Money();
    const uint32_t cost = StrengthenXml ? StrengthenXml->CostMoney : 0;
    if (BadgePic) ItemKit::DrawIcon(*BadgePic, BadgeAtlas, BadgeIconName(badge->Id), 1.0f);
    SetText(StrengthenBadgeName, std::string(Velmo::StrOrEmpty(badge->Name)));
    SetText(CheckBadgeRank, std::to_string(badge->Rank));
    SetText(BeforeLevel, std::to_string(badge->Level));
    SetText(AfterLevel, std::to_string(badge->Level + 1));
    SetText(BeforeMoney, std::to_string(money));
    // With 1200 in hand and a cost of 500, the two labels read 1200 and 700.
    SetText(AfterMoney, std::to_string(static_cast<uint32_t>(money - cost)));
    if (const BadgeSetting* next = FindBadge(badge->LevelupId)) {
        const auto curSkills = badge->Skills();
        const auto nextSkills = next->Skills();
        StrengthenSkillObj* first = nullptr;
        // Skills are compared slot by slot, so slot i of the next level is judged only against
        // slot i of the current one.
        for (size_t i = 0; i < StrengthenSkillObjs.size() && i < nextSkills.size(); ++i) {
            StrengthenSkillObj* cell = StrengthenSkillObjs[i].get();
            if (!cell) continue;
            cell->ClickAction = Kit::Bound(*this, &BadgeStrengthenWnd::ClickStrengthenSkill);
            cell->SetSelect(false);
            const auto change = StrengthenSkillObj::Compare(FindSkill(curSkills[i]), FindSkill(nextSkills[i]));
            if (!change.Shown) {
                cell->sceneObject().setActive(false);
                continue;
            }
            cell->SetData(change.SkillId, change.IsNew, change.IsUp);
            // SetData hides a cell whose skill has no row, so its active state tells whether it
            // can be the initial selection.
            if (!first && cell->sceneObject().activeSelf()) first = cell;
        }
        if (first) ClickStrengthenSkill(first);
    }
    // The confirmation has its own escape entry, apart from the effect's, and the guard avoids
    // pushing it twice.
    if (!m_CheckEscape.Pushed()) m_CheckEscape.Push(Kit::Bound(*this, &BadgeStrengthenWnd::CloseCheckWnd));
}

void BadgeStrengthenWnd::ClickStrengthenSkill(StrengthenSkillObj* cell) {
    for (auto& c : StrengthenSkillObjs)
        if (c) c->SetSelect(false);
    if (!cell) return;
    cell->SetSelect(true);
    const SkillSetting* skill = cell->SkillXml();
    if (!skill) return;
    // The group's last key serves as the skill's highest level: for a group with levels 1 to 3, a
    // level 2 skill is shown as 2 against 3.
    const auto& groups = SkillSetting::GroupSkills();
    const auto group = groups.find(skill->GroupId);
    if (group == groups.end() || group->second.empty()) return;
    SetText(CheckSkillLevel,
            Text::Format(GData::Settings(), MaxLevelTextId, skill->Level, group->second.rbegin()->first));
    SetText(CheckSkillName, std::string(Velmo::StrOrEmpty(skill->Name)));
    SetText(CheckSkillCD, skill->CooldownRound < 1 ? std::string()
                                                   : Text::GetString(GData::Settings(), CooldownTextId) +
                                                         std::to_string(skill->CooldownRound));
    SetText(CheckSkillComment, std::string(Velmo::StrOrEmpty(skill->Comment)));
    // The detail labels are shared by all the cells, so the colour is written on each selection;
    // otherwise RaisedColor would stay on for an unchanged skill.
    const char* colour = cell->CheckNewUp() ? RaisedColor : "000000";
    if (CheckSkillCD) GUIExtensions::SetHexColor(*CheckSkillCD, colour);
    if (CheckSkillComment) GUIExtensions::SetHexColor(*CheckSkillComment, colour);
}

// The back key and the close control both end here, so the entry goes exactly once.
void BadgeStrengthenWnd::CloseCheckWnd() {
    SetActive(CheckWnd, false);
    m_CheckEscape.Remove();
}

void BadgeStrengthenWnd::SendBadgeStrengthen() {
    // One request at a time: further confirmations are dropped while a reply is awaited.
    if (LevelUp.Pending() || !NowBadge) return;
    auto request = std::make_shared<C2M_BadgeLevelUp>();
    // Names the owned record itself, not the kind of badge, since ItemId is the table id.
    request->ItemUniqueId = NowBadge->UniqueId;
    // If sending fails, the confirmation stays open and the player can confirm again.
    if (!LevelUp.Send<M2C_BadgeLevelUp>(request)) return;
    CloseCheckWnd();
}

void BadgeStrengthenWnd::BadgeStrengthenCallBack() {
    // A late reply may find the page hidden behind another tab: no effect to play there, only
    // the refreshed badge.
    if (!sceneObject().activeInHierarchy()) {
        // With no effect running, the cleanup in SkipEffect finds little to do and its refresh is
        // what counts.
        SkipEffect();
        return;
    }
    // While the effect plays, the back key skips it.
    if (!m_EffectEscape.Pushed()) m_EffectEscape.Push(Kit::Bound(*this, &BadgeStrengthenWnd::SkipEffect));
    if (m_EffectRoutine.isRunning()) stopRoutine(m_EffectRoutine);
    m_EffectRoutine = startRoutine(PlayEffect());
}

Routine BadgeStrengthenWnd::PlayEffect() {
    SetActive(EffectMask, true);
    if (StrenghtEffectAnimator)
        if (Scene* scene = sceneObject().scene()) {
            SceneObject& effect = scene->instantiate(*StrenghtEffectAnimator, &sceneObject());
            effect.setActive(true);
            // Kept so that SkipEffect can destroy the copy at any moment.
            StrenghtEffect = &effect;
        }
    if (GData::Sound && LevelUpSound) LevelUpSoundPlayer = GData::Sound->PlaySound(LevelUpSound, false, 1.0f);
    // Checked again on each frame: the wait ends when the copy is gone, has no animator, or has
    // played through once (normalized time 1.0).
    while (StrenghtEffect) {
        const Animator* animator = StrenghtEffect->getComponent<Animator>();
        if (!animator || animator->normalizedTime() >= 1.0f) break;
        co_await NextFrame{};
    }
    // The handle is dropped first, so that SkipEffect does not try to stop the routine it is being
    // called from.
    m_EffectRoutine = {};
    SkipEffect();
}

// The common end of the effect, reached when it finishes, by a tap on the mask, by the back key
// and for a hidden page. Each handle is cleared after use, so a repeated call does no harm and
// only redraws.
void BadgeStrengthenWnd::SkipEffect() {
    SetActive(EffectMask, false);
    if (m_EffectRoutine.isRunning()) stopRoutine(m_EffectRoutine);
    m_EffectRoutine = {};
    if (LevelUpSoundPlayer) LevelUpSoundPlayer->DestroySound();
    LevelUpSoundPlayer = nullptr;
    m_EffectEscape.Remove();
    if (StrenghtEffect) destroy(StrenghtEffect.get());
    StrenghtEffect = nullptr;
    const ItemStore* items = Items();
    // Read again from the store so the redraw uses its current record. This must precede
    // SetBadgeObj and SetStrengthenInfo; if the record is gone, NowBadge becomes null and the
    // latter draws nothing.
    NowBadge = NowBadge && items ? items->GetItem(NowBadge->UniqueId) : nullptr;
    SetBadgeObj();
    if (NowMoney) NowMoney->setText(std::to_string(Money()));
    SetStrengthenInfo();
}

// Releases the entries and the sound directly instead of calling SkipEffect, which would also
// redraw a page that is going away.
void BadgeStrengthenWnd::onDestroy() {
    m_CheckEscape.Remove();
    m_EffectEscape.Remove();
    if (LevelUpSoundPlayer) LevelUpSoundPlayer->DestroySound();
    LevelUpSoundPlayer = nullptr;
    BadgeView::onDestroy();
}

// ---- result overlays

const char* BadgeResultAni::CreateState(size_t materials) {
    // The numbering runs backwards: one material plays P4, two P3, three P2. Four land on the
    // default P1, and so does zero.
    switch (materials) {
    case 1: return "P4";
    case 2: return "P3";
    case 3: return "P2";
    default: return "P1";
    }
}

void BadgeResultAni::SetData(const BadgeSetting* row) {
    // Without a row the overlay stays inactive, as the builder left it.
    if (!row) return;
    if (m_BadgeIcon) ItemKit::DrawIcon(*m_BadgeIcon, BadgeAtlas, BadgeIconName(row->Id), 1.0f);
    const std::string name(Velmo::StrOrEmpty(row->Name));
    sceneObject().setActive(true);
    if (Type == Kind::Create) {
        const auto* strengthen = FindStrengthen(row->StrehgthenId);
        // Capped at four; a missing cost row counts as zero materials, which also plays P1.
        const size_t n = strengthen ? std::min<size_t>(strengthen->NeedMaterials().size(), 4) : 0;
        SetText(m_GetText, Text::Format(GData::Settings(), CreateTextId, name));
        if (m_Ani) {
            m_Ani->setEnabled(true);
            m_Ani->play(CreateState(n));
        }
        startRoutine(WaitClose(CreateCloseSeconds));
    } else {
        // The other kind plays no animation state and has its own text and delay.
        SetText(m_GetText, Text::Format(GData::Settings(), MaxTextId, name));
        startRoutine(WaitClose(MaxCloseSeconds));
    }
}

// Only permits closing; the overlay stays up until CloseObj is called after the delay.
Routine BadgeResultAni::WaitClose(float seconds) {
    co_await WaitForSeconds{seconds};
    bCanClose = true;
}

void BadgeResultAni::CloseObj() {
    if (!bCanClose) return;
    // Read before the destroy call, since Type belongs to the component being destroyed. Only a
    // creation moves the guide forward.
    const bool advance = Type == Kind::Create;
    destroy(&sceneObject());
    if (advance && GuideWnd::Instance) GuideWnd::Instance->NextGuide();
}

// ---- templates

void BuildBadgeStrengthenWnd(SceneObject& root) {
    using W = BadgeStrengthenWnd;
    WindowBuilder<W> b(root);
    BuildBadgeList(b);
    b.object("ItemArea", &W::ItemArea);
    for (int i = 0; i < 4; ++i) {
        SceneObject& slot = b.object("ItemArea/CostItem" + std::to_string(i));
        WindowBuilder<CostItemObj> cell(slot);
        // The icon takes no pointer hits, leaving them to the cell.
        cell.image("Icon", &CostItemObj::m_ItemIcon).raycastTarget = false;
        cell.label("Num", &CostItemObj::m_ItemNum);
        CostItemObj::BuildRank(slot);
        CostItemObj::GiveAssets(cell.window());
        b.append(&W::CostItems, cell.window());
        // Hidden until SetStrengthenInfo finds a material for the slot.
        slot.setActive(false);
    }
    b.label("ItemArea/CostMoney", &W::CostMoney);
    b.image("StrengthenBtn", nullptr, "badge_strengthen_btn");
    Button& button = b.button("StrengthenBtn", &W::ClickStrengthenBtn);
    // The field holds the button's image, not the button, because graying swaps the image's
    // material. The image call above has to come first, as the component is dereferenced here.
    b.bind(&W::StrengthenBtn, *button.sceneObject().getComponent<Image>());
    b.image("MaxPart", nullptr, "badge_level_max");
    b.object("MaxPart", &W::MaxPart).setActive(false);
    // Must start inactive: ClickStrengthenBtn takes an active CheckWnd as already open and ignores
    // the click.
    b.object("CheckWnd", &W::CheckWnd).setActive(false);
    b.image("CheckWnd/BadgePic", &W::BadgePic);
    b.label("CheckWnd/StrengthenBadgeName", &W::StrengthenBadgeName);
    b.label("CheckWnd/CheckBadgeRank", &W::CheckBadgeRank);
    b.label("CheckWnd/BeforeLevel", &W::BeforeLevel);
    b.label("CheckWnd/AfterLevel", &W::AfterLevel);
    b.label("CheckWnd/BeforeMoney", &W::BeforeMoney);
    b.label("CheckWnd/AfterMoney", &W::AfterMoney);
    b.label("CheckWnd/CheckSkillName", &W::CheckSkillName);
    b.label("CheckWnd/CheckSkillLevel", &W::CheckSkillLevel);
    b.label("CheckWnd/CheckSkillCD", &W::CheckSkillCD);
    b.label("CheckWnd/CheckSkillComment", &W::CheckSkillComment);
    b.image("CheckWnd/OkBtn", nullptr, "common_ok_btn");
    b.button("CheckWnd/OkBtn", &W::SendBadgeStrengthen);
    b.image("CheckWnd/CloseBtn", nullptr, "common_close_btn");
    b.button("CheckWnd/CloseBtn", &W::CloseCheckWnd);
    for (int i = 0; i < 4; ++i) {
        const std::string path = "CheckWnd/Skills/" + std::to_string(i);
        auto& skill = b.add<StrengthenSkillObj>(path);
        WindowBuilder<StrengthenSkillObj> c(skill.sceneObject());
        c.image("SkillPic", &StrengthenSkillObj::SkillPic);
        c.image("SelectBg", nullptr, "equip_select_frame");
        c.object("SelectBg", &StrengthenSkillObj::SelectBg).setActive(false);
        c.image("UpPic", nullptr, "badge_skill_up");
        c.object("UpPic", &StrengthenSkillObj::UpPic).setActive(false);
        c.image("NewPic", nullptr, "badge_skill_new");
        c.object("NewPic", &StrengthenSkillObj::NewPic).setActive(false);
        // The empty path makes the cell's own root the button.
        c.button("", &StrengthenSkillObj::ClickObj);
        skill.SkillAtlas = EquipmentAtlases::SkillIcons();
        // Appended in slot order, which ClickStrengthenBtn relies on to match cells with skills.
        b.append(&W::StrengthenSkillObjs, skill);
    }
    b.image("EffectMask", nullptr, "common_mask");
    // The mask doubles as the skip control while the effect plays.
    b.button("EffectMask", &W::SkipEffect);
    b.fill("EffectMask");
    b.object("EffectMask", &W::EffectMask).setActive(false);
    // A template only: PlayEffect makes a fresh copy for each run and SkipEffect destroys that
    // copy, not this object.
    SceneObject& effect = b.object("Templates/StrenghtEffect", &W::StrenghtEffectAnimator);
    Animator& animator = effect.addComponent<Animator>();
    animator.addState({"Play", 1.5f, false, {}});
    animator.play("Play");
    b.window().LevelUpSound = std::make_shared<AudioClip>("BadgeLevelUp", 1.5f);
    b.window().BadgeAtlas = ItemAtlases::Badges();
}

void BuildBadgeResultAni(SceneObject& root, BadgeResultAni::Kind kind) {
    using W = BadgeResultAni;
    WindowBuilder<W> b(root);
    b.window().Type = kind;
    Animator& animator = b.add<Animator>("Ani", &W::m_Ani);
    // All four names must exist here because CreateState can return any of them.
    for (const char* state : {"P1", "P2", "P3", "P4"}) animator.addState({state, 2.0f, false, {}});
    b.image("BadgeIcon", &W::m_BadgeIcon);
    b.label("GetText", &W::m_GetText);
    b.image("CloseBtn", nullptr, "common_close_btn");
    b.button("CloseBtn", &W::CloseObj);
    b.window().BadgeAtlas = ItemAtlases::Badges();
    // Stays hidden until SetData is given a row.
    root.setActive(false);
}
