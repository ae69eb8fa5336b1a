/*
 * Runs the page where the player picks crystals, previews what resolving them gives and sends the
 * request. Rank and sort choices feed SetCrystalObj, which rebuilds AllCrystals; the recycling
 * list then pulls its rows through cellCount and fillCell, and cell clicks change SelectCrystals.
 * From the picks, control goes through ClickResolveBtn, StartResolve, a check window when one is
 * needed, and SendResolve. The reply starts the ShowResult routine, which plays the animation and
 * opens the reward popup, and FinishAni then clears the picks and rebuilds the list.
 * m_ResultPending marks a reply that FinishAni has not yet settled.
 */
#include "equipment/CrystalResolveWnd.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "app/Screens/ChangeMask.h"
#include "app/Screens/MainScreen.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Animator.h"
#include "engine/UI/WindowBuilder.h"
#include "equipment/ItemExtensions.h"
#include "equipment/style/CrystalInfoWnd.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Items/ItemInfoPopup.h"
#include "ui/Kit/Bound.h"
#include "ui/Rewards/GetItemObj.h"
#include "ui/Rewards/MultiGetItem.h"

using namespace Velmo::Engine;
using GameCore::ItemSystem::CrystalSetting;
using GameCore::ItemSystem::ItemType;
using GameCore::ItemSystem::Protocols::C2M_ResolveCrystal;
using Text = GameCore::GameSettingContextExtensions;

namespace {

// Widgets that were not bound are skipped, so page code can set any of them without testing the
// reference first.
void SetActive(const Ref<SceneObject>& object, bool on) {
    if (object) object->setActive(on);
}
void SetText(const Ref<Label>& label, const std::string& text) {
    if (label) label->setText(text);
}

// Null when the slot is empty or holds another type, since the cast is dynamic. Callers test the
// result before they use it.
const CrystalWorkshop::Store* Items() {
    return dynamic_cast<const CrystalWorkshop::Store*>(GData::Find(StoreSlot::ItemManager));
}
// Null when the table is absent; callers treat a null row as a crystal with no data and skip it or
// blank its text.
const CrystalSetting* CrystalRow(uint32_t itemId) {
    const auto& table = GData::Settings().Crystal;
    return table ? table->Find(itemId) : nullptr;
}
const GameCore::ItemSystem::ItemSetting* ItemRow(uint32_t itemId) {
    const auto& table = GData::Settings().Item;
    return table ? table->Find(itemId) : nullptr;
}
// Text such as "3/20" when three are picked and MaxSelect is 20.
std::string Counter(size_t picked) {
    return std::to_string(picked) + "/" + std::to_string(CrystalResolveWnd::MaxSelect);
}

}  // namespace

// ---- cell and row

const CrystalSetting* CrystalResolveObj::CrystalXml() const {
    return m_Crystal ? CrystalRow(m_Crystal->ItemId) : nullptr;
}

// Cells are reused while the list scrolls, so the mark has to be switched off as well as on. A
// cell without a crystal gets no mark.
void CrystalResolveObj::SetSelect(const CrystalWorkshop::ResolvePicks& selected) {
    SetActive(SelectObj, m_Crystal && selected.size() > 0 && selected.Contains(m_Crystal));
}

// Fills one row with the slice of the list that begins at startingIndex. With 7 crystals and a
// start of 5, the first two cells take entries 5 and 6 and the remaining ones are given null.
void MultiCrystaResolveObj::SetData(const std::vector<CrystalWorkshop::ItemPtr>& list, size_t startingIndex,
                                    const std::function<void(CrystalObj&)>& clickAction,
                                    const std::function<void(CrystalObj&)>& longPressAction,
                                    const CrystalWorkshop::ResolvePicks& selected) {
    // The cells are made on the first fill and reused afterwards. The flag is set inside this
    // branch, so a row filled while it has no prefab tries again on its next fill.
    if (!CrystalObjInit && CrystalResolveObjPrefab) {
        for (int32_t i = 0; i < Cells; ++i) {
            CrystalResolveObj& cell = sceneObject().scene()->instantiate(*CrystalResolveObjPrefab, &sceneObject());
            cell.sceneObject().setName(std::to_string(i));
            cell.transform().setLocalPosition({CellX(i), 0.0f, 0.0f});
            CrystalObjs.emplace_back(&cell);
        }
        CrystalObjInit = true;
    }
    for (size_t i = 0; i < CrystalObjs.size(); ++i) {
        CrystalResolveObj* cell = CrystalObjs[i].get();
        if (!cell) continue;
        cell->ClickAction = clickAction;
        cell->LongPressAction = longPressAction;
        const size_t index = startingIndex + i;
        cell->SetData(index < list.size() ? list[index] : nullptr);
        // Comes after the cell's SetData, because the mark is decided from the crystal the cell
        // now holds.
        cell->SetSelect(selected);
    }
}

