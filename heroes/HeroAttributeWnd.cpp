/*
 * Draws the attribute tab from one hero record and carries the gift flow around it. SetData and a
 * style change both end in SetHeroInfo, which reads the statistics off a temporary battle hero and
 * then lets SetSkillObj sort the skills into groups, join them and reload the list, whose cells
 * are filled through fillCell. SelectSkill is the shared selection: the cells take their mark from
 * it and UpdateSkillText its texts. When a gift is answered, AddFavorabilityBack closes the
 * dialog, starts the overlay's animation on the record held so far and takes the fresh record from
 * HeroManager last.
 */
#include "heroes/HeroAttributeWnd.h"

#include "app/GData.h"
#include "engine/Rendering/Material.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/ExpSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/GameSettingContextExtensions.h"
#include "gamecore/ItemSystem/BadgeSetting.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "heroes/AddFavorabilityWnd.h"
#include "heroes/HeroLinkOverlay.h"
#include "heroes/HeroSelectList.h"
#include "heroes/SkillInfoWnd.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Kit/Bound.h"
#include "ui/Kit/ParticleEffect.h"

using namespace Velmo::Engine;
using namespace GameCore::HeroSystem;
using GameCore::BattleSystem::SkillSetting;
using GameCore::BattleSystem::SkillTypeEnum;
using GameCore::BattleSystem::Model::BattleHero;
using Text = GameCore::GameSettingContextExtensions;

namespace {

constexpr Vector3 OverlayPosition{349.0f, -48.0f, 0.0f};

// Null both when the table is absent and when it has no such row, so callers test one pointer.
const HeroSetting* HeroRow(uint32_t id) {
    const auto& t = GData::Settings().Hero;
    return t ? t->Find(id) : nullptr;
}

// Takes a 64-bit level so that callers can add 1 to an int32 level without overflow. Zero and
// negative levels give null here; cast directly, -1 would become the id 4294967295.
const GameCore::ExpSetting* ExpRow(int64_t level) {
    const auto& table = GData::Settings().Exp;
    return table && level > 0 && level <= UINT32_MAX ? table->Find(static_cast<uint32_t>(level)) : nullptr;
}

// Shows gains of 1 or more: 12 gives "(+12)", while 0 and negative values give an empty text,
// which also wipes what the label showed for the previous hero.
std::string Extra(int64_t value) { return value >= 1 ? "(+" + std::to_string(value) + ")" : std::string(); }

}  // namespace

// A null hero is stored but ends the call before anything is drawn. The list must have its data
// source before SetHeroInfo runs, because that call reloads it.
void HeroAttributeWnd::SetData(HeroPtr hero, bool isStyleA, std::span<const HeroPtr>) {
    NowHero = std::move(hero);
    IsStyleA = isStyleA;
    if (!NowHero) return;
    if (Scroller) Scroller->setDataSource(*this);
    SetHeroInfo();
}

// Clicking the current style again does nothing; otherwise the reload would scroll the list back
// and move the selection to the first skill. The selection is dropped before the reload because it
// belongs to the other style's list.
void HeroAttributeWnd::ClickStyle(bool isStyleA) {
    if (isStyleA == IsStyleA) return;
    IsStyleA = isStyleA;
    SelectSkill = nullptr;
    SetHeroInfo();
}

