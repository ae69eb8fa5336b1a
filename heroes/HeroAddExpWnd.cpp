/*
 * Lets the player feed experience items to a hero and shows the result before the server has
 * confirmed it. A tap or a hold on the button ends in ClickAddExp, which books one item in
 * CostItems and starts the AddHeroExp walk on NowHero, a copy of the stored record. The booked
 * items go out together in SendAddHeroExp, when a level-up effect starts or when the player moves
 * to another hero. HeroAddExpCallback then replaces the copy with the store's record. The routines
 * wait for each other through flags such as WaitExpBar and m_HoldSet, so whoever stops a routine
 * must also clear the flags it would have cleared.
 */
#include "heroes/HeroAddExpWnd.h"

#include <algorithm>
#include <string>

#include "app/GData.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/PointerEvents.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "gamecore/ExpSetting.h"
#include "gamecore/HeroSystem/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"
#include "heroes/HeroExtensions.h"
#include "heroes/HeroItemInfo.h"
#include "heroes/HeroSelectList.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Items/ItemKit.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"
#include "ui/Kit/Caption.h"

using namespace Velmo::Engine;
using GameCore::HeroSystem::GameSettingContextExtensions;
using GameCore::HeroSystem::HeroSetting;
using GameCore::HeroSystem::Protocols::AddExpCostItem;
using GameCore::HeroSystem::Protocols::C2M_AddHeroExp;
using GameCore::HeroSystem::Protocols::M2C_AddHeroExp;
using GameCore::HeroSystem::Protocols::Structure::HeroData;
using GameCore::ItemSystem::ItemFeature;

void BuildHeroAddExpWnd(SceneObject& root) {
    using W = HeroAddExpWnd;
    WindowBuilder<W> b(root);
    W& w = b.window();
    b.label("Info/NowLevel", &W::NowLevel);
    b.label("Info/NextLevel", &W::NextLevel);
    b.label("Info/NowHP", &W::NowHP);
    b.label("Info/NextHP", &W::NextHP);
    b.label("Info/NowAtk", &W::NowAtk);
    b.label("Info/NextAtk", &W::NextAtk);
    b.label("Info/NextLevelNeedExp", &W::NextLevelNeedExp);
    b.image("Info/ExpBar", &W::ExpBar);
    b.object("NeedItemArea", &W::NeedItemArea);
    b.image("NeedItemAreaMax", nullptr, "hero_max_notice_bg");
    b.object("NeedItemAreaMax", &W::NeedItemAreaMax).setActive(false);
    Kit::Text(b, "NeedItemAreaMax/Text", W::MaxLevelTextId);
    // The slot, its experience label and its selection mark are appended in the same pass, so one
    // index reaches all three, and the same index is used for ExpItemXmls.
    for (size_t i = 0; i < W::SlotCount; ++i) {
        const std::string path = "NeedItemArea/CostItem" + std::to_string(i);
        SceneObject& slot = b.object(path);
        WindowBuilder<CostItemObj> cell(slot);
        HeroExtensions::GiveCostSlot(cell.window());
        cell.image("Icon", &CostItemObj::m_ItemIcon).raycastTarget = false;
        cell.label("Num", &CostItemObj::m_ItemNum);
        CostItemObj::BuildRank(slot);
        cell.image("Prompt", nullptr, "common_red_dot");
        cell.object("Prompt", &CostItemObj::Prompt).setActive(false);
        b.append(&W::CostItemObjs, cell.window());
        b.append(&W::ExpNum, b.label(path + "/ExpNum"));
        Image& mark = b.image(path + "/Select", nullptr, "hero_item_select");
        mark.sceneObject().setActive(false);
        b.append(&W::CostItemSelects, mark);
        slot.setActive(false);
    }
    Button& add = b.button("NeedItemArea/AddExpBtn", &W::ClickAddExpBtn, &W::AddExpButton);
    b.bind(&W::AddExpBtn, *add.sceneObject().getComponent<Image>());
    // Feeding hangs on press and release, not on the click, because a tap and a hold have to be
    // told apart. The click handler above only warns about a missing selection.
    PointerEvents& press = b.add<PointerEvents>("NeedItemArea/AddExpBtn");
    press.down.bind(w, [](W& p, const PointerEventData&) { p.OnAddExpPointerDown(); });
    press.up.bind(w, [](W& p, const PointerEventData&) { p.OnAddExpPointerUp(); });
    ButtonText& text = b.add<ButtonText>("NeedItemArea/AddExpBtn", &W::AddExpButtonText);
    Label& caption = Kit::Text(b, "NeedItemArea/AddExpBtn/Text", W::ButtonTextId);
    b.bind(&W::ButtonTextLabel, caption);
    b.bind(text, &ButtonText::Word, caption);
    b.label("LevelUpText", &W::LevelUpText).sceneObject().setActive(false);
    b.button("EffectMask", &W::SkipEffect);
    b.fill("EffectMask");
    b.part("EffectMask", &W::EffectMask).setActive(false);
    b.object("EffectPart", &W::EffectPart);
    b.object("Templates/LevelUpAni", &W::LevelUpAniPrefab).setActive(false);
    b.image("Templates/LevelUpAni/Effect", nullptr, "LevelUpEffect");
    w.LeveUpSound = std::make_shared<AudioClip>("LevelUp", 1.0f);
    w.ClickButtonSound = std::make_shared<AudioClip>("ClickButton", 0.2f);
    w.DownButtonSound = std::make_shared<AudioClip>("DownButton", 0.2f);
    root.setActive(false);
}

