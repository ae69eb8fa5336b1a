/*
 * Runs the crystal combine page: a filtered, sorted list from which two materials are picked, a
 * check window that shows their recipe and price, and the request and effect that follow.
 * SetCrystalObj builds AllCrystals, and the recycling list pulls rows from it through cellCount
 * and fillCell. Clicking a cell sets SelectMaterialA, then SelectMaterialB, which opens the check
 * window; ClickCombinBtn sends the pair. SelectMaterialA, SelectMaterialB and CanCombineInfo
 * decide how cells are drawn, so a change to them needs a ReloadList. Initialize fills Options,
 * which the sort popup and SortChange rely on.
 */
#include "equipment/CrystalCombineWnd.h"

#include <algorithm>
#include <cmath>

#include "ui/Items/ItemAtlases.h"
#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "app/Screens/ChangeMask.h"
#include "app/Screens/MainScreen.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Rendering/Material.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Animator.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/WindowBuilder.h"
#include "equipment/CrystalWorkshopRules.h"
#include "equipment/style/CrystalInfoWnd.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ItemSystem/Protocols/ItemProtocols.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/GUIExtensions.h"
#include "ui/Kit/Bound.h"
#include "ui/Pagers/FilterWnd.h"
#include "ui/Rewards/SingleGetItem.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using GameCore::ItemSystem::CrystalSetting;
using GameCore::ItemSystem::ItemSetting;
using GameCore::ItemSystem::ItemType;
using GameCore::ItemSystem::Protocols::C2M_CombineCrystal;
using GameCore::ItemSystem::Protocols::M2C_CombineCrystal;
using Text = GameCore::GameSettingContextExtensions;

