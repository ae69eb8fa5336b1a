/*
 * Runs two picker windows, one choosing a single badge and one choosing four crystals for a hero's
 * style A or B, and builds their widget trees. SetData loads the hero and current gear, then
 * BuildList filters and sorts owned items into a vector that the recycling list reads back through
 * cellCount and fillCell. Clicks change only local state and report through callbacks; equipment
 * changes are requested only on confirm, through Change, whose pending state blocks a second
 * request. The sort panel works on the same state, but the list picks up a new sort order or worn
 * switch only when the panel closes. The free helpers at the top hold the rules and drawing that
 * both windows share.
 */
#include "equipment/style/StylePickers.h"

#include <algorithm>
#include <functional>

#include "app/GData.h"
#include "app/Screens/ChangeMask.h"
#include "app/Screens/MainScreen.h"
#include "core/Utilities/GuidExtensions.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "equipment/ItemExtensions.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "gamecore/ItemSystem/BadgeSetting.h"
#include "gamecore/ItemSystem/CrystalSetting.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ItemSystem/Protocols/Structure/EquipInfo.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Dialogs/AlertYesNoWnd.h"
#include "ui/Extensions/ListReload.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using GameCore::HeroSystem::Protocols::M2C_HeroChangeBadge;
using GameCore::HeroSystem::Protocols::M2C_UnloadBadge;
using GameCore::HeroSystem::Protocols::M2C_UpdateCrystal;
using GameCore::ItemSystem::ItemType;
namespace Protocols = GameCore::HeroSystem::Protocols;
using GameCore::ItemSystem::Protocols::Structure::EquipBadgeInfo;

namespace {

// The cast gives null when the store is absent or of another type, so callers test the result and
// treat null as owning nothing.
const GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase* Items() {
    return dynamic_cast<const GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase*>(
        GData::Find(StoreSlot::ItemManager));
}

// Copies the item pointers into a vector of its own, which gives OrderPickerBadges the contiguous
// range its span needs. Null entries are passed on and dropped there.
std::vector<StyleItemPtr> AllItems() {
    std::vector<StyleItemPtr> all;
    if (const auto* items = Items())
        for (const auto& item : items->Datas()) all.push_back(item);
    return all;
}

// A linear search by unique id, returning the manager's present record rather than whatever
// pointer the caller holds. Null means the id is no longer owned or there is no manager.
StyleItemPtr FindOwned(const Velmo::Guid& id) {
    if (const auto* items = Items())
        for (const auto& item : items->Datas())
            if (item && item->UniqueId == id) return item;
    return nullptr;
}

using Text = GameCore::GameSettingContextExtensions;

void PushBack(EscapeEntry& entry, std::function<void()> action) {
    // Opening a panel that is already open must not stack a second back entry, because closing it
    // removes the entry just once.
    if (!entry.Pushed()) entry.Push(std::move(action));
}

void TurnArrow(const Ref<SceneObject>& arrow, bool isReverse) {
    // The arrow is turned half way round about the z axis instead of swapping its sprite. The
    // angle is set absolutely, so repeated calls with the same flag change nothing.
    if (arrow) arrow->transform().setLocalEulerAngles({0.0f, 0.0f, isReverse ? 180.0f : 0.0f});
}

}  // namespace

void SetSortTabs(const std::vector<Ref<Button>>& tabs, int32_t current) {
    // Tab positions double as sort indices. A current value outside the range matches no tab and
    // so leaves all of them pressable.
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i]) tabs[i]->setInteractable(static_cast<int32_t>(i) != current);
}

void PickerSwitch::Slide(Velmo::UI::TweenPosition* tween, bool on) {
    if (!tween) return;
    // The end points are the same in both directions and only the flag given to ResetToPlay
    // differs. Turning on takes the knob's x from -74 to -140, and turning off plays the same path
    // back.
    tween->from = KnobOff;
    tween->to = KnobOn;
    tween->duration = SlideTime;
    tween->ResetToPlay(on);
}

// Sets the resting state at once, without animation. The word for the active side takes OnColor
// and the other OffColor, so the two labels swap colours as well as shifting a few units. Each
// part may be missing on its own.
void PickerSwitch::Draw(bool on, SceneObject* knob, Label* onWord, Label* offWord) {
    if (knob) knob->transform().setLocalPosition(on ? KnobOn : KnobOff);
    if (onWord) {
        onWord->color = on ? OnColor : OffColor;
        onWord->transform().setLocalPosition(on ? OnWordOn : OnWordOff);
    }
    if (offWord) {
        offWord->color = on ? OffColor : OnColor;
        offWord->transform().setLocalPosition(on ? OffWordOn : OffWordOff);
    }
}

void PickerRanks::Reset(std::vector<Ref<SelectBtn>>& buttons, std::function<void()> onClick) {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i])
            buttons[i]->SetData(false, SelectBtn::SelectType::BADGERANK, static_cast<int>(i) + 1, onClick, nullptr);
}

std::vector<int32_t> PickerRanks::Pressed(const std::vector<Ref<SelectBtn>>& buttons) {
    std::vector<int32_t> ranks;
    for (const auto& button : buttons)
        if (button && button->IsClick()) ranks.push_back(button->Target());
    return ranks;
}

void PickerRanks::DrawAll(Image* all, const std::shared_ptr<Sprite>& allSelect,
                          const std::shared_ptr<Sprite>& allNotSelect, const std::vector<int32_t>& ranks) {
    // An empty rank list means no rank filter, which is why it shows the selected picture.
    if (all) all->sprite = ranks.empty() ? allSelect : allNotSelect;
}

