/*
 * Lays out a hero's rank-up panel, fills it from the settings tables and the player's stores, and
 * carries a rank-up from confirmation to effect. SetData picks the hero and SetRankupInfo redraws
 * labels, slots and button. A click passes through ClickRankupBtn to a yes/no box and on to
 * SendHeroRankup, which sends the request. HeroRankupCallback then composes the summary, refreshes
 * the panel and starts the effect routine. These steps share NowHero; while it is null, no request
 * is sent and no effect starts. The effect is torn down by ReleaseEffect, reached through
 * SkipEffect or onDisable.
 */
#include "heroes/HeroRankupWnd.h"

#include <algorithm>

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/HeroSystem/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "gamecore/ItemSystem/ItemSourceSetting.h"
#include "heroes/HeroExtensions.h"
#include "heroes/HeroItemInfo.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Dialogs/AlertYesNoWnd.h"
#include "ui/Items/ItemKit.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"
#include "ui/Kit/Caption.h"

using namespace Velmo::Engine;
using GameCore::HeroSystem::DemandMaterialSetting;
using GameCore::HeroSystem::GameSettingContextExtensions;
using GameCore::HeroSystem::HeroSetting;
using GameCore::HeroSystem::RankType;
using GameCore::HeroSystem::Protocols::C2M_HeroRankup;
using GameCore::HeroSystem::Protocols::M2C_HeroRankup;

void BuildHeroRankupWnd(SceneObject& root) {
    using W = HeroRankupWnd;
    WindowBuilder<W> b(root);
    W& w = b.window();
    b.label("Info/BeforeRank", &W::BeforeRank);
    b.label("Info/AfterRank", &W::AfterRank);
    b.label("Info/BeforeMaxLevel", &W::BeforeMaxLevel);
    b.label("Info/AfterMaxLevel", &W::AfterMaxLevel);
    b.image("Info/RankArrow", &W::RankArrow);
    b.image("Info/LevelArrow", &W::LevelArrow);
    b.label("NeedItemAreaMax/MaxRank", &W::MaxRank);
    b.label("NeedItemAreaMax/URMaxLevel", &W::URMaxLevel);
    b.object("NeedItemAreaMax", &W::NeedItemAreaMax).setActive(false);
    b.object("NeedItemArea", &W::NeedItemArea);
    // Four cost slots are built in advance and left inactive. SetMaterials fills and shows them
    // later, so a demand with more than four materials would show only its first four.
    for (int i = 0; i < 4; ++i) {
        SceneObject& slot = b.object("NeedItemArea/CostItem" + std::to_string(i));
        WindowBuilder<CostItemObj> cell(slot);
        HeroExtensions::GiveCostSlot(cell.window());
        cell.image("Icon", &CostItemObj::m_ItemIcon).raycastTarget = false;
        cell.label("Num", &CostItemObj::m_ItemNum);
        CostItemObj::BuildRank(slot);
        cell.object("Magnifier", &CostItemObj::Magnifier);
        b.append(&W::CostItemObjs, cell.window());
        slot.setActive(false);
    }
    b.label("NeedItemArea/NeedMoney", &W::NeedMoney);
    b.label("NeedItemArea/TotalMoney", &W::TotalMoney);
    b.label("NeedItemArea/Error", &W::Error);
    Button& button = b.button("RankupBtn", &W::ClickRankupBtn, &W::RankupButton);
    b.bind(&W::RankupBtnPic, *button.sceneObject().getComponent<Image>());
    ButtonText& text = b.add<ButtonText>("RankupBtn", &W::RankupBtnText);
    b.bind(text, &ButtonText::Word, Kit::Text(b, "RankupBtn/Text", W::ButtonTextId));
    b.image("RankupBtn/Prompt", nullptr, "common_red_dot");
    b.object("RankupBtn/Prompt", &W::Prompt).setActive(false);
    // The mask is itself a button: a tap while the effect plays calls SkipEffect and goes straight
    // to the summary box. It has to stay inactive otherwise, because SkipEffect opens that box
    // without checking that an effect ran.
    b.button("EffectMask", &W::SkipEffect);
    b.fill("EffectMask");
    b.part("EffectMask", &W::EffectMask).setActive(false);
    b.object("EffectPart", &W::EffectPart);
    // The template stays inactive; ShowUpLevelAnimator activates the copy it makes.
    b.object("Templates/RankUpAni", &W::RankUpAniPrefab).setActive(false);
    b.image("Templates/RankUpAni/Effect", nullptr, "RankUpEffect");
    w.RankupSound = std::make_shared<AudioClip>("RankUp", 2.0f);
    root.setActive(false);
}