// ---- page

std::vector<CrystalResolveWnd::ResolveYield> CrystalResolveWnd::SumResolveYield(const std::vector<ItemPtr>& picks) {
    // Adds up the yields of all picks, one total per item id, in the order the ids first turn up.
    // Picks giving 3 and 5 of the same item make a single entry of 8; the size of the result also
    // decides how many icons the preview lays out.
    std::vector<ResolveYield> totals;
    for (const ItemPtr& pick : picks) {
        const CrystalSetting* row = pick ? CrystalRow(pick->ItemId) : nullptr;
        // Null picks and crystals without a row add nothing, but the others still count.
        if (!row) continue;
        for (const auto& entry : row->ResolveGetItems()) {
            auto found = std::find_if(totals.begin(), totals.end(),
                                      [&](const ResolveYield& t) { return t.ItemId == entry.ItemId; });
            if (found == totals.end()) {
                totals.push_back({entry.ItemId, 0});
                found = std::prev(totals.end());
            }
            // Saturates rather than wrapping: a preview never shows less than one crystal gives.
            const uint64_t sum = uint64_t{found->Amount} + entry.Amount;
            // The sum is taken in 64 bits so the cap can see the overflow: 4294967290 + 10 becomes
            // 4294967295, where 32-bit arithmetic would give 4.
            found->Amount = static_cast<uint32_t>(std::min<uint64_t>(sum, std::numeric_limits<uint32_t>::max()));
        }
    }
    return totals;
}

// Picks the texts of the check window, or nothing when the picks need no confirmation and the
// request can go at once. The combined case must be tested first, since either single test would
// also match it.
std::optional<CrystalResolveWnd::CheckTexts> CrystalResolveWnd::ChooseCheckTexts(bool equipped, bool highRank) {
    if (equipped && highRank) return CheckTexts{5452, 5450};
    if (highRank) return CheckTexts{5434, 5435};
    if (equipped) return CheckTexts{5451, 5449};
    return std::nullopt;
}

void CrystalResolveWnd::Initialize() {
    const auto& settings = GData::Settings();
    // The position of each text is the sort index the popup hands to SortChange, and SetCrystalObj
    // casts that index to a SortType. The order of these pushes is therefore part of the logic:
    // the loop fills 0 to 10, and the two later texts take 11 and 12.
    Options.clear();
    for (uint32_t id = FirstSortText; id <= FirstSortText + 10; ++id) Options.push_back(Text::GetString(settings, id));
    Options.push_back(Text::GetString(settings, AnotherSortText));
    Options.push_back(Text::GetString(settings, KeepOrderText));
    SortIndex = 0;
    SetText(SortText, Options[0]);
    m_CrystalSelectData = CrystalSelectSortInfo{};
}

// Brings the page to a fresh state each time it is shown. The filter and the sort option survive;
// the picks do not.
void CrystalResolveWnd::SetData() {
    if (!m_CrystalSelectData) m_CrystalSelectData.emplace();
    if (List) List->setDataSource(*this);
    SetRankBtns();
    SetText(NowMoney, std::to_string(GData::CoinManager().Money()));
    DrawAllBtn();
    // The page comes back with no picks, so nothing it showed about the old ones stays up; a
    // result that hiding the page cut short, or kept from starting, is finished now.
    if (!ResolveRequest.Pending()) HidePreview();
    // A result is still owed here only if no routine is running and no reward popup is up. A
    // running routine will get to the end by itself, and a popup calls FinishAni when it closes,
    // so finishing here as well would end the result too early.
    if (m_ResultPending && !m_ResultRoutine.isRunning() &&
        !(ResolveAniPart && ResolveAniPart->getComponentInChildren<MultiGetItem>(true))) {
        if (ResultTweenS) ResultTweenS->setEnabled(false);
        // The shrink may have stopped partway or at zero, and the next preview would open at that
        // size without this reset.
        if (GetResolveMenu) GetResolveMenu->transform().setLocalScale(Vector3::one());
        FinishAni();
    }
    SelectCrystals.Clear();
    SetSelectAmount();
    SetCrystalObj();
}

