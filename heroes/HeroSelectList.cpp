/*
 * Builds and runs a horizontal strip of hero cards with a filter and sort panel. The choice lives
 * in SelectInfo: SetData loads it from the player preferences, the panel's clicks edit it, and
 * SavePlayerPrefs writes it back. SetSelectHero then has Order turn it into AllHeros and reloads
 * the scroller, which calls fillCell for its cells. BuildHeroSelectList has to create the controls
 * first, and SetData has to run before the strip shows anything. A click on a card travels back
 * through ClickHeroObj to SelectHeroAction.
 */
#include "heroes/HeroSelectList.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/GData.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "core/Text/Format.h"
#include "gamecore/BattleSystem/BattleStyleSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"
#include "gamecore/StageSystem/StageBase/CharacterStageManagerBase.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "heroes/HeroExtensions.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Atlases/Atlases.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Extensions/ListReload.h"
#include "ui/Kit/Caption.h"

using namespace Velmo::Engine;
using namespace GameCore::HeroSystem;
using GameCore::BattleSystem::Model::BattleHero;
using GameCore::HeroSystem::Protocols::Structure::NowBattleStyle;
using SortType = HeroSelectInfo::SortType;

namespace HeroBattleValues {

// Without the stage store the record is built with no stages. Rank and the two styles are read
// from a record as it comes from here; attack, HP and defence are read only after Equip.
std::unique_ptr<BattleHero> Record(const HeroManager::HeroPtr& hero) {
    std::vector<GameCore::BattleSystem::Model::StageDataPtr> stages;
    if (auto* store = dynamic_cast<GameCore::StageSystem::StageBase::CharacterStageManagerBase*>(
            GData::Find(StoreSlot::StageManager)))
        for (const auto& stage : store->Datas()) stages.push_back(stage);
    return std::make_unique<BattleHero>(GData::Settings(), hero, stages, NowBattleStyle::StyleA);
}

// Adds to a record made by Record. When the item store is absent or the record has no DBHero it
// returns quietly, and the values are then those without equipment.
void Equip(BattleHero& record) {
    auto* items =
        dynamic_cast<GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase*>(GData::Find(StoreSlot::ItemManager));
    if (!items || !record.DBHero) return;
    std::vector<GameCore::BattleSystem::Model::ItemDataPtr> badges, crystals;
    for (const auto& item : items->GetHeroEquipBadge(record.DBHero->UniqueId)) badges.push_back(item);
    for (const auto& item : items->GetHeroEquipCrystal(record.DBHero->UniqueId)) crystals.push_back(item);
    record.InitializeBadge(badges);
    record.InitializeCrystal(crystals);
}

}  // namespace HeroBattleValues

