/*
 * Turns the owned items into two scrolling pages and builds the objects those pages use. Both
 * pages work in one loop: a click changes the filter state, then a rebuild (SetBadgeObj or
 * SetCrystalObj) filters and orders the items into the page's list, picks the current entry, draws
 * its details and reloads the scroller, which asks back through cellCount and fillCell. A tap on
 * an entry skips the rebuild and only redraws in place. Choices made in the sort panel wait for
 * the next rebuild, which closing the panel runs. The Build functions have to come before SetData,
 * because they fill the button and cell lists that it wires up.
 */
#include "equipment/style/ListPages.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "equipment/EquipmentAtlases.h"
#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "core/Utilities/GuidExtensions.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "equipment/BadgeStrengthenWnd.h"
#include "equipment/HeroParts.h"
#include "equipment/ItemExtensions.h"
#include "equipment/style/CrystalInfoWnd.h"
#include "equipment/style/RowCells.h"
#include "equipment/style/StylePickers.h"
#include "equipment/style/StyleEquipRules.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/ItemSystem/BadgeSetting.h"
#include "gamecore/ItemSystem/CrystalSetting.h"
#include "gamecore/ItemSystem/GameSettingContextExtensions.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "ui/Extensions/ListReload.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"
#include "ui/Kit/Caption.h"

using namespace Velmo::Engine;
using GameCore::ItemSystem::ItemType;
using Text = GameCore::GameSettingContextExtensions;

namespace {

// A missing store, or one of another type, fails the cast and gives an empty list, so the page
// shows its empty state.
std::vector<StyleItemPtr> AllItems() {
    std::vector<StyleItemPtr> all;
    using Store = GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase;
    if (const auto* items = dynamic_cast<const Store*>(GData::Find(StoreSlot::ItemManager)))
        for (const auto& item : items->Datas()) all.push_back(item);
    return all;
}

void TurnArrow(const Ref<SceneObject>& arrow, bool isReverse) {
    if (arrow) arrow->transform().setLocalEulerAngles({0.0f, 0.0f, isReverse ? 180.0f : 0.0f});
}

void SetActive(const Ref<SceneObject>& object, bool on) {
    if (object) object->setActive(on);
}

// Reads the pressed state from the buttons themselves. With none pressed the result is empty,
// which the filters take as every rank, so releasing the last button brings back the full list.
std::vector<int32_t> PressedTargets(const std::vector<Ref<SelectBtn>>& buttons) {
    std::vector<int32_t> targets;
    for (const auto& button : buttons)
        if (button && button->IsClick()) targets.push_back(button->Target());
    return targets;
}

bool Contains(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A button's rank comes from its place in the list, so the first one is rank 1. A null entry still
// uses up its number, and the order in which BuildRankBtns appends them must stay.
void SetRankBtns(std::vector<Ref<SelectBtn>>& buttons, const std::vector<int32_t>& ranks, std::function<void()> onClick) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        const auto rank = static_cast<int32_t>(i) + 1;
        if (buttons[i])
            buttons[i]->SetData(Contains(ranks, rank), SelectBtn::SelectType::BADGERANK, rank, onClick, nullptr);
    }
}

// The empty badge list's name and notice.
constexpr uint32_t NoBadgeText = 5276;

// The style title by the style filter: its text and the sprite of its picture (none: hidden).
struct StyleTitle {
    uint32_t Text;
    const char* Sprite;
};
// Indexed directly by StyleSelect, so the order of the entries is the numbering of the styles.
// Entry 0 is the unfiltered title and has no picture.
constexpr StyleTitle StyleTitles[] = {{5109, nullptr}, {5105, "Attack"},  {5113, "Crit"},  {5108, "Hammer"},
                                      {5106, "Guard"}, {5107, "Support"}, {5114, "Curse"}, {5116, "Special"}};

// Works for any window with the rank members and ClickAllRankBtn, so both pages share it.
template <class W>
void BuildRankBtns(WindowBuilder<W>& b) {
    b.image("AllBtn", &W::AllBtn);
    b.window().AllSelect = WindowBuilder<W>::spriteNamed("All_s");
    b.window().AllNotSelect = WindowBuilder<W>::spriteNamed("All_n");
    b.button("AllBtn", &W::ClickAllRankBtn);
    for (size_t i = 0; i < 5; ++i) {
        const std::string path = "RankSelectBtns/" + std::to_string(i + 1);
        b.append(&W::RankSelectBtns, BuildSelectBtn(b.object(path), SelectBtn::SelectType::BADGERANK));
        // The click looks the button up by index in the window's own list when it fires, and the
        // bounds check covers a list that is shorter by then.
        b.button(path, nullptr).onClick.bind(b.window(), [i](W& w) {
            if (i < w.RankSelectBtns.size() && w.RankSelectBtns[i]) w.RankSelectBtns[i]->ClickBtn();
        });
    }
}

}  // namespace

