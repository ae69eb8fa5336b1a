/*
 * Lets the player pick one owned hero to spend an exceed item on. SetData takes the exceed rows
 * and the item, HeroList turns the rows into AllHeros, and the scroller has fillCell draw its
 * entries as SelectExceedHero cards. A tap on a card returns through ClickHeroObj, which fills the
 * confirmation; OK hands SelectHero to ClickHeroAction and closes the window, while Cancel only
 * hides the confirmation. AllHeros must be rebuilt before the scroller reloads, because cellCount
 * and fillCell read it.
 */
#include "heroes/SelectExceedHeroWnd.h"

#include <algorithm>

#include "app/GData.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/GameSettingContextExtensions.h"
#include "heroes/HeroExtensions.h"
#include "heroes/HeroManager.h"
#include "ui/Atlases/Atlases.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/Kit/PictureButton.h"
#include "ui/UIHost.h"
#include "ui/Items/ItemAtlases.h"

using namespace Velmo::Engine;
using namespace GameCore::HeroSystem;
using Text = GameCore::GameSettingContextExtensions;

const std::string SelectExceedHeroWnd::Path = WindowPath::InBundles("GUI/Exceed/SelectExceedHeroWnd");

namespace {

// Null stands both for an absent hero table and for an unknown id, so callers need a single test.
const HeroSetting* HeroRow(uint32_t id) {
    const auto& t = GData::Settings().Hero;
    return t ? t->Find(id) : nullptr;
}

// HeroList and the card's SetData both take the limit from here, so the cards that are darkened
// are the same ones that are listed last.
int64_t MaxExceed(const HeroSetting& row) {
    return GameSettingContextExtensions::GetMaxExceedTimes(row, GData::Settings());
}

void BuildSelectExceedHeroWndAsset(SceneObject& root) {
    WindowBuilder<SelectExceedHeroWnd> b(root);
    Kit::Blocker(root);
    b.window().ItemAtlas = ItemAtlases::Items();
    b.image("Panel/ReverseBtn", nullptr, "hero_reverse_btn");
    b.button("Panel/ReverseBtn", &SelectExceedHeroWnd::ClickReverseBtn);
    b.object("Panel/ReverseBtn/ReversePic", &SelectExceedHeroWnd::ReversePic);
    b.image("Panel/BackBtn", nullptr, "BackBtn");
    b.button("Panel/BackBtn", &SelectExceedHeroWnd::ClickBackBtn);

    RecyclingList& scroller = b.add<RecyclingList>("Panel/Scroller", &SelectExceedHeroWnd::Scroller);
    scroller.vertical = true;
    scroller.cellSize = {900.0f, SelectExceedHeroWnd::CellHeight};
    // With cells 184 high, a height of 552 shows exactly three full rows.
    scroller.transform().setSize({900.0f, 552.0f});
    SceneObject& cell = b.object("Panel/Scroller/SelectExceedHero", &SelectExceedHeroWnd::HeroObjPrefab);
    {
        // This builder is rooted at the cell, so the paths below are relative to the card and not
        // to the window.
        WindowBuilder<SelectExceedHero> c(cell);
        SelectExceedHero& card = c.window();
        card.ElementAtlas = Atlases::Named("HeroElementAtlas", Atlases::ElementWords());
        card.RankAtlas = Atlases::Named("HeroRankAtlas", Atlases::RankWords());
        card.RankBackgroundAtlas = Atlases::Named("HeroRankBackgroundAtlas", Atlases::RankWords());
        card.WarehouseAtlas = Atlases::Named("WarehouseAtlas", {"NoHero_L"});
        card.HeroAtlas = Atlases::FromTables("HeroGroupAtlas", Atlases::Columns::HeroBaseGroups);
        c.image("Background", &SelectExceedHero::Background);
        c.image("HeroPic", &SelectExceedHero::HeroPic);
        c.image("Rank", &SelectExceedHero::Rank);
        c.image("ElementBall", &SelectExceedHero::ElementBall);
        c.label("HeroName", &SelectExceedHero::HeroName);
        c.label("Level", &SelectExceedHero::Level);
        // The marks are appended in the order 0 to 4, because SetData treats a mark's position in
        // ExceedPics as the exceed level it stands for.
        for (int i = 0; i < 5; ++i) {
            SceneObject& mark =
                c.image("ExceedBtn/Exceed" + std::to_string(i), nullptr, "hero_exceed_star").sceneObject();
            mark.setActive(false);
            c.append(&SelectExceedHero::ExceedPics, mark);
        }
        c.image("ExceedBtn", nullptr, "hero_exceed_bg");
        c.button("ExceedBtn", &SelectExceedHero::ClickExceed);
        // The cover darkens the whole cell and lets touches through: a hero at its highest level
        // can still be chosen, and its marks still open the exceed table.
        Image& cover = c.image("BlackPart", nullptr, "common_white");
        cover.color = Color(0.0f, 0.0f, 0.0f, 0.6f);
        cover.raycastTarget = false;
        cover.transform().setRectMode(Transform::RectMode::Fill);
        // The image call above binds no field, so the same node is bound to BlackPart here and
        // stays hidden until SetData finds the hero at its limit.
        c.object("BlackPart", &SelectExceedHero::BlackPart).setActive(false);
        c.button("", &SelectExceedHero::ClickObj);
    }
    // The template stays hidden itself; it only serves the scroller as the pattern for its cells.
    cell.setActive(false);
    scroller.cellTemplate = &cell;

    SceneObject& check = b.object("CheckWnd", &SelectExceedHeroWnd::CheckWnd);
    b.label("CheckWnd/CheckWord", &SelectExceedHeroWnd::CheckWord);
    b.label("CheckWnd/BeforeSource", &SelectExceedHeroWnd::BeforeSource);
    b.label("CheckWnd/AfterSource", &SelectExceedHeroWnd::AfterSource);
    b.image("CheckWnd/ItemPic", &SelectExceedHeroWnd::ItemPic);
    Kit::PictureButton(b, "CheckWnd/OKBtn", &SelectExceedHeroWnd::CheckWndOK, "common_btn_ok");
    Kit::PictureButton(b, "CheckWnd/CancelBtn", &SelectExceedHeroWnd::CheckWndCancel, "common_btn_cancel");
    check.setActive(false);
    root.setActive(false);
}

// Constructing this object registers the builder under Path during static initialisation. Path has
// to stay defined above it, since globals with dynamic initialisation in one source are set up in
// order of definition.
const AssetRegistration g_Registration(SelectExceedHeroWnd::Path, BuildSelectExceedHeroWndAsset);

}  // namespace