namespace {

using Vector3 = Velmo::Engine::Vector3;

const HeroSetting* HeroRow(uint32_t id) {
    const auto& t = GData::Settings().Hero;
    return t ? t->Find(id) : nullptr;
}
// Rows are looked up by the level to be reached, so callers pass the current level plus one. Zero
// and negative levels are refused before the unsigned cast.
const GameCore::ExpSetting* ExpRow(int32_t level) {
    const auto& t = GData::Settings().Exp;
    return t && level > 0 ? t->Find(static_cast<uint32_t>(level)) : nullptr;
}
int32_t MaxLevelOf(const HeroSetting& row) { return GameSettingContextExtensions::GetMaxLevel(row, GData::Settings()); }

GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase* Items() {
    // The cast gives null both for an absent store and for one of another type, so callers test
    // the result.
    return dynamic_cast<GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase*>(GData::Find(StoreSlot::ItemManager));
}
uint32_t Owned(uint32_t itemId) {
    auto* items = Items();
    auto owned = items ? items->GetItem(itemId) : nullptr;
    return owned ? owned->Amount : 0;
}

// The experience items by what they give, equal ones in table order.
std::vector<const GameCore::ItemSystem::ItemSetting*> ExpItems() {
    std::vector<const GameCore::ItemSystem::ItemSetting*> rows;
    if (const auto& t = GData::Settings().Item)
        for (const auto& row : *t)
            if (row->ItemFeature == ItemFeature::AddHeroExp && row->Parameter1 != 0) rows.push_back(row.get());
    std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->Parameter1 < b->Parameter1; });
    return rows;
}

// The walk advances its own copy, so a refused or lost request leaves the store as the server sent it.
HeroManager::HeroPtr PreviewOf(const HeroManager::HeroPtr& stored) {
    return stored ? std::make_shared<HeroData>(*stored) : nullptr;
}

// The battle record with the shown hero's badges, also for the next-level record.
std::unique_ptr<GameCore::BattleSystem::Model::BattleHero> Battle(const HeroManager::HeroPtr& hero,
                                                                  const Velmo::Guid& owner) {
    auto record = HeroBattleValues::Record(hero);
    std::vector<GameCore::BattleSystem::Model::ItemDataPtr> badges;
    if (auto* items = Items())
        for (const auto& item : items->GetHeroEquipBadge(owner)) badges.push_back(item);
    record->InitializeBadge(badges);
    return record;
}

}  // namespace

float HeroAddExpWnd::GameTime() const {
    const Scene* scene = sceneObject().scene();
    return scene ? static_cast<float>(scene->time().time) : 0.0f;
}

void HeroAddExpWnd::StopHandle(RoutineHandle& handle) {
    if (handle.isRunning()) stopRoutine(handle);
    // A finished handle is reset as well, so that later isRunning() checks start from an empty
    // one.
    handle = {};
}

void HeroAddExpWnd::PlaySound(const std::shared_ptr<AudioClip>& clip) {
    if (!clip) return;
    if (UIHost* host = UIHost::Current()) host->PlaySound(clip, false, 1.0f);
}

