/*
 * Shows the player's heroes as a horizontal strip of cards to choose one from, sorted by a chosen
 * option. SetData restores the sort saved under a key, SetSelectHero fills AllHeros through Heroes
 * and reloads the scroller, and fillCell gives the heroes to the SelectHeroObj cards. The filter
 * popup and the reverse button change SortIndex and IsReverse and then go through SetSelectHero
 * again. Tapping a card passes its hero to ClickHeroAction and closes the window, while the back
 * button and Escape close it without a choice.
 */
#include "heroes/SelectHeroWnd.h"

#include <algorithm>

#include "app/GData.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "heroes/HeroExtensions.h"
#include "heroes/HeroManager.h"
#include "ui/Atlases/Atlases.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/Kit/PictureButton.h"
#include "ui/Pagers/FilterWnd.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using namespace GameCore::HeroSystem;
using Text = GameCore::GameSettingContextExtensions;

namespace {

const HeroSetting* HeroRow(uint32_t id) {
    const auto& t = GData::Settings().Hero;
    return t ? t->Find(id) : nullptr;
}
// A hero finds its book row through its SubGroupID, not its own id; null covers both a missing
// table and a missing row.
const HeroBookSetting* BookOf(const HeroSetting& row) {
    const auto& t = GData::Settings().HeroBook;
    return t ? t->Find(row.SubGroupID) : nullptr;
}

}  // namespace

// The hero and the action are stored before the table checks, while the drawing below needs both
// the hero row and its book row.
void SelectHeroObj::SetData(const HeroPtr& hero, std::function<void(SelectHeroObj&)> action) {
    ClickAction = std::move(action);
    m_HeroData = hero;
    const HeroSetting* row = hero ? HeroRow(hero->HeroId) : nullptr;
    if (!row || !BookOf(*row)) return;
    for (const auto& o : {ElementObj, Corner, Frame})
        if (o) o->setActive(true);
    if (Rank) Rank->sceneObject().setActive(true);
    if (HeroPic) {
        // Without an atlas the portrait is hidden, so no old sprite remains on view.
        HeroPic->sceneObject().setActive(static_cast<bool>(HeroAtlas));
        if (HeroAtlas) {
            HeroPic->sprite = HeroAtlas->getSprite(std::to_string(row->BaseGroupID));
            // Portraits may differ in size, so the image is resized after each new sprite.
            HeroPic->setNativeSize();
        }
    }
    HeroExtensions::SetRankPic(row->Rank, Rank.get(), RankAtlas, "{0}");
    HeroExtensions::SetElement(row->Element, ElementBall.get(), ElementAtlas, "{0}");
    SetRankBgFrame(static_cast<int32_t>(row->Rank));
    if (HeroName) HeroName->setText(Velmo::StrOrEmpty(row->Name));
    if (Level) Level->setText(Text::Format(GData::Settings(), 3057, hero->Level));
}

// Ranks 1 to 5 take their background from the rank atlas; others, such as 0 or 6, take the plain
// picture if BgAtlas is set. The resize comes last because it has to measure the sprite just
// chosen.
void SelectHeroObj::SetRankBgFrame(int32_t rank) {
    if (!Bg) return;
    if (rank >= 1 && rank <= 5) {
        HeroExtensions::SetRankPic(static_cast<RankType>(rank), Bg.get(), RankBackgroundAtlas, "{0}");
    } else if (BgAtlas) {
        Bg->sprite = BgAtlas->getSprite("NoHero_L");
    }
    Bg->setNativeSize();
}

void SelectHeroObj::ClickObj() {
    if (ClickAction) ClickAction(*this);
}

// Builds a new list and leaves the store's own order alone. Heroes without a hero row or a book
// row, and those under HiddenBookId, are left out.
std::vector<SelectHeroWnd::HeroPtr> SelectHeroWnd::Heroes(int32_t sortIndex, bool reverse) {
    // The sort value is worked out once per hero, so the comparison needs no table lookups.
    struct Entry {
        HeroPtr hero;
        int64_t key = 0;
    };
    std::vector<Entry> entries;
    auto* store = dynamic_cast<HeroManager*>(GData::Find(StoreSlot::HeroManager));
    if (!store) return {};
    for (const HeroPtr& hero : store->Datas()) {
        const HeroSetting* row = hero ? HeroRow(hero->HeroId) : nullptr;
        const HeroBookSetting* book = row ? BookOf(*row) : nullptr;
        if (!book || book->Id == HiddenBookId) continue;
        int64_t key = 0;
        // The case numbers match the positions in Options that SetData fills, so the two must
        // change together.
        switch (sortIndex) {
        case 0: key = book->BookShowId; break;
        case 1: key = static_cast<int64_t>(row->Rank); break;
        case 2: key = hero->Level; break;
        // The fifth option orders by element like the fourth.
        case 3:
        case 4: key = static_cast<int64_t>(row->Element); break;
        // An unknown option leaves the key at 0, and the sort below is skipped, so the heroes stay
        // in store order.
        default: break;
        }
        entries.push_back({hero, key});
    }
    // Equal keys keep store order in both directions. Levels 30, 10, 30 become 10, 30, 30, or 30,
    // 30, 10 when reversed, and the two 30s never change places.
    if (sortIndex >= 0 && sortIndex <= 4)
        std::stable_sort(entries.begin(), entries.end(),
                         [reverse](const Entry& a, const Entry& b) { return reverse ? a.key > b.key : a.key < b.key; });
    std::vector<HeroPtr> out;
    for (auto& e : entries) out.push_back(std::move(e.hero));
    return out;
}