// An unknown order gives no value at all, which differs from an empty list: SetBadgeObj keeps its
// former badges on the first and shows the empty notice on the second.
std::optional<std::vector<StyleItemPtr>> OrderBadges(std::span<const StyleItemPtr> items, const BadgeSelectData& select,
                                                     int32_t sortIndex, bool isReverse, bool onlyFree) {
    if (sortIndex < 0 || sortIndex > 3) return std::nullopt;
    const auto& settings = GData::Settings();
    // Keeps the settings row and the time beside each item, so that the comparisons need no
    // lookups of their own.
    struct Entry {
        StyleItemPtr Item;
        const GameCore::ItemSystem::BadgeSetting* Badge;
        Velmo::DateTime Time;
    };
    std::vector<Entry> entries;
    for (const StyleItemPtr& item : items) {
        // Only an amount of exactly 1 passes; stacks and used-up entries are left out.
        if (!item || item->Amount != 1) continue;
        const auto* row = settings.Item ? settings.Item->Find(item->ItemId) : nullptr;
        if (!row || row->ItemType != ItemType::Badge) continue;
        const auto* badge = settings.Badge ? settings.Badge->Find(item->ItemId) : nullptr;
        if (!badge) continue;
        if (select.StyleSelect != 0 && select.StyleSelect != static_cast<int32_t>(badge->StyleFit)) continue;
        if (!select.RankSelect.empty() &&
            std::find(select.RankSelect.begin(), select.RankSelect.end(), badge->Rank) == select.RankSelect.end())
            continue;
        // A badge counts as free only when it has neither a hero nor a position; either one set is
        // enough to drop it.
        if (onlyFree && !(item->EquipHero.IsEmpty() && item->EquipPosition == 0)) continue;
        // The time an item was gained is read out of its unique id. The result of the attempt is
        // not checked, so a badge whose id yields no time stays in the list.
        Velmo::DateTime time;
        Velmo::Utilities::GuidExtensions::TryGetDateTime(item->UniqueId, time);
        entries.push_back({item, badge, time});
    }
    // Stability matters here: entries that compare equal keep the order in which the store gave
    // them.
    std::stable_sort(entries.begin(), entries.end(), [sortIndex, isReverse](const Entry& a, const Entry& b) {
        int r = 0;
        const auto cmp = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
        switch (sortIndex) {
        case 0: r = cmp(a.Time, b.Time); break;
        case 1: r = cmp(a.Badge->Rank, b.Badge->Rank); break;
        case 2: r = cmp(a.Badge->Level, b.Badge->Level); break;
        default: r = cmp(static_cast<int>(a.Badge->StyleFit), static_cast<int>(b.Badge->StyleFit)); break;
        }
        // Only the chosen key is reversed, not the tie-break below. By rank, ids 20, 10 and 12
        // with ranks 3, 1 and 3 come out as 10, 12, 20, and reversed as 12, 20, 10: the two of
        // rank 3 stay in ascending id order.
        if (isReverse) r = -r;
        // The order by time has no id tie-break; equal times return false both ways and are left
        // to the stable sort.
        if (r != 0 || sortIndex == 0) return r < 0;
        return a.Item->ItemId < b.Item->ItemId;
    });
    std::vector<StyleItemPtr> out;
    for (Entry& e : entries) out.push_back(std::move(e.Item));
    return out;
}

// ---- badge grid row

void MultiBadgeObjs::SetData(const std::vector<StyleItemPtr>& list, size_t startingIndex,
                             const std::function<void(SelectBadgeObj*)>& clickAction,
                             const std::function<void(SelectBadgeObj*)>& longPressAction, const StyleItemPtr& selected) {
    // The cells are made once and then refilled each time the row is shown with other data.
    // Without a prefab IsInit stays false, so a later fill tries again.
    if (!IsInit && SelectBadgeObjPrefab) {
        StyleRows::MakeCells(*this, *SelectBadgeObjPrefab, CellsPerRow, &StyleEquip::BadgeCellX, BadgeObjs);
        IsInit = true;
    }
    StyleRows::FillCells(BadgeObjs, list, startingIndex, [&](SelectBadgeObj& cell, const StyleItemPtr& item) {
        cell.m_ClickAction = clickAction;
        cell.LongPressAction = longPressAction;
        cell.SetData(item, nullptr);
        // Has to follow the cell's SetData, as it reads the item stored there. It passes false as
        // well as true, so a reused cell loses the mark of its former badge.
        if (cell.m_ItemData) cell.SetSelect(SameItem(cell.m_ItemData, selected));
    });
}