void HeroAddExpWnd::SetData(const HeroPtr& hero, Label* heroLevel, Velmo::UI::TweenScale* levelupTweenS) {
    if (!hero) return;
    // The preview starts from the store's record, not from the one passed in, which serves for its
    // id and its level.
    NowHero = PreviewOf(GData::Get<HeroManager>().GetHero(hero->UniqueId));
    HeroLevel = heroLevel;
    LevelUpTweenScale = levelupTweenS;
    if (!NowHero) return;
    oldLevel = hero->Level;
    for (auto& slot : CostItemObjs)
        if (slot) slot->LongPressAction = Kit::Bound(*this, &HeroAddExpWnd::LongPressCostItem);
    // A playing effect keeps its mask and lock until it is released.
    if (IsPlayUpLevelAnimator || EffectAni) ReleaseEffect();
    StopHandle(m_EffectRoutine);
    StopHandle(m_HoldRoutine);
    m_HoldSet = false;
    SetHeroData();
    // Must come before the redraw: SetHeroAddExpArea subtracts the booked items, and those of the
    // previous hero would lower the amounts shown.
    ClearSelectItem();
    SetHeroAddExpArea();
}

void HeroAddExpWnd::SetHeroData() {
    if (!NowHero || !HeroLevel) return;
    const HeroSetting* row = HeroRow(NowHero->HeroId);
    const auto& books = GData::Settings().HeroBook;
    // The label keeps its old text when the hero's row or its book entry is missing.
    if (!row || !books || !books->Find(row->SubGroupID)) return;
    HeroLevel->setText(ItemKit::Format(LevelTextId, std::string("FFFFFF"), NowHero->Level, MaxLevelOf(*row)));
}

void HeroAddExpWnd::SetButton(bool canFeed) {
    if (AddExpButton) AddExpButton->setInteractable(canFeed);
    if (AddExpButtonText) AddExpButtonText->setEnabled(canFeed);
    if (AddExpBtn) AddExpBtn->color = canFeed ? Color::white() : Color(0.5f, 0.5f, 0.5f, 1.0f);
    if (!canFeed && ButtonTextLabel) ButtonTextLabel->transform().setLocalPosition(Vector3(-3.0f, 5.0f, 0.0f));
}