// Button 0 stands for rank 1, button 1 for rank 2 and so on. Pressed states are redrawn from
// RankSelect, so the buttons follow the stored filter and not the other way round.
void CrystalResolveWnd::SetRankBtns() {
    const auto& ranks = m_CrystalSelectData ? m_CrystalSelectData->RankSelect : std::vector<int32_t>{};
    for (size_t i = 0; i < RankSelectBtns.size(); ++i) {
        const auto rank = static_cast<int32_t>(i) + 1;
        const bool pressed = std::find(ranks.begin(), ranks.end(), rank) != ranks.end();
        if (RankSelectBtns[i])
            RankSelectBtns[i]->SetData(pressed, SelectBtn::SelectType::BADGERANK, rank,
                                       Kit::Bound(*this, &CrystalResolveWnd::ClickRank), nullptr);
    }
}

void CrystalResolveWnd::DrawAllBtn() {
    // An empty rank list means no filter, so that is when the "all" button is drawn as selected.
    if (AllBtn)
        AllBtn->sprite = m_CrystalSelectData && !m_CrystalSelectData->RankSelect.empty() ? AllNotSelect : AllSelect;
}

void CrystalResolveWnd::SetSelectAmount() { SetText(SelectAmount, Counter(SelectCrystals.size())); }

void CrystalResolveWnd::ClearCrystalInfo() {
    SetText(CrystalName, Text::GetString(GData::Settings(), NoCrystalText));
    SetText(CrystalRank, "");
    SetText(CrystalComment, "");
}

// Needs both the item row and the crystal row; if either is missing the panel is blanked, so it
// does not keep the text of the crystal shown before.
void CrystalResolveWnd::ShowCrystalInfo(const ItemPtr& crystal) {
    const CrystalSetting* row = crystal && ItemRow(crystal->ItemId) ? CrystalRow(crystal->ItemId) : nullptr;
    if (!row) {
        ClearCrystalInfo();
        return;
    }
    SetText(CrystalName, std::string(Velmo::StrOrEmpty(row->Name)));
    SetText(CrystalRank, std::to_string(row->Rank));
    SetText(CrystalComment, std::string(Velmo::StrOrEmpty(row->Comment)));
}

// Rebuilds AllCrystals for the current filter and sort option and scrolls to the top. It leaves
// SelectCrystals alone: callers that want the picks gone clear them first, which also lets the
// first line here blank the info panel.
void CrystalResolveWnd::SetCrystalObj() {
    if (SelectCrystals.size() == 0) ClearCrystalInfo();
    if (!m_CrystalSelectData) m_CrystalSelectData.emplace();
    const CrystalWorkshop::Store* store = Items();
    if (!store) {
        AllCrystals.clear();
    } else if (SortIndex == KeepOrderIndex) {
        // The list stays as last built, but never offers a crystal the store has dropped.
        AllCrystals = CrystalWorkshop::HeldOnly(AllCrystals, *store);
    } else {
        // The sort type and the equip flag are set on a copy, so the page's own filter data keeps
        // just what the player chose.
        CrystalSelectSortInfo info = *m_CrystalSelectData;
        info.NowSortType = static_cast<CrystalSelectSortInfo::SortType>(SortIndex);
        info.IsSelectEquipping = false;
        AllCrystals = ItemExtensions::GetSelectCrystal(info, GData::Settings(), store->Datas(), true, nullptr);
    }
    if (AllCrystals.empty()) ClearCrystalInfo();
    SetActive(NoCrystalInfo, AllCrystals.empty());
    ReloadList(true);
}

// Redraws the visible rows, which is also how select marks get refreshed. Changes to the picks
// pass false to hold the scroll position; a rebuilt list passes true, because an old offset could
// lie past the end of a shorter list. An offset that is not finite is reset in both cases.
void CrystalResolveWnd::ReloadList(bool toTop) {
    if (!List) return;
    if (toTop || !std::isfinite(List->scrollOffset())) List->setScrollOffset(0.0f);
    List->reload();
}

int CrystalResolveWnd::cellCount() const {
    // Rounds up so a part-filled last row is counted: with 5 cells a row, 11 crystals give (11 +
    // 4) / 5 = 3 rows, and an empty list gives 0.
    return static_cast<int>((AllCrystals.size() + NumberOfCellsPerRow - 1) / NumberOfCellsPerRow);
}