// Filters in one pass, collecting each badge's sort keys once, then sorts those entries and strips
// them back to item pointers. The setting rows are kept as raw pointers only for the length of the
// call.
std::optional<std::vector<StyleItemPtr>> OrderPickerBadges(std::span<const StyleItemPtr> items,
                                                           GameCore::ItemSystem::StyleFit style,
                                                           const std::vector<int32_t>& ranks, int32_t sortIndex,
                                                           bool isReverse, bool onlyFree, const Velmo::Guid& hero) {
    // An unknown order gives nullopt, which is not the same as an empty list: BuildList keeps its
    // former contents on nullopt but shows nothing for an empty result.
    if (sortIndex < 0 || sortIndex > 3) return std::nullopt;
    const auto& settings = GData::Settings();
    struct Entry {
        StyleItemPtr Item;
        const GameCore::ItemSystem::BadgeSetting* Badge;
        bool Free;
        Velmo::DateTime Time;
    };
    std::vector<Entry> entries;
    for (const StyleItemPtr& item : items) {
        if (!item || item->Amount != 1) continue;
        const auto* row = settings.Item ? settings.Item->Find(item->ItemId) : nullptr;
        const auto* badge = settings.Badge ? settings.Badge->Find(item->ItemId) : nullptr;
        // A badge needs both an item row of type Badge and a badge row under the same ItemId.
        // Missing tables or rows drop the item rather than fail.
        if (!row || row->ItemType != ItemType::Badge || !badge || badge->StyleFit != style) continue;
        if (!ranks.empty() && std::find(ranks.begin(), ranks.end(), badge->Rank) == ranks.end()) continue;
        // Free here means no wearer and position 0. An item with no wearer but a nonzero position
        // is left out, and one worn by this hero stays so that it can be seen and deselected.
        if (onlyFree && !(item->EquipHero.IsEmpty() && item->EquipPosition == 0) && item->EquipHero != hero) continue;
        // An id that holds no time sorts as the earliest.
        Velmo::DateTime time;
        Velmo::Utilities::GuidExtensions::TryGetDateTime(item->UniqueId, time);
        // The Free sort key looks only at the wearer, not at the position, so it is a looser test
        // than the filter above.
        entries.push_back({item, badge, item->EquipHero.IsEmpty(), time});
    }
    // Needs only operator<, so one three-way comparison serves both times and numbers without
    // subtraction that could overflow.
    const auto cmp = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    // Stability matters: entries the comparator calls equal keep the order in which the item
    // manager listed them.
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        // Free first, or worn first when reversed; the style order has no such key.
        if (sortIndex != 3 && a.Free != b.Free) return isReverse ? b.Free : a.Free;
        int r = 0;
        switch (sortIndex) {
        case 0: r = cmp(a.Time, b.Time); break;
        case 1: r = cmp(a.Badge->Rank, b.Badge->Rank); break;
        case 2: r = cmp(a.Badge->Level, b.Badge->Level); break;
        default: r = cmp(static_cast<int>(a.Badge->StyleFit), static_cast<int>(b.Badge->StyleFit)); break;
        }
        // Reversal flips only the main key. The ItemId tie-break below stays ascending: free
        // badges of rank 3 id 20, rank 3 id 10 and rank 5 id 7 come out reversed as 7, 10, 20.
        if (isReverse) r = -r;
        // The time order ends here even on a tie, leaving equal times in input order. For order 3
        // the filter has already made every StyleFit equal, so r is 0 and ItemId alone decides,
        // whichever way the arrow points.
        if (r != 0 || sortIndex == 0) return r < 0;
        return a.Item->ItemId < b.Item->ItemId;
    });
    std::vector<StyleItemPtr> out;
    for (Entry& e : entries) out.push_back(std::move(e.Item));
    return out;
}

// Follows hero, hero row, style id and style row, and gives null as soon as one link is missing.
// Callers read null as having no usable style.
const GameCore::BattleSystem::BattleStyleSetting* HeroStyleRow(const StyleHeroPtr& hero, bool isStyleA) {
    const auto& settings = GData::Settings();
    const auto* row = hero && settings.Hero ? settings.Hero->Find(hero->HeroId) : nullptr;
    if (!row || !settings.BattleStyle) return nullptr;
    return settings.BattleStyle->Find(isStyleA ? row->StyleA : row->StyleB);
}

// ---- badge picker

void HeroChangeBadge::SetData(StyleHeroPtr hero, bool isStyleA, StyleItemPtr badge) {
    if (List) List->setDataSource(*this);
    // The pointer is copied into OldBadge before it is moved into SelectBadge; the other order
    // would leave OldBadge empty. OldBadge stays as the baseline that tells confirm whether there
    // is something to take off.
    OldBadge = badge;
    SelectBadge = std::move(badge);
    NowHero = std::move(hero);
    IsStyleA = isStyleA;
    if (!NowHero) return;
    // Both style rows must exist even though only one is shown. Otherwise the method stops here
    // with the filters, StyleXml and list as they were, although the hero and badge fields have
    // already changed.
    if (!HeroStyleRow(NowHero, true) || !HeroStyleRow(NowHero, false)) return;
    IsSelectEquipping = false;
    SortIndex = 0;
    DrawSortText();
    PickerSwitch::Draw(IsSelectEquipping, SwitchKnob.get(), OnWord.get(), OffWord.get());
    StyleXml = HeroStyleRow(NowHero, IsStyleA);
    // The filter is cleared before the buttons and the all-ranks picture are redrawn, since
    // DrawAll reads the list to choose its sprite.
    RankSelect.clear();
    PickerRanks::Reset(RankSelectBtns, Kit::Bound(*this, &HeroChangeBadge::ClickRankBtns));
    PickerRanks::DrawAll(AllBtn.get(), AllSelect, AllNotSelect, RankSelect);
    // IsReverse is not reset with the other options, so the direction carries over to the next
    // hero and the arrow is drawn to match it.
    TurnArrow(ReversePic, IsReverse);
    BuildList();
}