void HeroAddExpWnd::SetHeroAddExpArea() {
    if (!NowHero) return;
    const HeroSetting* row = HeroRow(NowHero->HeroId);
    if (!row) return;
    auto now = Battle(NowHero, NowHero->UniqueId);
    for (auto& slot : CostItemObjs)
        if (slot) slot->sceneObject().setActive(false);
    // Emptied ahead of the cap branch, so at the cap ClickAddExp finds no row and refuses to feed.
    ExpItemXmls.clear();
    // CheckCanAddExp and SendAddHeroExp read a MaxLevel of zero as "not set up yet", so neither
    // does anything before this has run once.
    MaxLevel = MaxLevelOf(*row);
    SetHeroData();
    auto set = [](const Ref<Label>& label, const std::string& text) {
        if (label) label->setText(text);
    };
    if (NowHero->Level >= MaxLevel) {
        if (NeedItemArea) NeedItemArea->setActive(false);
        if (NeedItemAreaMax) NeedItemAreaMax->setActive(true);
        set(NowLevel, std::to_string(MaxLevel));
        set(NextLevel, "-");
        set(NowAtk, std::to_string(now->Atk()));
        set(NextAtk, "-");
        set(NowHP, std::to_string(now->MaxHP()));
        set(NextHP, "-");
        if (ExpBar) ExpBar->setFillAmount(1.0f);
        set(NextLevelNeedExp, UIHost::GetString(MaxLevelTextId));
        SetButton(false);
        if (CloseLevelMarkAction) CloseLevelMarkAction();
        return;
    }
    if (NeedItemArea) NeedItemArea->setActive(true);
    if (NeedItemAreaMax) NeedItemAreaMax->setActive(false);
    // A throwaway record one level higher supplies the "next" figures. Skills, flags, favorability
    // and exceed count are carried over so that they do not shift the comparison. Its id is new,
    // which is why the badges are fetched with the id of the shown hero.
    auto nextData = std::make_shared<HeroData>(Velmo::Guid::NewGuid(), NowHero->AccountId, row->Id);
    nextData->Level = NowHero->Level + 1;
    nextData->Skills = NowHero->Skills;
    nextData->_Flag = NowHero->_Flag;
    nextData->FavorabilityLevel = NowHero->FavorabilityLevel;
    nextData->ExceedTimes = NowHero->ExceedTimes;
    auto next = Battle(nextData, NowHero->UniqueId);
    set(NowLevel, std::to_string(NowHero->Level));
    set(NextLevel, std::to_string(nextData->Level));
    set(NowAtk, std::to_string(now->Atk()));
    set(NextAtk, std::to_string(next->Atk()));
    set(NowHP, std::to_string(now->MaxHP()));
    set(NextHP, std::to_string(next->MaxHP()));

    ExpItemXmls = ExpItems();
    bool anyLeft = false;
    for (size_t i = 0; i < SlotCount && i < ExpItemXmls.size() && i < CostItemObjs.size(); ++i) {
        const ItemSetting* item = ExpItemXmls[i];
        CostItemObj* slot = CostItemObjs[i].get();
        if (!slot) continue;
        const uint32_t owned = Owned(item->Id);
        const uint32_t pending = PendingAmount(item->Id);
        // The store still counts booked items, so they are taken off here: 3 owned with 1 booked
        // shows 2. The comparison guards the unsigned subtraction, where 0 minus 2 would wrap to
        // 4294967294.
        const uint32_t remaining = owned > pending ? owned - pending : 0;
        slot->sceneObject().setActive(true);
        slot->SetAddExpData(item, remaining);
        slot->UpdatePrompt();
        slot->ClickAction = Kit::Bound(*this, &HeroAddExpWnd::ClickCostItemObj);
        if (i < ExpNum.size() && ExpNum[i]) ExpNum[i]->setText("+" + std::to_string(item->Parameter1));
        if (remaining != 0) anyLeft = true;
    }
    // With every slot at zero there is nothing to feed, so the level mark goes and the button is
    // disabled just as at the cap.
    if (!anyLeft && CloseLevelMarkAction) CloseLevelMarkAction();
    SetButton(anyLeft);
    // Exp counts from the start of the current level. With 30 gained and 120 required, the bar
    // stands at 0.25 and the label reads 90.
    if (const auto* exp = ExpRow(NowHero->Level + 1)) {
        if (ExpBar && exp->HeroExp > 0)
            ExpBar->setFillAmount(static_cast<float>(NowHero->Exp) / static_cast<float>(exp->HeroExp));
        set(NextLevelNeedExp, std::to_string(exp->HeroExp - NowHero->Exp));
    }
}

// Drops the booked items along with the selection, so anything that still needs them has to copy
// them first, as SendAddHeroExp does.
void HeroAddExpWnd::ClearSelectItem() {
    for (auto& mark : CostItemSelects)
        if (mark) mark->sceneObject().setActive(false);
    SelectItemID = 0;
    CostItems.clear();
}

void HeroAddExpWnd::ClickCostItemObj(const ItemSetting* xml) {
    if (!xml) return;
    for (auto& mark : CostItemSelects)
        if (mark) mark->sceneObject().setActive(false);
    // The position in the sorted list is also the slot number. A row without a mark is still
    // selected, just not highlighted.
    const auto at = std::find(ExpItemXmls.begin(), ExpItemXmls.end(), xml);
    if (at != ExpItemXmls.end()) {
        const size_t index = static_cast<size_t>(at - ExpItemXmls.begin());
        if (index < CostItemSelects.size() && CostItemSelects[index])
            CostItemSelects[index]->sceneObject().setActive(true);
    }
    SelectItemID = xml->Id;
}

void HeroAddExpWnd::LongPressCostItem(const ItemSetting* xml) { HeroItemInfo::Open(xml); }

uint32_t HeroAddExpWnd::PendingAmount(uint32_t itemId) const {
    for (const auto& item : CostItems)
        if (item.ItemId == itemId) return item.Amount;
    return 0;
}

bool HeroAddExpWnd::CheckCanAddExp() const {
    if (MaxLevel == 0 || !NowHero || NowHero->Level >= MaxLevel || SelectItemID == 0) return false;
    const uint32_t owned = Owned(SelectItemID);
    // Booked items count as spent: with 3 owned and 3 booked a fourth feed is refused, although
    // the store still reports 3.
    return owned != 0 && PendingAmount(SelectItemID) < owned;
}