void CrystalResolveWnd::fillCell(SceneObject& cell, int index) {
    // Rows are named by their index, so each crystal has a stable path while it shows.
    cell.setName(std::to_string(index));
    auto* row = cell.getComponent<MultiCrystaResolveObj>();
    if (!row) return;
    // The start moves by NumberOfCellsPerRow while the row fills its own Cells count, so the two
    // must be equal; otherwise crystals would be left out between rows or shown twice.
    row->SetData(AllCrystals, static_cast<size_t>(index) * NumberOfCellsPerRow,
                 Kit::Bound(*this, &CrystalResolveWnd::ClickCrystalObj),
                 Kit::Bound(*this, &CrystalResolveWnd::LongPressCrystalObj), SelectCrystals);
}

// A click takes a picked crystal out or puts a new one in. Taking one out blanks the info panel
// even if other picks remain.
void CrystalResolveWnd::ClickCrystalObj(CrystalObj& cell) {
    const ItemPtr crystal = cell.m_Crystal;
    if (!crystal) return;
    SetText(CostMoney, "");
    SetText(SelectAmount, "");
    if (SelectCrystals.Contains(crystal)) {
        SelectCrystals.Toggle(crystal);
        ClearCrystalInfo();
    } else if (!SelectCrystals.Toggle(crystal)) {
        // The toggle was refused, so the picks are unchanged: the count blanked above is written
        // back, and neither the info panel nor the rows need redrawing.
        SetSelectAmount();
        return;
    } else {
        ShowCrystalInfo(crystal);
    }
    SetSelectAmount();
    ReloadList(false);
}

void CrystalResolveWnd::LongPressCrystalObj(CrystalObj& cell) {
    if (cell.m_Crystal) CrystalInfoWnd::Open(cell.m_Crystal);
}

// Reads the whole filter again from the buttons instead of tracking which one changed. With none
// pressed the list is empty, which means all ranks. The picks are cleared because the new filter
// may hide some of them, and a hidden pick would still be sent.
void CrystalResolveWnd::ClickRank() {
    if (!m_CrystalSelectData) m_CrystalSelectData.emplace();
    std::vector<int32_t> ranks;
    for (const auto& button : RankSelectBtns)
        if (button && button->IsClick()) ranks.push_back(button->Target());
    m_CrystalSelectData->RankSelect = std::move(ranks);
    DrawAllBtn();
    SelectCrystals.Clear();
    SetSelectAmount();
    SetCrystalObj();
}

void CrystalResolveWnd::ClickAllRankBtn() {
    if (!m_CrystalSelectData) m_CrystalSelectData.emplace();
    m_CrystalSelectData->RankSelect.clear();
    DrawAllBtn();
    // The stored filter is already empty here, so this releases every rank button.
    SetRankBtns();
    SelectCrystals.Clear();
    SetSelectAmount();
    SetCrystalObj();
}

// Turns the direction round and keeps the picks, since the same crystals stay listed. Under the
// keep-order option the new direction has no effect on the list until another option is chosen,
// because that branch does not sort.
void CrystalResolveWnd::ClickReverseBtn() {
    if (!m_CrystalSelectData) m_CrystalSelectData.emplace();
    m_CrystalSelectData->IsReverse = !m_CrystalSelectData->IsReverse;
    if (ReversePic)
        ReversePic->transform().setLocalEulerAngles({0.0f, 0.0f, m_CrystalSelectData->IsReverse ? 180.0f : 0.0f});
    SetCrystalObj();
}

void CrystalResolveWnd::ClickSelectSort() {
    // The old popup goes before a new one is made, so repeated clicks do not stack popups.
    if (m_FilterWnd) destroy(&m_FilterWnd->sceneObject());
    m_FilterWnd = nullptr;
    if (!FilterWndPrefab) return;
    FilterWnd& popup = sceneObject().scene()->instantiate(*FilterWndPrefab, &sceneObject());
    popup.sceneObject().setName("FilterWnd");
    popup.sceneObject().setActive(true);
    popup.SetData(Text::GetString(GData::Settings(), SortTitleText), Options, SortIndex,
                  Kit::Bound(*this, &CrystalResolveWnd::SortChange));
    m_FilterWnd = &popup;
}

