/*
 * Lets the player raise a hero's skills for materials and money. SetData fills the list and
 * selects a skill, and SelectSkillXml then drives the texts, the costs and the strengthen button.
 * The button leads through ClickStrengthenBtn, OpenCheckWnd and SendSkillLevelUp to the request;
 * SkillLevelUpCallback starts the effect, and SkipEffect or onDisable closes the sequence.
 * IsClickStart blocks a second start while the check window is open, and m_LevelUp blocks it from
 * sending until Finish. A level-up changes the skill's row id, so the effect finds the raised
 * skill by its group id.
 */
#include "heroes/HeroStrengthenSkillWnd.h"

#include <algorithm>

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "gamecore/ItemSystem/ItemSourceSetting.h"
#include "heroes/HeroExtensions.h"
#include "heroes/HeroItemInfo.h"
#include "heroes/SkillInfoWnd.h"
#include "ui/Atlases/Atlases.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Kit/Bound.h"
#include "ui/Kit/Caption.h"
#include "ui/Kit/PictureButton.h"

using namespace Velmo::Engine;
using namespace GameCore::HeroSystem;
using GameCore::BattleSystem::SkillSetting;
using GameCore::BattleSystem::SkillTypeEnum;
using Text = GameCore::GameSettingContextExtensions;
using GameCore::HeroSystem::Protocols::Structure::HeroSkill;

namespace {

constexpr Color Red{1.0f, 0.0f, 0.0f, 1.0f};

uint32_t Money() { return GData::CoinManager().Money(); }

uint32_t Cost(const SkillSetting& skill) { return skill.LevelUpCostMoney(&GData::Settings()); }

// The group's highest level; 0 for a group without rows.
int32_t TopOf(uint32_t group) {
    const auto& groups = SkillSetting::GroupSkills();
    auto it = groups.find(group);
    if (it == groups.end() || it->second.empty()) return 0;
    int32_t top = 0;
    // The row's own level counts; the map key stands in where the row is null.
    for (const auto& [level, row] : it->second) top = std::max(top, row ? row->Level : level);
    return top;
}

bool HasGroup(uint32_t group) {
    return SkillSetting::GroupSkills().count(group) && !SkillSetting::GroupSkills().at(group).empty();
}

// SkillId in the hero's data is a group id, so the result tells the level reached in that group.
const HeroSkill* Learned(const Protocols::Structure::HeroData& hero, uint32_t group) {
    for (const auto& s : hero.Skills.Items())
        if (s && s->SkillId == group) return s.get();
    return nullptr;
}

}  // namespace

// Without a row there is nothing to show, so the effect removes its own object.
void HeroSkillUpAni::SetData(const SkillSetting* skillXml) {
    if (!skillXml) {
        destroy(&sceneObject());
        return;
    }
    if (SkillIcon) SkillIcon->sprite = SkillAtlas ? SkillAtlas->getSprite(Velmo::StrOrEmpty(skillXml->Icon)) : nullptr;
}

// Level 9 is the highest that can pass. A row without materials has no further step to pay for and
// fails too. Each material must be covered on its own: needing 5 and 2 while owning 9 and 1 fails.
bool HeroStrengthenSkillWnd::CanStrengthen(const SkillSetting& skill) {
    if (skill.Level > 9) return false;
    const auto materials = skill.LevelUpMaterials();
    if (materials.empty()) return false;
    for (const auto& m : materials)
        if (ItemKit::OwnedAmount(m.ItemId) < m.Amount) return false;
    return Money() >= Cost(skill);
}