void HeroAttributeWnd::SetHeroInfo() {
    if (!NowHero) return;
    const HeroSetting* row = HeroRow(NowHero->HeroId);
    const auto& books = GData::Settings().HeroBook;
    // Both the hero's row and its book row are needed; if either is missing, the tab keeps what it
    // showed, skills included.
    if (!row || !books || !books->Find(row->SubGroupID)) return;
    // The labels read this temporary hero after equipment and the chosen style have been applied,
    // in that order, so a new step that changes statistics belongs before the first setText.
    std::unique_ptr<BattleHero> battle = HeroBattleValues::Record(NowHero);
    HeroBattleValues::Equip(*battle);
    battle->ChangeStyle(IsStyleA ? row->StyleA : row->StyleB);
    if (HeroHP) HeroHP->setText(std::to_string(battle->MaxHP()));
    if (HeroATK) HeroATK->setText(std::to_string(battle->Atk()));
    if (HeroSPEED) HeroSPEED->setText(std::to_string(battle->Speed()));
    if (AddHP) AddHP->setText(Extra(battle->ExtraHP()));
    if (AddATK) AddATK->setText(Extra(battle->ExtraAtk()));
    if (AddSpeed) AddSpeed->setText(Extra(battle->ExtraSpeed()));
    if (HeroFavorabilityLevel) HeroFavorabilityLevel->setText(std::to_string(NowHero->FavorabilityLevel));
    // Below the cap the bar is measured against the next level's row: at level 9 with 30 Exp and a
    // HeroExp of 120 in row 10, the fill is 0.25 and the text "90". If that row is missing, bar
    // and text stay as they were.
    if (NowHero->Level < GameSettingContextExtensions::GetMaxLevel(*row, GData::Settings())) {
        if (const GameCore::ExpSetting* next = ExpRow(static_cast<int64_t>(NowHero->Level) + 1)) {
            if (ExpBar) ExpBar->setFillAmount(static_cast<float>(NowHero->Exp) / static_cast<float>(next->HeroExp));
            if (NextLevelNeedExp) NextLevelNeedExp->setText(std::to_string(next->HeroExp - NowHero->Exp));
        }
    } else {
        if (ExpBar) ExpBar->setFillAmount(1.0f);
        if (NextLevelNeedExp) NextLevelNeedExp->setText(Text::GetString(GData::Settings(), 5261));
    }
    SetSkillObj();
}

// The group a skill lands in decides its place: the groups are joined as normal, initiative,
// passive, badge, and cellCount and fillCell work on the joined list. Clearing the groups first
// keeps a repeated call from doubling entries.
void HeroAttributeWnd::SetSkillObj() {
    StrengthSkillInfos.clear();
    NormalSkillInfos.clear();
    InitativeSkillInfos.clear();
    PassiveSkillInfos.clear();
    BadgeSkillInfos.clear();
    const HeroSetting* row = NowHero ? HeroRow(NowHero->HeroId) : nullptr;
    if (!row) return;
    for (const StrengthSkillInfo& info : StyleSkillInfos(*NowHero, IsStyleA)) {
        // A skill without a setting is not dropped but goes to the normal group; fillCell hides it
        // if its id is 0.
        const SkillSetting* s = FindSkill(info.SkillId);
        if (s && s->SkillType == SkillTypeEnum::INITIATIVE)
            InitativeSkillInfos.push_back(info);
        else if (s && (s->SkillType == SkillTypeEnum::BUFF || s->SkillType == SkillTypeEnum::TRIGGET))
            PassiveSkillInfos.push_back(info);
        else
            NormalSkillInfos.push_back(info);
    }
    // Skills granted by favorability join the passive group whatever their own SkillType is.
    GameCore::BattleSystem::Model::FavorabilityBuffAttribute favorability;
    favorability.Initialize(GData::Settings(), row->SubGroupID, NowHero->FavorabilityLevel);
    for (const auto& [group, skill] : favorability.Skills)
        if (skill && skill->SkillXml) PassiveSkillInfos.push_back({skill->SkillXml->Id, false});
    const auto& badges = GData::Settings().Badge;
    // The item store is reached through its base interface. If the slot is empty or holds another
    // type, the cast gives null and the badge group stays empty.
    if (auto* items =
            dynamic_cast<GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase*>(GData::Find(StoreSlot::ItemManager)))
        for (const auto& item : items->GetHeroEquipBadge(NowHero->UniqueId)) {
            const auto* badge = item && badges ? badges->Find(item->ItemId) : nullptr;
            if (!badge) continue;
            // One badge can grant several skills. Ids without a setting are dropped here, unlike
            // those of the style.
            for (uint32_t id : badge->Skills())
                if (FindSkill(id)) BadgeSkillInfos.push_back({id, false});
        }
    for (const auto* list : {&NormalSkillInfos, &InitativeSkillInfos, &PassiveSkillInfos, &BadgeSkillInfos})
        StrengthSkillInfos.insert(StrengthSkillInfos.end(), list->begin(), list->end());
    // The selection below searches the visible cells, so the list has to be refilled and scrolled
    // to the top first, or the first skill's cell might not be among them.
    if (Scroller) {
        Scroller->reload();
        Scroller->setScrollOffset(0.0f);
    }
    // Selects the first skill through its cell, matched by id. With an empty list or a leading id
    // of 0 no cell is clicked and SelectSkill stays as it was.
    if (!StrengthSkillInfos.empty() && StrengthSkillInfos.front().SkillId != 0)
        for (HeroSkillObj* obj : SkillObjs())
            if (obj->SkillXml && obj->SkillXml->Id == StrengthSkillInfos.front().SkillId) {
                ClickSkillObj(*obj);
                break;
            }
    // Needed even though ClickSkillObj does the same: when no cell was clicked, the texts still
    // have to follow SelectSkill, and a null one empties them.
    UpdateSkillText();
}