void CrystalResolveWnd::SortChange(int32_t index) {
    // Choosing the current option again does nothing, and an index outside Options is dropped
    // because it is used below to look up the text.
    if (index == SortIndex || index < 0 || static_cast<size_t>(index) >= Options.size()) return;
    SortIndex = index;
    SetCrystalObj();
    SetText(SortText, Options[static_cast<size_t>(SortIndex)]);
}

void CrystalResolveWnd::ClearSelect() {
    SelectCrystals.Clear();
    SetSelectAmount();
    SetText(CostMoney, "0");
    ClearCrystalInfo();
    ReloadList(false);
}

// Opens the preview of what the picks give. Nothing is sent yet; the OK button there leads to
// StartResolve.
void CrystalResolveWnd::ClickResolveBtn() {
    if (SelectCrystals.size() == 0) return;
    const auto yields = SumResolveYield(SelectCrystals.Items());
    if (ResolveWndOkBtn) ResolveWndOkBtn->transform().setLocalPosition({118.0f, -206.0f, 0.0f});
    if (ResolveWndCancelBtn) ResolveWndCancelBtn->transform().setLocalPosition({-111.0f, -206.0f, 0.0f});
    const auto& settings = GData::Settings();
    SetText(ResolveWndSwitchText, Text::GetString(settings, SwitchText));
    SetText(ResolveWndTitle, Text::GetString(settings, PreviewTitleText));
    SetActive(GetResolveWnd, true);
    // The button may be clicked while the preview is already open, and a second entry would need a
    // second press of the back key.
    if (!m_PreviewEscape.Pushed()) m_PreviewEscape.Push(Kit::Bound(*this, &CrystalResolveWnd::ResolveWndCancel));

    // The list of icons is emptied before their objects are destroyed, so it does not keep
    // references to removed icons.
    GetItemObjs.clear();
    if (m_GetItemTrans) {
        for (size_t i = 0; i < m_GetItemTrans->childCount(); ++i) destroy(&m_GetItemTrans->child(i));
        m_GetItemTrans->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
        // The container is sized by the number of different items, not of crystals: ten picks that
        // all give one item need a single icon.
        m_GetItemTrans->transform().setSize(CrystalWorkshop::ResolveContainerSize(yields.size()));
    }
    for (size_t k = 0; k < yields.size() && GetItemObjPrefab && m_GetItemTrans; ++k) {
        GetItemObj& icon = sceneObject().scene()->instantiate(*GetItemObjPrefab, m_GetItemTrans.get());
        icon.sceneObject().setName(std::to_string(k));
        icon.sceneObject().setActive(true);
        icon.transform().setLocalScale({0.8f, 0.8f, 1.0f});
        const Vector2 at = CrystalWorkshop::ResolveIconPosition(k);
        icon.transform().setLocalPosition({at.x, at.y, 0.0f});
        icon.LongPressAction = Kit::Bound(*this, &CrystalResolveWnd::LongPressItem);
        icon.SetData(yields[k].ItemId, yields[k].Amount);
        GetItemObjs.emplace_back(&icon);
    }
    SetText(ResolveSelectAmount, Counter(SelectCrystals.size()));
}

// Closes the preview and the check window above it together, so neither window nor its escape
// entry is left behind. It is also called with both already closed, so Remove has to accept an
// entry that was not pushed.
void CrystalResolveWnd::HidePreview() {
    CloseCheckWnd();
    SetActive(GetResolveWnd, false);
    m_PreviewEscape.Remove();
}

void CrystalResolveWnd::ResolveWndCancel() { HidePreview(); }

void CrystalResolveWnd::LongPressItem(const ItemSetting* row) { ItemInfoPopup::Open(row); }

// Decides whether the picks need a confirmation. The two flags are gathered over all picks, so one
// worn crystal of rank 1 and another unworn one of rank 3 together bring up the combined text.
void CrystalResolveWnd::StartResolve() {
    if (SelectCrystals.size() == 0 || ResolveRequest.Pending()) return;
    bool equipped = false, highRank = false;
    if (const CrystalWorkshop::Store* store = Items())
        for (const ItemPtr& pick : SelectCrystals.Items()) {
            // The store is asked again by unique id, because a crystal may have been equipped or
            // dropped since it was picked. Dropped ones are skipped here and removed from the
            // picks in SendResolve.
            const ItemPtr current = store->GetItem(pick->UniqueId);
            if (!current) continue;
            equipped = equipped || !current->EquipHero.IsEmpty();
            const auto* item = ItemRow(current->ItemId);
            const CrystalSetting* crystal = CrystalRow(current->ItemId);
            // High rank starts at 3: rank 2 passes without a warning.
            highRank = highRank || (item && item->ItemType == ItemType::Crystal && crystal && crystal->Rank > 2);
        }
    const auto texts = ChooseCheckTexts(equipped, highRank);
    if (!texts) {
        SendResolve();
        return;
    }
    const auto& settings = GData::Settings();
    SetText(CheckTitle, Text::GetString(settings, texts->Title));
    SetText(CheckWord, Text::GetString(settings, texts->Word));
    SetActive(CheckWnd, true);
    if (!m_CheckEscape.Pushed()) m_CheckEscape.Push(Kit::Bound(*this, &CrystalResolveWnd::CloseCheckWnd));
}