void SelectHeroWnd::SetData(std::string key, const HeroPtr&) {
    const auto& settings = GData::Settings();
    Options.clear();
    // Five consecutive texts become options 0 to 4, so option 2, the sort by level, is text 3133.
    for (uint32_t id = 3131; id <= 3135; ++id) Options.push_back(Text::GetString(settings, id));
    SelectKey = std::move(key);
    // When nothing is stored under the key, a default SelectInfo supplies the sort option.
    m_SelectInfo = SelectInfo::Load(SelectKey).value_or(SelectInfo{});
    SortIndex = m_SelectInfo.SortTarget;
    // The saved index may not match an option, so it is checked before it is used; the label is
    // then left blank.
    if (SortText)
        SortText->setText(SortIndex >= 0 && SortIndex < static_cast<int32_t>(Options.size())
                              ? Options[static_cast<size_t>(SortIndex)]
                              : "");
    if (Scroller) Scroller->setDataSource(*this);
    if (ReversePic) ReversePic->transform().setLocalEulerAngles({0.0f, 0.0f, IsReverse ? 180.0f : 0.0f});
    m_Escape.Push(Kit::Bound(*this, &SelectHeroWnd::ClickBackBtn));
    // Runs last because it needs SortIndex and reloads the scroller, which must already have its
    // data source.
    SetSelectHero();
}

// For options 0 to 4 the list is rebuilt on each call. With another index it is filled once in
// store order and then kept, so the reverse button does not reorder it.
void SelectHeroWnd::SetSelectHero() {
    if (SortIndex >= 0 && SortIndex <= 4)
        AllHeros = Heroes(SortIndex, IsReverse);
    else if (AllHeros.empty())
        AllHeros = Heroes(SortIndex, IsReverse);
    if (!Scroller) return;
    Scroller->reload();
    // After a new order the strip starts again at its first hero.
    Scroller->setScrollOffset(0.0f);
}

// Removes the previous popup before creating another, so pressing the button twice does not stack
// two of them.
void SelectHeroWnd::ClickSelectSort() {
    if (m_FilterWnd) destroy(m_FilterWnd);
    m_FilterWnd = nullptr;
    if (!FilterWndPrefab) return;
    FilterWnd& popup = sceneObject().scene()->instantiate(*FilterWndPrefab, &sceneObject());
    popup.sceneObject().setActive(true);
    popup.SetData(Text::GetString(GData::Settings(), 4853), Options, SortIndex,
                  Kit::Bound(*this, &SelectHeroWnd::DropDownValueChange));
    m_FilterWnd = &popup;
}

void SelectHeroWnd::DropDownValueChange(int index) {
    // Choosing the current option again neither saves nor reloads, which also keeps the scroll
    // position.
    if (index == SortIndex) return;
    SortIndex = index;
    SelectInfo saved;
    // The saved record is replaced as a whole, so the element choice loaded earlier is copied over
    // to survive a change of sort.
    saved.ElementSelect = m_SelectInfo.ElementSelect;
    saved.SortTarget = SortIndex;
    saved.IsHaveHero = false;
    saved.Save(SelectKey);
    SetSelectHero();
    if (SortText)
        SortText->setText(index >= 0 && index < static_cast<int>(Options.size()) ? Options[static_cast<size_t>(index)]
                                                                                 : "");
}

void SelectHeroWnd::ClickReverseBtn() {
    IsReverse = !IsReverse;
    if (ReversePic) ReversePic->transform().setLocalEulerAngles({0.0f, 0.0f, IsReverse ? 180.0f : 0.0f});
    SetSelectHero();
}