// The hero may be null: the fields are still stored, but the window's contents stay as they were.
void HeroStrengthenSkillWnd::SetData(HeroPtr hero, bool isStyleA, bool canOpenSource) {
    NowHero = std::move(hero);
    CanOpenSource = canOpenSource;
    IsStyleA = isStyleA;
    if (!NowHero) return;
    // The source must be set before SetSkill reloads the list.
    if (Scroller) Scroller->setDataSource(*this);
    // Cleared first, because fillCell compares the cells with it and the old choice may belong to
    // another hero or style.
    SelectSkillXml = nullptr;
    for (const auto& slot : CostItemObjs) {
        if (!slot) continue;
        slot->LongPressAction = Kit::Bound(*this, &HeroStrengthenSkillWnd::LongPressCostItem);
        slot->ClickAction = Kit::Bound(*this, &HeroStrengthenSkillWnd::ClickCostItem);
    }
    SetSkill(true);
    // Selecting a skill in SetSkill has already refreshed these areas. The calls matter when no
    // cell could be selected: the texts are then emptied.
    UpdateSkillText();
    SkillAreaUpdateItem();
    UpdateTotalMoney();
}

// Rebuilds the full list and its three parts from NowHero. clickFlag selects the first skill;
// without it the caller has to renew SelectSkillXml, which may still point to a row of the former
// level.
void HeroStrengthenSkillWnd::SetSkill(bool clickFlag) {
    StrengthSkillInfos.clear();
    NormalSkillInfos.clear();
    InitativeSkillInfos.clear();
    PassiveSkillInfos.clear();
    if (NowHero) StrengthSkillInfos = StyleSkillInfos(*NowHero, IsStyleA);
    for (const auto& info : StrengthSkillInfos) {
        const SkillSetting* s = FindSkill(info.SkillId);
        if (!s) continue;
        if (s->SkillType == SkillTypeEnum::INITIATIVE)
            InitativeSkillInfos.push_back(info);
        else if (s->SkillType == SkillTypeEnum::BUFF || s->SkillType == SkillTypeEnum::TRIGGET)
            PassiveSkillInfos.push_back(info);
        else
            NormalSkillInfos.push_back(info);
    }
    if (Scroller) {
        Scroller->reload();
        Scroller->setScrollOffset(0.0f);
    }
    // Selection works through a visible cell, so it has to follow the reload and the scroll to the
    // top.
    if (clickFlag && !StrengthSkillInfos.empty()) SelectSkill(StrengthSkillInfos.front().SkillId);
}

// Returns just the cells now in view; skills scrolled out of sight have no cell here.
std::vector<HeroSkillObj*> HeroStrengthenSkillWnd::SkillObjs() const {
    std::vector<HeroSkillObj*> out;
    if (!Scroller) return out;
    for (const auto& v : Scroller->visibleCells())
        if (auto* obj = v.cell ? v.cell->getComponent<HeroSkillObj>() : nullptr) out.push_back(obj);
    return out;
}

void HeroStrengthenSkillWnd::fillCell(SceneObject& cell, int index) {
    auto* obj = cell.getComponent<HeroSkillObj>();
    if (!obj || index < 0 || index >= cellCount()) return;
    obj->LongPressAction = Kit::Bound(*this, &HeroStrengthenSkillWnd::LongPressSkillObj);
    const StrengthSkillInfo& info = StrengthSkillInfos[static_cast<size_t>(index)];
    // Id 0 stands for no skill, so the cell isn't filled.
    if (info.SkillId == 0) return;
    obj->SetData(info.SkillId, Kit::Bound(*this, &HeroStrengthenSkillWnd::ClickSkillObj));
    // Cells are reused while scrolling, so both marks are worked out again on each fill and can't
    // carry over from another skill.
    obj->SetSelect(obj->SkillXml && SelectSkillXml && obj->SkillXml->Id == SelectSkillXml->Id);
    obj->SetCanStrengthen(obj->SkillXml && CanStrengthen(*obj->SkillXml));
}

// The visible frames are updated here; cells that scroll in later get theirs from fillCell.
void HeroStrengthenSkillWnd::ClickSkillObj(HeroSkillObj& cell) {
    SelectSkillXml = cell.SkillXml;
    for (HeroSkillObj* obj : SkillObjs())
        if (obj->SkillXml) obj->SetSelect(SelectSkillXml && obj->SkillXml->Id == SelectSkillXml->Id);
    UpdateSkillText();
    SkillAreaUpdateItem();
}