// The back key and the cancel button both end here, so the entry goes exactly once.
void CrystalResolveWnd::CloseCheckWnd() {
    SetActive(CheckWnd, false);
    m_CheckEscape.Remove();
}

// Reached straight from StartResolve or from the OK button of the check window. The pending test
// is repeated because the window can stay open while a request is under way.
void CrystalResolveWnd::SendResolve() {
    if (ResolveRequest.Pending()) return;
    // A crystal the store has dropped since it was picked would only get the request refused.
    if (const CrystalWorkshop::Store* store = Items()) SelectCrystals.KeepHeld(*store);
    // Every pick may have gone by now. The check window closes and the count and marks are
    // redrawn, so the page agrees with the emptied picks.
    if (SelectCrystals.size() == 0) {
        CloseCheckWnd();
        SetSelectAmount();
        ReloadList(false);
        return;
    }
    auto request = std::make_shared<C2M_ResolveCrystal>();
    std::vector<Velmo::Guid> ids;
    for (const ItemPtr& pick : SelectCrystals.Items()) ids.push_back(pick->UniqueId);
    request->CrystalIds = Velmo::Array<Velmo::Guid>(std::move(ids));
    // If the request is not sent, the check window stays as it is and the player can confirm
    // again. After a successful send the preview stays open until ShowResult hides it.
    if (!ResolveRequest.Send<M2C_ResolveCrystal>(request)) return;
    CloseCheckWnd();
}

void CrystalResolveWnd::ResolveCrystalCallBack(const M2C_ResolveCrystal& protocol) {
    std::vector<std::shared_ptr<GameCore::QuestSystem::Protocols::Structure::GetItem>> items;
    for (const auto& item : protocol.GetItems)
        if (item) items.push_back(item);
    // Set before the routine is considered, so the result counts as owed even when the page is
    // hidden and no routine starts.
    m_ResultPending = true;
    // Two result routines would both drive the same tween and effect object, so an earlier one is
    // stopped first.
    if (m_ResultRoutine.isRunning()) stopRoutine(m_ResultRoutine);
    m_ResultRoutine = {};
    // A late reply may find the page hidden: it is then finished when the page shows again.
    if (sceneObject().activeInHierarchy()) m_ResultRoutine = startRoutine(ShowResult(std::move(items)));
}

Routine
CrystalResolveWnd::ShowResult(std::vector<std::shared_ptr<GameCore::QuestSystem::Protocols::Structure::GetItem>> items) {
    // Shrinks the preview, plays the effect for its full length and then opens the reward popup,
    // whose closing calls FinishAni. The items are taken by value because the coroutine's frame
    // must own them across the waits.
    ItemKit::PlayTween(ResultTweenS.get(), Vector3::one(), Vector3::zero(), ShrinkSeconds);
    co_await WaitForSeconds{ShrinkSeconds};
    SetActive(ResolveAniPart, true);
    if (m_ResolveAni) destroy(m_ResolveAni.get());
    m_ResolveAni = nullptr;
    if (ResolveAniPrefab && ResolveAniPart) {
        SceneObject& effect = sceneObject().scene()->instantiate(*ResolveAniPrefab, ResolveAniPart.get());
        effect.setName("ResolveAni");
        effect.setActive(true);
        m_ResolveAni = &effect;
    }
    co_await WaitForSeconds{AnimationSeconds};
    // The handle is dropped while m_ResultPending stays true. From here on the open popup is what
    // tells SetData that the result will still be finished.
    m_ResultRoutine = {};
    HidePreview();
    // The tween ended at zero scale, so the menu is restored now that it is hidden, ready for the
    // next preview.
    if (GetResolveMenu) GetResolveMenu->transform().setLocalScale(Vector3::one());
    auto prefab = AssetCatalogue::instance().load<Prefab>(MultiGetItem::Path);
    const MultiGetItem* source = prefab ? prefab->component<MultiGetItem>() : nullptr;
    if (!source || !ResolveAniPart) {
        // Without the popup nobody would finish the resolve: the list would keep the spent crystals.
        FinishAni();
        co_return;
    }
    MultiGetItem& popup = ComponentExtension::Duplicate(*source, ResolveAniPart.get(), false);
    popup.sceneObject().setName("MultiGetItem");
    popup.sceneObject().setActive(true);
    popup.CloseAction = Kit::Bound(*this, &CrystalResolveWnd::FinishAni);
    popup.SetData(std::move(items), "", ResultHeadingText);
}