void BuildSelectExceedHeroWnd(SceneObject& root) { BuildSelectExceedHeroWndAsset(root); }

// Fills the card for one hero. A scroller may reuse a card for another index, so the callbacks and
// NowHero are replaced on every call.
void SelectExceedHero::SetData(const HeroPtr& hero, std::function<void(const HeroPtr&)> clickAction,
                               std::function<void(SelectExceedHero&)> clickExceedPicAction) {
    ClickAction = std::move(clickAction);
    ClickExceedPicAction = std::move(clickExceedPicAction);
    NowHero = hero;
    const HeroSetting* row = hero ? HeroRow(hero->HeroId) : nullptr;
    const auto& books = GData::Settings().HeroBook;
    // Drawing needs the hero row and its book row. A row is only looked up for a non-null hero, so
    // hero can be dereferenced freely below.
    if (!row || !books || !books->Find(row->SubGroupID)) return;
    if (HeroPic) {
        // Portraits are named by the base group number in decimal, so base group 12 uses the
        // sprite "12".
        HeroPic->sprite = HeroAtlas ? HeroAtlas->getSprite(std::to_string(row->BaseGroupID)) : nullptr;
        HeroPic->setNativeSize();
    }
    HeroExtensions::SetRankPic(row->Rank, Rank.get(), RankAtlas, "{0}");
    HeroExtensions::SetElement(row->Element, ElementBall.get(), ElementAtlas, "{0}");
    if (HeroName) HeroName->setText(Velmo::StrOrEmpty(row->Name));
    if (Level) Level->setText(Text::Format(GData::Settings(), 3057, hero->Level));
    if (Background) {
        // Ranks from N to UR have a background of their own; a value outside that range falls back
        // to the plain warehouse picture.
        if (row->Rank >= RankType::N && row->Rank <= RankType::UR)
            HeroExtensions::SetRankPic(row->Rank, Background.get(), RankBackgroundAtlas, "{0}");
        else
            Background->sprite = WarehouseAtlas ? WarehouseAtlas->getSprite("NoHero_L") : nullptr;
    }
    // Lights the first ExceedTimes marks: at level 3, marks 0, 1 and 2 are on and 3 and 4 are off.
    // A level above 5 lights all five.
    for (size_t i = 0; i < ExceedPics.size(); ++i)
        if (ExceedPics[i]) ExceedPics[i]->setActive(static_cast<int64_t>(i) < hero->ExceedTimes);
    if (BlackPart) BlackPart->setActive(hero->ExceedTimes >= MaxExceed(*row));
}