// The list reuses its cells, so the pointers are for immediate use and not for keeping.
std::vector<HeroSkillObj*> HeroAttributeWnd::SkillObjs() const {
    std::vector<HeroSkillObj*> out;
    if (!Scroller) return out;
    for (const auto& v : Scroller->visibleCells())
        if (auto* obj = v.cell ? v.cell->getComponent<HeroSkillObj>() : nullptr) out.push_back(obj);
    return out;
}

// A reused cell still carries the state of its last skill, so the action, the data and the mark
// are all set again here.
void HeroAttributeWnd::fillCell(SceneObject& cell, int index) {
    auto* obj = cell.getComponent<HeroSkillObj>();
    if (!obj || index < 0 || index >= cellCount()) return;
    obj->LongPressAction = Kit::Bound(*this, &HeroAttributeWnd::LongPressSkillObj);
    const StrengthSkillInfo& info = StrengthSkillInfos[static_cast<size_t>(index)];
    if (info.SkillId == 0) {
        cell.setActive(false);
        return;
    }
    obj->SetData(info.SkillId, Kit::Bound(*this, &HeroAttributeWnd::ClickSkillObj));
    obj->SetSelect(obj->SkillXml && SelectSkill && obj->SkillXml->Id == SelectSkill->Id);
}

// Without a selected skill all four labels are emptied. The cooldown is written from one round up,
// so a skill with CooldownRound 0 shows none.
void HeroAttributeWnd::UpdateSkillText() {
    const SkillSetting* s = SelectSkill;
    if (SkillComment) SkillComment->setText(s ? Velmo::StrOrEmpty(s->Comment) : std::string());
    if (SkillName) SkillName->setText(s ? Velmo::StrOrEmpty(s->Name) : std::string());
    if (SkillLevel) SkillLevel->setText(s ? "Lv" + std::to_string(s->Level) : std::string());
    if (SkillCD)
        SkillCD->setText(s && s->CooldownRound >= 1 ? Text::Format(GData::Settings(), 4, s->CooldownRound)
                                                    : std::string());
}

// Updates the marks of the visible cells; a cell scrolled in later gets its mark in fillCell. Ids
// are compared, so a skill listed twice, say by style and by badge, is marked in both places.
void HeroAttributeWnd::ClickSkillObj(HeroSkillObj& cell) {
    SelectSkill = cell.SkillXml;
    for (HeroSkillObj* obj : SkillObjs())
        obj->SetSelect(obj->SkillXml && SelectSkill && obj->SkillXml->Id == SelectSkill->Id);
    UpdateSkillText();
}

void HeroAttributeWnd::LongPressSkillObj(HeroSkillObj& cell) {
    if (cell.SkillXml) SkillInfoWnd::Open(GData::AlertCanvas.get(), cell.SkillXml);
}