// Acts like a tap on the matching cell, so that frames, texts and costs follow. If no visible cell
// holds the id, the selection stays unchanged.
void HeroStrengthenSkillWnd::SelectSkill(uint32_t skillId) {
    for (HeroSkillObj* obj : SkillObjs())
        if (obj->SkillXml && obj->SkillXml->Id == skillId) {
            ClickSkillObj(*obj);
            return;
        }
}

void HeroStrengthenSkillWnd::ClickStyle(bool isStyleA) {
    // A tap on the style already shown keeps the selected skill and the scroll position.
    if (isStyleA == IsStyleA) return;
    IsStyleA = isStyleA;
    SelectSkillXml = nullptr;
    SetSkill(true);
    UpdateSkillText();
    SkillAreaUpdateItem();
}

void HeroStrengthenSkillWnd::LongPressSkillObj(HeroSkillObj& cell) {
    if (cell.SkillXml) SkillInfoWnd::Open(UIHost::AlertParent(), cell.SkillXml);
}

void HeroStrengthenSkillWnd::UpdateSkillText() {
    const SkillSetting* s = SelectSkillXml;
    if (SkillNameArea) SkillNameArea->setActive(s != nullptr);
    if (!s) {
        // SkillLevel isn't emptied here: it is a child of SkillNameArea, which has just been
        // hidden.
        for (const auto& l : {SkillComment, SkillName, SkillCD})
            if (l) l->setText("");
        return;
    }
    const auto& settings = GData::Settings();
    if (SkillComment) SkillComment->setText(Velmo::StrOrEmpty(s->Comment));
    if (SkillName) SkillName->setText(Velmo::StrOrEmpty(s->Name));
    // A skill without a cooldown shows no text instead of a zero.
    if (SkillCD) SkillCD->setText(s->CooldownRound < 1 ? std::string() : Text::Format(settings, 4, s->CooldownRound));
    // The comment is red while the skill can be strengthened and black otherwise.
    if (SkillComment) SkillComment->color = CanStrengthen(*s) ? Red : Color::black();
    if (!SkillLevel) return;
    if (!HasGroup(s->GroupId)) {
        SkillLevel->setText("");
        return;
    }
    const int32_t top = TopOf(s->GroupId);
    // With rows 1 to 10, level 10 has no successor and reads "Lv10". Level 3 reads "Lv3/10" as
    // long as it is below TopLevel. TopLevelText needs both a next row and a level of at least
    // TopLevel.
    if (!SkillSetting::GetSetting(s->GroupId, s->Level + 1))
        SkillLevel->setText("Lv" + std::to_string(s->Level));
    else if (s->Level < TopLevel)
        SkillLevel->setText("Lv" + std::to_string(s->Level) + "/" + std::to_string(top));
    else
        SkillLevel->setText(Text::GetString(settings, TopLevelText));
}