SelectBadgeObj* MultiBadgeObjs::GetBadgeAtIndex(size_t index) const {
    return index < BadgeObjs.size() ? BadgeObjs[index].get() : nullptr;
}

// ---- badge list page

void BadgeView::SetData() {
    // Resets the switch, the order and the filters, but leaves IsReverse as it was; the arrow is
    // therefore turned to match it further down. The rebuild comes last, since it reads all of
    // this state.
    IsSelectEquipping = false;
    SortIndex = 0;
    DrawSortText();
    SetSwitchBtn();
    m_BadgeSelectData = {};
    SetStyleBtns();
    // The lambda picks the overload without arguments; the bare name ClickBadgeRank would be
    // ambiguous as a member pointer.
    SetRankBtns(RankSelectBtns, m_BadgeSelectData.RankSelect,
                Kit::Bound(*this, [](BadgeView& w) { w.ClickBadgeRank(); }));
    for (auto& cell : SkillObjs)
        if (cell) {
            cell->LongPressAction = Kit::Bound(*this, &BadgeView::LongPressSkillObj);
            // Skill cells start hidden, ahead of the SetBadgeInfo call that hands skills to them
            // during the rebuild.
            cell->sceneObject().setActive(false);
        }
    if (NowMoney) NowMoney->setText(std::to_string(GData::CoinManager().Money()));
    DrawAllBtn();
    TurnArrow(ReversePic, IsReverse);
    SetStyleTitle();
    SetBadgeObj();
}

// The button's index is the style it selects. Running this again after each style click releases
// the former button, so just one style is pressed at a time.
void BadgeView::SetStyleBtns() {
    for (size_t t = 0; t < StyleSelectBtns.size(); ++t)
        if (StyleSelectBtns[t])
            StyleSelectBtns[t]->SetData(static_cast<int32_t>(t) == m_BadgeSelectData.StyleSelect,
                                        SelectBtn::SelectType::BADGESTYLE, static_cast<int>(t), nullptr,
                                        Kit::Bound(*this, &BadgeView::ClickBadgeStyle));
}

void BadgeView::SetStyleTitle() {
    const int32_t style = m_BadgeSelectData.StyleSelect;
    // A style outside the table leaves the former title standing.
    if (style < 0 || static_cast<size_t>(style) >= std::size(StyleTitles)) return;
    const StyleTitle& title = StyleTitles[style];
    if (Style_FirstWord) Style_FirstWord->setText(Text::GetString(GData::Settings(), title.Text));
    if (!StyleTitlePic) return;
    // Style 0 has no sprite, so its picture is hidden and only the text 5109 changes; style 2
    // shows the text 5113 with the sprite "Crit".
    StyleTitlePic->sceneObject().setActive(title.Sprite != nullptr);
    if (title.Sprite) StyleTitlePic->sprite = StyleBgAtlas ? StyleBgAtlas->getSprite(title.Sprite) : nullptr;
}

// The sort label and the tabs, from SortIndex.
void BadgeView::DrawSortText() {
    SetSortTabs(SortTabs, SortIndex);
    // The labels of the four orders have consecutive text ids, so order 2 reads 3499. Another
    // index leaves the label alone.
    if (SortText && SortIndex >= 0 && SortIndex <= 3)
        SortText->setText(Text::GetString(GData::Settings(), 3497 + static_cast<uint32_t>(SortIndex)));
}

void BadgeView::SetSwitchBtn() { PickerSwitch::Draw(IsSelectEquipping, SwitchKnob.get(), OnWord.get(), OffWord.get()); }

void BadgeView::ClearSkills() {
    if (SkillComment) SkillComment->setText("");
    if (SkillCD) SkillCD->setText("");
}

// An empty rank filter means every rank, so that is when the button takes its selected look.
void BadgeView::DrawAllBtn() {
    if (AllBtn) AllBtn->sprite = m_BadgeSelectData.RankSelect.empty() ? AllSelect : AllNotSelect;
}

// The rebuild behind every filter change. NowBadge is cleared first, so OnEmptyList runs without a
// selection even on a page that keeps one.
void BadgeView::SetBadgeObj() {
    StyleItemPtr kept = KeepsSelection ? NowBadge : nullptr;
    NowBadge = nullptr;
    auto ordered = OrderBadges(AllItems(), m_BadgeSelectData, SortIndex, IsReverse, IsSelectEquipping);
    // Without a result, for an order outside 0 to 3, the former list stays in use.
    if (ordered) AllBadges = std::move(*ordered);
    SetActive(NoBadgeWord, AllBadges.empty());
    if (AllBadges.empty()) {
        // These texts last because SetBadgeInfo below returns early when there is no badge. If a
        // selection was kept, its details replace them again.
        if (BadgeName) BadgeName->setText(Text::GetString(GData::Settings(), 5276));
        if (BadgeRank) BadgeRank->setText("");
        if (BadgeLevel) BadgeLevel->setText("");
        ClearSkills();
        for (auto& cell : SkillObjs)
            if (cell) cell->sceneObject().setActive(false);
        OnEmptyList();
    }
    // A kept badge is not looked up in the new list, so it can stay selected and described while
    // the filters hide it from the grid.
    NowBadge = kept ? kept : AllBadges.empty() ? nullptr : AllBadges.front();
    SetBadgeInfo();
    Redraw(false);
}

