/*
 * Builds and runs a hero picker whose list, choice and sort order live in the window itself.
 * Create loads the prefab and calls SetData, which restores the saved sort, fills AllHeros and
 * reloads the scroller; the scroller then asks fillCell for its cells. A click on a cell comes
 * back through ClickHeroObj, which changes SelectHeros and redraws the count, the preview and the
 * cells. ClickOKBtn hands the choice to SelectAction, whereas CloseWnd alone drops it.
 */
#include "stages/SelectExploreHeroWnd.h"

#include <algorithm>

#include "app/GData.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/HeroBase/CharacterHeroManagerBase.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "heroes/HeroExtensions.h"
#include "stages/ExploreExtensions.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Extensions/ListReload.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/Pagers/FilterWnd.h"
#include "ui/Atlases/SpriteWords.h"

using namespace Velmo::Engine;
using namespace GameCore::HeroSystem;
using Text = GameCore::GameSettingContextExtensions;

const std::string SelectExploreHeroWnd::Path = WindowPath::InBundles("GUI/Explore/SelectExploreHeroWnd");

namespace {

// Gives null both when the hero table is absent and when the id is unknown, so callers must test
// the result.
const HeroSetting* HeroRow(uint32_t id) {
    const auto& t = GData::Settings().Hero;
    return t ? t->Find(id) : nullptr;
}

// Compares UniqueId and not the pointer, so a chosen hero is still found when the list holds
// another object for it.
bool Chosen(const std::vector<ExploreHeroObj::HeroPtr>& list, const ExploreHeroObj::HeroData& hero) {
    return std::any_of(list.begin(), list.end(), [&](const auto& h) { return h && h->UniqueId == hero.UniqueId; });
}

// 0 free, 1 away, 2 in a team (a hero both away and in a team sorts as in a team).
int Status(const ExploreHeroObj::HeroData& hero) {
    // Tested before the away flag, which is what makes the team status win when both apply.
    if (ExploreExtensions::InTeam(hero)) return 2;
    return hero.GetFlag(ExploreHeroObj::HeroData::HeroFlag::EXPLORE) ? 1 : 0;
}

Velmo::Platform::IPreferences* Preferences() { return PlatformServices::Current().Preferences.get(); }

void SetPreference(const std::string& key, int value) {
    if (auto* prefs = Preferences()) {
        prefs->SetInt(key, value);
        // Commits after each change, so a new sort choice does not wait for the window to close.
        PlayerPrefsManager::Commit();
    }
}

}  // namespace

// Fills one cell from scratch. A cell may have shown another hero before, so each visible state is
// set both ways and not just switched on.
void ExploreHeroObj::SetData(const HeroPtr& hero, std::function<void(const HeroPtr&)> clickAction,
                             const std::vector<HeroPtr>& selectHeros) {
    Hero = hero;
    ClickAction = std::move(clickAction);
    const HeroSetting* row = hero ? HeroRow(hero->HeroId) : nullptr;
    const auto& books = GData::Settings().HeroBook;
    // A hero without a settings row, or whose SubGroupID has no book row, leaves its cell hidden.
    // Hero and ClickAction are already stored by then.
    if (!row || !books || !books->Find(row->SubGroupID)) {
        sceneObject().setActive(false);
        return;
    }
    sceneObject().setActive(true);
    if (HeroPic) {
        // Hides the picture when there is no atlas, so no sprite from an earlier fill stays
        // visible.
        HeroPic->sceneObject().setActive(static_cast<bool>(HeroAtlas));
        if (HeroAtlas) {
            HeroPic->sprite = HeroAtlas->getSprite(std::to_string(row->BaseGroupID));
            HeroPic->setNativeSize();
        }
    }
    HeroExtensions::SetRankPic(row->Rank, Background.get(), RankBackgroundAtlas, "{0}");
    HeroExtensions::SetRankPic(row->Rank, HeroRank.get(), RankAtlas, "{0}");
    HeroExtensions::SetElement(row->Element, HeroElement.get(), ElementAtlas, "{0}");
    if (HeroName) HeroName->setText(Velmo::StrOrEmpty(row->Name));
    if (HeroLevel) HeroLevel->setText("Lv" + std::to_string(hero->Level));
    if (BigSuccessProb)
        BigSuccessProb->setText(
            Text::Format(GData::Settings(), ShareTextId, ExploreExtensions::HeroBigSuccessPart(*hero)));

    // The first matching case wins, and the order matters. A chosen hero is tested first, so it
    // stays uncovered when the choice is full and can be clicked off again. Team and away heroes
    // get a cover with a text. Once MaxHeros are chosen, the remaining heroes get a cover without
    // text. Any other hero is uncovered and shows its big-success share.
    bool selected = false, covered = false, share = true;
    std::string cover;
    if (Chosen(selectHeros, *hero)) {
        selected = true;
    } else if (ExploreExtensions::InTeam(*hero)) {
        covered = true, share = false, cover = Text::GetString(GData::Settings(), InTeamTextId);
    } else if (hero->ExploreId != 0) {
        covered = true, share = false, cover = Text::GetString(GData::Settings(), AwayTextId);
    } else if (selectHeros.size() >= static_cast<size_t>(ExploreExtensions::MaxHeros)) {
        covered = true, share = false;
    }
    if (SeletcBg) SeletcBg->setActive(selected);
    if (InTeamArea) InTeamArea->setActive(covered);
    // Set even when empty, which clears the text left by an earlier hero.
    if (InTeamText) InTeamText->setText(cover);
    if (BigSuccessPart) BigSuccessPart->setActive(share);
}