void HeroStrengthenSkillWnd::SkillAreaUpdateItem() {
    const SkillSetting* s = SelectSkillXml;
    // Without a selection the cost area is left as it stands.
    if (!s) return;
    if (NeedItemArea) NeedItemArea->setActive(false);
    const bool can = CanStrengthen(*s);
    // A null material gives the button its normal look back; the gray shader marks a step that
    // can't be paid or taken.
    if (StrengthenBtn) StrengthenBtn->material = can ? nullptr : std::make_shared<Material>(GrayShader);
    if (Prompt) Prompt->setActive(PlayerPrefsManager::OpenPrompt() && can);
    const auto materials = s->LevelUpMaterials();
    if (materials.empty()) {
        // No materials means no further step, so the notice takes the place of the cost area.
        if (NeedItemAreaMax) NeedItemAreaMax->setActive(true);
        return;
    }
    if (NeedItemArea) NeedItemArea->setActive(true);
    if (NeedItemAreaMax) NeedItemAreaMax->setActive(false);
    // The limit matches the four slots made in BuildHeroStrengthenSkillWnd. With two materials,
    // slots 0 and 1 are filled and slots 2 and 3 hidden; a material whose item isn't found hides
    // its slot too.
    for (size_t i = 0; i < CostItemObjs.size() && i < 4; ++i) {
        CostItemObj* slot = CostItemObjs[i].get();
        if (!slot) continue;
        const bool shown = i < materials.size() && ItemKit::FindItem(materials[i].ItemId);
        slot->sceneObject().setActive(shown);
        if (!shown) continue;
        slot->SetData(materials[i].ItemId, materials[i].Amount, "000000");
        // Without permission to open item sources, the slot loses its magnifier.
        if (!CanOpenSource) slot->CloseMagnifier();
    }
    const uint32_t cost = Cost(*s);
    if (NeedMoney) {
        NeedMoney->setText(Text::Format(GData::Settings(), 3320, cost));
        NeedMoney->color = Money() < cost ? Red : Color::white();
    }
}

void HeroStrengthenSkillWnd::UpdateTotalMoney() {
    if (TotalMoney) TotalMoney->setText(std::to_string(Money()));
}

// Opens the source window for an item that has a source row. The hero, skill and style go along in
// the info, so the receiver knows which skill the item was wanted for.
void HeroStrengthenSkillWnd::ClickCostItem(const CostItemObj::ItemSetting* item) {
    if (!item || !SelectSkillXml || !NowHero) return;
    const auto& sources = GData::Settings().ItemSource;
    if (!sources || !sources->Find(item->Id) || !OpenSourceWndAction) return;
    SourceMaterialInfo info;
    info.ItemXml = item;
    info.SourceOpenType = SourceMaterialInfo::SourceType::HERO_SKILL;
    info.HeroUID = NowHero->UniqueId;
    info.SkillXID = SelectSkillXml->Id;
    info.IsStyleA = IsStyleA;
    OpenSourceWndAction(info);
}

void HeroStrengthenSkillWnd::LongPressCostItem(const CostItemObj::ItemSetting* item) { HeroItemInfo::Open(item); }

// Refusals come in a fixed order: first a missing material, then missing money. A skill at its top
// level, or one without materials, falls through to the last alert.
void HeroStrengthenSkillWnd::ClickStrengthenBtn() {
    const SkillSetting* s = SelectSkillXml;
    if (!s || !HasGroup(s->GroupId)) return;
    const auto materials = s->LevelUpMaterials();
    if (s->Level < TopOf(s->GroupId) && !materials.empty()) {
        for (const auto& m : materials)
            if (ItemKit::OwnedAmount(m.ItemId) < m.Amount) {
                AlertWnd::Create(3328u, 0u);
                return;
            }
        if (Money() < Cost(*s)) {
            AlertWnd::Create(3323u, 0u);
            return;
        }
        // The first flag covers the time the check window is open, the second the time from
        // sending until the effect has ended. Without them a second tap could start another
        // level-up for the same skill.
        if (IsClickStart || m_LevelUp.Pending()) return;
        IsClickStart = true;
        if (CloseDailogAction) CloseDailogAction();
        OpenCheckWnd();
        return;
    }
    AlertWnd::Create(3331u, 0u);
}