// Moves the strip by six cells. The content length divided by the hero count gives the length of
// one cell: 2400 for 12 heroes is 200 each, so a press moves 1200. The check for an empty list
// also prevents a division by zero.
void SelectHeroWnd::ClickArrow(bool isRight) {
    if (!Scroller || AllHeros.empty()) return;
    const float move = 6.0f * Scroller->contentLength() / static_cast<float>(AllHeros.size());
    Scroller->setScrollOffset(Scroller->scrollOffset() + (isRight ? move : -move));
}

// The action comes before Close, because closing destroys the window that owns the card and the
// callback.
void SelectHeroWnd::ClickHeroObj(SelectHeroObj& cell) {
    if (ClickHeroAction) ClickHeroAction(cell.m_HeroData);
    Close();
}

void SelectHeroWnd::ClickBackBtn() { Close(); }

// The shared way out for a choice, the back button and Escape. The Escape entry is bound to this
// window, so it goes before the object does.
void SelectHeroWnd::Close() {
    m_Escape.Remove();
    destroy(&sceneObject());
}

void SelectHeroWnd::fillCell(SceneObject& cell, int index) {
    auto* obj = cell.getComponent<SelectHeroObj>();
    if (!obj || index < 0 || index >= cellCount()) return;
    obj->SetData(AllHeros[static_cast<size_t>(index)], Kit::Bound(*this, &SelectHeroWnd::ClickHeroObj));
}

void BuildSelectHeroWnd(SceneObject& root) {
    WindowBuilder<SelectHeroWnd> b(root);
    Kit::Blocker(root);
    SelectHeroWnd& wnd = b.window();
    b.button("SortBtn", &SelectHeroWnd::ClickSelectSort);
    b.label("SortBtn/SortText", &SelectHeroWnd::SortText);
    b.button("ReverseBtn", &SelectHeroWnd::ClickReverseBtn);
    b.object("ReverseBtn/ReversePic", &SelectHeroWnd::ReversePic);
    b.image("LeftArrow", nullptr, "common_arrow_left");
    // ClickArrow needs a direction, so the arrows are bound through small lambdas instead of a
    // member pointer.
    b.button("LeftArrow", nullptr).onClick.bind(wnd, [](SelectHeroWnd& w) { w.ClickArrow(false); });
    b.image("RightArrow", nullptr, "common_arrow_right");
    b.button("RightArrow", nullptr).onClick.bind(wnd, [](SelectHeroWnd& w) { w.ClickArrow(true); });
    Kit::PictureButton(b, "BackBtn", &SelectHeroWnd::ClickBackBtn, "common_btn_back");

    RecyclingList& scroller = b.add<RecyclingList>("Scroller", &SelectHeroWnd::Scroller);
    scroller.vertical = false;
    scroller.cellSize = {SelectHeroWnd::CellWidth, 300.0f};
    scroller.transform().setSize({1280.0f, 300.0f});
    SceneObject& cell = b.object("Scroller/SelectHeroObj");
    {
        WindowBuilder<SelectHeroObj> c(cell);
        SelectHeroObj& card = c.window();
        card.ElementAtlas = Atlases::Named("HeroElementAtlas", Atlases::ElementWords());
        card.RankAtlas = Atlases::Named("HeroRankAtlas", Atlases::RankWords());
        card.RankBackgroundAtlas = Atlases::Named("HeroRankBackgroundAtlas", Atlases::RankWords());
        // Holds only the fallback picture that SetRankBgFrame uses for ranks outside 1 to 5.
        card.BgAtlas = Atlases::Named("HeroBgAtlas", {"NoHero_L"});
        card.HeroAtlas = Atlases::FromTables("HeroGroupAtlas", Atlases::Columns::HeroBaseGroups);
        c.object("ElementObj", &SelectHeroObj::ElementObj);
        c.image("ElementObj/ElementBall", &SelectHeroObj::ElementBall);
        c.object("Corner", &SelectHeroObj::Corner);
        c.object("Frame", &SelectHeroObj::Frame);
        c.image("Bg", &SelectHeroObj::Bg);
        c.image("HeroPic", &SelectHeroObj::HeroPic);
        c.image("Rank", &SelectHeroObj::Rank);
        c.label("Level", &SelectHeroObj::Level);
        c.label("HeroName", &SelectHeroObj::HeroName);
        c.button("", &SelectHeroObj::ClickObj);
    }
    cell.setActive(false);
    scroller.cellTemplate = &cell;
    // The inactive parent keeps the popup template out of sight, although the template itself is
    // active.
    b.object("Templates").setActive(false);
    b.bindTemplate("Templates/FilterWnd", BuildFilterWnd, &SelectHeroWnd::FilterWndPrefab).sceneObject().setActive(true);
    // The window is built hidden, and SetData does not show it.
    root.setActive(false);
}