// Returns true when one item was booked and its walk started; the callers play their sound only
// then.
bool HeroAddExpWnd::ClickAddExp() {
    const auto row = std::find_if(ExpItemXmls.begin(), ExpItemXmls.end(), [&](auto* r) { return r->Id == SelectItemID; });
    if (row == ExpItemXmls.end() || !CheckCanAddExp()) return false;
    auto pending =
        std::find_if(CostItems.begin(), CostItems.end(), [&](const auto& c) { return c.ItemId == SelectItemID; });
    // One entry per item id, since PendingAmount returns the first match and does not add up
    // duplicates.
    if (pending != CostItems.end())
        ++pending->Amount;
    else {
        AddExpCostItem item;
        item.ItemId = SelectItemID;
        item.Amount = 1;
        CostItems.push_back(item);
    }
    if (CloseDialogAction) CloseDialogAction();
    m_WalkRoutine = startRoutine(AddHeroExp((*row)->Parameter1));
    return true;
}

// Spends one item's experience level by level. Take level 10 with 80 of 100 and an item of 150: 20
// points complete level 11, then the other 130 go into the next level. If that one needs 200, the
// bar runs from 0 to 0.65 and the walk ends.
Routine HeroAddExpWnd::AddHeroExp(int64_t exp) {
    if (!NowHero || exp < 1 || NowHero->Level >= MaxLevel) co_return;
    // Holds the record across the waits, since NowHero can be pointed at another one meanwhile.
    HeroPtr hero = NowHero;
    // While this is set, a tap feeds nothing, a hold waits with its next item, and the level-up
    // effect is held back.
    WaitExpBar = true;
    const GameCore::ExpSetting* row = nullptr;
    while (exp > 0 && hero->Level < MaxLevel) {
        if (!row || row->Level != static_cast<uint32_t>(hero->Level + 1)) row = ExpRow(hero->Level + 1);
        // Without a row for the next level the walk stops, and the rest of the item's experience
        // is not applied.
        if (!row) {
            WaitExpBar = false;
            break;
        }
        const int64_t old = hero->Exp;
        const int64_t need = row->HeroExp - hero->Exp;
        if (need > 0 && exp < need) {
            hero->Exp += exp;
            Routine bar = RunExpBarAni(static_cast<float>(old), false);
            co_await std::move(bar);
            exp = 0;
        } else if (need > 0) {
            hero->Exp = 0;
            exp -= need;
            // The fill is animated here only if the item ends exactly on the level. Otherwise the
            // next pass shows the bar, starting from zero.
            if (exp == 0) {
                Routine bar = RunExpBarAni(static_cast<float>(old), true);
                co_await std::move(bar);
            }
            // Raised after the bar has run, because RunExpBarAni looks up its row from NowHero's
            // level plus one.
            hero->Level += 1;
            UpLevel = true;
            SetHeroData();
            if (!WaitPlayLevel) m_LabelRoutine = startRoutine(PlayLevelUpAni());
        } else {
            // Reached when the record already holds enough for the level. With 130 against 100,
            // need is -30, so the hero rises and keeps 30, and the item's own experience is left
            // for the next pass.
            hero->Level += 1;
            hero->Exp = -need;
            SetHeroData();
            if (!WaitPlayLevel) {
                Routine pop = PlayLevelUpAni();
                co_await std::move(pop);
            }
        }
    }
    // What is left at the cap is not kept.
    if (hero->Level >= MaxLevel) hero->Exp = 0;
    // Brings amounts, stats and button in line with the item just booked, and at the cap swaps the
    // item area for the notice.
    SetHeroAddExpArea();
    WaitExpBar = false;
}