namespace {

// Gives null for an absent table, an unknown id and id 0, so a RankUpId of 0 reads as having no
// next rank.
const HeroSetting* HeroRow(uint32_t id) {
    const auto& t = GData::Settings().Hero;
    return t && id != 0 ? t->Find(id) : nullptr;
}
const DemandMaterialSetting* DemandRow(uint32_t id) {
    const auto& t = GData::Settings().DemandMaterial;
    return t ? t->Find(id) : nullptr;
}
int32_t MaxLevelOf(const HeroSetting& row) { return GameSettingContextExtensions::GetMaxLevel(row, GData::Settings()); }
std::string RankName(uint32_t id) { return UIHost::GetString(id); }
uint32_t Money() { return GData::CoinManager().Money(); }

// Entries with item id 0 or amount 0 count as met, and so does an empty list. One short material
// fails the whole demand: needing 10 and owning 9 gives false.
bool MaterialsEnough(const DemandMaterialSetting& demand) {
    const auto materials = demand.Materials();
    return std::all_of(materials.begin(), materials.end(), [](const auto& m) {
        return m.ItemId == 0 || m.Amount == 0 || ItemKit::OwnedAmount(m.ItemId) >= m.Amount;
    });
}

}  // namespace

void HeroRankupWnd::SetData(const HeroPtr& hero, Label* heroLevel, bool canOpenSource) {
    if (!hero) return;
    // The hero is looked up again by its unique id, so the panel works on the store's entry and
    // not on the object the caller passed. If the store has none, NowHero becomes null and the
    // panel is not redrawn.
    NowHero = GData::Get<HeroManager>().GetHero(hero->UniqueId);
    // This label belongs to the caller, not to this panel's layout, and may be null; the redraw
    // writes the level line into it.
    HeroLevel = heroLevel;
    CanOpenSource = canOpenSource;
    if (!NowHero) return;
    for (auto& slot : CostItemObjs) {
        if (!slot) continue;
        slot->LongPressAction = Kit::Bound(*this, &HeroRankupWnd::LongPressCostItem);
        slot->ClickAction = Kit::Bound(*this, &HeroRankupWnd::ClickCostItem);
    }
    SetRankupInfo();
    if (TotalMoney) TotalMoney->setText(std::to_string(Money()));
}

// Shared by three cases of SetRankupInfo: the hero is UR, the next rank's row is missing, or the
// demand row is missing. NowHero must be set, since the level line reads it without a check.
void HeroRankupWnd::ShowNoFurtherRank(const HeroSetting& row, int32_t cap) {
    if (NeedItemArea) NeedItemArea->setActive(false);
    if (NeedItemAreaMax) NeedItemAreaMax->setActive(true);
    if (MaxRank) MaxRank->setText(RankName(RankNameBase + static_cast<uint32_t>(row.Rank)));
    if (URMaxLevel) URMaxLevel->setText(std::to_string(cap));
    for (auto* label : {BeforeMaxLevel.get(), BeforeRank.get(), AfterMaxLevel.get(), AfterRank.get()})
        if (label) label->setText("");
    if (RankArrow) RankArrow->sceneObject().setActive(false);
    if (LevelArrow) LevelArrow->sceneObject().setActive(false);
    if (HeroLevel)
        HeroLevel->setText(
            ItemKit::Format(LevelTextId, std::string(NowHero->Level < cap ? "FFFFFF" : "00FFFF"), NowHero->Level, cap));
}

void HeroRankupWnd::SetMaterials(const DemandMaterialSetting& demand) {
    const auto materials = demand.Materials();
    // Stops at the shorter of the two lists. With four slots and three materials the fourth slot
    // is not touched and keeps its present state.
    for (size_t i = 0; i < CostItemObjs.size() && i < materials.size(); ++i) {
        CostItemObj* slot = CostItemObjs[i].get();
        if (!slot) continue;
        // An id that resolves to no item hides its slot, which is why the other branch has to
        // switch the slot on again: an earlier hero may have left it hidden.
        if (!ItemKit::FindItem(materials[i].ItemId)) {
            slot->sceneObject().setActive(false);
            continue;
        }
        slot->sceneObject().setActive(true);
        slot->SetData(materials[i].ItemId, materials[i].Amount, "000000");
        if (!CanOpenSource) slot->CloseMagnifier();
    }
}