// Previews the step to the next level. It doesn't test the costs itself, so it relies on
// ClickStrengthenBtn having done so.
void HeroStrengthenSkillWnd::OpenCheckWnd() {
    const SkillSetting* s = SelectSkillXml;
    if (!s) return;
    const auto& settings = GData::Settings();
    const uint32_t money = Money();
    const uint32_t cost = Cost(*s);
    if (BeforeLevel) BeforeLevel->setText(std::to_string(s->Level));
    if (NextLevel) NextLevel->setText(std::to_string(s->Level + 1));
    if (BeforeMoney) BeforeMoney->setText(std::to_string(money));
    // Both values are unsigned, and the caller's money check keeps the difference from wrapping:
    // 500 with a cost of 120 shows 380.
    if (AfterMoney) AfterMoney->setText(std::to_string(static_cast<uint32_t>(money - cost)));
    // The texts and icon describe the next level's row. If there is none, they are emptied and the
    // picture is hidden.
    const SkillSetting* next = SkillSetting::GetSetting(s->GroupId, s->Level + 1);
    if (CheckSkillCD)
        CheckSkillCD->setText(!next || next->CooldownRound < 1
                                  ? std::string()
                                  : Text::GetString(settings, 5327) + std::to_string(next->CooldownRound));
    if (CheckSkillComment) CheckSkillComment->setText(next ? Velmo::StrOrEmpty(next->Comment) : std::string());
    if (CheckSkillName) CheckSkillName->setText(next ? Velmo::StrOrEmpty(next->Name) : std::string());
    if (CheckSkillPic) {
        CheckSkillPic->sceneObject().setActive(next != nullptr);
        if (next) {
            CheckSkillPic->sprite = SkillAtlas ? SkillAtlas->getSprite(Velmo::StrOrEmpty(next->Icon)) : nullptr;
            CheckSkillPic->setNativeSize();
        }
    }
    if (CheckWnd) CheckWnd->setActive(true);
    // Pushed once at most, so reopening the window doesn't stack a second back-key handler.
    if (!m_CheckEscape.Pushed()) m_CheckEscape.Push(Kit::Bound(*this, &HeroStrengthenSkillWnd::CloseCheckWnd));
}

// Serves the cancel button, the back key and the end of sending. Clearing IsClickStart makes the
// strengthen button usable again.
void HeroStrengthenSkillWnd::CloseCheckWnd() {
    if (CheckWnd) CheckWnd->setActive(false);
    IsClickStart = false;
    m_CheckEscape.Remove();
}

void HeroStrengthenSkillWnd::SendSkillLevelUp() {
    IsClickStart = false;
    // If a level-up is under way, or the skill or hero is gone, the check window closes without a
    // request.
    if (m_LevelUp.Pending() || !SelectSkillXml || !NowHero) {
        CloseCheckWnd();
        return;
    }
    auto request = std::make_shared<Protocols::C2M_HeroSkillLevelUp>();
    request->HeroUniqueId = NowHero->UniqueId;
    // The request names the group, not the row: the row id belongs to one level.
    request->SkillGroupId = SelectSkillXml->GroupId;
    m_LevelUp.Send<Protocols::M2C_HeroSkillLevelUp>(std::move(request));
    CloseCheckWnd();
}

void HeroStrengthenSkillWnd::SkillLevelUpCallback(uint32_t skillGroupId) {
    // A new reply replaces an effect that is still running, so that two don't work on the same
    // fields.
    if (m_EffectRoutine.isRunning()) stopRoutine(m_EffectRoutine);
    Routine r = SkillLevelUpAni(skillGroupId);
    m_EffectRoutine = startRoutine(std::move(r));
}