void BadgeView::SetBadgeInfo() {
    const auto& settings = GData::Settings();
    const auto* badge = NowBadge && settings.Badge ? settings.Badge->Find(NowBadge->ItemId) : nullptr;
    // With no badge or no settings row the labels are left untouched; the empty-list texts of
    // SetBadgeObj rely on this.
    if (!badge) return;
    if (BadgeName) BadgeName->setText(Velmo::StrOrEmpty(badge->Name));
    if (BadgeRank) BadgeRank->setText(std::to_string(badge->Rank));
    if (BadgeLevel)
        BadgeLevel->setText(
            Text::Format(settings, 5272, badge->Level,
                         GameCore::ItemSystem::GameSettingContextExtensions::GetBadgeMaxLevel(settings, badge->Id)));
    // Clears the former badge's skill texts first, since a badge without a first skill selects
    // none below and would go on showing them.
    ClearSkills();
    const auto skills = badge->Skills();
    for (size_t i = 0; i < SkillObjs.size() && i < skills.size(); ++i)
        if (SkillObjs[i]) SkillObjs[i]->SetData(skills[i], Kit::Bound(*this, &BadgeView::ClickSkillObj));
    // The first skill is opened as if it had been tapped, so its comment and cooldown show without
    // a click.
    if (!SkillObjs.empty() && SkillObjs[0] && SkillObjs[0]->SkillXml()) ClickSkillObj(SkillObjs[0].get());
}

// All marks are dropped before one is set, which keeps the selection single. A null cell thus only
// clears the marks, and a cell without a skill is marked but leaves the texts as they are.
void BadgeView::ClickSkillObj(BadgeSkillObj* cell) {
    for (auto& obj : SkillObjs)
        if (obj) obj->SetSelect(false);
    if (!cell) return;
    cell->SetSelect(true);
    const auto* skill = cell->SkillXml();
    if (!skill) return;
    if (SkillComment) SkillComment->setText(Velmo::StrOrEmpty(skill->Comment));
    if (SkillCD) SkillCD->setText(Text::GetString(GData::Settings(), 5327) + std::to_string(skill->CooldownRound));
}

void BadgeView::LongPressSkillObj(BadgeSkillObj* cell) {
    // OpenSkillInfo is itself tested before the call; while it is unset, a long press does
    // nothing.
    if (cell && cell->SkillXml() && HeroParts::OpenSkillInfo)
        HeroParts::OpenSkillInfo(sceneObject(), *cell->SkillXml());
}

void BadgeView::LongPressBadgeobj(SelectBadgeObj* cell) {
    if (cell && cell->m_ItemData) BadgeInfoWnd::Open(cell->m_ItemData);
}

// A cell of the recycling list is a whole row, so this counts rows of five and not badges.
int BadgeView::cellCount() const { return StyleEquip::RowCount(AllBadges.size(), NumberOfCellsPerRow); }

void BadgeView::fillCell(SceneObject& row, int index) {
    auto* cells = row.getComponent<MultiBadgeObjs>();
    // The negative index is refused before the cast below, which would turn it into a huge offset.
    if (!cells || index < 0) return;
    // Row 2 starts at badge 2 * 5 = 10. NowBadge goes along so that the row can set or drop the
    // selection mark.
    cells->SetData(AllBadges, static_cast<size_t>(index) * NumberOfCellsPerRow,
                   Kit::Bound(*this, &BadgeView::ClickBadgeObj), Kit::Bound(*this, &BadgeView::LongPressBadgeobj),
                   NowBadge);
}

// Splits the index into row and column: badge 12 is in row 12 / 5 = 2 at column 12 % 5 = 2. Only
// rows now on screen have cells, so a badge that is scrolled away gives null.
SelectBadgeObj* BadgeView::CellAt(size_t index) const {
    if (!Scroller) return nullptr;
    for (const auto& shown : Scroller->visibleCells())
        if (static_cast<size_t>(shown.index) == index / NumberOfCellsPerRow)
            if (const auto* row = shown.cell->getComponent<MultiBadgeObjs>())
                return row->GetBadgeAtIndex(index % NumberOfCellsPerRow);
    return nullptr;
}