// Switches between the hero's two styles while keeping rank filter, sort order, direction and worn
// switch. The baseline badge is replaced too, because it belongs to the style being shown.
void HeroChangeBadge::ChangeStyle(bool isStyleA, StyleItemPtr badge) {
    OldBadge = badge;
    SelectBadge = std::move(badge);
    IsStyleA = isStyleA;
    StyleXml = HeroStyleRow(NowHero, IsStyleA);
    BuildList();
}

// Drops the choice but keeps OldBadge, so confirming afterwards takes the unload path if the style
// had a badge. Listeners receive null.
void HeroChangeBadge::ClearSelect() {
    SelectBadge = nullptr;
    BuildList();
    if (ClickBadgeAction) ClickBadgeAction(nullptr);
}

void HeroChangeBadge::BuildList() {
    if (StyleXml) {
        // The style table and the badge table use separate enum types that are matched by number,
        // so their values have to stay aligned.
        const auto style = static_cast<GameCore::ItemSystem::StyleFit>(static_cast<int>(StyleXml->Style));
        // The temporary vector behind the span lives until the call ends, and the result holds its
        // own item pointers, so nothing refers back to it afterwards.
        auto ordered = OrderPickerBadges(AllItems(), style, RankSelect, SortIndex, IsReverse, IsSelectEquipping,
                                         NowHero ? NowHero->UniqueId : Velmo::Guid());
        // On nullopt the previous list stays on screen.
        if (ordered) m_BadgeList = std::move(*ordered);
    } else {
        m_BadgeList.clear();
    }
    // The flag is false here and true in Reload, which keeps the scroll position: this is for new
    // contents, Reload for new marks on the same contents.
    if (List) ListReload::Reload(*List, false);
}

void HeroChangeBadge::DrawSortText() {
    SetSortTabs(SortTabs, SortIndex);
    // The range matches the orders OrderPickerBadges accepts; outside it the old caption is left
    // standing.
    if (SortText && SortIndex >= 0 && SortIndex <= 3)
        SortText->setText(Text::GetString(GData::Settings(), StyleEquip::BadgePickerSortText(SortIndex)));
}

void HeroChangeBadge::ClickRankBtns() {
    // Reads every button again rather than tracking the one clicked, so pressing and releasing are
    // handled alike. Releasing the last one gives an empty list, which means all ranks.
    RankSelect = PickerRanks::Pressed(RankSelectBtns);
    PickerRanks::DrawAll(AllBtn.get(), AllSelect, AllNotSelect, RankSelect);
    SelectBadge = nullptr;
    BuildList();
}

void HeroChangeBadge::ClickAllRankBtn() {
    RankSelect.clear();
    PickerRanks::DrawAll(AllBtn.get(), AllSelect, AllNotSelect, RankSelect);
    // Reset also unpresses the rank buttons, so that they agree with the cleared filter.
    PickerRanks::Reset(RankSelectBtns, Kit::Bound(*this, &HeroChangeBadge::ClickRankBtns));
    SelectBadge = nullptr;
    BuildList();
}

void HeroChangeBadge::ClickReverseBtn() {
    IsReverse = !IsReverse;
    TurnArrow(ReversePic, IsReverse);
    BuildList();
}

void HeroChangeBadge::ClickSelectEquipping() {
    IsSelectEquipping = !IsSelectEquipping;
    BuildList();
}

void HeroChangeBadge::ClickSelectSort() {
    // Tabs and switch are redrawn before the panel is activated, so it opens showing the current
    // state.
    DrawSortText();
    PickerSwitch::Draw(IsSelectEquipping, SwitchKnob.get(), OnWord.get(), OffWord.get());
    if (SortPart) SortPart->setActive(true);
    // The back action runs the same close method as the panel's own button, so both ways out apply
    // the chosen options.
    PushBack(m_Pushed, Kit::Bound(*this, &HeroChangeBadge::CloseSelectPart));
}

void HeroChangeBadge::ClickSort(int32_t index) {
    // Only records the order and marks its tab. The caption and the list follow in
    // CloseSelectPart, so trying several tabs costs no sorting.
    SortIndex = index;
    SetSortTabs(SortTabs, SortIndex);
}

void HeroChangeBadge::CloseSelectPart() {
    // The entry is removed whichever way the panel was closed. If it stayed, it would linger in
    // the back handling and PushBack would refuse to add it next time.
    m_Pushed.Remove();
    if (SortPart) SortPart->setActive(false);
    DrawSortText();
    BuildList();
}

void HeroChangeBadge::ClickSwitchBtn() {
    // Clicks during the slide are ignored, so a second routine cannot start while the knob is
    // moving.
    if (IsMove) return;
    // The flag flips before the routine starts because the routine reads it to pick the slide
    // direction. The list is left alone until the panel closes.
    IsSelectEquipping = !IsSelectEquipping;
    startRoutine(WaitSwitchChange());
}

Routine HeroChangeBadge::WaitSwitchChange() {
    IsMove = true;
    PickerSwitch::Slide(SwitchTweenP.get(), IsSelectEquipping);
    co_await WaitForSeconds{PickerSwitch::SlideTime};
    // The words change colour only once the knob has arrived, and setting the knob's position here
    // makes it end exactly on its side whatever the tween's last frame was.
    PickerSwitch::Draw(IsSelectEquipping, SwitchKnob.get(), OnWord.get(), OffWord.get());
    IsMove = false;
}