// The next level's row decides whether a gift is possible: at favorability level 10, a missing row
// 11 or one with HeroFavorability 0 leaves the button without effect. The dialog is created on
// first use and reused until AddFavorabilityBack lets go of it.
void HeroAttributeWnd::OpenAddFavorabilityWnd() {
    if (!NowHero) return;
    const GameCore::ExpSetting* next = ExpRow(static_cast<int64_t>(NowHero->FavorabilityLevel) + 1);
    if (!next || next->HeroFavorability == 0) return;
    if (!m_AddFavorabilityWnd) {
        if (!AddFavorabilityWndPrefab) return;
        m_AddFavorabilityWnd = &sceneObject().scene()->instantiate(*AddFavorabilityWndPrefab, &sceneObject());
    }
    m_AddFavorabilityWnd->sceneObject().setActive(true);
    m_AddFavorabilityWnd->SetData(NowHero);
}

// Repeated for each gift reply, because OpenHeroLink can have created the overlay and sets no
// callbacks itself.
void HeroAttributeWnd::GiveOverlayCallbacks() {
    if (!m_HeroLinkOverlay) return;
    m_HeroLinkOverlay->PlayHeartAni = Kit::Bound(*this, &HeroAttributeWnd::PlayHeartAni);
    m_HeroLinkOverlay->UpdateFavorabilityLevel = Kit::Bound(*this, &HeroAttributeWnd::UpdateFavorabilityLevel);
    m_HeroLinkOverlay->SkipLevelupAction = Kit::Bound(*this, &HeroAttributeWnd::SkipLevelup);
}

void HeroAttributeWnd::AddFavorabilityBack(const Protocols::M2C_AddFavorability& reply) {
    if (m_AddFavorabilityWnd) m_AddFavorabilityWnd->CloseWnd();
    m_AddFavorabilityWnd = nullptr;
    if (!NowHero) return;
    if (!m_HeroLinkOverlay)
        m_HeroLinkOverlay = HeroLinkOverlay::Create(GData::MainCanvas.get(), NowHero, OverlayPosition);
    else
        m_HeroLinkOverlay->Open(NowHero);
    // The callbacks have to be in place before the animation starts, since the overlay reports its
    // progress through them.
    GiveOverlayCallbacks();
    if (m_HeroLinkOverlay) m_HeroLinkOverlay->PlayFavorabilityAni(NowHero, reply.AddFavorability);
    PlayHeartAni();
    // Replaced last, so that the overlay's animation above starts from the earlier record. If the
    // store has no such hero, the held record stays.
    if (auto fresh = GData::Get<HeroManager>().GetHero(NowHero->UniqueId)) NowHero = fresh;
}

void HeroAttributeWnd::PlayHeartAni() {
    Routine r = PlayHeartParticle();
    startRoutine(std::move(r));
}

Routine HeroAttributeWnd::PlayHeartParticle() {
    if (!HeartParticle) co_return;
    ParticleSystem& heart = ComponentExtension::Duplicate(*HeartParticle, &sceneObject(), false);
    heart.sceneObject().setActive(true);
    heart.play();
    Particles.emplace_back(&heart);
    for (ParticleSystem* child : heart.sceneObject().getComponentsInChildren<ParticleSystem>())
        if (child != &heart) Particles.emplace_back(child);
    // SkipLevelup may destroy the heart during the wait, so the routine keeps a reference it can
    // test afterwards instead of using the plain one.
    Ref<ParticleSystem> held(&heart);
    co_await WaitForSeconds{HeartSeconds};
    if (held) destroy(&held->sceneObject());
}

// Changes the label alone; NowHero keeps its own level while the overlay counts.
void HeroAttributeWnd::UpdateFavorabilityLevel(int32_t level) {
    if (HeroFavorabilityLevel) HeroFavorabilityLevel->setText(std::to_string(level));
}