// Rebuilds pass false because the list itself has changed; taps pass true so that the grid does
// not jump under the player's finger.
void BadgeView::Redraw(bool keepPosition) {
    if (!Scroller) return;
    Scroller->setDataSource(*this);
    ListReload::Reload(*Scroller, keepPosition);
}

void BadgeView::ClickBadgeStyle(int32_t target) {
    m_BadgeSelectData.StyleSelect = target;
    SetStyleBtns();
    SetStyleTitle();
    SetBadgeObj();
}

void BadgeView::ClickBadgeRank() { ClickBadgeRank(PressedTargets(RankSelectBtns)); }

// Leaves the rank buttons as they are: after a tap they already show the state that these ranks
// were read from.
void BadgeView::ClickBadgeRank(std::vector<int32_t> ranks) {
    m_BadgeSelectData.RankSelect = std::move(ranks);
    DrawAllBtn();
    SetBadgeObj();
}

void BadgeView::ClickAllRankBtn() {
    m_BadgeSelectData.RankSelect.clear();
    DrawAllBtn();
    // The buttons must be released along with the filter. One left pressed would be picked up by
    // PressedTargets at the next rank click and bring its rank back.
    SetRankBtns(RankSelectBtns, {}, Kit::Bound(*this, [](BadgeView& w) { w.ClickBadgeRank(); }));
    SetBadgeObj();
}

void BadgeView::ClickReverseBtn() {
    IsReverse = !IsReverse;
    TurnArrow(ReversePic, IsReverse);
    SetBadgeObj();
}

void BadgeView::ClickSelectSort() {
    DrawSortText();
    SetSwitchBtn();
    SetActive(SortPart, true);
    // Pushed once per opening, so a second click while the panel is open does not stack another
    // close action. CloseSelectPart removes it.
    if (!m_SortEscape.Pushed()) m_SortEscape.Push(Kit::Bound(*this, &BadgeView::CloseSelectPart));
}

// Only the index and the tabs change here. The grid and the sort label follow when the panel
// closes.
void BadgeView::ClickSort(int32_t index) {
    SortIndex = index;
    SetSortTabs(SortTabs, SortIndex);
}

void BadgeView::ClickSwitchBtn() {
    // Clicks during the slide are dropped, so the flag cannot flip again before the knob has
    // arrived.
    if (IsMove) return;
    IsSelectEquipping = !IsSelectEquipping;
    // Starts the movement only; the list is not rebuilt here, and the new setting filters the
    // badges at the next rebuild.
    startRoutine(WaitSwitchChange());
}

// Holds IsMove for the length of the slide, then draws the switch in its new state before clicks
// are taken again.
Routine BadgeView::WaitSwitchChange() {
    IsMove = true;
    PickerSwitch::Slide(SwitchTweenP.get(), IsSelectEquipping);
    co_await WaitForSeconds{PickerSwitch::SlideTime};
    SetSwitchBtn();
    IsMove = false;
}

// Reached from the close button and from the escape entry alike. The entry is removed first, so
// escape no longer points at a panel that is already closed.
void BadgeView::CloseSelectPart() {
    m_SortEscape.Remove();
    SetActive(SortPart, false);
    DrawSortText();
    SetBadgeObj();
}

void BadgeView::ClickBadgeObj(SelectBadgeObj* cell) {
    if (!cell) return;
    // The item is taken over before the redraw, which refills the cells, this one included.
    NowBadge = cell->m_ItemData;
    SetBadgeInfo();
    Redraw(true);
}

// The page can go away while its sort panel is open, and the escape entry must not outlast it.
void BadgeView::onDestroy() { m_SortEscape.Remove(); }

// ---- crystal list page

void CrystalView::Initialize() {
    // Creates the filter data only if there is none, so ranks and switch settings already chosen
    // survive; just the order goes back to GetTime.
    if (!m_CrystalSelectData) m_CrystalSelectData.emplace();
    m_CrystalSelectData->NowSortType = CrystalSelectSortInfo::SortType::GetTime;
    if (SortText) SortText->setText(Text::GetString(GData::Settings(), 5417));
}

void CrystalView::SetData() {
    // Unlike the badge page, opening this one resets nothing: the controls are drawn from the
    // filter data as it stands, then the list is rebuilt from it.
    if (!m_CrystalSelectData) m_CrystalSelectData.emplace();
    SetRankBtns(RankSelectBtns, m_CrystalSelectData->RankSelect,
                Kit::Bound(*this, [](CrystalView& w) { w.ClickRank(); }));
    DrawSortText();
    DrawAllBtn();
    SetSwitchBtn();
    SetCrystalObj();
}