void HeroRankupWnd::SetRankupInfo() {
    if (!NowHero) return;
    const HeroSetting* row = HeroRow(NowHero->HeroId);
    if (!row) return;
    // Cleared before the branches, so that the reasons given for a previous hero do not linger
    // when no further rank exists.
    if (Error) Error->setText("");
    const int32_t cap = MaxLevelOf(*row);
    const HeroSetting* next = HeroRow(row->RankUpId);
    if (row->Rank == RankType::UR || !next) {
        ShowNoFurtherRank(*row, cap);
    } else {
        if (NeedItemArea) NeedItemArea->setActive(true);
        if (NeedItemAreaMax) NeedItemAreaMax->setActive(false);
        const DemandMaterialSetting* demand = DemandRow(row->RankUpMaterialId);
        if (!demand) {
            ShowNoFurtherRank(*row, cap);
            return;
        }
        // Rank names are consecutive text ids: rank r is named by RankNameBase + r and the rank
        // after it by RankNameBase + 1 + r, that is 5288 + r and 5289 + r.
        const uint32_t rank = static_cast<uint32_t>(row->Rank);
        if (MaxRank) MaxRank->setText("");
        if (URMaxLevel) URMaxLevel->setText("");
        if (BeforeMaxLevel) BeforeMaxLevel->setText(std::to_string(cap));
        if (BeforeRank) BeforeRank->setText(RankName(RankNameBase + rank));
        if (AfterMaxLevel) AfterMaxLevel->setText(std::to_string(MaxLevelOf(*next)));
        if (AfterRank) AfterRank->setText(RankName(RankNameBase + 1 + rank));
        if (RankArrow) RankArrow->sceneObject().setActive(true);
        if (LevelArrow) LevelArrow->sceneObject().setActive(true);
        SetMaterials(*demand);
        if (NeedMoney) {
            NeedMoney->setText(std::to_string(demand->CostMoney));
            // Too little money is shown by the red cost alone; the error text below covers just
            // level and materials.
            NeedMoney->color = Money() < demand->CostMoney ? Color(1.0f, 0.0f, 0.0f, 1.0f) : Color::white();
        }
        // A rank-up needs the hero at its current cap, so a level below it is drawn in FF0000 and
        // a level at it in 00FFFF. At level 30 of 40 the line is red.
        const bool belowCap = NowHero->Level < cap;
        if (HeroLevel)
            HeroLevel->setText(
                ItemKit::Format(LevelTextId, std::string(belowCap ? "FF0000" : "00FFFF"), NowHero->Level, cap));
        const bool enough = MaterialsEnough(*demand);
        std::string error;
        // Both reasons can apply at once. The line break is added only when the material text
        // follows, so a single reason never carries an empty line.
        if (belowCap) error = UIHost::GetString(LevelShortTextId) + (enough ? "" : "\n");
        if (!enough) error += UIHost::GetString(MaterialShortTextId);
        if (Error) Error->setText(error);
    }
    // Comes last and works the conditions out again through CheckCanRankup, so the button does not
    // depend on the texts written above.
    SetButton();
}

void HeroRankupWnd::SetButton() {
    const bool can = CheckCanRankup();
    // The gray material is put on while the rank-up is impossible and removed again once it
    // becomes possible.
    if (RankupBtnPic) RankupBtnPic->material = can ? nullptr : std::make_shared<Material>(GrayShader);
    if (RankupButton) RankupButton->setInteractable(can);
    if (RankupBtnText) RankupBtnText->setEnabled(can);
    if (Prompt) {
        // Switched off first, so the dot shows only if the player's prompt preference is on and
        // the rank-up is possible right now.
        Prompt->setActive(false);
        if (PlayerPrefsManager::OpenPrompt() && can) Prompt->setActive(true);
    }
}

// The one test behind both the button's look and the click. It reads the stores afresh on each
// call, so it follows changes in money, materials and level.
bool HeroRankupWnd::CheckCanRankup() const {
    if (!NowHero) return false;
    const HeroSetting* row = HeroRow(NowHero->HeroId);
    // The highest rank may still name a demand row; there is nothing to rank up to.
    if (!row || row->Rank == RankType::UR || !HeroRow(row->RankUpId)) return false;
    const DemandMaterialSetting* demand = DemandRow(row->RankUpMaterialId);
    // Every condition must hold, and equality is enough: with a cap of 40, level 39 fails and 40
    // passes; a cost of 500 passes with exactly 500 owned.
    return demand && MaterialsEnough(*demand) && Money() >= demand->CostMoney && NowHero->Level >= MaxLevelOf(*row);
}