// Jumps to the end of the count-up: the label takes the level of the fresh record, the hearts are
// removed, and the overlay is opened again with that record.
void HeroAttributeWnd::SkipLevelup() {
    if (NowHero)
        if (auto fresh = GData::Get<HeroManager>().GetHero(NowHero->UniqueId)) NowHero = fresh;
    if (NowHero && HeroFavorabilityLevel) HeroFavorabilityLevel->setText(std::to_string(NowHero->FavorabilityLevel));
    // An entry may refer to a heart whose routine has already destroyed it, or to a child of one
    // destroyed earlier in this loop, so each is tested.
    for (const auto& p : Particles)
        if (p) destroy(&p->sceneObject());
    Particles.clear();
    OpenHeroLink();
}

void HeroAttributeWnd::OpenHeroLink() {
    if (!NowHero) return;
    if (m_HeroLinkOverlay)
        m_HeroLinkOverlay->Open(NowHero);
    else
        m_HeroLinkOverlay = HeroLinkOverlay::Create(GData::MainCanvas.get(), NowHero, OverlayPosition);
}

// The overlay lives under the main canvas, not under the tab: it goes with the tab.
void HeroAttributeWnd::onDestroy() {
    if (m_HeroLinkOverlay) destroy(&m_HeroLinkOverlay->sceneObject());
}

void BuildHeroAttributeWnd(SceneObject& root) {
    WindowBuilder<HeroAttributeWnd> b(root);
    b.label("Panel/HeroHP", &HeroAttributeWnd::HeroHP);
    b.label("Panel/HeroATK", &HeroAttributeWnd::HeroATK);
    b.label("Panel/HeroSPEED", &HeroAttributeWnd::HeroSPEED);
    b.label("Panel/AddHP", &HeroAttributeWnd::AddHP);
    b.label("Panel/AddATK", &HeroAttributeWnd::AddATK);
    b.label("Panel/AddSpeed", &HeroAttributeWnd::AddSpeed);
    b.image("Panel/ExpBar", &HeroAttributeWnd::ExpBar);
    b.label("Panel/NextLevelNeedExp", &HeroAttributeWnd::NextLevelNeedExp);
    b.label("Panel/HeroFavorabilityLevel", &HeroAttributeWnd::HeroFavorabilityLevel);
    // The picture is bound to no field; the button on the same path makes it clickable.
    b.image("Panel/AddFavorabilityBtn", nullptr, "hero_favorability_btn");
    b.button("Panel/AddFavorabilityBtn", &HeroAttributeWnd::OpenAddFavorabilityWnd);
    b.image("Panel/HeroLinkBtn", nullptr, "hero_link_btn");
    b.button("Panel/HeroLinkBtn", &HeroAttributeWnd::OpenHeroLink);
    b.label("Panel/SkillName", &HeroAttributeWnd::SkillName);
    b.label("Panel/SkillLevel", &HeroAttributeWnd::SkillLevel);
    b.label("Panel/SkillCD", &HeroAttributeWnd::SkillCD);
    b.label("Panel/SkillComment", &HeroAttributeWnd::SkillComment);
    RecyclingList& list = b.add<RecyclingList>("Panel/Scroller", &HeroAttributeWnd::Scroller);
    list.cellSize = {75.0f, HeroAttributeWnd::CellHeight};
    list.transform().setSize({100.0f, 600.0f});
    SceneObject& cell = b.object("Panel/Scroller/HeroSkillObj");
    BuildHeroSkillObj(cell);
    // The template cell stays hidden; the list shows the cells it makes from it.
    cell.setActive(false);
    list.cellTemplate = &cell;
    ParticleSystem& heart = Kit::ParticleEffect(b.object("Templates/HeartParticle"), "Particles/Additive");
    b.bind(&HeroAttributeWnd::HeartParticle, heart);
    // PlayHeartParticle activates a copy and calls play itself, so the template must neither start
    // on its own nor be visible.
    heart.playOnAwake = false;
    heart.sceneObject().setActive(false);
    b.bindTemplate("Templates/AddFavorabilityWnd", BuildAddFavorabilityWnd, &HeroAttributeWnd::AddFavorabilityWndPrefab);
    root.setActive(false);
}

namespace {
// Registers the builder under Path during static initialization, without a call from elsewhere.
const AssetRegistration g_Registration(HeroAttributeWnd::Path, BuildHeroAttributeWnd);
}