void CrystalView::DrawSortText() {
    if (!m_CrystalSelectData) return;
    const auto type = static_cast<int32_t>(m_CrystalSelectData->NowSortType);
    SetSortTabs(SortTabs, type);
    // Twelve orders with consecutive text ids, 5417 for type 0 up to 5428 for type 11, matching
    // the twelve tabs made in BuildCrystalView.
    if (SortText && type >= 0 && type <= 11)
        SortText->setText(Text::GetString(GData::Settings(), 5417 + static_cast<uint32_t>(type)));
}

// Missing filter data is drawn as a switch that is off.
void CrystalView::SetSwitchBtn() {
    PickerSwitch::Draw(m_CrystalSelectData && m_CrystalSelectData->IsSelectEquipping, SwitchKnob.get(), OnWord.get(),
                       OffWord.get());
}

void CrystalView::DrawAllBtn() {
    if (AllBtn)
        AllBtn->sprite = !m_CrystalSelectData || m_CrystalSelectData->RankSelect.empty() ? AllSelect : AllNotSelect;
}

// Filtering and ordering are both left to GetSelectCrystal, which gets the whole filter data.
// There is no kept selection here: each rebuild moves NowCrystal to the first entry, or to none.
void CrystalView::SetCrystalObj() {
    NowCrystal = nullptr;
    if (!m_CrystalSelectData) m_CrystalSelectData.emplace();
    using Store = GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase;
    const auto* store = dynamic_cast<const Store*>(GData::Find(StoreSlot::ItemManager));
    AllCrystals =
        store ? ItemExtensions::GetSelectCrystal(*m_CrystalSelectData, GData::Settings(), store->Datas(), true, nullptr)
              : std::vector<StyleItemPtr>{};
    SetActive(NoCrystalInfo, AllCrystals.empty());
    NowCrystal = AllCrystals.empty() ? nullptr : AllCrystals.front();
    SetCrystalInfo();
    Redraw(false);
}

void CrystalView::SetCrystalInfo() {
    const auto& settings = GData::Settings();
    // The details need a row in the item table as well as in the crystal table. Unlike the badge
    // details, a missing row blanks the labels and puts the empty notice in place of the name.
    const bool hasItem = NowCrystal && settings.Item && settings.Item->Find(NowCrystal->ItemId);
    const auto* row = hasItem && settings.Crystal ? settings.Crystal->Find(NowCrystal->ItemId) : nullptr;
    // The explicit string gives both branches of the conditional the same type.
    if (CrystalName)
        CrystalName->setText(row ? std::string(Velmo::StrOrEmpty(row->Name)) : Text::GetString(settings, 5276));
    if (CrystalRank) CrystalRank->setText(row ? std::to_string(row->Rank) : "");
    if (CrystalComment) CrystalComment->setText(row ? std::string(Velmo::StrOrEmpty(row->Comment)) : "");
}

void CrystalView::Redraw(bool keepPosition) {
    if (!Scroller) return;
    Scroller->setDataSource(*this);
    ListReload::Reload(*Scroller, keepPosition);
}

int CrystalView::cellCount() const { return StyleEquip::RowCount(AllCrystals.size(), NumberOfCellsPerRow); }

void CrystalView::fillCell(SceneObject& row, int index) {
    auto* cells = row.getComponent<MultiCrystalViewObj>();
    // As on the badge page, the check must come before the cast to an unsigned offset.
    if (!cells || index < 0) return;
    cells->SetData(AllCrystals, static_cast<size_t>(index) * NumberOfCellsPerRow,
                   Kit::Bound(*this, &CrystalView::ClickCrystalObj),
                   Kit::Bound(*this, &CrystalView::LongPressCrystalObj), NowCrystal);
}

CrystalViewObj* CrystalView::CellAt(size_t index) const {
    if (!Scroller) return nullptr;
    // Searches the rows on screen for the one holding this index; crystal 7 is in row 1 at column
    // 2.
    for (const auto& shown : Scroller->visibleCells())
        if (static_cast<size_t>(shown.index) == index / NumberOfCellsPerRow)
            if (const auto* row = shown.cell->getComponent<MultiCrystalViewObj>())
                return row->GetCrystalAtIndex(index % NumberOfCellsPerRow);
    return nullptr;
}

void CrystalView::ClickRank() { ClickRank(PressedTargets(RankSelectBtns)); }

void CrystalView::ClickRank(std::vector<int32_t> ranks) {
    if (!m_CrystalSelectData) m_CrystalSelectData.emplace();
    m_CrystalSelectData->RankSelect = std::move(ranks);
    DrawAllBtn();
    SetCrystalObj();
}

void CrystalView::ClickAllRankBtn() {
    if (!m_CrystalSelectData) m_CrystalSelectData.emplace();
    m_CrystalSelectData->RankSelect.clear();
    DrawAllBtn();
    // Releases the buttons too, since the next rank click reads the filter back from them.
    SetRankBtns(RankSelectBtns, {}, Kit::Bound(*this, [](CrystalView& w) { w.ClickRank(); }));
    SetCrystalObj();
}