namespace {

// Text ids by sort option: the position is the SortIndex that CompareOption switches on, so 5465
// at index 10 labels the Skill comparison, and the order here must follow those cases.
constexpr uint32_t OptionTexts[] = {5418, 5419, 5420, 5421, 5422, 5423, 5424, 5425, 5426, 5427, 5465, 5428};

void SetActive(const Ref<SceneObject>& object, bool on) {
    if (object) object->setActive(on);
}
void SetText(const Ref<Label>& label, const std::string& text) {
    if (label) label->setText(text);
}

const CrystalWorkshop::Store* Items() {
    return dynamic_cast<const CrystalWorkshop::Store*>(GData::Find(StoreSlot::ItemManager));
}
uint32_t Money() { return GData::CoinManager().Money(); }

std::vector<StyleItemPtr> Held(const CrystalWorkshop::Store& store) {
    std::vector<StyleItemPtr> all;
    for (const auto& item : store.Datas()) all.push_back(item);
    return all;
}

const ItemSetting* ItemRow(uint32_t id) {
    const auto& table = GData::Settings().Item;
    return table ? table->Find(id) : nullptr;
}
const CrystalSetting* CrystalRow(uint32_t id) {
    const auto& table = GData::Settings().Crystal;
    return table ? table->Find(id) : nullptr;
}

template <class T>
int Compare(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// The option's own keys, in order; 0 when they are all equal.
int CompareOption(int32_t index, const CrystalSetting& a, const CrystalSetting& b) {
    int c = 0;
    switch (index) {
    case 0: c = Compare(a.Rank, b.Rank); break;
    case 1:
        c = Compare(a.HPAdd, b.HPAdd);
        if (c == 0) c = Compare(a.HPRate, b.HPRate);
        break;
    case 2:
        c = Compare(a.AtkAdd, b.AtkAdd);
        if (c == 0) c = Compare(a.AtkRate, b.AtkRate);
        break;
    case 3: c = Compare(a.SpeedAdd, b.SpeedAdd); break;
    case 4: c = Compare(a.DefRate, b.DefRate); break;
    case 5: c = Compare(a.CritRate, b.CritRate); break;
    case 6: c = Compare(a.CritDamageRate, b.CritDamageRate); break;
    case 7: c = Compare(a.AntiCritRate, b.AntiCritRate); break;
    case 8: c = Compare(a.NegativeBuffHitRate, b.NegativeBuffHitRate); break;
    case 9: c = Compare(a.AntiNegativeBuffRate, b.AntiNegativeBuffRate); break;
    case 10: c = Compare(a.Skill != 0, b.Skill != 0); break;
    default: break;
    }
    // Equal keys fall back to CombineTimes, and since that result is returned the same way, a
    // reversed sort reverses this tie-break too.
    return c != 0 ? c : Compare(a.CombineTimes, b.CombineTimes);
}

void DrawCrystal(const Ref<Image>& picture, const ItemKit::AtlasPtr& atlas, const ItemSetting& item) {
    if (!picture) return;
    picture->sceneObject().setActive(true);
    ItemKit::DrawIcon(*picture, atlas, Velmo::StrOrEmpty(item.Icon), 1.0f);
}

}  // namespace

std::optional<std::vector<StyleItemPtr>> OrderCombineCrystals(std::span<const StyleItemPtr> items,
                                                              const GameCore::GameSettingContext& settings,
                                                              const std::vector<int32_t>& ranks, int32_t sortIndex,
                                                              bool isReverse) {
    // An index outside the sortable options yields nullopt, which SetCrystalObj takes as keeping
    // the present order; an empty vector instead means that nothing passed the filters.
    if (sortIndex < 0 || sortIndex >= CrystalCombineWnd::KeepOrderIndex) return std::nullopt;
    struct Entry {
        StyleItemPtr Item;
        const CrystalSetting* Crystal;
        bool Combinable;
    };
    std::vector<Entry> entries;
    for (const StyleItemPtr& item : items) {
        if (!item || item->Amount != 1) continue;
        const ItemSetting* row = settings.Item ? settings.Item->Find(item->ItemId) : nullptr;
        const CrystalSetting* crystal = settings.Crystal ? settings.Crystal->Find(item->ItemId) : nullptr;
        if (!row || row->ItemType != ItemType::Crystal || !crystal) continue;
        // An empty ranks list filters nothing; {2, 4} lets ranks 2 and 4 through.
        if (!ranks.empty() && std::find(ranks.begin(), ranks.end(), crystal->Rank) == ranks.end()) continue;
        entries.push_back(
            {item, crystal, GameCore::ItemSystem::CrystalCombineSetting::GetCombinations(item->ItemId) != nullptr});
    }
    std::stable_sort(entries.begin(), entries.end(), [sortIndex, isReverse](const Entry& a, const Entry& b) {
        // Combinable crystals lead in both directions, since isReverse touches only the option's
        // comparison. Ranks 3 and 5 combinable and 9 not, sorted by rank in reverse, give 5, 3, 9.
        // Full ties go by ascending ItemId, and copies of one item keep the order they came in,
        // thanks to the stable sort.
        if (a.Combinable != b.Combinable) return a.Combinable;
        const int c = CompareOption(sortIndex, *a.Crystal, *b.Crystal);
        if (c != 0) return isReverse ? c > 0 : c < 0;
        return a.Item->ItemId < b.Item->ItemId;
    });
    std::vector<StyleItemPtr> out;
    out.reserve(entries.size());
    for (const Entry& e : entries) out.push_back(e.Item);
    return out;
}

// ---- page

void CrystalCombineWnd::Initialize() {
    Options.clear();
    for (uint32_t id : OptionTexts) Options.push_back(Text::GetString(GData::Settings(), id));
    SortIndex = 0;
    SetText(SortText, Options[0]);
    m_CrystalSelectData.emplace();
}

void CrystalCombineWnd::SetData() {
    SetText(AllMoney, std::to_string(Money()));
    if (!m_CrystalSelectData) m_CrystalSelectData.emplace();
    // Set ahead of CloseCheckWnd and SetCrystalObj, because both reload the scroller, which then
    // asks its data source for rows.
    if (Scroller) Scroller->setDataSource(*this);
    for (size_t i = 0; i < RankSelectBtns.size(); ++i) {
        const auto rank = static_cast<int32_t>(i) + 1;
        const auto& ranks = m_CrystalSelectData->RankSelect;
        if (RankSelectBtns[i])
            RankSelectBtns[i]->SetData(std::find(ranks.begin(), ranks.end(), rank) != ranks.end(),
                                       SelectBtn::SelectType::BADGERANK, rank,
                                       Kit::Bound(*this, &CrystalCombineWnd::ClickRank), nullptr);
    }
    DrawAllBtn();
    SelectMaterialA = SelectMaterialB = nullptr;
    CloseCheckWnd();
    SetCrystalObj();
}

void CrystalCombineWnd::DrawAllBtn() {
    if (AllBtn)
        AllBtn->sprite = m_CrystalSelectData && !m_CrystalSelectData->RankSelect.empty() ? AllNotSelect : AllSelect;
}

// The option without an order keeps the list as last built, but never a record the store dropped
// (a consumed material must not stay pickable and be sent again) nor one it replaced.
void CrystalCombineWnd::SetCrystalObj() {
    if (!m_CrystalSelectData) m_CrystalSelectData.emplace();
    const CrystalWorkshop::Store* store = Items();
    if (!store) {
        AllCrystals.clear();
    } else if (auto ordered = OrderCombineCrystals(Held(*store), GData::Settings(), m_CrystalSelectData->RankSelect,
                                                   SortIndex, m_CrystalSelectData->IsReverse)) {
        AllCrystals = std::move(*ordered);
    } else {
        // HeldOnly comes first so that the GetItem lookups below find each record by its UniqueId.
        // Neither the rank filter nor the direction is applied on this path, so changing them does
        // not reorder or narrow the list.
        AllCrystals = CrystalWorkshop::HeldOnly(AllCrystals, *store);
        for (StyleItemPtr& item : AllCrystals) item = store->GetItem(item->UniqueId);
    }
    SetActive(NoCrystalInfo, AllCrystals.empty());
    ReloadList();
}

void CrystalCombineWnd::ReloadList() {
    if (!Scroller) return;
    // A NaN offset would stay NaN through further arithmetic, so it is reset before the reload
    // computes anything from it.
    if (std::isnan(Scroller->scrollOffset())) Scroller->setScrollOffset(0.0f);
    Scroller->reload();
    // Parked rows give up their names, so a path names the row shown.
    SceneObject& content = Scroller->content ? *Scroller->content : Scroller->sceneObject();
    for (size_t i = 0; i < content.childCount(); ++i) {
        SceneObject& row = content.child(i);
        if (!row.activeSelf() && row.getComponent<MultiCrystalCombineObj>() && &row != Scroller->cellTemplate.get())
            row.setName("ParkedRow");
    }
}

// Rounds up: if a row takes 5, 11 crystals give (11 + 4) / 5 = 3 rows and an empty list gives 4 /
// 5 = 0. The value has to match MultiCrystalCombineObj::NumberOfCells, or rows would skip or
// repeat crystals.
int CrystalCombineWnd::cellCount() const {
    return static_cast<int>((AllCrystals.size() + NumberOfCellsPerRow - 1) / NumberOfCellsPerRow);
}

void CrystalCombineWnd::fillCell(SceneObject& cell, int index) {
    auto* row = cell.getComponent<MultiCrystalCombineObj>();
    if (!row || index < 0) return;
    cell.setName("Row" + std::to_string(index));
    // CanCombineInfo is handed over only while A is chosen: clearing A through the release button,
    // for one, leaves the old recipes in it, and they must not steer the marks.
    row->SetData(AllCrystals, static_cast<size_t>(index) * NumberOfCellsPerRow,
                 Kit::Bound(*this, &CrystalCombineWnd::ClickCrystalObj),
                 Kit::Bound(*this, &CrystalCombineWnd::LongPressCrystalObj), SelectMaterialA, SelectMaterialB,
                 SelectMaterialA ? &CanCombineInfo : nullptr);
}

// Rebuilds the filter from the state of the buttons instead of toggling one rank, so the filter
// cannot drift from what the buttons show.
void CrystalCombineWnd::ClickRank() {
    if (!m_CrystalSelectData) m_CrystalSelectData.emplace();
    std::vector<int32_t> ranks;
    for (const auto& button : RankSelectBtns)
        if (button && button->IsClick()) ranks.push_back(button->Target());
    m_CrystalSelectData->RankSelect = std::move(ranks);
    DrawAllBtn();
    SetCrystalObj();
}

// Empties the filter directly and then unselects the buttons, so that a later ClickRank, which
// reads the buttons, does not bring old ranks back.
void CrystalCombineWnd::ClickAllRankBtn() {
    if (!m_CrystalSelectData) m_CrystalSelectData.emplace();
    m_CrystalSelectData->RankSelect.clear();
    DrawAllBtn();
    for (auto& button : RankSelectBtns)
        if (button) button->SetSelect(false);
    SetCrystalObj();
}

void CrystalCombineWnd::ClickReverseBtn() {
    if (!m_CrystalSelectData) m_CrystalSelectData.emplace();
    m_CrystalSelectData->IsReverse = !m_CrystalSelectData->IsReverse;
    if (ReversePic)
        ReversePic->transform().setLocalEulerAngles({0.0f, 0.0f, m_CrystalSelectData->IsReverse ? 180.0f : 0.0f});
    SetCrystalObj();
}

void CrystalCombineWnd::ClickSelectSort() {
    // A popup that is still open is destroyed first, so they do not pile up; the reference is
    // nulled at once because the missing-prefab return below would otherwise leave it set to the
    // old popup.
    if (m_FilterWnd) destroy(&m_FilterWnd->sceneObject());
    m_FilterWnd = nullptr;
    if (!FilterWndPrefab) return;
    FilterWnd& popup = sceneObject().scene()->instantiate(*FilterWndPrefab, &sceneObject());
    popup.sceneObject().setName("FilterWnd");
    popup.sceneObject().setActive(true);
    popup.SetData(Text::GetString(GData::Settings(), SortTitleText), Options, SortIndex,
                  Kit::Bound(*this, &CrystalCombineWnd::SortChange));
    m_FilterWnd = &popup;
}

void CrystalCombineWnd::SortChange(int32_t index) {
    if (index == SortIndex || index < 0 || index >= static_cast<int32_t>(Options.size())) return;
    SortIndex = index;
    SetCrystalObj();
    SetText(SortText, Options[static_cast<size_t>(SortIndex)]);
}

void CrystalCombineWnd::ClickCrystalObj(CrystalObj& cell) {
    // Held in a local of its own, because ReloadList refills the cells and may give this one
    // another crystal.
    const StyleItemPtr crystal = cell.m_Crystal;
    if (!crystal || !ItemRow(crystal->ItemId) || !CrystalRow(crystal->ItemId)) return;
    // The first click needs a recipe for the crystal and makes it A; a click on A takes it back; a
    // click on another crystal makes that one B and opens the check window. Choosing A copies its
    // recipes into CanCombineInfo, which fillCell and OpenCheckWnd read from then on.
    if (!SelectMaterialA) {
        const auto* recipes = Recipe::GetCombinations(crystal->ItemId);
        if (!recipes) return;
        SelectMaterialA = crystal;
        CanCombineInfo = *recipes;
    } else if (SameItem(crystal, SelectMaterialA)) {
        SelectMaterialA = nullptr;
        CanCombineInfo = {};
    } else {
        SelectMaterialB = crystal;
        OpenCheckWnd();
    }
    ReloadList();
}

// Fills the check window and shows it last, so an early return leaves a hidden window hidden. Both
// materials need an item row and a crystal row.
void CrystalCombineWnd::OpenCheckWnd() {
    if (!SelectMaterialA || !SelectMaterialB) return;
    const ItemSetting* itemA = ItemRow(SelectMaterialA->ItemId);
    const ItemSetting* itemB = ItemRow(SelectMaterialB->ItemId);
    const CrystalSetting* crystalA = CrystalRow(SelectMaterialA->ItemId);
    const CrystalSetting* crystalB = CrystalRow(SelectMaterialB->ItemId);
    if (!itemA || !itemB || !crystalA || !crystalB) return;
    DrawCrystal(SelectCrystalAPic, CrystalAtlas, *itemA);
    SetText(CrystalAName, std::string(Velmo::StrOrEmpty(crystalA->Name)));
    SetText(CrystalARank, std::to_string(crystalA->Rank));
    SetActive(CrystalARankObj, true);
    DrawCrystal(SelectCrystalBPic, CrystalAtlas, *itemB);
    SetText(CrystalBName, std::string(Velmo::StrOrEmpty(crystalB->Name)));
    SetText(CrystalBRank, std::to_string(crystalB->Rank));
    SetActive(CrystalBRankObj, true);

    const uint32_t a = SelectMaterialA->ItemId, b = SelectMaterialB->ItemId;
    // Cleared before the search so that a pair without a recipe leaves nothing for ClickCombinBtn
    // to send. The match ignores order: recipe 10 + 20 fits A = 20, B = 10 as well.
    CrystalCombineXml = nullptr;
    for (const auto& [id, recipe] : CanCombineInfo)
        if (recipe && ((recipe->CrystalMaterialA == a && recipe->CrystalMaterialB == b) ||
                       (recipe->CrystalMaterialA == b && recipe->CrystalMaterialB == a))) {
            CrystalCombineXml = recipe;
            break;
        }
    if (!CrystalCombineXml) return;

    // Both are unsigned, so money - cost is taken only when the money covers it: 800 against 500
    // leaves 300, while 300 against 500 would wrap round to a huge number and shows an empty text
    // instead.
    const uint32_t money = Money(), cost = CrystalCombineXml->CostMoney;
    if (NeedMoney) {
        NeedMoney->setText(std::to_string(cost));
        GUIExtensions::SetHexColor(*NeedMoney, money < cost ? ShortColor : "FFFFFF");
    }
    SetText(BeforeMoney, std::to_string(money));
    // Short of money the combine is refused, so there is no after to show.
    SetText(AfterMoney, money < cost ? std::string() : std::to_string(money - cost));

    const CrystalWorkshop::Store* store = Items();
    // The recipe's Id doubles as the item id of the crystal it makes. When the store reports it as
    // combined before, the result is shown in full; otherwise the question mark and the unknown
    // text stand in for it.
    if (store && store->AlreadyCombineCrystal(CrystalCombineXml->Id)) {
        const CrystalSetting* made = CrystalRow(CrystalCombineXml->Id);
        const ItemSetting* madeItem = ItemRow(CrystalCombineXml->Id);
        if (!made || !madeItem) return;
        DrawCrystal(CombinCrystalPic, CrystalAtlas, *madeItem);
        SetText(CombinCrystalName, std::string(Velmo::StrOrEmpty(made->Name)));
        SetActive(CombinCrystalRankObj, true);
        SetText(CombinCrystalRank, std::to_string(made->Rank));
    } else {
        if (CombinCrystalPic) {
            CombinCrystalPic->sceneObject().setActive(true);
            CombinCrystalPic->sprite = QuestionMark;
        }
        SetText(CombinCrystalName, Text::GetString(GData::Settings(), UnknownResultText));
        SetText(CombinCrystalRank, "");
    }
    const bool shortOfMoney = money < cost;
    if (CombineBtn) CombineBtn->setInteractable(!shortOfMoney);
    if (CombineBtnPic) CombineBtnPic->material = shortOfMoney ? std::make_shared<Material>(GrayShader) : nullptr;
    SetActive(CheckWnd, true);
    // Pushed at most once, so the single Remove in HideCheckWnd is enough to take it off again.
    if (!m_CheckEscape.Pushed()) m_CheckEscape.Push(Kit::Bound(*this, &CrystalCombineWnd::CloseCheckWnd));
}

// Leaves both materials in place, so after ClickCombinBtn has sent them their marks stay in the
// list while the request is out. CloseCheckWnd is the variant that gives up B.
void CrystalCombineWnd::HideCheckWnd() {
    SetActive(CheckWnd, false);
    m_CheckEscape.Remove();
}

// Drops B but keeps A, so after backing out the player can go on to another partner. Callers that
// want no selection at all null both materials beforehand, and the reload here then clears the
// marks.
void CrystalCombineWnd::CloseCheckWnd() {
    HideCheckWnd();
    SelectMaterialB = nullptr;
    ReloadList();
}

void CrystalCombineWnd::ClickReleaseBtn() {
    SelectMaterialA = SelectMaterialB = nullptr;
    CloseCheckWnd();
    SetCrystalObj();
}

// Unlike ClickReleaseBtn, this redraws the cells without rebuilding AllCrystals.
void CrystalCombineWnd::ClearCombineInfo() {
    SelectMaterialA = SelectMaterialB = nullptr;
    CloseCheckWnd();
}

void CrystalCombineWnd::ClickCombinBtn() {
    // A request still pending blocks another click, so one choice is not sent twice.
    if (CombineRequest.Pending() || !SelectMaterialA || !SelectMaterialB || !CrystalCombineXml) return;
    if (Money() < CrystalCombineXml->CostMoney) return;
    // The pair is checked against the recipe in whichever order it was picked. For recipe 10 + 20
    // with A = 20 the second branch applies and B must be 10; a recipe 10 + 10 takes the first
    // branch and needs B = 10 too.
    const uint32_t a = SelectMaterialA->ItemId, b = SelectMaterialB->ItemId;
    const Recipe& recipe = *CrystalCombineXml;
    if (recipe.CrystalMaterialA == a) {
        if (b != recipe.CrystalMaterialB) return;
    } else if (recipe.CrystalMaterialB == a) {
        if (b != recipe.CrystalMaterialA) return;
    } else {
        return;
    }
    if (!CrystalRow(a) || !CrystalRow(b)) return;
    auto request = std::make_shared<C2M_CombineCrystal>();
    request->CrystalId = recipe.Id;
    // Unique ids name the very records picked, as several held ones can share an ItemId. They go
    // out in picking order, which may be the reverse of the recipe's.
    request->MaterialCrystalA = SelectMaterialA->UniqueId;
    request->MaterialCrystalB = SelectMaterialB->UniqueId;
    if (!CombineRequest.Send<M2C_CombineCrystal>(request,
                                                 {.OnTimeout = Kit::Bound(*this, &CrystalCombineWnd::CombineFailed)}))
        return;
    HideCheckWnd();
}

void CrystalCombineWnd::CombineFailed() { CloseCheckWnd(); }

void CrystalCombineWnd::CombineCrystalCallBack(const StyleItemPtr& crystal) { startRoutine(PlayEffect(crystal)); }

// The crystal comes by value: the coroutine can outlive the callback that started it, and a
// reference could dangle after the first co_await.
Routine CrystalCombineWnd::PlayEffect(StyleItemPtr crystal) {
    SetActive(EffectMask, true);
    if (CombineEffect) destroy(CombineEffect.get());
    CombineEffect = nullptr;
    if (CombineEffectPrefab) {
        SceneObject& effect = sceneObject().scene()->instantiate(*CombineEffectPrefab, &sceneObject());
        effect.setName("CombineEffect");
        effect.setActive(true);
        CombineEffect = &effect;
    }
    if (GData::Sound && CombineSound) CombineSoundPlayer = GData::Sound->PlaySound(CombineSound, false, 1.0f);
    // Waits frame by frame until the animation has run through. Clicking the mask calls
    // SkipEffect, which nulls CombineEffect and so ends the loop as well; without a prefab or an
    // Animator there is no wait at all.
    while (CombineEffect) {
        const Animator* animator = CombineEffect->getComponent<Animator>();
        if (!animator || animator->normalizedTime() >= 1.0f) break;
        co_await NextFrame{};
    }
    SkipEffect();
    if (!crystal || !GetItemPart) co_return;
    auto prefab = AssetCatalogue::instance().load<Prefab>(SingleGetItem::Path);
    const SingleGetItem* source = prefab ? prefab->component<SingleGetItem>() : nullptr;
    if (!source) co_return;
    SingleGetItem& popup = ComponentExtension::Duplicate(*source, GetItemPart.get(), false);
    auto item = std::make_shared<SingleGetItem::GetItem>();
    item->ItemId = crystal->ItemId;
    item->Amount = 1;
    // Given its item before it is activated, so the popup has its data by the time it comes up.
    popup.Item = std::move(item);
    popup.sceneObject().setActive(true);
}

// Both a click on the mask and the normal end of PlayEffect come through here, so after a skip it
// runs twice and the null checks matter. The materials are dropped before the list is rebuilt, and
// money and AllCrystals are read afresh because a combine changes both.
void CrystalCombineWnd::SkipEffect() {
    SetActive(EffectMask, false);
    if (CombineSoundPlayer) CombineSoundPlayer->DestroySound();
    CombineSoundPlayer = nullptr;
    if (CombineEffect) destroy(CombineEffect.get());
    CombineEffect = nullptr;
    SelectMaterialA = SelectMaterialB = nullptr;
    CloseCheckWnd();
    SetText(AllMoney, std::to_string(Money()));
    SetCrystalObj();
}

void CrystalCombineWnd::LongPressCrystalObj(CrystalObj& cell) {
    if (cell.m_Crystal) CrystalInfoWnd::Open(cell.m_Crystal);
}

// The escape handler is bound to this window and the sound is played by GData::Sound, so both are
// let go here and do not outlast the window.
void CrystalCombineWnd::onDestroy() {
    m_CheckEscape.Remove();
    if (CombineSoundPlayer) CombineSoundPlayer->DestroySound();
    CombineSoundPlayer = nullptr;
}

// ---- template

namespace {

// The two materials and the result share this layout. The rank label sits under RankObj, which
// starts hidden until OpenCheckWnd shows it.
void BuildMaterial(WindowBuilder<CrystalCombineWnd>& b, const std::string& side,
                   Velmo::Engine::AssetRef<Image> CrystalCombineWnd::*pic, AssetRef<Label> CrystalCombineWnd::*name,
                   Velmo::Engine::AssetRef<Label> CrystalCombineWnd::*rank,
                   AssetRef<SceneObject> CrystalCombineWnd::*rankObj) {
    const std::string base = "CheckWnd/" + side + "/";
    b.image(base + "Pic", pic);
    b.label(base + "Name", name);
    b.object(base + "RankObj", rankObj).setActive(false);
    b.label(base + "RankObj/Rank", rank);
}

}  // namespace

void BuildCrystalCombineWnd(SceneObject& root) {
    using W = CrystalCombineWnd;
    WindowBuilder<W> b(root);
    RecyclingList& scroller = b.add<RecyclingList>("Scroller", &W::Scroller);
    scroller.cellSize = {760.0f, W::RowHeight};
    scroller.transform().setSize({760.0f, 4.0f * W::RowHeight});
    SceneObject& row = b.object("Scroller/RowTemplate");
    BuildMultiCrystalCombineObj(row);
    row.setActive(false);
    scroller.cellTemplate = &row;
    b.image("NoCrystalInfo", nullptr, "crystal_list_empty");
    b.object("NoCrystalInfo", &W::NoCrystalInfo).setActive(false);
    b.label("AllMoney", &W::AllMoney);
    b.label("SortText", &W::SortText);
    b.image("SortBtn", nullptr, "common_sort_btn");
    b.button("SortBtn", &W::ClickSelectSort);
    b.image("ReverseBtn", nullptr, "common_reverse_btn");
    b.button("ReverseBtn", &W::ClickReverseBtn);
    b.image("ReverseBtn/ReversePic", nullptr, "common_reverse_arrow");
    b.object("ReverseBtn/ReversePic", &W::ReversePic);
    b.image("ReleaseBtn", nullptr, "crystal_release_btn");
    b.button("ReleaseBtn", &W::ClickReleaseBtn);
    b.image("AllBtn", &W::AllBtn);
    b.window().AllSelect = WindowBuilder<W>::spriteNamed("All_s");
    b.window().AllNotSelect = WindowBuilder<W>::spriteNamed("All_n");
    b.button("AllBtn", &W::ClickAllRankBtn);
    for (size_t i = 0; i < 5; ++i) {
        const std::string path = "RankSelectBtns/" + std::to_string(i + 1);
        b.append(&W::RankSelectBtns, BuildSelectBtn(b.object(path), SelectBtn::SelectType::BADGERANK));
        // The null handler leaves the click to this binding, which captures just the index and
        // looks the button up when clicked. Index i goes with path i + 1, matching the rank that
        // SetData gives the button.
        b.button(path, nullptr).onClick.bind(b.window(), [i](W& w) {
            if (i < w.RankSelectBtns.size() && w.RankSelectBtns[i]) w.RankSelectBtns[i]->ClickBtn();
        });
    }

    b.object("CheckWnd", &W::CheckWnd).setActive(false);
    BuildMaterial(b, "MaterialA", &W::SelectCrystalAPic, &W::CrystalAName, &W::CrystalARank, &W::CrystalARankObj);
    BuildMaterial(b, "MaterialB", &W::SelectCrystalBPic, &W::CrystalBName, &W::CrystalBRank, &W::CrystalBRankObj);
    BuildMaterial(b, "Result", &W::CombinCrystalPic, &W::CombinCrystalName, &W::CombinCrystalRank,
                  &W::CombinCrystalRankObj);
    b.window().QuestionMark = WindowBuilder<W>::spriteNamed("QuestionMark");
    b.label("CheckWnd/NeedMoney", &W::NeedMoney);
    b.label("CheckWnd/BeforeMoney", &W::BeforeMoney);
    b.label("CheckWnd/AfterMoney", &W::AfterMoney);
    b.image("CheckWnd/CombineBtn", nullptr, "crystal_combine_btn");
    Button& combine = b.button("CheckWnd/CombineBtn", &W::ClickCombinBtn);
    b.bind(&W::CombineBtn, combine);
    b.image("CheckWnd/CombineBtn/CombineBtnPic", &W::CombineBtnPic);
    b.image("CheckWnd/CloseBtn", nullptr, "common_close_btn");
    b.button("CheckWnd/CloseBtn", &W::CloseCheckWnd);

    b.image("EffectMask", nullptr, "common_mask");
    b.button("EffectMask", &W::SkipEffect);
    b.fill("EffectMask");
    b.object("EffectMask", &W::EffectMask).setActive(false);
    b.object("GetItemPart", &W::GetItemPart);
    SceneObject& effect = b.object("Templates/CombineEffect", &W::CombineEffectPrefab);
    Animator& animator = effect.addComponent<Animator>();
    animator.addState({"Play", 1.5f, false, {}});
    animator.play("Play");
    b.window().CombineSound = std::make_shared<AudioClip>("CrystalCombine", 1.5f);
    b.window().CrystalAtlas = ItemAtlases::Crystals();
    b.bindTemplate("Templates/FilterWnd", BuildFilterWnd, &W::FilterWndPrefab).sceneObject().setActive(true);
    // The parent is inactive, so the templates under it stay out of sight even though FilterWnd is
    // itself active; ClickSelectSort and PlayEffect place their copies under the window instead.
    b.object("Templates").setActive(false);
}