void HeroChangeBadge::Reload() {
    if (List) ListReload::Reload(*List, true);
}

// The list counts rows, not badges, so every index it passes to fillCell is a row number.
int HeroChangeBadge::cellCount() const { return StyleEquip::RowCount(m_BadgeList.size(), NumberOfCellsPerRow); }

void HeroChangeBadge::fillCell(SceneObject& row, int index) {
    auto* cells = row.getComponent<MultiEquipBadge>();
    if (!cells || index < 0) return;
    // The row gets the whole list and its first index: with four cells per row, row 2 starts at
    // badge 8. Rows are reused, so everything a cell shows has to be supplied again here.
    cells->SetData(m_BadgeList, static_cast<size_t>(index) * NumberOfCellsPerRow,
                   Kit::Bound(*this, &HeroChangeBadge::ClickBadgeObj),
                   Kit::Bound(*this,
                              [](HeroChangeBadge& w, EquipBadge& c) {
                                  // A cell without an item can still be pressed, so the item is
                                  // checked before it is reported.
                                  if (w.LongPressBadgeAction && c.m_ItemData) w.LongPressBadgeAction(c.m_ItemData);
                              }),
                   IsStyleA, SelectBadge, NowHero ? NowHero->UniqueId : Velmo::Guid());
}

EquipBadge* HeroChangeBadge::CellAt(size_t index) const {
    if (!List) return nullptr;
    for (const auto& shown : List->visibleCells())
        if (static_cast<size_t>(shown.index) == index / NumberOfCellsPerRow)
            if (const auto* row = shown.cell->getComponent<MultiEquipBadge>())
                return row->GetBadgeAtIndex(index % NumberOfCellsPerRow);
    return nullptr;
}

void HeroChangeBadge::ClickBadgeObj(EquipBadge& cell) {
    // Clicking the chosen badge again clears the choice. SelectBadge is set before the redraw
    // because fillCell hands it to the cells for their marks.
    SelectBadge = SameItem(cell.m_ItemData, SelectBadge) ? nullptr : cell.m_ItemData;
    Reload();
    if (ClickBadgeAction) ClickBadgeAction(SelectBadge);
}

void HeroChangeBadge::GuideSelectBadge() {
    // Goes through the normal click handler, so it toggles too: if the first badge is already
    // chosen, this deselects it.
    if (EquipBadge* first = CellAt(0); first && first->sceneObject().activeInHierarchy()) ClickBadgeObj(*first);
}

void HeroChangeBadge::AutoSelectBadge(const StyleEquip::HeroAutoEquipInfo& info) {
    // SetType 2 leaves badges out, just as SetType 1 leaves crystals out in AutoSelectCrystal;
    // other values reach both.
    if (info.SetType == 2 || !NowHero || !StyleXml) return;
    // Candidates come from the filtered m_BadgeList, so the picker's own rank filter and worn
    // switch limit the automatic choice in addition to info.RankSelect.
    const auto candidates = StyleEquip::BadgeCandidates(
        GData::Settings(), m_BadgeList, NowHero->UniqueId, IsStyleA,
        static_cast<GameCore::ItemSystem::StyleFit>(static_cast<int>(StyleXml->Style)), info.RankSelect);
    if (candidates.empty()) {
        AlertWnd::Create(5342, 0);
        return;
    }
    // If nothing is chosen from the candidates, the earlier selection stands and is still reported
    // below.
    if (StyleItemPtr chosen = StyleEquip::ChooseBadge(StyleEquip::SplitByFocus(info.Focus, candidates)))
        SelectBadge = chosen;
    Reload();
    if (ClickBadgeAction) ClickBadgeAction(SelectBadge);
}

// Confirm has three outcomes: a chosen badge is equipped, no choice with an old badge sends an
// unload, and no choice with no old badge simply closes through the cancel callback.
void HeroChangeBadge::ClickChangeBadgeBtn() {
    if (Change.Pending()) return;
    const auto& settings = GData::Settings();
    const int32_t position = StyleEquip::BasePosition(IsStyleA);
    if (SelectBadge) {
        // The payload is kept in a member because SendChange may run later, from the confirmation
        // dialog. Clearing it first keeps an abandoned earlier attempt out of the request.
        m_BadgeInfos.clear();
        const auto* row = settings.Item ? settings.Item->Find(SelectBadge->ItemId) : nullptr;
        const auto* badge = settings.Badge ? settings.Badge->Find(SelectBadge->ItemId) : nullptr;
        const auto* style = HeroStyleRow(NowHero, IsStyleA);
        if (!row || !badge || !NowHero || !style) return;
        // Compares the badge with the style looked up afresh for the hero rather than trusting
        // that the list was filtered for it.
        if (static_cast<int>(style->Style) != static_cast<int>(badge->StyleFit)) {
            AlertWnd::Create(3079, 0);
            return;
        }
        auto info = std::make_shared<EquipBadgeInfo>();
        info->Badge = SelectBadge->UniqueId;
        info->Position = position;
        m_BadgeInfos.push_back(info);
        // Taking a badge from another hero needs a confirmation first. A free badge, or one this
        // hero already wears, is sent straight away.
        if (!SelectBadge->EquipHero.IsEmpty() && SelectBadge->EquipHero != NowHero->UniqueId) {
            using Text = GameCore::GameSettingContextExtensions;
            AlertYesNoWnd::Create(Text::GetString(settings, 5353), Text::GetString(settings, 5354),
                                  Text::GetString(settings, 1017), Text::GetString(settings, 1008),
                                  Kit::Bound(*this, &HeroChangeBadge::SendChange), nullptr, 0.0f);
            return;
        }
        SendChange();
        return;
    }
    if (!OldBadge) {
        if (ClickCancelAction) ClickCancelAction();
        return;
    }
    if (!NowHero) return;
    auto request = std::make_shared<Protocols::C2M_UnloadBadge>();
    request->EquipHero = NowHero->UniqueId;
    request->Position = position;
    Change.Send<Protocols::M2C_UnloadBadge>(request);
}