void CrystalView::ClickReverseBtn() {
    if (!m_CrystalSelectData) m_CrystalSelectData.emplace();
    m_CrystalSelectData->IsReverse = !m_CrystalSelectData->IsReverse;
    TurnArrow(ReversePic, m_CrystalSelectData->IsReverse);
    SetCrystalObj();
}

void CrystalView::ClickSelectSort() {
    DrawSortText();
    SetSwitchBtn();
    SetActive(SortPart, true);
    if (!m_SortEscape.Pushed()) m_SortEscape.Push(Kit::Bound(*this, &CrystalView::CloseSelectPart));
}

void CrystalView::ClickSort(int32_t index) {
    if (!m_CrystalSelectData) m_CrystalSelectData.emplace();
    // The tab's index is taken directly as the sort type, so the tabs must stay in the order of
    // that enumeration. The list itself is re-sorted when the panel closes.
    m_CrystalSelectData->NowSortType = static_cast<CrystalSelectSortInfo::SortType>(index);
    SetSortTabs(SortTabs, index);
}

void CrystalView::ClickSwitchBtn() {
    if (IsMove || !m_CrystalSelectData) return;
    // Flipped before the slide starts, because the routine reads it to know which way to move.
    m_CrystalSelectData->IsSelectEquipping = !m_CrystalSelectData->IsSelectEquipping;
    startRoutine(WaitSwitchChange());
}

// IsMove blocks further clicks until the wait is over and the final state is drawn.
Routine CrystalView::WaitSwitchChange() {
    IsMove = true;
    PickerSwitch::Slide(SwitchTweenP.get(), m_CrystalSelectData && m_CrystalSelectData->IsSelectEquipping);
    co_await WaitForSeconds{PickerSwitch::SlideTime};
    SetSwitchBtn();
    IsMove = false;
}

void CrystalView::CloseSelectPart() {
    m_SortEscape.Remove();
    SetActive(SortPart, false);
    DrawSortText();
    // Applies the order and the switch setting chosen in the panel with a single rebuild.
    SetCrystalObj();
}

void CrystalView::ClickCrystalObj(CrystalViewObj& cell) {
    // Held by the page itself before the redraw hands new data to the cells.
    NowCrystal = cell.m_Crystal;
    SetCrystalInfo();
    Redraw(true);
}

void CrystalView::LongPressCrystalObj(CrystalViewObj& cell) {
    if (cell.m_Crystal) CrystalInfoWnd::Open(cell.m_Crystal);
}

// Takes back the escape entry in case the page is destroyed with its sort panel open.
void CrystalView::onDestroy() { m_SortEscape.Remove(); }

// ---- templates

void BuildBadgeView(SceneObject& root) {
    WindowBuilder<BadgeView> b(root);
    BuildBadgeList(b);
}