void SelectExceedHero::ClickObj() {
    if (ClickAction) ClickAction(NowHero);
}

// Hands over the whole card, from which the receiver can read NowHero.
void SelectExceedHero::ClickExceed() {
    if (ClickExceedPicAction) ClickExceedPicAction(*this);
}

// Collects heroes into two lists, sorts only the first and joins them. Heroes with levels 2, 0 and
// 1 plus one at its limit come out as 0, 1, 2, limit, or as 2, 1, 0, limit when reversed.
std::vector<SelectExceedHeroWnd::HeroPtr> SelectExceedHeroWnd::HeroList(const ExceedItemRows& exceedItems, bool reverse) {
    std::vector<HeroPtr> open, full;
    auto* store = dynamic_cast<HeroManager*>(GData::Find(StoreSlot::HeroManager));
    // The cast also yields null when the slot is empty, so a missing store gives an empty list.
    if (!store) return {};
    for (const auto& item : exceedItems) {
        if (!item) continue;
        for (const HeroPtr& hero : store->GetBaseGroupHeros(item->HeroGroupId)) {
            const HeroSetting* row = hero ? HeroRow(hero->HeroId) : nullptr;
            if (!row) continue;
            auto& list = hero->ExceedTimes < MaxExceed(*row) ? open : full;
            // Two rows can name the same base group, which would list a hero twice. The comparison
            // is by pointer, so it relies on the store returning the same object each time.
            if (std::find(list.begin(), list.end(), hero) == list.end()) list.push_back(hero);
        }
    }
    // Reversal swaps the comparison instead of flipping the sorted list, so heroes of equal level
    // keep the order in which they were found either way.
    std::stable_sort(open.begin(), open.end(), [reverse](const HeroPtr& a, const HeroPtr& b) {
        return reverse ? a->ExceedTimes > b->ExceedTimes : a->ExceedTimes < b->ExceedTimes;
    });
    open.insert(open.end(), full.begin(), full.end());
    return open;
}

// Without rows it returns before the scroller and the Escape entry are touched, though the item
// and the empty rows are already stored.
void SelectExceedHeroWnd::SetData(ExceedItemRows exceedItems, ItemPtr item) {
    ExceedItems = std::move(exceedItems);
    UseItem = std::move(item);
    if (ExceedItems.empty()) return;
    if (Scroller) Scroller->setDataSource(*this);
    SetHeroList();
    if (Scroller) Scroller->reload();
    // Escape takes the same route as the back button, so both close the window with the same
    // cleanup.
    m_Escape.Push(Kit::Bound(*this, &SelectExceedHeroWnd::ClickBackBtn));
}