void ExploreHeroObj::ClickEvent() {
    // Stops clicks on heroes that are away. A hero in a team passes this test and is left to the
    // CanExplore check in ClickHeroObj.
    if (!Hero || Hero->ExploreId != 0) return;
    if (ClickAction) ClickAction(Hero);
}

// Computes status and key once per hero before sorting, so the comparator does no table lookups.
std::vector<SelectExploreHeroWnd::HeroPtr> SelectExploreHeroWnd::SortedHeros(int sortIndex, bool reverse) {
    struct Entry {
        HeroPtr hero;
        int status = 0;
        int64_t key = 0;
    };
    std::vector<Entry> entries;
    // A missing store, or one of another type, yields an empty list.
    auto* store = dynamic_cast<HeroBase::CharacterHeroManagerBase*>(GData::Find(StoreSlot::HeroManager));
    if (!store) return {};
    for (const HeroPtr& hero : store->Datas()) {
        if (!hero) continue;
        const HeroSetting* row = HeroRow(hero->HeroId);
        int64_t key = 0;
        switch (sortIndex) {
        case 0: key = hero->Level; break;
        // A hero without a settings row gets key 0 and stays in the list.
        case 1: key = row ? static_cast<int64_t>(row->Rank) : 0; break;
        case 2: key = row ? static_cast<int64_t>(row->Element) : 0; break;
        default: break;
        }
        entries.push_back({hero, Status(*hero), key});
    }
    // Reversing affects the key alone. A free hero at level 10 comes before an away hero at level
    // 80 in both directions, while among free heroes level 80 precedes level 10 only when
    // reversed. Heroes equal in status, key and HeroId keep the store's order.
    std::stable_sort(entries.begin(), entries.end(), [reverse](const Entry& a, const Entry& b) {
        if (a.status != b.status) return a.status < b.status;
        if (a.key != b.key) return reverse ? a.key > b.key : a.key < b.key;
        return a.hero->HeroId < b.hero->HeroId;
    });
    std::vector<HeroPtr> out;
    out.reserve(entries.size());
    for (auto& e : entries) out.push_back(std::move(e.hero));
    return out;
}

Routine SelectExploreHeroWnd::Create(SceneObject& parent, std::vector<HeroPtr> heros, SelectCallback selectAction,
                                     std::function<void(SelectExploreHeroWnd&)> created) {
    // The coroutine keeps only a reference to the parent, which may be destroyed during the load.
    // This Ref is what gets tested after the wait; `parent` must not be used past that point.
    Ref<SceneObject> owner(&parent);
    auto request = AssetCatalogue::instance().loadAsync(Path);
    co_await request;
    auto prefab = request->asset<Prefab>();
    if (!prefab || !owner) co_return;
    auto* source = prefab->component<SelectExploreHeroWnd>();
    if (!source) co_return;
    SelectExploreHeroWnd& wnd = owner->scene()->instantiate(*source, owner.get());
    // The action is set before the window is shown and filled, and `created` runs last so that it
    // receives a complete picker.
    wnd.SelectAction = std::move(selectAction);
    wnd.sceneObject().setActive(true);
    wnd.SetData(std::move(heros));
    if (created) created(wnd);
}