void HeroChangeBadge::SendChange() {
    // Checked again because the dialog can answer after another request has started or the hero
    // has been cleared.
    if (Change.Pending() || !NowHero) return;
    auto request = std::make_shared<Protocols::C2M_HeroChangeBadge>();
    request->EquipHero = NowHero->UniqueId;
    // Sends what confirm prepared, not the current SelectBadge, so a selection changed while the
    // dialog is open does not alter the request.
    for (const auto& info : m_BadgeInfos) request->EquipBadges.push_back(info);
    request->AutoChange = false;
    Change.Send<Protocols::M2C_HeroChangeBadge>(request);
}

void HeroChangeBadge::ClickCancelBtn() {
    if (ClickCancelAction) ClickCancelAction();
}

void HeroChangeBadge::CloseWnd() { destroy(&sceneObject()); }

// The back entry refers to this window, so it must not outlast it when the window is destroyed
// with the sort panel open.
void HeroChangeBadge::onDestroy() { m_Pushed.Remove(); }

// ---- crystal picker

void HeroChangeCrystal::SetData(StyleHeroPtr hero, int32_t target, bool isStyleA) {
    NowHero = std::move(hero);
    IsStyleA = isStyleA;
    NowTarget = target;
    if (List) List->setDataSource(*this);
    if (!NowHero) return;
    NowCrystals.clear();
    Records.clear();
    // Each of the four positions gets an entry in both maps, null when empty. ClickCrystalObj
    // finds free slots by walking NowCrystals, so a missing key would be a slot it could never
    // move to.
    for (int32_t slot = 1; slot <= 4; ++slot) {
        const int32_t p = StyleEquip::EquipPosition(slot, IsStyleA);
        StyleItemPtr found;
        if (const auto* items = Items())
            for (const auto& item : items->GetHeroEquipCrystal(NowHero->UniqueId))
                if (item && item->EquipPosition == p) {
                    found = item;
                    break;
                }
        NowCrystals[p] = found;
        // Records stays untouched while the user edits NowCrystals; ClickOKBtn compares the two to
        // tell whether anything changed.
        Records[p] = found;
    }
    if (SlotParent && SelectCrystalPrefab) {
        // Copies from an earlier SetData are destroyed before new ones are made, otherwise the old
        // slots would stay underneath the new ones.
        for (auto& slot : Slots)
            if (slot) destroy(&slot->sceneObject());
        Slots.clear();
        for (int32_t i = 0; i < 4; ++i) {
            SelectCrystal& slot = sceneObject().scene()->instantiate(*SelectCrystalPrefab, SlotParent.get());
            slot.sceneObject().setName(std::to_string(i));
            // Slots stand side by side 123 units apart, at x 0, 123, 246 and 369.
            slot.transform().setLocalPosition({123.0f * static_cast<float>(i), 1.0f, 0.0f});
            slot.ClickAction = Kit::Bound(*this, &HeroChangeCrystal::ClickSelectCrystal);
            slot.LongPressAction = Kit::Bound(*this, [](HeroChangeCrystal& w, SelectCrystal& s) {
                if (w.LongPressCrystalAction && s.m_Crystal) w.LongPressCrystalAction(s.m_Crystal);
            });
            Slots.emplace_back(&slot);
        }
    }
    // Must come after both the maps and the slots are filled, since it copies one into the other.
    SetSelectCrystal();
    // Options are created once and then kept, so sort type, direction and worn switch survive a
    // change of hero; only the rank filter is cleared below.
    if (!m_CrystalSelectData) m_CrystalSelectData.emplace();
    DrawSortText();
    m_CrystalSelectData->RankSelect.clear();
    PickerRanks::Reset(RankSelectBtns, Kit::Bound(*this, &HeroChangeCrystal::ClickRankBtns));
    PickerSwitch::Draw(m_CrystalSelectData->IsSelectEquipping, SwitchKnob.get(), OnWord.get(), OffWord.get());
    PickerRanks::DrawAll(AllBtn.get(), AllSelect, AllNotSelect, m_CrystalSelectData->RankSelect);
    TurnArrow(ReversePic, m_CrystalSelectData->IsReverse);
    BuildList();
}

void HeroChangeCrystal::BuildList() {
    if (!m_CrystalSelectData) m_CrystalSelectData.emplace();
    const auto* items = Items();
    // The options, style side and hero all go to the shared selection helper, so filtering and
    // sorting happen there. Without an item manager the list becomes empty.
    AllCrystals = items ? ItemExtensions::GetSelectCrystal(*m_CrystalSelectData, GData::Settings(), items->Datas(),
                                                           IsStyleA, NowHero.get())
                        : std::vector<StyleItemPtr>{};
    if (List) ListReload::Reload(*List, false);
}

void HeroChangeCrystal::DrawSortText() {
    // Falls back to type 0 while no options exist, because this method does not create them
    // itself.
    const auto type = m_CrystalSelectData ? static_cast<int32_t>(m_CrystalSelectData->NowSortType) : 0;
    SetSortTabs(SortTabs, type);
    if (SortText && type >= 0 && type <= 11)
        SortText->setText(Text::GetString(GData::Settings(), StyleEquip::CrystalPickerSortText(type)));
}