void SelectExceedHeroWnd::SetHeroList() { AllHeros = HeroList(ExceedItems, IsReverse); }

void SelectExceedHeroWnd::ClickReverseBtn() {
    IsReverse = !IsReverse;
    if (ReversePic) ReversePic->transform().setLocalEulerAngles({0.0f, 0.0f, IsReverse ? 180.0f : 0.0f});
    // The list is built again from the stored rows rather than turned round, which keeps the
    // heroes at their limit at the end.
    SetHeroList();
    if (Scroller) Scroller->reload();
}

void SelectExceedHeroWnd::fillCell(SceneObject& cell, int index) {
    auto* obj = cell.getComponent<SelectExceedHero>();
    // The index is checked against the current list, which may be shorter than the one the cell
    // was last drawn from.
    if (!obj || index < 0 || index >= cellCount()) return;
    obj->SetData(AllHeros[static_cast<size_t>(index)], Kit::Bound(*this, &SelectExceedHeroWnd::ClickHeroObj),
                 Kit::Bound(*this, &SelectExceedHeroWnd::ClickExceed));
}

// Remembers the choice and shows the confirmation; nothing is spent yet. Without the hero row or
// the item row there are no names to show, so the confirmation is not opened.
void SelectExceedHeroWnd::ClickHeroObj(const HeroPtr& hero) {
    SelectHero = hero;
    const HeroSetting* row = hero ? HeroRow(hero->HeroId) : nullptr;
    const auto& items = GData::Settings().Item;
    const auto* itemRow = UseItem && items ? items->Find(UseItem->ItemId) : nullptr;
    if (!row || !itemRow) return;
    if (CheckWord)
        CheckWord->setText(
            Text::Format(GData::Settings(), 2151, Velmo::StrOrEmpty(itemRow->Name), Velmo::StrOrEmpty(row->Name)));
    // One use costs one item, so an amount of 3 shows "3" before and "2" after. This is only a
    // preview, and UseItem itself is not changed.
    const int64_t amount = UseItem->Amount;
    if (BeforeSource) BeforeSource->setText(std::to_string(amount));
    if (AfterSource) AfterSource->setText(std::to_string(amount - 1));
    if (ItemPic) ItemPic->sprite = ItemAtlas ? ItemAtlas->getSprite(Velmo::StrOrEmpty(itemRow->Icon)) : nullptr;
    if (CheckWnd) CheckWnd->setActive(true);
    // A second choice while the confirmation stands refills it and keeps its one entry.
    if (!m_CheckEscape.Pushed()) m_CheckEscape.Push(Kit::Bound(*this, &SelectExceedHeroWnd::CheckWndCancel));
}

// The action runs while the window still exists, and only then is the window destroyed. With no
// action or no chosen hero, OK simply closes the window.
void SelectExceedHeroWnd::CheckWndOK() {
    if (ClickHeroAction && SelectHero) {
        ClickHeroAction(SelectHero);
        CheckWndCancel();
    }
    ClickBackBtn();
}

// Hides the confirmation and drops its Escape entry together, so the next Escape reaches the
// picker itself. SelectHero keeps its value until another card is tapped.
void SelectExceedHeroWnd::CheckWndCancel() {
    if (CheckWnd) CheckWnd->setActive(false);
    m_CheckEscape.Remove();
}

// Both Escape entries hold callbacks bound to this window, so they are removed before the object
// is destroyed. The confirmation may still be open at this point.
void SelectExceedHeroWnd::ClickBackBtn() {
    m_CheckEscape.Remove();
    m_Escape.Remove();
    destroy(&sceneObject());
}

void SelectExceedHeroWnd::ClickExceed(SelectExceedHero& cell) {
    if (ClickExceedAction) ClickExceedAction(cell);
}