// Refreshes the hero, moves the selection to the raised row, plays the effect with voice and
// sound, and ends through SkipEffect.
Routine HeroStrengthenSkillWnd::SkillLevelUpAni(uint32_t skillGroupId) {
    // No effect and no mask to tap away: the reply's road ends here, so it frees the sending.
    if (!SelectSkillXml) {
        m_LevelUp.Finish();
        co_return;
    }
    // The mask is a button bound to SkipEffect, so a tap can end the effect from here on.
    if (EffectMask) EffectMask->setActive(true);
    // The manager's current hero carries the new level. If it no longer knows the hero, the held
    // one stays in use.
    if (NowHero)
        if (auto fresh = GData::Get<HeroManager>().GetHero(NowHero->UniqueId)) NowHero = fresh;
    // The cell must be found before the reload, while it still shows the old row. Its list
    // position is remembered, because the reload may hand cells to other entries.
    HeroSkillObj* found = nullptr;
    for (HeroSkillObj* obj : SkillObjs())
        if (obj->SkillXml && obj->SkillXml->GroupId == skillGroupId) {
            found = obj;
            break;
        }
    const size_t foundIndex = [&] {
        if (!found || !Scroller) return static_cast<size_t>(-1);
        for (const auto& v : Scroller->visibleCells())
            if (v.cell == &found->sceneObject()) return static_cast<size_t>(v.index);
        return static_cast<size_t>(-1);
    }();
    // When the cell was found, the first skill must not be selected, since the same position is
    // clicked again below. That click takes the new row from the refilled cell: after raising the
    // skill at position 2, position 2 is selected with its new level.
    SetSkill(found == nullptr);
    if (found && Scroller)
        for (const auto& v : Scroller->visibleCells())
            if (static_cast<size_t>(v.index) == foundIndex)
                if (auto* obj = v.cell->getComponent<HeroSkillObj>()) ClickSkillObj(*obj);
    const HeroSkill* learned = NowHero ? Learned(*NowHero, skillGroupId) : nullptr;
    // Leaving here, or just below, keeps the mask up; a tap on it runs SkipEffect, which finishes
    // the sending.
    if (!learned) co_return;
    SkillXml = SkillSetting::GetSetting(skillGroupId, learned->Level);
    if (!SkillXml || SkillUpAni) co_return;
    // The back key stays off during the effect; EndEffect releases it.
    m_EffectLock.Hold();
    if (SkillUpAniPrefab && EffectPart) {
        // The copy is placed under EffectPart, a child of the mask, and is remembered so that
        // EndEffect can destroy it.
        HeroSkillUpAni& ani = sceneObject().scene()->instantiate(*SkillUpAniPrefab, EffectPart.get());
        ani.sceneObject().setActive(true);
        SkillUpAni = &ani;
        ani.SetData(SkillXml);
    }
    ::SoundManager* sound = GData::Sound.get();
    const auto& books = GData::Settings().HeroBook;
    // The hero's subgroup id leads to the book row, whose id selects the voice.
    const HeroBookSetting* book = books ? books->Find(HeroExtensions::SubGroupId(NowHero.get())) : nullptr;
    if (book && sound) {
        const VoiceSetting* voice = GData::Get<HeroManager>().GetVoice(book->Id, VoiceUse::Skill_Level_Up);
        // The file name comes from game data: only a plain name may become part of a path.
        const std::string file = voice ? Velmo::StrOrEmpty(voice->FileName) : std::string();
        if (!file.empty() && ItemKit::IsNameToken(file))
            sound->PlayVoice(file, GData::AssetBundlePath + "Voice/", false);
    }
    while (sound && sound->VoiceLoading()) co_await NextFrame{};
    // LeveUpSound is the clip and LevelUpSound the sound now playing, kept so that EndEffect can
    // stop it.
    if (sound && LeveUpSound) LevelUpSound = sound->PlaySound(LeveUpSound, false, 1.0f);
    // The voice has finished loading by now, so its length can be read. The longer time wins, so a
    // short or missing voice still leaves the effect up for EffectMinSeconds.
    const float wait = std::max(sound ? sound->VoiceClipLength() : 0.0f, EffectMinSeconds);
    co_await WaitForSeconds{wait};
    // The handle is dropped before SkipEffect. Otherwise EndEffect would see the routine as
    // running and stop it from within itself.
    m_EffectRoutine = {};
    SkipEffect();
}

// Undoes what the effect set up and copes with parts that were never started, so it can be called
// at any stage. Finishing m_LevelUp is left to the callers.
void HeroStrengthenSkillWnd::EndEffect() {
    if (EffectMask) EffectMask->setActive(false);
    m_EffectLock.Release();
    if (m_EffectRoutine.isRunning()) stopRoutine(m_EffectRoutine);
    m_EffectRoutine = {};
    if (GData::Sound) GData::Sound->CloseVoice();
    if (LevelUpSound) LevelUpSound->Stop();
    LevelUpSound = nullptr;
    if (SkillUpAni) destroy(&SkillUpAni->sceneObject());
    SkillUpAni = nullptr;
}