// The single end of a resolve, called when the popup closes, when no popup can be made, or from
// SetData for a result that was cut short. Picks are cleared before the rebuild so the rows are
// drawn without marks, and money is read again.
void CrystalResolveWnd::FinishAni() {
    m_ResultPending = false;
    SelectCrystals.Clear();
    ClearCrystalInfo();
    SetCrystalObj();
    SetSelectAmount();
    SetText(CostMoney, "0");
    SetText(NowMoney, std::to_string(GData::CoinManager().Money()));
    if (m_ResolveAni) destroy(m_ResolveAni.get());
    m_ResolveAni = nullptr;
    // The reward popup is also a child of this object, so switching it off hides both popup and
    // effect. ShowResult switches it on again for the next result.
    SetActive(ResolveAniPart, false);
}

// The page can be destroyed with either window open, so both back-key entries are withdrawn here.
void CrystalResolveWnd::onDestroy() {
    m_CheckEscape.Remove();
    m_PreviewEscape.Remove();
}

// ---- template

namespace {

void BuildCell(SceneObject& root) {
    root.addComponent<CrystalResolveObj>();
    BuildCrystalObj(root);
}

// Builds the row the list copies. The cell template lives inside the row, switched off, and the
// row makes its visible cells from it on the first fill.
void BuildRow(SceneObject& root) {
    using R = MultiCrystaResolveObj;
    WindowBuilder<R> r(root);
    SceneObject& cell = r.object("CellTemplate");
    BuildCell(cell);
    cell.setActive(false);
    r.bind(&R::CrystalResolveObjPrefab, *cell.getComponent<CrystalResolveObj>());
}

}  // namespace