void HeroRankupWnd::ClickCostItem(const ItemSetting* xml) {
    if (!xml || !NowHero) return;
    const auto& sources = GData::Settings().ItemSource;
    // Items without a row in the source table have nowhere to lead, so a click on them does
    // nothing.
    if (!sources || !sources->Find(xml->Id)) return;
    SourceMaterialInfo info;
    info.ItemXml = xml;
    info.SourceOpenType = SourceMaterialInfo::SourceType::HERO_RANKUP;
    info.HeroUID = NowHero->UniqueId;
    if (OpenSourceWndAction) OpenSourceWndAction(info);
}

void HeroRankupWnd::LongPressCostItem(const ItemSetting* xml) { HeroItemInfo::Open(xml); }

// Lighter than SetRankupInfo: it redraws the cost slots and the button, leaving the rank, level,
// money and error labels as they were.
void HeroRankupWnd::UpdateMaterial() {
    if (!NowHero) return;
    const HeroSetting* row = HeroRow(NowHero->HeroId);
    const DemandMaterialSetting* demand = row ? DemandRow(row->RankUpMaterialId) : nullptr;
    if (!demand) return;
    SetMaterials(*demand);
    SetButton();
}

void HeroRankupWnd::ClickRankupBtn() {
    // Refuses a second click while a request is unanswered. The check is repeated here because the
    // stores may have changed since the button was last drawn.
    if (m_Rankup.Pending() || !CheckCanRankup()) return;
    const HeroSetting* row = HeroRow(NowHero->HeroId);
    const DemandMaterialSetting* demand = row ? DemandRow(row->RankUpMaterialId) : nullptr;
    if (!demand) return;
    const uint32_t rank = static_cast<uint32_t>(row->Rank);
    const uint32_t money = Money();
    // The last two values are the money now and after paying, for example 1000 and 700 at a cost
    // of 300. CheckCanRankup has already established that the money covers the cost, so the
    // unsigned subtraction cannot wrap.
    std::string text = ItemKit::Format(ConfirmTextId, Velmo::StrOrEmpty(row->Name), RankName(RankNameBase + rank),
                                       RankName(RankNameBase + 1 + rank), money, money - demand->CostMoney);
    // Ranks above R get an extra line in the confirmation.
    if (row->Rank > RankType::R) text += "\n" + UIHost::GetString(ConfirmHighRankTextId);
    AlertYesNoWnd::Create(UIHost::GetString(ConfirmTitleId), text, UIHost::GetString(AlertYesNoWnd::YesId),
                          UIHost::GetString(AlertYesNoWnd::NoId), Kit::Bound(*this, &HeroRankupWnd::SendHeroRankup),
                          nullptr, 0.0f);
    if (CloseDialogAction) CloseDialogAction();
}

void HeroRankupWnd::SendHeroRankup() {
    // Runs only when the box is answered, so the hero is checked again instead of relying on the
    // click's check.
    if (!NowHero) return;
    auto request = std::make_shared<C2M_HeroRankup>();
    request->HeroUniqueId = NowHero->UniqueId;
    m_Rankup.Send<M2C_HeroRankup>(std::move(request), {.Blur = false});
}

void HeroRankupWnd::HeroRankupCallback() {
    if (!NowHero) return;
    // The summary compares old and new, so this must be read before NowHero is refreshed below; it
    // relies on NowHero still carrying the old HeroId.
    const HeroSetting* old = HeroRow(NowHero->HeroId);
    const HeroSetting* next = old ? HeroRow(old->RankUpId) : nullptr;
    if (old) {
        // Without the next rank's row its cap and cost are left out; the rest is still true.
        const uint32_t rank = static_cast<uint32_t>(old->Rank);
        const std::string nextCap = next ? std::to_string(MaxLevelOf(*next)) : std::string();
        const std::string nextCost = next ? std::to_string(next->Cost) : std::string();
        AlertWord = ItemKit::Format(SummaryTextId, Velmo::StrOrEmpty(old->Name), RankName(RankNameBase + 1 + rank),
                                    RankName(RankNameBase + rank), RankName(RankNameBase + 1 + rank), MaxLevelOf(*old),
                                    nextCap, old->Cost, nextCost);
    } else {
        AlertWord.clear();
    }
    // If the store no longer has the hero, the previous one is kept, so the redraw and the effect
    // still have something to work with.
    if (auto fresh = GData::Get<HeroManager>().GetHero(NowHero->UniqueId)) NowHero = fresh;
    SetRankupInfo();
    if (TotalMoney) TotalMoney->setText(std::to_string(Money()));
    // An effect already running is not started twice; when it ends it shows the AlertWord just
    // written.
    if (!m_EffectRoutine.isRunning()) m_EffectRoutine = startRoutine(ShowUpLevelAnimator());
}