// Moves the bar from the old experience to its new place. The caller has already changed
// NowHero->Exp, so the start comes in as oldExp. With isOver the target is the full bar, because
// Exp has been reset to zero by then.
Routine HeroAddExpWnd::RunExpBarAni(float oldExp, bool isOver) {
    if (!NowHero) co_return;
    const auto* row = ExpRow(NowHero->Level + 1);
    if (!row) co_return;
    const float full = static_cast<float>(row->HeroExp);
    const float targetValue = isOver ? full : static_cast<float>(NowHero->Exp);
    const float target = std::min(targetValue / full, 1.0f);
    float proportion = oldExp / full;
    while (proportion < target) {
        // Once PressWaitTime has passed since the last press began, steps grow from 0.04 to 0.2.
        // Going from 0.2 to 0.8 then takes about 3 steps instead of 15.
        const bool fast = (GameTime() - TimePressStarted) > PressWaitTime;
        proportion = std::min(proportion + (fast ? 0.2f : 0.04f), target);
        // The figure moves by a twenty-fifth of the level, which equals the slow step of 0.04. In
        // fast steps it trails the bar, and the redraw after the walk sets the exact number.
        oldExp = std::min(oldExp + full / 25.0f, targetValue);
        if (ExpBar) ExpBar->setFillAmount(proportion);
        if (NextLevelNeedExp) NextLevelNeedExp->setText(std::to_string(static_cast<int64_t>(full - oldExp)));
        co_await WaitForSeconds{fast ? 0.0002f : 0.001f};
    }
}

Routine HeroAddExpWnd::PlayLevelUpAni() {
    constexpr float f = 0.125f;
    WaitPlayLevel = true;
    // A squash and stretch of the level label: 1.25 by 0.75, then 0.875 by 1.125, then back to
    // normal, over 0.0625, 0.125 and 0.0625 seconds. Each step starts from the scale where the
    // last one ended.
    const Vector3 steps[] = {{1.0f + 2.0f * f, 1.0f - 2.0f * f, 1.0f}, {1.0f - f, 1.0f + f, 1.0f}, Vector3::one()};
    const float durations[] = {f / 2.0f, f, f / 2.0f};
    Vector3 from = Vector3::one();
    for (size_t i = 0; i < 3; ++i) {
        if (LevelUpTweenScale) {
            LevelUpTweenScale->from = from;
            LevelUpTweenScale->to = steps[i];
            LevelUpTweenScale->duration = durations[i];
            LevelUpTweenScale->ResetToPlay(true);
        }
        from = steps[i];
        co_await WaitForSeconds{durations[i]};
    }
    WaitPlayLevel = false;
}

void HeroAddExpWnd::ClickAddExpBtn() {
    if (SelectItemID == 0 && OldSelectItemID == 0) AlertWnd::Create(NoItemTextId, 0);
}

void HeroAddExpWnd::OnAddExpPointerDown() {
    // OldSelectItemID counts as a selection too: sending clears SelectItemID, and the old id
    // stands in for it until the reply restores the mark.
    if (SelectItemID == 0 && OldSelectItemID == 0) {
        AlertWnd::Create(NoItemTextId, 0);
        return;
    }
    // A hold that is still feeding, or whose effect is still playing, blocks a new press.
    if (m_HoldSet) return;
    TimePressStarted = GameTime();
    ContinuousAddExp = true;
    LongPressTriggered = false;
    StopHandle(m_PressRoutine);
    m_PressSet = true;
    m_PressRoutine = startRoutine(PressTimer());
}

// Decides between tap and hold. If the button is still down when the timer ends, the hold takes
// over; clearing m_PressSet tells OnAddExpPointerUp not to start a tap as well.
Routine HeroAddExpWnd::PressTimer() {
    co_await WaitForSecondsRealtime{PressTimerSeconds};
    m_PressRoutine = {};
    m_PressSet = false;
    if (LongPressTriggered) co_return;
    LongPressTriggered = true;
    m_HoldSet = true;
    m_HoldRoutine = startRoutine(HoldFeed());
}

void HeroAddExpWnd::OnAddExpPointerUp() {
    // Cleared before the checks, because this is what ends the loop in HoldFeed.
    ContinuousAddExp = false;
    if (!m_PressSet) return;
    StopHandle(m_PressRoutine);
    m_PressSet = false;
    if (m_TapSet) return;
    m_TapSet = true;
    m_TapRoutine = startRoutine(TapFeed());
}

Routine HeroAddExpWnd::TapFeed() {
    // The button may be down again by the time this runs; the tap then leaves the feeding to the
    // new press.
    if (!ContinuousAddExp && !WaitExpBar && ClickAddExp()) PlaySound(ClickButtonSound);
    Routine rest = FinishFeeding();
    co_await std::move(rest);
    // If an effect was started, the flag stays set and further taps are ignored until
    // ShowUpLevelAnimator or SkipEffect clears it.
    if (!m_EffectRoutine.isRunning()) m_TapSet = false;
}