// Builds the page's object tree and binds each widget to its member. Windows that open later start
// inactive, and the objects to be copied are gathered under "Templates".
void BuildCrystalResolveWnd(SceneObject& root) {
    using W = CrystalResolveWnd;
    WindowBuilder<W> b(root);
    RecyclingList& list = b.add<RecyclingList>("List", &W::List);
    // Four rows are visible at once; the rest is reached by scrolling.
    list.transform().setSize({760.0f, 4.0f * W::RowHeight});
    list.cellSize = {760.0f, W::RowHeight};
    b.image("NoCrystalInfo", nullptr, "crystal_list_empty");
    b.object("NoCrystalInfo", &W::NoCrystalInfo).setActive(false);
    b.label("Info/CrystalName", &W::CrystalName);
    b.label("Info/CrystalRank", &W::CrystalRank);
    b.label("Info/CrystalComment", &W::CrystalComment);
    // Just a starting text: SetData overwrites it with the count and MaxSelect.
    b.label("SelectAmount", &W::SelectAmount, "0/20");
    b.label("CostMoney", &W::CostMoney, "0");
    b.label("NowMoney", &W::NowMoney);
    b.label("SortText", &W::SortText);
    b.image("SortBtn", nullptr, "common_sort_btn");
    b.button("SortBtn", &W::ClickSelectSort);
    b.image("ReverseBtn", nullptr, "common_reverse_btn");
    b.button("ReverseBtn", &W::ClickReverseBtn);
    b.image("ReverseBtn/ReversePic", nullptr, "common_reverse_arrow");
    b.object("ReverseBtn/ReversePic", &W::ReversePic);
    b.image("AllBtn", &W::AllBtn);
    b.button("AllBtn", &W::ClickAllRankBtn);
    b.window().AllSelect = WindowBuilder<W>::spriteNamed("All_s");
    b.window().AllNotSelect = WindowBuilder<W>::spriteNamed("All_n");
    for (size_t i = 0; i < 5; ++i) {
        const std::string path = "RankSelectBtns/" + std::to_string(i + 1);
        // Appending in order keeps index i paired with rank i + 1, which SetRankBtns relies on.
        b.append(&W::RankSelectBtns, BuildSelectBtn(b.object(path), SelectBtn::SelectType::BADGERANK));
        // The index is captured by value, as the loop variable is gone when the click comes, and
        // the button is looked up again at that time.
        b.button(path, nullptr).onClick.bind(b.window(), [i](W& w) {
            if (i < w.RankSelectBtns.size() && w.RankSelectBtns[i]) w.RankSelectBtns[i]->ClickBtn();
        });
    }
    b.image("ResolveBtn", nullptr, "crystal_resolve_btn");
    b.button("ResolveBtn", &W::ClickResolveBtn);
    b.image("ClearBtn", nullptr, "common_clear_btn");
    b.button("ClearBtn", &W::ClearSelect);

    b.object("GetResolveWnd", &W::GetResolveWnd).setActive(false);
    auto& shrink = b.add<Velmo::UI::TweenScale>("GetResolveWnd/GetResolveMenu", &W::ResultTweenS);
    // Off until ShowResult plays it, so the menu does not shrink when the preview merely opens.
    shrink.setEnabled(false);
    b.object("GetResolveWnd/GetResolveMenu", &W::GetResolveMenu);
    b.label("GetResolveWnd/GetResolveMenu/ResolveWndTitle", &W::ResolveWndTitle);
    b.label("GetResolveWnd/GetResolveMenu/ResolveWndSwitchText", &W::ResolveWndSwitchText);
    b.label("GetResolveWnd/GetResolveMenu/ResolveSelectAmount", &W::ResolveSelectAmount);
    b.image("GetResolveWnd/GetResolveMenu/ResolveWndOkBtn", nullptr, "common_ok_btn");
    b.button("GetResolveWnd/GetResolveMenu/ResolveWndOkBtn", &W::StartResolve);
    b.object("GetResolveWnd/GetResolveMenu/ResolveWndOkBtn", &W::ResolveWndOkBtn);
    b.image("GetResolveWnd/GetResolveMenu/ResolveWndCancelBtn", nullptr, "common_cancel_btn");
    b.button("GetResolveWnd/GetResolveMenu/ResolveWndCancelBtn", &W::ResolveWndCancel);
    b.object("GetResolveWnd/GetResolveMenu/ResolveWndCancelBtn", &W::ResolveWndCancelBtn);
    b.object("GetResolveWnd/GetResolveMenu/GetItems", &W::m_GetItemTrans);

    b.object("CheckWnd", &W::CheckWnd).setActive(false);
    b.label("CheckWnd/CheckTitle", &W::CheckTitle);
    b.label("CheckWnd/CheckWord", &W::CheckWord);
    b.image("CheckWnd/OkBtn", nullptr, "common_ok_btn");
    // OK here goes to SendResolve and not StartResolve, which would work out the same warning and
    // show it again.
    b.button("CheckWnd/OkBtn", &W::SendResolve);
    b.image("CheckWnd/CancelBtn", nullptr, "common_cancel_btn");
    b.button("CheckWnd/CancelBtn", &W::CloseCheckWnd);

    b.object("ResolveAniPart", &W::ResolveAniPart).setActive(false);

    SceneObject& row = b.object("Templates/MultiCrystaResolveObj");
    BuildRow(row);
    row.setActive(false);
    list.cellTemplate = &row;
    SceneObject& resolve = b.object("Templates/ResolveAni", &W::ResolveAniPrefab);
    Animator& animator = resolve.addComponent<Animator>();
    // The state lasts as long as ShowResult waits, so a change to AnimationSeconds keeps the
    // effect and the popup in step.
    animator.addState({"Play", W::AnimationSeconds, false, {}});
    animator.play("Play");
    b.bindTemplate("Templates/GetItemObj", BuildGetItemObj, &W::GetItemObjPrefab).sceneObject().setActive(true);
    b.bindTemplate("Templates/FilterWnd", BuildFilterWnd, &W::FilterWndPrefab).sceneObject().setActive(true);
    // The parent is switched off last and hides all templates at once. Those left active
    // themselves stay unseen here, yet can show as soon as a copy is placed under an active
    // parent.
    b.object("Templates").setActive(false);
}