// Reached by a tap on the mask or by the effect running to its end; both leave the window in the
// same state.
void HeroStrengthenSkillWnd::SkipEffect() {
    EndEffect();
    // The old costs are cleared first. SkillAreaUpdateItem then shows what the next level needs,
    // but it doesn't touch the slots when the new row has no materials.
    for (const auto& slot : CostItemObjs)
        if (slot) slot->sceneObject().setActive(false);
    if (NeedMoney) NeedMoney->setText("");
    UpdateTotalMoney();
    UpdateSkillText();
    SkillAreaUpdateItem();
    // The level-up's road ends with its effect.
    m_LevelUp.Finish();
    // Without the raised row (the effect ended early) there is nothing to sum up.
    if (SkillXml)
        AlertWnd::Create(Text::GetString(GData::Settings(), 5265),
                         Text::Format(GData::Settings(), 5266, Velmo::StrOrEmpty(SkillXml->Name), SkillXml->Level), "");
}

// Hiding stops the effect's routine; its end must still release the back key and the mask.
void HeroStrengthenSkillWnd::onDisable() {
    // Hiding the window with no effect under way needs no cleanup. The lock is tested too, because
    // the routine may already have been stopped while the back key is still held.
    if (!m_EffectLock.Held() && !m_EffectRoutine.isRunning()) return;
    EndEffect();
    // SkipEffect won't run after this, so the sending is finished here, without the summary alert.
    m_LevelUp.Finish();
}