HeroManager::Voice HeroRankupWnd::RankUpVoice(std::vector<HeroManager::Voice> voices, RankType rank) {
    // Nulls go first: the comparison dereferences its arguments, and a null entry would also shift
    // the index. The sort is stable, so voices with equal text keep their given order.
    std::erase(voices, nullptr);
    std::stable_sort(voices.begin(), voices.end(),
                     [](auto a, auto b) { return Velmo::StrOrEmpty(a->Parameter2) < Velmo::StrOrEmpty(b->Parameter2); });
    size_t index = 0;
    switch (rank) {
    case RankType::N:
    case RankType::R:
    case RankType::SR: index = 0; break;
    case RankType::SSR: index = 1; break;
    case RankType::UR: index = 2; break;
    default: return nullptr;
    }
    // With two voices, SSR takes the second while UR asks for index 2 and gets null, which the
    // caller treats as no voice.
    return index < voices.size() ? voices[index] : nullptr;
}

Routine HeroRankupWnd::ShowUpLevelAnimator() {
    // A remaining copy means an effect is still on screen.
    if (RankUpAni) co_return;
    // Lock and mask are taken before the first wait, so they cover the loading of the voice too;
    // ReleaseEffect gives both back.
    m_EffectLock.Hold();
    if (EffectMask) EffectMask->setActive(true);
    if (RankUpAniPrefab && EffectPart)
        if (Scene* scene = sceneObject().scene()) {
            SceneObject& effect = scene->instantiate(*RankUpAniPrefab, EffectPart.get());
            effect.setActive(true);
            RankUpAni = &effect;
        }
    SoundManager* sound = GData::Sound.get();
    const auto& books = GData::Settings().HeroBook;
    const auto* book = books ? books->Find(HeroExtensions::SubGroupId(NowHero.get())) : nullptr;
    // HeroRankupCallback has refreshed NowHero by now, so the row's rank picks the voice line.
    const HeroSetting* row = NowHero ? HeroRow(NowHero->HeroId) : nullptr;
    if (book && row && sound) {
        const auto voice = RankUpVoice(
            GData::Get<HeroManager>().GetVoices(book->Id, GameCore::HeroSystem::VoiceUse::Hero_Rank_Up), row->Rank);
        if (voice && !Velmo::StrOrEmpty(voice->FileName).empty())
            sound->PlayVoice(Velmo::StrOrEmpty(voice->FileName), GData::AssetBundlePath + SoundManager::VOICE_PATH,
                             false);
    }
    while (GData::Sound && GData::Sound->VoiceLoading()) co_await NextFrame{};
    // Fetched again because the sound manager may have gone or been replaced during the wait for
    // the voice.
    sound = GData::Sound.get();
    // The effect lasts as long as the voice but at least EffectMinSeconds: a 2-second clip waits
    // 3.5 seconds, a 5-second clip waits 5.
    const float wait = std::max(sound ? sound->VoiceClipLength() : 0.0f, EffectMinSeconds);
    if (sound && RankupSound) RankUpSoundPlayer = sound->PlaySound(RankupSound, false, 1.0f);
    co_await WaitForSeconds{wait};
    // The handle is dropped before SkipEffect; otherwise ReleaseEffect would find the routine
    // running and stop it from inside itself.
    m_EffectRoutine = {};
    SkipEffect();
}

// Ends the effect at any stage: each part is checked and then reset, so it also works when only
// some of them were set up. It opens no box.
void HeroRankupWnd::ReleaseEffect() {
    if (EffectMask) EffectMask->setActive(false);
    m_EffectLock.Release();
    if (m_EffectRoutine.isRunning()) stopRoutine(m_EffectRoutine);
    m_EffectRoutine = {};
    if (RankUpAni) destroy(RankUpAni.get());
    RankUpAni = nullptr;
    if (RankUpSoundPlayer) RankUpSoundPlayer->DestroySound();
    RankUpSoundPlayer = nullptr;
    if (GData::Sound) GData::Sound->CloseVoice();
}

void HeroRankupWnd::SkipEffect() {
    ReleaseEffect();
    AlertWnd::Create(UIHost::GetString(SummaryTitleId), AlertWord, UIHost::GetString(AlertWnd::DefaultButtonId));
}

// Calls ReleaseEffect and not SkipEffect, so hiding the panel midway does not bring up the summary
// box.
void HeroRankupWnd::onDisable() {
    // The effect's routine stops with the object; its mask and lock must not outlive it.
    if (m_EffectLock.Held() || RankUpAni) ReleaseEffect();
}