Routine HeroAddExpWnd::HoldFeed() {
    // Feeds one item per pass and lets each walk finish before booking the next. When the items
    // run out, ClickAddExp fails and the loop idles until the button is released.
    while (ContinuousAddExp && NowHero && NowHero->Level < MaxLevel) {
        while (WaitExpBar) co_await NextFrame{};
        if (ClickAddExp()) PlaySound(DownButtonSound);
        co_await NextFrame{};
    }
    co_await WaitForSeconds{0.3f};
    Routine rest = FinishFeeding();
    co_await std::move(rest);
    if (!m_EffectRoutine.isRunning()) m_HoldSet = false;
}

// Waits out the walk, then starts the level-up effect when a level was gained or the cap reached.
Routine HeroAddExpWnd::FinishFeeding() {
    while (WaitExpBar) co_await NextFrame{};
    // Feeds that gain no level send nothing here. They stay booked in CostItems and go out with a
    // later level-up or a change of hero.
    if (UpLevel || (NowHero && NowHero->Level >= MaxLevel)) RestartLevelUpEffect();
}

void HeroAddExpWnd::RestartLevelUpEffect() {
    // A playing effect runs to its end; stopping it midway would leave its mask and lock up.
    if (IsPlayUpLevelAnimator || EffectAni) return;
    StopHandle(m_EffectRoutine);
    m_EffectRoutine = startRoutine(ShowUpLevelAnimator());
}

Routine HeroAddExpWnd::ShowUpLevelAnimator() {
    if (!UpLevel || IsPlayUpLevelAnimator || EffectAni) co_return;
    if (GuideWnd::Instance) GuideWnd::Instance->NextGuide();
    // The request leaves as the effect begins, so the reply can arrive while it is still playing.
    SendAddHeroExp();
    IsPlayUpLevelAnimator = true;
    // Held until ReleaseEffect, so each path that cuts the effect short has to go through there.
    m_EffectLock.Hold();
    while (WaitExpBar) co_await NextFrame{};
    UpLevel = false;
    if (EffectMask) EffectMask->setActive(true);
    if (LevelUpAniPrefab && EffectPart) {
        if (Scene* scene = sceneObject().scene()) {
            SceneObject& effect = scene->instantiate(*LevelUpAniPrefab, EffectPart.get());
            effect.setActive(true);
            EffectAni = &effect;
        }
    }
    PlaySound(LeveUpSound);
    co_await WaitForSeconds{EffectSeconds};
    StopHandle(m_HoldRoutine);
    StopHandle(m_TapRoutine);
    m_HoldSet = m_TapSet = false;
    // Dropped before SkipEffect, which would otherwise stop the routine it is being called from.
    m_EffectRoutine = {};
    SkipEffect();
}

void HeroAddExpWnd::ReleaseEffect() {
    if (EffectMask) EffectMask->setActive(false);
    if (EffectAni) destroy(EffectAni.get());
    EffectAni = nullptr;
    IsPlayUpLevelAnimator = false;
    m_EffectLock.Release();
}

// Shared by a tap on the mask and by the natural end of the effect, so the guide moves on exactly
// once at the end either way.
void HeroAddExpWnd::SkipEffect() {
    StopHandle(m_EffectRoutine);
    StopHandle(m_HoldRoutine);
    StopHandle(m_TapRoutine);
    m_HoldSet = m_TapSet = false;
    ReleaseEffect();
    if (GuideWnd::Instance) GuideWnd::Instance->NextGuide();
}

bool HeroAddExpWnd::SendAddHeroExp() {
    // The cap is checked against the level from before the feeding. When items lift a hero from 49
    // to a cap of 50, NowHero already stands at 50, but oldLevel is 49 and the request still goes
    // out. An unanswered request blocks the next one, and the items stay booked.
    if (!NowHero || CostItems.empty() || MaxLevel == 0 || oldLevel >= MaxLevel || m_AddExp.Pending()) return false;
    // Saved before ClearSelectItem resets it, so that HeroAddExpCallback can select the same item
    // again.
    OldSelectItemID = SelectItemID;
    auto request = std::make_shared<C2M_AddHeroExp>();
    request->HeroUniqueId = NowHero->UniqueId;
    for (const auto& item : CostItems) request->CostItems.push_back(std::make_shared<AddExpCostItem>(item));
    m_AddExp.Send<M2C_AddHeroExp>(std::move(request), {.Blur = false});
    ClearSelectItem();
    return true;
}