void BuildHeroStrengthenSkillWnd(SceneObject& root) {
    WindowBuilder<HeroStrengthenSkillWnd> b(root);
    b.window().SkillAtlas = Atlases::FromTables("SkillIconAtlas", Atlases::Columns::SkillIcons);
    b.window().LeveUpSound = std::make_shared<AudioClip>("SkillLevelUp", 1.0f);
    RecyclingList& list = b.add<RecyclingList>("Panel/Scroller", &HeroStrengthenSkillWnd::Scroller);
    list.cellSize = {75.0f, HeroStrengthenSkillWnd::CellHeight};
    list.transform().setSize({100.0f, 600.0f});
    SceneObject& cell = b.object("Panel/Scroller/HeroSkillObj");
    BuildHeroSkillObj(cell);
    // The template stays hidden; SetData on a cell switches it on when its skill row exists.
    cell.setActive(false);
    list.cellTemplate = &cell;
    b.object("Panel/SkillNameArea", &HeroStrengthenSkillWnd::SkillNameArea);
    b.label("Panel/SkillNameArea/SkillName", &HeroStrengthenSkillWnd::SkillName);
    b.label("Panel/SkillNameArea/SkillLevel", &HeroStrengthenSkillWnd::SkillLevel);
    b.label("Panel/SkillNameArea/SkillCD", &HeroStrengthenSkillWnd::SkillCD);
    b.label("Panel/SkillComment", &HeroStrengthenSkillWnd::SkillComment);
    b.object("Panel/NeedItemArea", &HeroStrengthenSkillWnd::NeedItemArea);
    b.image("Panel/NeedItemAreaMax", nullptr, "hero_max_notice_bg");
    b.object("Panel/NeedItemAreaMax", &HeroStrengthenSkillWnd::NeedItemAreaMax).setActive(false);
    // Uses the same text id as the level label in UpdateSkillText.
    Kit::Text(b, "Panel/NeedItemAreaMax/Text", HeroStrengthenSkillWnd::TopLevelText);
    for (int i = 0; i < 4; ++i) {
        auto& slot = b.add<CostItemObj>("Panel/NeedItemArea/CostItemObj" + std::to_string(i));
        WindowBuilder<CostItemObj> s(slot.sceneObject());
        HeroExtensions::GiveCostSlot(slot);
        // The icon takes no touches, so they reach the slot's own click and long press.
        s.image("ItemIcon", &CostItemObj::m_ItemIcon).raycastTarget = false;
        s.label("ItemNum", &CostItemObj::m_ItemNum);
        CostItemObj::BuildRank(slot.sceneObject());
        s.object("Magnifier", &CostItemObj::Magnifier);
        b.append(&HeroStrengthenSkillWnd::CostItemObjs, slot);
    }
    b.label("Panel/NeedItemArea/NeedMoney", &HeroStrengthenSkillWnd::NeedMoney);
    b.label("Panel/TotalMoney", &HeroStrengthenSkillWnd::TotalMoney);
    b.image("Panel/StrengthenBtn", nullptr, "hero_strengthen_btn");
    b.button("Panel/StrengthenBtn", &HeroStrengthenSkillWnd::ClickStrengthenBtn);
    // Binds the button's image, since SkillAreaUpdateItem grays it through its material.
    b.bind(&HeroStrengthenSkillWnd::StrengthenBtn, *b.part("Panel/StrengthenBtn").getComponent<Image>());
    b.image("Panel/StrengthenBtn/Prompt", nullptr, "common_red_dot");
    b.object("Panel/StrengthenBtn/Prompt", &HeroStrengthenSkillWnd::Prompt).setActive(false);
    b.object("CheckWnd", &HeroStrengthenSkillWnd::CheckWnd).setActive(false);
    b.image("CheckWnd/SkillPic", &HeroStrengthenSkillWnd::CheckSkillPic);
    b.label("CheckWnd/SkillName", &HeroStrengthenSkillWnd::CheckSkillName);
    b.label("CheckWnd/SkillComment", &HeroStrengthenSkillWnd::CheckSkillComment);
    b.label("CheckWnd/SkillCD", &HeroStrengthenSkillWnd::CheckSkillCD);
    b.label("CheckWnd/BeforeLevel", &HeroStrengthenSkillWnd::BeforeLevel);
    b.label("CheckWnd/NextLevel", &HeroStrengthenSkillWnd::NextLevel);
    b.label("CheckWnd/BeforeMoney", &HeroStrengthenSkillWnd::BeforeMoney);
    b.label("CheckWnd/AfterMoney", &HeroStrengthenSkillWnd::AfterMoney);
    Kit::PictureButton(b, "CheckWnd/OkBtn", &HeroStrengthenSkillWnd::SendSkillLevelUp, "common_btn_ok");
    Kit::PictureButton(b, "CheckWnd/CancelBtn", &HeroStrengthenSkillWnd::CloseCheckWnd, "common_btn_cancel");
    // The whole mask is the skip button, which is how a tap during the effect reaches SkipEffect.
    b.button("EffectMask", &HeroStrengthenSkillWnd::SkipEffect);
    b.fill("EffectMask");
    b.part("EffectMask", &HeroStrengthenSkillWnd::EffectMask).setActive(false);
    b.object("EffectMask/EffectPart", &HeroStrengthenSkillWnd::EffectPart);
    // Builds the effect as a template, which SkillLevelUpAni copies for each run.
    b.bindTemplate(
        "Templates/HeroSkillUpAni",
        [](SceneObject& ani) {
            WindowBuilder<HeroSkillUpAni> a(ani);
            a.window().SkillAtlas = Atlases::FromTables("SkillIconAtlas", Atlases::Columns::SkillIcons);
            a.image("Light", nullptr, "hero_skill_up_light");
            a.image("SkillIcon", &HeroSkillUpAni::SkillIcon);
        },
        &HeroStrengthenSkillWnd::SkillUpAniPrefab);
    root.setActive(false);
}

namespace {
// Runs during static initialization and ties the window's path to its build function.
const AssetRegistration g_Registration(HeroStrengthenSkillWnd::Path, BuildHeroStrengthenSkillWnd);
}