void HeroChangeCrystal::ClickRankBtns() {
    if (!m_CrystalSelectData) m_CrystalSelectData.emplace();
    m_CrystalSelectData->RankSelect = PickerRanks::Pressed(RankSelectBtns);
    PickerRanks::DrawAll(AllBtn.get(), AllSelect, AllNotSelect, m_CrystalSelectData->RankSelect);
    BuildList();
}

void HeroChangeCrystal::ClickAllRankBtn() {
    if (!m_CrystalSelectData) m_CrystalSelectData.emplace();
    m_CrystalSelectData->RankSelect.clear();
    PickerRanks::DrawAll(AllBtn.get(), AllSelect, AllNotSelect, m_CrystalSelectData->RankSelect);
    PickerRanks::Reset(RankSelectBtns, Kit::Bound(*this, &HeroChangeCrystal::ClickRankBtns));
    BuildList();
}

void HeroChangeCrystal::ClickReverseBtn() {
    if (!m_CrystalSelectData) m_CrystalSelectData.emplace();
    m_CrystalSelectData->IsReverse = !m_CrystalSelectData->IsReverse;
    TurnArrow(ReversePic, m_CrystalSelectData->IsReverse);
    BuildList();
}

void HeroChangeCrystal::ClickSelectSort() {
    if (!m_CrystalSelectData) m_CrystalSelectData.emplace();
    DrawSortText();
    PickerSwitch::Draw(m_CrystalSelectData->IsSelectEquipping, SwitchKnob.get(), OnWord.get(), OffWord.get());
    if (SortPart) SortPart->setActive(true);
    PushBack(m_Pushed, Kit::Bound(*this, &HeroChangeCrystal::CloseSelectPart));
}

void HeroChangeCrystal::ClickSort(int32_t index) {
    if (!m_CrystalSelectData) m_CrystalSelectData.emplace();
    // An index outside 0 to 11 is ignored rather than cast to an invalid sort type; the tabs are
    // then redrawn for the order still in force.
    if (index >= 0 && index <= 11)
        m_CrystalSelectData->NowSortType = static_cast<CrystalSelectSortInfo::SortType>(index);
    SetSortTabs(SortTabs, static_cast<int32_t>(m_CrystalSelectData->NowSortType));
}

void HeroChangeCrystal::CloseSelectPart() {
    m_Pushed.Remove();
    if (SortPart) SortPart->setActive(false);
    DrawSortText();
    BuildList();
}

void HeroChangeCrystal::ClickSwitchBtn() {
    if (IsMove) return;
    if (!m_CrystalSelectData) m_CrystalSelectData.emplace();
    m_CrystalSelectData->IsSelectEquipping = !m_CrystalSelectData->IsSelectEquipping;
    startRoutine(WaitSwitchChange());
}

Routine HeroChangeCrystal::WaitSwitchChange() {
    IsMove = true;
    PickerSwitch::Slide(SwitchTweenP.get(), m_CrystalSelectData && m_CrystalSelectData->IsSelectEquipping);
    co_await WaitForSeconds{PickerSwitch::SlideTime};
    // The options are tested again after the wait, since they are optional and could have been
    // reset in between.
    if (m_CrystalSelectData)
        PickerSwitch::Draw(m_CrystalSelectData->IsSelectEquipping, SwitchKnob.get(), OnWord.get(), OffWord.get());
    IsMove = false;
}

void HeroChangeCrystal::SetSelectCrystal() {
    for (size_t i = 0; i < Slots.size(); ++i) {
        if (!Slots[i]) continue;
        // Slot index i maps to slot number i + 1, and the style side turns that into the equip
        // position used as map key. SetData fills the maps with the same mapping, and the two must
        // stay in step.
        const int32_t p = StyleEquip::EquipPosition(static_cast<int32_t>(i) + 1, IsStyleA);
        const auto it = NowCrystals.find(p);
        Slots[i]->SetData(it == NowCrystals.end() ? nullptr : it->second, p);
        Slots[i]->SetSelect(p == NowTarget);
    }
}

void HeroChangeCrystal::Reload() {
    if (List) ListReload::Reload(*List, true);
}

int HeroChangeCrystal::cellCount() const { return StyleEquip::RowCount(AllCrystals.size(), NumberOfCellsPerRow); }

void HeroChangeCrystal::fillCell(SceneObject& row, int index) {
    auto* cells = row.getComponent<MultiCrystalObj>();
    if (!cells || index < 0) return;
    // NowCrystals goes along so the cells can mark crystals already placed; any change to it
    // therefore needs a Reload to show.
    cells->SetData(AllCrystals, static_cast<size_t>(index) * NumberOfCellsPerRow,
                   Kit::Bound(*this, &HeroChangeCrystal::ClickCrystalObj),
                   Kit::Bound(*this,
                              [](HeroChangeCrystal& w, CrystalObj& c) {
                                  if (w.LongPressCrystalAction && c.m_Crystal) w.LongPressCrystalAction(c.m_Crystal);
                              }),
                   NowCrystals, NowHero ? NowHero->UniqueId : Velmo::Guid());
}

CrystalObj* HeroChangeCrystal::CellAt(size_t index) const {
    if (!List) return nullptr;
    for (const auto& shown : List->visibleCells())
        if (static_cast<size_t>(shown.index) == index / NumberOfCellsPerRow)
            if (const auto* row = shown.cell->getComponent<MultiCrystalObj>())
                return row->GetCrystalAtIndex(index % NumberOfCellsPerRow);
    return nullptr;
}