void SelectExploreHeroWnd::SetData(std::vector<HeroPtr> heros) {
    SelectHeros = std::move(heros);
    // Cuts an oversized choice down to its first MaxHeros entries, since ClickHeroObj relies on
    // that limit when adding.
    if (SelectHeros.size() > static_cast<size_t>(ExploreExtensions::MaxHeros))
        SelectHeros.resize(static_cast<size_t>(ExploreExtensions::MaxHeros));
    if (Scroller) Scroller->setDataSource(*this);
    const auto& settings = GData::Settings();
    // The order must match the key numbers in SortedHeros: entry 0 is level, 1 rank and 2 element.
    Options = {Text::GetString(settings, 2930), Text::GetString(settings, 2931), Text::GetString(settings, 2932)};
    // Read before the calls below, which use SortIndex and IsReverse for the label, the arrow and
    // the list. Without preferences the current values stay.
    if (auto* prefs = Preferences()) {
        SortIndex = prefs->GetInt(SortKey, 0);
        IsReverse = prefs->GetInt(IsReverseKey, 0) == 1;
    }
    ShowSortText();
    ShowCount();
    TurnArrow();
    CreateHeroObj();
    ShowPreview();
    // SetData may run again on an open picker; the test keeps it from pushing a second escape
    // entry.
    if (!m_Escape.Pushed()) m_Escape.Push(Kit::Bound(*this, &SelectExploreHeroWnd::CloseWnd));
}

void SelectExploreHeroWnd::CreateHeroObj() {
    // An index outside 0 to 2, for example from a saved preference, leaves AllHeros as it was, and
    // the list is still reloaded.
    if (SortIndex >= 0 && SortIndex <= 2) AllHeros = SortedHeros(SortIndex, IsReverse);
    Reload(true);
}

void SelectExploreHeroWnd::ClickSelectSort() {
    // Removes the popup from an earlier click first, so repeated clicks do not stack several of
    // them.
    if (m_FilterWnd) destroy(&m_FilterWnd->sceneObject());
    m_FilterWnd = nullptr;
    if (!FilterWndPrefab) return;
    FilterWnd& popup = sceneObject().scene()->instantiate(*FilterWndPrefab, &sceneObject());
    popup.sceneObject().setActive(true);
    popup.SetData(Text::GetString(GData::Settings(), SortTitleTextId), Options, SortIndex,
                  Kit::Bound(*this, &SelectExploreHeroWnd::SortChange));
    m_FilterWnd = &popup;
}

void SelectExploreHeroWnd::SortChange(int index) {
    // Picking the current key again neither rebuilds the list, which would send it back to the
    // start, nor writes the preference.
    if (index == SortIndex) return;
    SortIndex = index;
    CreateHeroObj();
    ShowSortText();
    SetPreference(SortKey, SortIndex);
}

void SelectExploreHeroWnd::ClickReverseBtn() {
    IsReverse = !IsReverse;
    TurnArrow();
    SetPreference(IsReverseKey, IsReverse ? 1 : 0);
    CreateHeroObj();
}

void SelectExploreHeroWnd::ClickArrow(bool isRight) {
    if (!Scroller || AllHeros.empty()) return;
    // Content length divided by hero count gives the width of one hero, and a click moves six of
    // them. With 12 heroes and a content length of 2208 that is 6 * 184 = 1104. The empty test
    // above also prevents a division by zero.
    const float move = 6.0f * (Scroller->contentLength() / static_cast<float>(AllHeros.size()));
    Scroller->setScrollOffset(Scroller->scrollOffset() + (isRight ? move : -move));
}