namespace {

// Null when the table is not there or has no such id, as with the two lookups below, so callers
// test the result before using it.
const HeroSetting* HeroRow(uint32_t id) {
    const auto& t = GData::Settings().Hero;
    return t ? t->Find(id) : nullptr;
}
const HeroBookSetting* BookRow(uint32_t id) {
    const auto& t = GData::Settings().HeroBook;
    return t ? t->Find(id) : nullptr;
}
const GameCore::BattleSystem::BattleStyleSetting* StyleRow(uint32_t id) {
    const auto& t = GData::Settings().BattleStyle;
    return t ? t->Find(id) : nullptr;
}

bool Contains(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// An identifier in the order of its text form: three signed groups, then eight unsigned bytes.
struct GuidKey {
    int32_t a = 0;
    int16_t b = 0, c = 0;
    std::array<uint8_t, 8> d{};
    // The defaulted comparison goes through the members in the order they are declared, so moving
    // a, b, c or d changes the sort. The first three are signed: a text starting "ffffffff" gives
    // a = -1 and comes before one starting "00000000". It also supplies the equality that Order's
    // comparison uses.
    auto operator<=>(const GuidKey&) const = default;
};

// Expects the dashed 8-4-4-4-12 hex form. The fixed offsets step over the dashes at 8, 13, 18 and
// 23, and std::stoul throws if a group does not begin with a hex number.
GuidKey KeyOf(const Velmo::Guid& guid) {
    const std::string text = guid.ToString();
    auto hex = [&](size_t at, size_t n) { return static_cast<uint32_t>(std::stoul(text.substr(at, n), nullptr, 16)); };
    GuidKey key;
    key.a = static_cast<int32_t>(hex(0, 8));
    key.b = static_cast<int16_t>(hex(9, 4));
    key.c = static_cast<int16_t>(hex(14, 4));
    // Two digits per byte: 19 and 21 cover the fourth group, then 24 to 34 cover the last group
    // after its dash.
    const size_t starts[8] = {19, 21, 24, 26, 28, 30, 32, 34};
    for (size_t i = 0; i < 8; ++i) key.d[i] = static_cast<uint8_t>(hex(starts[i], 2));
    return key;
}

// One hero while it is being sorted. Order fills only the fields its sort key needs; the others
// stay zero, compare equal and let the next field decide.
struct Keyed {
    HeroInfo info;
    GuidKey guid;
    int64_t first = 0, second = 0;
    float value = 0.0f;  // the defence key
    uint32_t heroId = 0;
};

// The label ids follow the enum's order, so key 0 gives 5241 and key 9 gives 5250.
// HeroSelectListObj::SetData adds to the same base, and both have to change together.
uint32_t LabelOf(SortType key) { return 5241u + static_cast<uint32_t>(key); }

}  // namespace

std::optional<HeroSelectInfo> HeroSelectList::LoadStored() { return PlayerPrefsManager::HeroSelectListInfo(); }

// Asked anew at each SetSelectHero, so a strip already on screen keeps its order until the next
// rebuild.
bool HeroSelectList::GuideOrder() { return static_cast<bool>(GuideWnd::Instance); }

// Works in one pass over the hero store: each hero gets its filter result and sort key and goes
// into one of two groups, which are then sorted separately and joined.
std::vector<HeroInfo> HeroSelectList::Order(const HeroSelectInfo& info, bool guide, std::optional<uint32_t>* label) {
    const auto key = info.SortTarget;
    // The key can come from stored preferences. Outside 0 to 9 nothing is sorted: the heroes keep
    // the store's order, or its reverse, and the label is left alone.
    const bool known = static_cast<int32_t>(key) >= 0 && static_cast<int32_t>(key) <= 9;
    std::vector<Keyed> kept, rest;
    for (const HeroManager::HeroPtr& hero : GData::Get<HeroManager>().Datas()) {
        if (!hero) continue;
        const HeroSetting* row = HeroRow(hero->HeroId);
        const HeroBookSetting* book = row ? BookRow(row->SubGroupID) : nullptr;
        const auto* styleA = row ? StyleRow(row->StyleA) : nullptr;
        const auto* styleB = row ? StyleRow(row->StyleB) : nullptr;
        // A hero whose settings rows are incomplete is left out altogether, not darkened. A book
        // implies a row, so row may be used freely below.
        if (!book || !styleA || !styleB) continue;
        // An empty list lets everything pass; otherwise a hero needs a match in each of the three
        // lists, and either of its two styles will do. With elements {2} and ranks {4, 5}, a group
        // 2 hero of rank 4 passes and one of rank 3 joins the rest. The element test uses the
        // book's Filter group, not row->Element, which the element sort reads.
        const bool pass =
            (info.ElementSelect.empty() || Contains(info.ElementSelect, static_cast<int32_t>(book->Filter))) &&
            (info.RankSelect.empty() || Contains(info.RankSelect, static_cast<int32_t>(row->Rank))) &&
            (info.StyleSelect.empty() || Contains(info.StyleSelect, static_cast<int32_t>(styleA->Style)) ||
             Contains(info.StyleSelect, static_cast<int32_t>(styleB->Style)));
        Keyed k{HeroInfo(hero, !pass), {}, 0, 0, 0.0f, hero->HeroId};
        // The tutorial replaces only the sort key; the filters above still split the heroes.
        if (guide) {
            k.first = row->Cost;
        } else if (known) {
            switch (key) {
            // The order here comes from the unique id alone; no time is read.
            case SortType::GetTime: k.guid = KeyOf(hero->UniqueId); break;
            case SortType::Element: k.first = static_cast<int64_t>(row->Element); break;
            case SortType::Level:
                k.first = hero->Level;
                k.second = hero->Exp;
                break;
            // The sort takes the rank from the battle record, while the filter above and the
            // card's rank picture take row->Rank.
            case SortType::Rank: k.first = static_cast<int64_t>(HeroBattleValues::Record(hero)->Rank()); break;
            case SortType::Favorability:
                k.first = hero->FavorabilityLevel;
                k.second = hero->FavorabilityExp;
                break;
            case SortType::Cost: k.first = row->Cost; break;
            case SortType::Attack:
            case SortType::Defense:
            case SortType::HP: {
                // These three keys need a full record for each hero, and the equipment has to go
                // in before a value is read.
                auto record = HeroBattleValues::Record(hero);
                HeroBattleValues::Equip(*record);
                if (key == SortType::Attack)
                    k.first = record->Atk();
                else if (key == SortType::HP)
                    k.first = record->MaxHP();
                else
                    k.value = record->Def();
                break;
            }
            case SortType::Speed: k.first = row->Speed; break;
            }
        }
        (pass ? kept : rest).push_back(std::move(k));
    }
    // Ascending by the first field that differs, with the hero id as the last tie-break. By level,
    // two heroes at 50 with 120 and 300 experience tie on first, and second puts the 120 ahead.
    auto less = [](const Keyed& a, const Keyed& b) {
        if (a.guid != b.guid) return a.guid < b.guid;
        if (a.first != b.first) return a.first < b.first;
        if (a.second != b.second) return a.second < b.second;
        if (a.value != b.value) return a.value < b.value;
        return a.heroId < b.heroId;
    };
    if (guide || known) {
        // Two copies of one hero can tie on every field, and the stable sort then leaves them in
        // the store's order.
        std::stable_sort(kept.begin(), kept.end(), less);
        std::stable_sort(rest.begin(), rest.end(), less);
        if (!guide && label) *label = LabelOf(key);
        // Reversing turns the tie-breaks round as well: levels 10, 10, 20 with ids 3, 7, 5 come
        // out as ids 5, 7, 3. Each group is reversed by itself, so the passing heroes stay in
        // front. The tutorial's order ignores the direction.
        if (!guide && info.IsReverse) {
            std::reverse(kept.begin(), kept.end());
            std::reverse(rest.begin(), rest.end());
        }
    } else if (info.IsReverse) {
        std::reverse(kept.begin(), kept.end());
        std::reverse(rest.begin(), rest.end());
    }
    std::vector<HeroInfo> out;
    for (auto* group : {&kept, &rest})
        for (auto& k : *group) out.push_back(std::move(k.info));
    return out;
}

// Element 0 of the pair serves the normal, highlighted and disabled looks and element 1 the
// pressed one, which is the order BuildHeroSelectList stores them in.
void HeroSelectList::SetHomeBtn(bool isBack) {
    const auto& pics = isBack ? BackBtnPics : HomeBtnPics;
    if (HomeBtnPic) HomeBtnPic->sprite = pics[0];
    if (HomeBtn) {
        HomeBtn->spriteState.disabled = pics[0];
        HomeBtn->spriteState.highlighted = pics[0];
        HomeBtn->spriteState.pressed = pics[1];
    }
}

// Brings the whole strip in line with the stored choice. SelectInfo has to be loaded first, since
// every step after it draws from it.
void HeroSelectList::SetData() {
    SelectInfo = LoadStored().value_or(HeroSelectInfo{});
    // SPECIAL is not kept as a style filter: it is taken out of a stored choice, and the cleaned
    // choice is saved at once so that the next load no longer finds it.
    if (auto special = std::find(SelectInfo.StyleSelect.begin(), SelectInfo.StyleSelect.end(),
                                 static_cast<int32_t>(GameCore::BattleSystem::StyleType::SPECIAL));
        special != SelectInfo.StyleSelect.end()) {
        SelectInfo.StyleSelect.erase(special);
        PlayerPrefsManager::SetHeroSelectListInfo(SelectInfo);
    }
    for (size_t i = 0; i < RankSelectBtns.size(); ++i) {
        // Button 0 stands for rank 1, so the filter holds ranks counted from 1.
        const int32_t rank = static_cast<int32_t>(i) + 1;
        if (RankSelectBtns[i])
            RankSelectBtns[i]->SetData(Contains(SelectInfo.RankSelect, rank), SelectBtn::SelectType::HERORANK, rank,
                                       nullptr, nullptr);
    }
    DrawMarks();
    DrawSortTabs();
    TurnReversePic();
    // The source has to be in place before SetSelectHero reloads the scroller, and the arrows come
    // last because they depend on the length of the reloaded content.
    if (Scroller) Scroller->setDataSource(*this);
    SetSelectHero();
    FinishDrag();
}

// Mark i belongs to value i + 1, matching the builder, which appends the marks for groups 1 to 7
// and styles 1 to 6 in that order.
void HeroSelectList::DrawMarks() {
    for (size_t i = 0; i < SelectPics.size(); ++i)
        if (SelectPics[i]) SelectPics[i]->setActive(Contains(SelectInfo.ElementSelect, static_cast<int32_t>(i) + 1));
    for (size_t i = 0; i < StyleSelectPics.size(); ++i)
        if (StyleSelectPics[i])
            StyleSelectPics[i]->setActive(Contains(SelectInfo.StyleSelect, static_cast<int32_t>(i) + 1));
}

// Greys out the tab of the current key and enables the others. The position of a tab is its key,
// so the order in which they are appended matters.
void HeroSelectList::DrawSortTabs() {
    for (size_t i = 0; i < SortTabs.size(); ++i)
        if (SortTabs[i])
            SortTabs[i]->setInteractable(static_cast<int32_t>(i) != static_cast<int32_t>(SelectInfo.SortTarget));
}

void HeroSelectList::TurnReversePic() {
    if (ReversePic) ReversePic->transform().setLocalEulerAngles({0.0f, 0.0f, SelectInfo.IsReverse ? 180.0f : 0.0f});
}

// Looks only among the cells now visible, so nothing is clicked when the first card is scrolled
// out of view.
void HeroSelectList::GuideSelectFirstHero() {
    if (!Scroller) return;
    for (const auto& visible : Scroller->visibleCells())
        if (visible.index == 0 && visible.cell)
            if (auto* card = visible.cell->getComponent<HeroSelectListObj>()) {
                card->ClickObj();
                return;
            }
}

void HeroSelectList::ClickHeroObj(const HeroManager::HeroPtr& hero) {
    if (SelectHeroAction && hero) SelectHeroAction(hero);
}

void HeroSelectList::ClickHomeBtn() {
    if (ClickHomeAction) ClickHomeAction();
}

// Moves the strip by six cards, taking the average card length from the content. With 20 cards in
// a content of 3760, one card is 188 and the step 1128. The empty check also keeps the division
// from dividing by zero.
void HeroSelectList::ClickArrow(bool isRightDrag) {
    if (!Scroller || AllHeros.empty()) return;
    const float width = Scroller->contentLength() / static_cast<float>(AllHeros.size());
    const float move = 6.0f * width;
    // The content moves left (the offset grows) for a drag to the right.
    Scroller->setScrollOffset(Scroller->scrollOffset() + (isRightDrag ? move : -move));
    FinishDrag();
}

// Shows an arrow only when more than ArrowEdge of content lies that way from the offset. For a
// content of 3760, the left arrow needs an offset above 601 and the right one an offset below
// 3159, so at 0 only the right arrow shows and at 1128 both do. A content of 601 or less shows
// neither at offset 0.
void HeroSelectList::FinishDrag() {
    if (!Scroller) return;
    const float x = -Scroller->scrollOffset();
    const float width = Scroller->contentLength();
    if (LeftArrow) LeftArrow->setActive(x < -ArrowEdge);
    if (RightArrow) RightArrow->setActive(x > ArrowEdge - width);
}

void HeroSelectList::ClickOpenSelect() {
    if (SortSelectArea) SortSelectArea->setActive(true);
    // ClosePanel takes this entry out again, so code that hides the panel should go through it
    // rather than deactivate the area directly.
    m_SortEscape.Push(Kit::Bound(*this, &HeroSelectList::ClosePanel));
}

void HeroSelectList::ClosePanel() {
    if (SortSelectArea) SortSelectArea->setActive(false);
    m_SortEscape.Remove();
}

namespace {
// Adds a missing value or removes the one found, so a list without duplicates stays that way.
void ToggleValue(std::vector<int32_t>& list, int32_t value) {
    if (auto it = std::find(list.begin(), list.end(), value); it != list.end())
        list.erase(it);
    else
        list.push_back(value);
}
}  // namespace

// Changes the choice and its mark only. The strip keeps its cards until StartSelectAndSort or
// ClickReverseBtn saves and rebuilds.
void HeroSelectList::ClickElement(int32_t group) {
    ToggleValue(SelectInfo.ElementSelect, group);
    DrawMarks();
}

void HeroSelectList::ClickStyle(int32_t style) {
    ToggleValue(SelectInfo.StyleSelect, style);
    DrawMarks();
}

void HeroSelectList::ClickSortTab(int32_t key) {
    if (key == static_cast<int32_t>(SelectInfo.SortTarget)) return;
    SelectInfo.SortTarget = static_cast<SortType>(key);
    DrawSortTabs();
}

// Saving comes first because SavePlayerPrefs is what gathers the ranks from their buttons into
// SelectInfo, and SetSelectHero filters by SelectInfo.
void HeroSelectList::StartSelectAndSort() {
    SavePlayerPrefs();
    SetSelectHero();
    ClosePanel();
}

// Resets the panel without saving or rebuilding; that waits for StartSelectAndSort. The rank
// buttons have to be cleared too, or SavePlayerPrefs would collect their old ranks again.
void HeroSelectList::ClearSelect() {
    SelectInfo = HeroSelectInfo{};
    for (size_t i = 0; i < RankSelectBtns.size(); ++i)
        if (RankSelectBtns[i])
            RankSelectBtns[i]->SetData(false, SelectBtn::SelectType::HERORANK, static_cast<int>(i) + 1, nullptr, nullptr);
    DrawMarks();
    DrawSortTabs();
    // The fresh record sorts ascending, so the arrow says so too.
    TurnReversePic();
}

// Takes effect at once, unlike the panel's toggles. Since it saves through SavePlayerPrefs, other
// changes made in the panel are stored and applied with it.
void HeroSelectList::ClickReverseBtn() {
    SelectInfo.IsReverse = !SelectInfo.IsReverse;
    TurnReversePic();
    SavePlayerPrefs();
    SetSelectHero();
}

// Ranks are held by their buttons while the panel is edited, so they are read from there and the
// rest from SelectInfo. Assigning the result back keeps the choice in use equal to the stored one.
void HeroSelectList::SavePlayerPrefs() {
    HeroSelectInfo info;
    info.ElementSelect = SelectInfo.ElementSelect;
    info.StyleSelect = SelectInfo.StyleSelect;
    for (const auto& btn : RankSelectBtns)
        if (btn && btn->IsClick()) info.RankSelect.push_back(btn->Target());
    info.SortTarget = SelectInfo.SortTarget;
    info.IsReverse = SelectInfo.IsReverse;
    PlayerPrefsManager::SetHeroSelectListInfo(info);
    SelectInfo = info;
}

void HeroSelectList::SetSelectHero() {
    std::optional<uint32_t> label;
    // AllHeros has to be replaced before the reload, because cellCount and fillCell answer from
    // it.
    AllHeros = Order(SelectInfo, GuideOrder(), &label);
    // With no label, under the tutorial's order or an unknown key, the old text stays.
    if (label && SortText)
        SortText->setText(GameCore::GameSettingContextExtensions::GetString(GData::Settings(), *label));
    if (Scroller) ListReload::Reload(*Scroller, true);
}

void HeroSelectList::fillCell(SceneObject& cell, int index) {
    auto* card = cell.getComponent<HeroSelectListObj>();
    if (!card || index < 0 || index >= cellCount()) return;
    // The card gets a pointer into AllHeros, which the next rebuild replaces. SetData reads it
    // only during the call and keeps just the hero pointer.
    card->SetData(&AllHeros[static_cast<size_t>(index)], Kit::Bound(*this, &HeroSelectList::ClickHeroObj),
                  SelectInfo.SortTarget);
}

// Cells are reused for different heroes, so each call sets the marks and pictures both on and off
// instead of relying on what the cell showed before. A card without a hero or its settings rows is
// switched off.
void HeroSelectListObj::SetData(const HeroInfo* info, std::function<void(const HeroManager::HeroPtr&)> action,
                                SortType sortType) {
    if (!info || !info->Hero) {
        sceneObject().setActive(false);
        return;
    }
    ClickAction = std::move(action);
    Hero = info->Hero;
    const HeroSetting* row = HeroRow(Hero->HeroId);
    const HeroBookSetting* book = row ? BookRow(row->SubGroupID) : nullptr;
    if (!book) {
        sceneObject().setActive(false);
        return;
    }
    // The cell may have been switched off for an earlier entry, and the template itself is built
    // inactive.
    sceneObject().setActive(true);
    if (HeroPic) {
        HeroPic->sceneObject().setActive(static_cast<bool>(HeroAtlas));
        if (HeroAtlas) {
            // The picture is named by the book id, so heroes of the same SubGroupID share it. The
            // native size is taken after the sprite is set, since it depends on it.
            HeroPic->sprite = HeroAtlas->getSprite(std::to_string(book->Id));
            HeroPic->setNativeSize();
        }
    }
    HeroExtensions::SetRankPic(row->Rank, Background.get(), BackgroundAtlas, "{0}");
    HeroExtensions::SetRankPic(row->Rank, HeroRank.get(), RankAtlas, "{0}");
    HeroExtensions::SetElement(row->Element, HeroElement.get(), ElementAtlas, "{0}");
    if (HeroName) HeroName->setText(Velmo::StrOrEmpty(row->Name));
    // ExceedTimes of 2 lights marks 0 and 1; values of 5 or more light all five that BuildCard
    // makes.
    for (size_t i = 0; i < ExceedPics.size(); ++i)
        if (ExceedPics[i]) ExceedPics[i]->setActive(static_cast<int32_t>(i) < Hero->ExceedTimes);
    if (Prompt) Prompt->setActive(PlayerPrefsManager::OpenPrompt() && GData::Get<HeroManager>().HeroPrompt(Hero));

    auto record = HeroBattleValues::Record(Hero);
    HeroExtensions::SetStylePic(record->StyleA(), StyleA.get(), StylePicAtlas, "{0}");
    HeroExtensions::SetStylePic(record->StyleB(), StyleB.get(), StylePicAtlas, "{0}");
    // Has to come before the switch below, so that attack, defence and HP include badges and
    // crystals as they do in Order's sort.
    HeroBattleValues::Equip(*record);
    auto text = [](SortType key) {
        return GameCore::GameSettingContextExtensions::GetString(GData::Settings(), 5241u + static_cast<uint32_t>(key));
    };
    if (HeroLevel) {
        // The label shows the value the strip is sorted by, and the level for the first four keys.
        // A key outside the enum matches no case and leaves the text as it was.
        switch (sortType) {
        case SortType::GetTime:
        case SortType::Element:
        case SortType::Level:
        case SortType::Rank: HeroLevel->setText("Lv" + std::to_string(Hero->Level)); break;
        case SortType::Favorability:
            HeroLevel->setText(text(sortType) + " " + std::to_string(Hero->FavorabilityLevel));
            break;
        case SortType::Cost: HeroLevel->setText(text(sortType) + " " + std::to_string(row->Cost)); break;
        case SortType::Attack: HeroLevel->setText(text(sortType) + " " + std::to_string(record->Atk())); break;
        case SortType::Defense:
            HeroLevel->setText(text(sortType) + " " + Velmo::Text::Format("{0}", record->Def()));
            break;
        case SortType::HP: HeroLevel->setText(text(sortType) + " " + std::to_string(record->MaxHP())); break;
        case SortType::Speed: HeroLevel->setText(text(sortType) + " " + std::to_string(row->Speed)); break;
        }
    }
    if (BlackPic) BlackPic->setActive(info->IsNotSelect);
}

void HeroSelectListObj::ClickObj() {
    if (ClickAction) ClickAction(Hero);
}

namespace {

void BuildCard(SceneObject& cell) {
    WindowBuilder<HeroSelectListObj> c(cell);
    HeroSelectListObj& card = c.window();
    card.ElementAtlas = Atlases::Named("HeroElementAtlas", Atlases::ElementWords());
    card.RankAtlas = Atlases::Named("HeroRankAtlas", Atlases::RankWords());
    card.BackgroundAtlas = Atlases::Named("HeroRankBackgroundAtlas", Atlases::RankWords());
    card.StylePicAtlas = Atlases::Named("HeroListStyleAtlas", Atlases::StyleWords());
    card.HeroAtlas = Atlases::FromTables("HeroBookAtlas", Atlases::Columns::HeroBooks);
    c.image("Background", &HeroSelectListObj::Background);
    c.image("HeroPic", &HeroSelectListObj::HeroPic);
    c.image("HeroElement", &HeroSelectListObj::HeroElement);
    c.image("HeroRank", &HeroSelectListObj::HeroRank);
    c.image("StyleA", &HeroSelectListObj::StyleA);
    c.image("StyleB", &HeroSelectListObj::StyleB);
    c.label("HeroLevel", &HeroSelectListObj::HeroLevel);
    c.label("HeroName", &HeroSelectListObj::HeroName);
    // The darkening lies over the whole card.
    Image& black = c.image("BlackPic", nullptr, "common_white");
    // Black at 60 percent opacity, stretched over the card by the Fill mode, so a hero that fails
    // the filters can still be made out beneath it.
    black.color = Color(0.0f, 0.0f, 0.0f, 0.6f);
    black.transform().setRectMode(Transform::RectMode::Fill);
    c.object("BlackPic", &HeroSelectListObj::BlackPic).setActive(false);
    // The marks are appended in order because SetData compares their position with ExceedTimes.
    for (int i = 0; i < 5; ++i) {
        SceneObject& mark = c.image("ExceedPics/" + std::to_string(i), nullptr, "hero_exceed_star").sceneObject();
        mark.setActive(false);
        c.append(&HeroSelectListObj::ExceedPics, mark);
    }
    c.image("Prompt", nullptr, "common_red_dot");
    c.object("Prompt", &HeroSelectListObj::Prompt).setActive(false);
    c.button("", &HeroSelectListObj::ClickObj);
}

}  // namespace

void BuildHeroSelectList(SceneObject& root) {
    WindowBuilder<HeroSelectList> b(root);
    HeroSelectList& list = b.window();
    list.BackBtnPics = {std::make_shared<Sprite>("BackBtn"), std::make_shared<Sprite>("BackBtn_Pressed")};
    list.HomeBtnPics = {std::make_shared<Sprite>("HomeBtn"), std::make_shared<Sprite>("HomeBtn_Pressed")};
    b.button("HomeBtn", &HeroSelectList::ClickHomeBtn, &HeroSelectList::HomeBtn);
    // The result of getComponent is dereferenced unchecked, so the button has to be built before
    // this line for its Image to exist.
    b.bind(&HeroSelectList::HomeBtnPic, *b.object("HomeBtn").getComponent<Image>());
    b.label("SortText", &HeroSelectList::SortText);
    b.image("LeftArrow", nullptr, "common_arrow_left");
    b.button("LeftArrow", nullptr).onClick.bind(list, [](HeroSelectList& l) { l.ClickArrow(false); });
    b.bind(&HeroSelectList::LeftArrow, b.object("LeftArrow"));
    b.image("RightArrow", nullptr, "common_arrow_right");
    b.button("RightArrow", nullptr).onClick.bind(list, [](HeroSelectList& l) { l.ClickArrow(true); });
    b.bind(&HeroSelectList::RightArrow, b.object("RightArrow"));
    b.image("OpenSelectBtn", nullptr, "hero_filter_btn");
    b.button("OpenSelectBtn", &HeroSelectList::ClickOpenSelect);
    b.button("ReverseBtn", &HeroSelectList::ClickReverseBtn);
    b.image("ReverseBtn/ReversePic", nullptr, "hero_sort_arrow");
    b.object("ReverseBtn/ReversePic", &HeroSelectList::ReversePic);

    RecyclingList& scroller = b.add<RecyclingList>("Scroller", &HeroSelectList::Scroller);
    scroller.vertical = false;
    scroller.cellSize = {HeroSelectList::CellWidth, 300.0f};
    scroller.transform().setSize({1280.0f, 300.0f});
    SceneObject& cell = b.object("Scroller/HeroObj");
    BuildCard(cell);
    // The template is only a pattern for the cells; SetData switches a card on once it has a hero
    // to show.
    cell.setActive(false);
    scroller.cellTemplate = &cell;

    SceneObject& panel = b.object("SortSelectArea", &HeroSelectList::SortSelectArea);
    // The filter panel opens over the whole list: its toggles are laid out in it, not among the
    // list's own controls.
    panel.transform().setSize({1280.0f, 720.0f});
    // The toggles run in the order DrawMarks counts in, and each click handler captures its own
    // group by value because the loop variable is gone by the time it runs.
    for (int32_t group = 1; group <= 7; ++group) {
        const std::string path = "SortSelectArea/Element/" + std::to_string(group);
        const std::string_view word = HeroExtensions::ElementWord(static_cast<Element>(group));
        b.image(path, nullptr, "Filter_" + std::string(word));
        b.button(path, nullptr).onClick.bind(list, [group](HeroSelectList& l) { l.ClickElement(group); });
        SceneObject& mark = b.image(path + "/Select", nullptr, "hero_filter_select").sceneObject();
        mark.setActive(false);
        b.append(&HeroSelectList::SelectPics, mark);
    }
    for (int32_t style = 1; style <= 6; ++style) {
        const std::string path = "SortSelectArea/Style/" + std::to_string(style);
        const std::string_view word = HeroExtensions::StyleWord(static_cast<GameCore::BattleSystem::StyleType>(style));
        b.image(path, nullptr, "Filter_" + std::string(word));
        b.button(path, nullptr).onClick.bind(list, [style](HeroSelectList& l) { l.ClickStyle(style); });
        SceneObject& mark = b.image(path + "/Select", nullptr, "hero_filter_select").sceneObject();
        mark.setActive(false);
        b.append(&HeroSelectList::StyleSelectPics, mark);
    }
    for (size_t i = 0; i < 5; ++i) {
        const std::string path = "SortSelectArea/Rank/" + std::to_string(i + 1);
        b.append(&HeroSelectList::RankSelectBtns, BuildSelectBtn(b.object(path), SelectBtn::SelectType::HERORANK));
        // The button is looked up by index at the time of the click. Its state is read later, by
        // SavePlayerPrefs.
        b.button(path, nullptr).onClick.bind(list, [i](HeroSelectList& l) {
            if (i < l.RankSelectBtns.size() && l.RankSelectBtns[i]) l.RankSelectBtns[i]->ClickBtn();
        });
    }
    // The same range that Order accepts as known keys. A new key needs a tab here, a wider check
    // there and a label id that follows on.
    for (int32_t key = 0; key <= 9; ++key) {
        const std::string path = "SortSelectArea/Sort/" + std::to_string(key);
        Button& tab = b.button(path, nullptr);
        tab.onClick.bind(list, [key](HeroSelectList& l) { l.ClickSortTab(key); });
        b.append(&HeroSelectList::SortTabs, tab);
        Kit::Text(b, path + "/Text", LabelOf(static_cast<SortType>(key)));
    }
    b.image("SortSelectArea/OkBtn", nullptr, "hero_filter_ok");
    b.button("SortSelectArea/OkBtn", &HeroSelectList::StartSelectAndSort);
    b.image("SortSelectArea/ClearBtn", nullptr, "hero_filter_clear");
    b.button("SortSelectArea/ClearBtn", &HeroSelectList::ClearSelect);
    // Stays hidden until ClickOpenSelect shows it.
    panel.setActive(false);
}