void HeroChangeCrystal::Tell() {
    if (!ClickCrystalAction) return;
    // Listeners get only the filled slots, in ascending position order because the map is sorted.
    // With the second position empty the vector has three entries, so an index in it does not name
    // a slot.
    std::vector<StyleItemPtr> crystals;
    for (const auto& [p, crystal] : NowCrystals)
        if (crystal) crystals.push_back(crystal);
    ClickCrystalAction(crystals);
}

// Clicking a slot always makes it the target, and a filled slot is also emptied. Listeners are
// told only in that second case, since moving the target changes no equipment.
void HeroChangeCrystal::ClickSelectCrystal(SelectCrystal& slot) {
    NowTarget = slot.m_Target;
    auto it = NowCrystals.find(NowTarget);
    const bool filled = it != NowCrystals.end() && it->second;
    if (filled) it->second = nullptr;
    SetSelectCrystal();
    Reload();
    if (filled) Tell();
}

void HeroChangeCrystal::GuideSelectCrystal() {
    if (CrystalObj* first = CellAt(0); first && first->sceneObject().activeInHierarchy()) ClickCrystalObj(*first);
}

// Toggles a crystal. One already placed is taken out and its slot becomes the target; otherwise it
// goes into the target slot, replacing what was there, and the target moves to the first empty
// position.
void HeroChangeCrystal::ClickCrystalObj(CrystalObj& cell) {
    if (!cell.m_Crystal) return;
    bool taken = false;
    for (auto& [p, crystal] : NowCrystals)
        if (SameItem(crystal, cell.m_Crystal)) {
            // The freed slot becomes the target, so the next crystal clicked fills the gap. The
            // search can stop here, as clicks never place the same crystal twice.
            crystal = nullptr;
            NowTarget = p;
            taken = true;
            break;
        }
    if (!taken) {
        NowCrystals[NowTarget] = cell.m_Crystal;
        // With the first and third positions filled and the second targeted, a click fills the
        // second and the target moves to the fourth. When all four are full the target stays, so
        // the next new crystal replaces the one just placed.
        for (const auto& [p, crystal] : NowCrystals)
            if (!crystal) {
                NowTarget = p;
                break;
            }
    }
    SetSelectCrystal();
    Reload();
    Tell();
}

void HeroChangeCrystal::ClearSelectCrystal() {
    // Values are set to null and the keys kept, so all four positions remain available to the
    // target search.
    for (auto& [p, crystal] : NowCrystals) crystal = nullptr;
    SetSelectCrystal();
    if (ClickCrystalAction) ClickCrystalAction({});
}

void HeroChangeCrystal::AutoSelectCrystal(const StyleEquip::HeroAutoEquipInfo& info) {
    if (info.SetType == 1 || !NowHero) return;
    auto candidates =
        StyleEquip::CrystalCandidates(GData::Settings(), AllCrystals, NowHero->UniqueId, IsStyleA, info.RankSelect);
    if (candidates.empty()) {
        AlertWnd::Create(5342, 0);
        return;
    }
    const auto chosen = StyleEquip::ArrangeCrystals(StyleEquip::SplitByFocus(info.Focus, std::move(candidates)));
    // Overwrites all four positions, including earlier manual choices. With two crystals chosen,
    // slots 1 and 2 receive them and slots 3 and 4 become empty.
    for (int32_t slot = 1; slot <= 4; ++slot)
        NowCrystals[StyleEquip::EquipPosition(slot, IsStyleA)] =
            static_cast<size_t>(slot) <= chosen.size() ? chosen[static_cast<size_t>(slot) - 1] : nullptr;
    SetSelectCrystal();
    Reload();
    Tell();
}

void HeroChangeCrystal::ClickOKBtn() {
    if (Change.Pending() || !NowHero) return;
    bool changed = false;
    for (int32_t slot = 1; slot <= 4; ++slot) {
        const int32_t p = StyleEquip::EquipPosition(slot, IsStyleA);
        // The count test keeps operator[] from inserting an empty entry for a missing position.
        const StyleItemPtr now = NowCrystals.count(p) ? NowCrystals[p] : nullptr;
        const StyleItemPtr was = Records.count(p) ? Records[p] : nullptr;
        // A slot differs when it was filled or emptied, or when both sides hold different
        // crystals. Moving a crystal to another slot counts as a change too.
        if (static_cast<bool>(now) != static_cast<bool>(was) || (now && !SameItem(now, was))) changed = true;
    }
    // With nothing changed, confirm acts as cancel and sends no request.
    if (!changed) {
        if (ClickCancelAction) ClickCancelAction();
        return;
    }
    bool fromOther = false;
    for (const auto& [p, crystal] : NowCrystals)
        if (crystal)
            if (StyleItemPtr owned = FindOwned(crystal->UniqueId))
                if (!owned->EquipHero.IsEmpty() && owned->EquipHero != NowHero->UniqueId) fromOther = true;
    if (fromOther) {
        const auto& settings = GData::Settings();
        using Text = GameCore::GameSettingContextExtensions;
        AlertYesNoWnd::Create(Text::GetString(settings, 5355), Text::GetString(settings, 5356),
                              Text::GetString(settings, 1017), Text::GetString(settings, 1008),
                              Kit::Bound(*this, &HeroChangeCrystal::SendChange), nullptr, 0.0f);
        return;
    }
    SendChange();
}

void HeroChangeCrystal::SendChange() {
    if (Change.Pending() || !NowHero) return;
    // Built at sending time from NowCrystals, so unlike the badge picker it uses the slots as they
    // are when the dialog is confirmed.
    auto request = StyleEquip::BuildUpdateCrystal(NowHero->UniqueId, IsStyleA, NowCrystals);
    Change.Send<Protocols::M2C_UpdateCrystal>(request);
}