// Written against W so that other pages can reuse the badge grid; W needs the same member names as
// BadgeView.
template <class W>
void BuildBadgeList(WindowBuilder<W>& b) {
    RecyclingList& list = b.template add<RecyclingList>("Rows", &W::Scroller);
    list.cellSize = {740.0f, StyleEquip::BadgeRowHeight};
    // The visible area is exactly four rows high; further rows are reached by scrolling.
    list.transform().setSize({740.0f, 4 * StyleEquip::BadgeRowHeight});
    b.object("SortPart", &W::SortPart).setActive(false);
    b.object("NoBadgeWord", &W::NoBadgeWord).setActive(false);
    Kit::Text(b, "NoBadgeWord/Text", NoBadgeText);
    b.label("Info/BadgeName", &W::BadgeName);
    b.label("Info/BadgeRank", &W::BadgeRank);
    b.label("Info/BadgeLevel", &W::BadgeLevel);
    b.label("SortText", &W::SortText);
    b.image("SortBtn", nullptr, "common_sort_btn");
    b.button("SortBtn", &W::ClickSelectSort);
    b.image("SortPart/CloseBtn", nullptr, "common_close_btn");
    b.button("SortPart/CloseBtn", &W::CloseSelectPart);
    PickerSwitch::Build(b);
    // One tab for each order that OrderBadges accepts, 0 to 3.
    BuildSortTabs(b, 4);
    b.image("ReverseBtn", nullptr, "common_reverse_btn");
    b.button("ReverseBtn", &W::ClickReverseBtn);
    b.image("ReverseBtn/ReversePic", nullptr, "common_reverse_arrow");
    b.object("ReverseBtn/ReversePic", &W::ReversePic);
    b.label("Info/SkillComment", &W::SkillComment);
    b.label("Info/SkillCD", &W::SkillCD);
    // Appended in path order, so SkillObjs[0] is the cell that SetBadgeInfo opens by default.
    for (int i = 0; i < 4; ++i) {
        const std::string path = "Info/Skills/" + std::to_string(i);
        auto& skill = b.template add<BadgeSkillObj>(path);
        // A builder rooted at the skill cell, so the paths below are relative to that cell and not
        // to the page.
        WindowBuilder<BadgeSkillObj> c(skill.sceneObject());
        c.image("SkillPic", &BadgeSkillObj::SkillPic);
        c.image("SelectBg", nullptr, "equip_select_frame");
        c.object("SelectBg", &BadgeSkillObj::SelectBg).setActive(false);
        skill.ClickSound = std::make_shared<AudioClip>("ClickSkill", 0.2f);
        skill.SkillAtlas = EquipmentAtlases::SkillIcons();
        b.append(&W::SkillObjs, skill);
    }
    b.label("NowMoney", &W::NowMoney);
    b.label("Style_FirstWord", &W::Style_FirstWord);
    b.image("StyleTitlePic", &W::StyleTitlePic);
    b.window().StyleBgAtlas = EquipmentAtlases::BadgeStyles("StyleBgAtlas", "{0}");
    for (int32_t t = 0; t < 7; ++t) {
        const std::string path = "StyleSelectBtns/" + std::to_string(t);
        // The place in this list is the style number that SetStyleBtns hands out, so the buttons
        // must be appended in order from 0.
        b.append(&W::StyleSelectBtns, BuildSelectBtn(b.object(path), SelectBtn::SelectType::BADGESTYLE));
        b.button(path, nullptr).onClick.bind(b.window(), [t](W& w) {
            const auto i = static_cast<size_t>(t);
            if (i < w.StyleSelectBtns.size() && w.StyleSelectBtns[i]) w.StyleSelectBtns[i]->ClickBtn();
        });
    }
    BuildRankBtns(b);
    // The rows' template; the list shows its copies.
    list.cellTemplate = &b.object("Templates/MultiBadgeObjs");
    BuildMultiBadgeObjs(*list.cellTemplate);
    // Hides the parent of the row template, so that only the list's copies appear on the page.
    b.object("Templates").setActive(false);
}

// Prepares the row template with a cell template inside it; the cells themselves are made from
// that one on a row's first fill.
void BuildMultiBadgeObjs(SceneObject& root) {
    WindowBuilder<MultiBadgeObjs> b(root);
    b.bindTemplate("Templates/SelectBadgeObj", BuildSelectBadgeObj, &MultiBadgeObjs::SelectBadgeObjPrefab);
    b.object("Templates").setActive(false);
}

void BuildCrystalView(SceneObject& root) {
    using W = CrystalView;
    WindowBuilder<W> b(root);
    RecyclingList& list = b.add<RecyclingList>("Rows", &W::Scroller);
    list.cellSize = {760.0f, StyleEquip::CrystalRowHeight};
    list.transform().setSize({760.0f, 4 * StyleEquip::CrystalRowHeight});
    b.object("SortPart", &W::SortPart).setActive(false);
    b.image("NoCrystalInfo", nullptr, "crystal_list_empty");
    b.object("NoCrystalInfo", &W::NoCrystalInfo).setActive(false);
    b.label("Info/CrystalName", &W::CrystalName);
    b.label("Info/CrystalRank", &W::CrystalRank);
    b.label("Info/CrystalComment", &W::CrystalComment);
    b.label("SortText", &W::SortText);
    b.image("SortBtn", nullptr, "common_sort_btn");
    b.button("SortBtn", &W::ClickSelectSort);
    b.image("SortPart/CloseBtn", nullptr, "common_close_btn");
    b.button("SortPart/CloseBtn", &W::CloseSelectPart);
    PickerSwitch::Build(b);
    // The count has to match the range 0 to 11 that DrawSortText can label.
    BuildSortTabs(b, 12);
    b.image("ReverseBtn", nullptr, "common_reverse_btn");
    b.button("ReverseBtn", &W::ClickReverseBtn);
    b.image("ReverseBtn/ReversePic", nullptr, "common_reverse_arrow");
    b.object("ReverseBtn/ReversePic", &W::ReversePic);
    BuildRankBtns(b);
    // The rows' template; the list shows its copies.
    list.cellTemplate = &b.object("Templates/MultiCrystalViewObj");
    BuildMultiCrystalViewObj(*list.cellTemplate);
    b.object("Templates").setActive(false);
}

// The template's body is in this source file, so each window type that other files build with it
// needs its own instantiation here; without one the program does not link.
template void BuildBadgeList<BadgeView>(WindowBuilder<BadgeView>& b);
template void BuildBadgeList<BadgeStrengthenWnd>(WindowBuilder<BadgeStrengthenWnd>& b);