void HeroAddExpWnd::HeroAddExpCallback() {
    // Looked up before UpNextHeroData rebuilds the list. The pointer outlives that, as the rows
    // belong to the settings table.
    const ItemSetting* remembered = nullptr;
    for (const ItemSetting* row : ExpItemXmls)
        if (row->Id == OldSelectItemID) remembered = row;
    if (NowHero)
        if (auto fresh = GData::Get<HeroManager>().GetHero(NowHero->UniqueId)) NowHero = PreviewOf(fresh);
    UpNextHeroData();
    if (remembered) {
        // Searched again because the list has been rebuilt; at the cap it is empty and no mark is
        // lit, yet the selection is still restored.
        const auto at = std::find(ExpItemXmls.begin(), ExpItemXmls.end(), remembered);
        const size_t index = static_cast<size_t>(at - ExpItemXmls.begin());
        if (at != ExpItemXmls.end() && index < CostItemSelects.size() && CostItemSelects[index])
            CostItemSelects[index]->sceneObject().setActive(true);
        OldSelectItemID = 0;
        SelectItemID = remembered->Id;
    }
    // The routines stopped here cannot clear their own flags. A WaitExpBar left set would keep the
    // next hold waiting for a walk that no longer exists.
    StopHandle(m_LabelRoutine);
    WaitExpBar = false;
    WaitPlayLevel = false;
    if (LevelUpTweenScale) {
        // A pop that was cut off may have left the label stretched, so a tween of a millisecond
        // brings it back to normal size.
        LevelUpTweenScale->to = Vector3::one();
        LevelUpTweenScale->duration = 0.001f;
        LevelUpTweenScale->ResetToPlay(true);
    }
    StopHandle(m_WalkRoutine);
    StopHandle(m_HoldRoutine);
    m_HoldSet = false;
    if (LevelUpText) LevelUpText->sceneObject().setActive(false);
}

void HeroAddExpWnd::UpNextHeroData() {
    // After an arrow change the waiting hero takes over, as the store's record if there is one.
    // Otherwise NowHero stays and is simply redrawn.
    if (NextHero) {
        auto fresh = GData::Get<HeroManager>().GetHero(NextHero->UniqueId);
        NowHero = PreviewOf(fresh ? fresh : NextHero);
    }
    if (!NowHero) return;
    // The feeding starts over from here, so this level is the one the next request is checked
    // against.
    oldLevel = NowHero->Level;
    ClearSelectItem();
    if (sceneObject().activeInHierarchy()) SetHeroData();
    SetHeroAddExpArea();
    NextHero = nullptr;
}

void HeroAddExpWnd::ArrowChangeHero(const HeroPtr& nextHero) {
    WaitExpBar = false;
    // Set before sending so that the reply finds it. The request itself still names NowHero, so
    // the booked items go to the hero they were fed to.
    NextHero = nextHero;
    if (!nextHero) return;
    StopHandle(m_LabelRoutine);
    WaitPlayLevel = false;
    StopHandle(m_WalkRoutine);
    StopHandle(m_HoldRoutine);
    m_HoldSet = false;
    if (IsPlayUpLevelAnimator || EffectAni) ReleaseEffect();
    StopHandle(m_EffectRoutine);
    if (LevelUpText) LevelUpText->sceneObject().setActive(false);
    // Only a sent request's reply switches heroes; a kept NextHero would let a later reply for
    // another hero bring this one back.
    if (CostItems.empty() || !SendAddHeroExp()) NextHero = nullptr;
}

void HeroAddExpWnd::onDisable() {
    // Routines stop with the object, so nothing they would have cleared may stay set.
    if (IsPlayUpLevelAnimator || EffectAni) ReleaseEffect();
    // A WaitExpBar that survived hiding would make taps feed nothing and keep FinishFeeding
    // waiting. ContinuousAddExp goes too, since the release of the button may not arrive while the
    // window is hidden.
    WaitExpBar = WaitPlayLevel = ContinuousAddExp = false;
    m_HoldSet = m_TapSet = m_PressSet = false;
    m_HoldRoutine = m_LabelRoutine = m_WalkRoutine = m_EffectRoutine = m_TapRoutine = m_PressRoutine = {};
}