void HeroChangeCrystal::ClickCancel() {
    if (ClickCancelAction) ClickCancelAction();
}

void HeroChangeCrystal::CloseWnd() { destroy(&sceneObject()); }

void HeroChangeCrystal::onDestroy() { m_Pushed.Remove(); }

// ---- templates

namespace {

// Rank buttons 1 to 5 that press their SelectBtn, and the all-ranks picture with its two sprites.

template <class W>
void BuildPickerRanks(WindowBuilder<W>& b) {
    b.image("AllBtn", &W::AllBtn);
    b.window().AllSelect = WindowBuilder<W>::spriteNamed("All_s");
    b.window().AllNotSelect = WindowBuilder<W>::spriteNamed("All_n");
    for (size_t i = 0; i < 5; ++i) {
        const std::string path = "RankSelectBtns/" + std::to_string(i + 1);
        // Appending in loop order puts rank i + 1 at index i, which both the click handler below
        // and PickerRanks::Reset depend on.
        b.append(&W::RankSelectBtns, BuildSelectBtn(b.object(path), SelectBtn::SelectType::BADGERANK));
        // The handler captures the index and looks the button up when clicked, so it holds no
        // reference of its own and tolerates an entry that is gone.
        b.button(path, nullptr).onClick.bind(b.window(), [i](W& w) {
            if (i < w.RankSelectBtns.size() && w.RankSelectBtns[i]) w.RankSelectBtns[i]->ClickBtn();
        });
    }
}

}  // namespace

void BuildHeroChangeBadge(SceneObject& root) {
    using W = HeroChangeBadge;
    WindowBuilder<W> b(root);
    RecyclingList& list = b.add<RecyclingList>("List", &W::List);
    list.cellSize = {470.0f, 108.8f};
    // The view is exactly four rows high, 435.2 units.
    list.transform().setSize({470.0f, 4 * 108.8f});
    b.image("OKBtn", nullptr, "common_ok_btn");
    b.button("OKBtn", &W::ClickChangeBadgeBtn);
    b.image("CancelBtn", nullptr, "common_cancel_btn");
    b.button("CancelBtn", &W::ClickCancelBtn);
    b.label("SortText", &W::SortText);
    BuildPickerRanks(b);
    // The image for this button was already bound in BuildPickerRanks; only the click is added
    // here.
    b.button("AllBtn", &W::ClickAllRankBtn);
    b.image("ReverseBtn", nullptr, "common_reverse_btn");
    b.button("ReverseBtn", &W::ClickReverseBtn);
    b.image("ReverseBtn/ReversePic", nullptr, "common_reverse_arrow");
    b.object("ReverseBtn/ReversePic", &W::ReversePic);
    b.image("SortBtn", nullptr, "common_sort_btn");
    b.button("SortBtn", &W::ClickSelectSort);
    // The panel starts hidden and ClickSelectSort shows it.
    b.object("SortPart", &W::SortPart).setActive(false);
    b.image("SortPart/CloseBtn", nullptr, "common_close_btn");
    b.button("SortPart/CloseBtn", &W::CloseSelectPart);
    BuildSortTabs(b, W::SortTabCount);
    PickerSwitch::Build(b);
    // The rows' template; the list shows its copies.
    list.cellTemplate = &b.object("Templates/MultiEquipBadge");
    BuildMultiEquipBadge(*list.cellTemplate);
    // Hiding the parent keeps the template itself off the screen while leaving it available for
    // copying.
    b.object("Templates").setActive(false);
}

void BuildHeroChangeCrystal(SceneObject& root) {
    using W = HeroChangeCrystal;
    WindowBuilder<W> b(root);
    b.object("SlotParent", &W::SlotParent);
    RecyclingList& list = b.add<RecyclingList>("List", &W::List);
    list.cellSize = {470.0f, StyleEquip::PickerCrystalRowHeight};
    list.transform().setSize({470.0f, 4 * StyleEquip::PickerCrystalRowHeight});
    b.image("OKBtn", nullptr, "common_ok_btn");
    b.button("OKBtn", &W::ClickOKBtn);
    b.image("CancelBtn", nullptr, "common_cancel_btn");
    b.button("CancelBtn", &W::ClickCancel);
    b.label("SortText", &W::SortText);
    BuildPickerRanks(b);
    b.button("AllBtn", &W::ClickAllRankBtn);
    b.image("ReverseBtn", nullptr, "common_reverse_btn");
    b.button("ReverseBtn", &W::ClickReverseBtn);
    b.image("ReverseBtn/ReversePic", nullptr, "common_reverse_arrow");
    b.object("ReverseBtn/ReversePic", &W::ReversePic);
    b.image("SortBtn", nullptr, "common_sort_btn");
    b.button("SortBtn", &W::ClickSelectSort);
    b.object("SortPart", &W::SortPart).setActive(false);
    b.image("SortPart/CloseBtn", nullptr, "common_close_btn");
    b.button("SortPart/CloseBtn", &W::CloseSelectPart);
    BuildSortTabs(b, W::SortTabCount);
    PickerSwitch::Build(b);
    // The template's own object is left active and only its parent is hidden further down, so
    // copies placed under SlotParent appear without being switched on one by one.
    b.bindTemplate("Templates/SelectCrystal", BuildSelectCrystal, &W::SelectCrystalPrefab).sceneObject().setActive(true);
    // The rows' template; the list shows its copies.
    list.cellTemplate = &b.object("Templates/MultiCrystalObj");
    BuildMultiCrystalObj(*list.cellTemplate);
    b.object("Templates").setActive(false);
}