// Toggles a hero: a chosen one is removed, another is added while there is room. A click beyond
// the limit changes nothing.
void SelectExploreHeroWnd::ClickHeroObj(const HeroPtr& hero) {
    if (!hero || !ExploreExtensions::CanExplore(*hero)) return;
    auto it = std::find_if(SelectHeros.begin(), SelectHeros.end(),
                           [&](const HeroPtr& h) { return h && h->UniqueId == hero->UniqueId; });
    if (it != SelectHeros.end()) {
        SelectHeros.erase(it);
    } else {
        if (SelectHeros.size() >= static_cast<size_t>(ExploreExtensions::MaxHeros)) return;
        SelectHeros.push_back(hero);
    }
    ShowPreview();
    ShowCount();
    // Reloads the cells and not just the clicked one, because reaching or leaving the limit
    // changes the cover on the others. The false argument asks not to go back to the start.
    Reload(false);
}

void SelectExploreHeroWnd::ClearSelect() {
    SelectHeros.clear();
    ShowCount();
    Reload(false);
    ShowPreview();
}

void SelectExploreHeroWnd::ClickOKBtn() {
    // The callback may close the card that owns this picker.
    SelectCallback action = SelectAction;
    // Action, choice and close call are all held in locals, so nothing after the callback reads a
    // member of a window that may be gone.
    const std::vector<HeroPtr> chosen = SelectHeros;
    auto close = Kit::Bound(*this, &SelectExploreHeroWnd::CloseWnd);
    if (action) action(chosen);
    close();
}

// Does not call SelectAction, so closing by button or escape leaves the caller's choice untouched.
void SelectExploreHeroWnd::CloseWnd() {
    m_Escape.Remove();
    destroy(&sceneObject());
}

void SelectExploreHeroWnd::fillCell(SceneObject& cell, int index) {
    auto* obj = cell.getComponent<ExploreHeroObj>();
    // Ignores an index outside AllHeros, which would otherwise read past the vector.
    if (!obj || index < 0 || index >= cellCount()) return;
    obj->SetData(AllHeros[static_cast<size_t>(index)], Kit::Bound(*this, &SelectExploreHeroWnd::ClickHeroObj),
                 SelectHeros);
}

void SelectExploreHeroWnd::ShowCount() {
    // The 3 is plain text here while the limit is enforced through ExploreExtensions::MaxHeros;
    // the two have to agree.
    if (SelectAmount) SelectAmount->setText(std::to_string(SelectHeros.size()) + "/3");
}

void SelectExploreHeroWnd::ShowPreview() {
    if (BigSuccessProb) BigSuccessProb->setText(std::to_string(ExploreExtensions::BigSuccessProb(SelectHeros)));
}

void SelectExploreHeroWnd::ShowSortText() {
    if (!SortText) return;
    // A saved index may lie outside Options, in which case the label is left blank.
    const bool known = SortIndex >= 0 && SortIndex < static_cast<int>(Options.size());
    SortText->setText(known ? Options[static_cast<size_t>(SortIndex)] : "");
}

void SelectExploreHeroWnd::TurnArrow() {
    if (ReversePic) ReversePic->transform().setLocalEulerAngles({0.0f, 0.0f, IsReverse ? 180.0f : 0.0f});
}

void SelectExploreHeroWnd::Reload(bool fromStart) {
    // The helper's flag has the opposite sense, hence the negation.
    if (Scroller) ListReload::Reload(*Scroller, !fromStart);
}

namespace {

// Builds the cell that the list copies. The paths must match the prefab's object names, including
// the spelling SeletcBg. The selection mark and the cover start hidden, and SetData decides on
// them for each hero.
void BuildHeroObj(SceneObject& cell) {
    WindowBuilder<ExploreHeroObj> c(cell);
    c.image("Background", &ExploreHeroObj::Background);
    c.image("HeroPic", &ExploreHeroObj::HeroPic);
    c.image("HeroElement", &ExploreHeroObj::HeroElement);
    c.image("HeroRank", &ExploreHeroObj::HeroRank);
    c.label("HeroLevel", &ExploreHeroObj::HeroLevel);
    c.label("HeroName", &ExploreHeroObj::HeroName);
    c.object("SeletcBg", &ExploreHeroObj::SeletcBg).setActive(false);
    c.object("BigSuccessPart", &ExploreHeroObj::BigSuccessPart);
    c.label("BigSuccessPart/BigSuccessProb", &ExploreHeroObj::BigSuccessProb);
    c.object("InTeamArea", &ExploreHeroObj::InTeamArea).setActive(false);
    c.label("InTeamArea/InTeamText", &ExploreHeroObj::InTeamText);
    c.button("", &ExploreHeroObj::ClickEvent);
    ExploreHeroObj& obj = c.window();
    obj.HeroAtlas = Atlases::HeroPictures("HeroAtlas");
    obj.RankAtlas = Atlases::Ranks("RankAtlas");
    obj.RankBackgroundAtlas = Atlases::Ranks("RankBackgroundAtlas");
    obj.ElementAtlas = Atlases::Elements("ElementAtlas");
}

}  // namespace

void BuildSelectExploreHeroWnd(SceneObject& root) {
    WindowBuilder<SelectExploreHeroWnd> b(root);
    Kit::Blocker(root);
    SelectExploreHeroWnd& wnd = b.window();
    // Its parent is hidden; a copy is shown when the sort is picked.
    b.bindTemplate("Templates/FilterWnd", BuildFilterWnd, &SelectExploreHeroWnd::FilterWndPrefab).sceneObject().setActive(true);
    // Hides the popup template through its parent, so that the template itself can stay active.
    b.part("Templates").setActive(false);

    b.image("Panel/SortBtn", nullptr, "common_sort_btn");
    b.button("Panel/SortBtn", &SelectExploreHeroWnd::ClickSelectSort);
    b.label("Panel/SortBtn/SortText", &SelectExploreHeroWnd::SortText);
    b.image("Panel/ReverseBtn", nullptr, "common_reverse_btn");
    b.button("Panel/ReverseBtn", &SelectExploreHeroWnd::ClickReverseBtn);
    b.object("Panel/ReverseBtn/ReversePic", &SelectExploreHeroWnd::ReversePic);
    b.image("Panel/LeftArrow", nullptr, "common_arrow_left");
    // ClickArrow takes a direction, so the arrows bind small lambdas where the other buttons name
    // a method directly.
    b.button("Panel/LeftArrow", nullptr).onClick.bind(wnd, [](SelectExploreHeroWnd& w) { w.ClickArrow(false); });
    b.image("Panel/RightArrow", nullptr, "common_arrow_right");
    b.button("Panel/RightArrow", nullptr).onClick.bind(wnd, [](SelectExploreHeroWnd& w) { w.ClickArrow(true); });
    b.label("Panel/SelectAmount", &SelectExploreHeroWnd::SelectAmount);
    b.label("Panel/BigSuccessProb", &SelectExploreHeroWnd::BigSuccessProb);
    b.image("Panel/OKBtn", nullptr, "common_ok_btn");
    b.button("Panel/OKBtn", &SelectExploreHeroWnd::ClickOKBtn);
    b.image("Panel/ClearBtn", nullptr, "explore_clear_btn");
    b.button("Panel/ClearBtn", &SelectExploreHeroWnd::ClearSelect);
    b.object("Panel/ClearBtn", &SelectExploreHeroWnd::ClearBtn);
    b.image("Panel/CloseBtn", nullptr, "common_close_btn");
    b.button("Panel/CloseBtn", &SelectExploreHeroWnd::CloseWnd);

    RecyclingList& scroller = b.add<RecyclingList>("Panel/Scroller", &SelectExploreHeroWnd::Scroller);
    scroller.vertical = false;
    scroller.cellSize = {SelectExploreHeroWnd::CellWidth, 260.0f};
    // The view is six cells wide, 6 * 184 = 1104, which matches the distance ClickArrow moves;
    // change both together.
    scroller.transform().setSize({6.0f * SelectExploreHeroWnd::CellWidth, 260.0f});
    SceneObject& cell = b.object("Panel/Scroller/ExploreHeroObj", &SelectExploreHeroWnd::HeroObjPrefab);
    BuildHeroObj(cell);
    // The template stays hidden, and SetData activates a cell once it has a valid hero to show.
    cell.setActive(false);
    scroller.cellTemplate = &cell;
    // The prefab stays inactive; Create activates the copy it makes.
    root.setActive(false);
}

namespace {
// Must stay below the definition of Path, because statics in one source file are initialised from
// top to bottom.
const AssetRegistration g_Registration(SelectExploreHeroWnd::Path, BuildSelectExploreHeroWnd);
}  // namespace
