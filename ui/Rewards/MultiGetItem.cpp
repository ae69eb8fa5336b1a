/*
 * Builds two prefabs, the popup and its reward cell, and runs the timed reveal that fills the
 * popup. SetData resets everything and starts the Reveal routine, which plays the opening and then
 * makes a cell every 0.1 seconds, each running its own Show routine. Skip stops both kinds of
 * routine and sets the end state directly, so it has to match what Reveal would have left. Both
 * paths finish in RevealOver, which makes the background button interactable; ClickEsc tests that
 * same flag before it lets the popup close. ResultItems grows in step with GetItems, which is how
 * Skip knows where the reveal stopped.
 */
#include "ui/Rewards/MultiGetItem.h"

#include <cmath>

#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/Items/ItemAtlases.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/Kit/Caption.h"

using namespace Velmo::Engine;
using Velmo::UI::TweenAlpha;
using Velmo::UI::TweenScale;

namespace {

void SetGroupAlpha(TweenAlpha* tween, float alpha) {
    if (tween) tween->setValue(alpha);
}

void BuildGetResultItem(SceneObject& root) {
    WindowBuilder<GetResultItem> b(root);
    SceneObject& icon = b.object("Icon");
    // TweenAlpha looks for the CanvasGroup on its own object, and only once, so the group is added
    // before the tween can be used.
    icon.addComponent<CanvasGroup>();
    b.image("Icon/Pic", &GetResultItem::ItemPic);
    auto& iconAlpha = b.add<TweenAlpha>("Icon", &GetResultItem::ItemTweenA);
    // The tweens start disabled so that none runs by itself when a cell becomes active; Show plays
    // them in order.
    iconAlpha.setEnabled(false);
    b.add<TweenScale>("Icon", &GetResultItem::ItemTweenS).setEnabled(false);
    b.object("Texts").addComponent<CanvasGroup>();
    b.add<TweenAlpha>("Texts", &GetResultItem::InfoTweenA).setEnabled(false);
    b.label("Texts/Name", &GetResultItem::ItemInfo);
    b.label("Texts/Amount", &GetResultItem::ItemAmount);
    b.object("Icon/RankObj", &GetResultItem::RankObj);
    b.label("Icon/RankObj/Rank", &GetResultItem::Rank);
    ItemAtlases::Give(b.window());
}

void BuildMultiGetItem(SceneObject& root) {
    WindowBuilder<MultiGetItem> b(root);
    Kit::Blocker(root);
    root.addComponent<CanvasGroup>();
    b.add<TweenAlpha>("", &MultiGetItem::MultiTweenA).setEnabled(false);
    b.add<TweenScale>("", &MultiGetItem::MultiTweenS).setEnabled(false);
    b.image("Background", nullptr, "common_mask").color = Color(0.0f, 0.0f, 0.0f, 0.7f);
    b.button("Background", &MultiGetItem::ClickEsc, &MultiGetItem::MultiBackgroundButton);
    b.object("Title").addComponent<CanvasGroup>();
    b.add<TweenAlpha>("Title", &MultiGetItem::MultiTitleTweenA).setEnabled(false);
    b.label("Title/Main", &MultiGetItem::MainTitle);
    b.label("Title/Word", &MultiGetItem::GetItemWord);
    b.add<TweenScale>("Title/Word", &MultiGetItem::GetItemWordTweenS).setEnabled(false);
    b.object("ScrollBar").addComponent<CanvasGroup>();
    b.image("ScrollBar/Bar", nullptr, "common_scroll_bar");
    b.add<TweenAlpha>("ScrollBar", &MultiGetItem::ScrollBarTweenA).setEnabled(false);
    b.bind(&MultiGetItem::GetItemPart, b.holder("Scroll/Items").transform());
    b.bindTemplate("Templates/ResultItem", BuildGetResultItem, &MultiGetItem::GetResultItemTemplate);
    b.object("ClickPrompt", &MultiGetItem::ClickPrompt);
    b.image("ClickPrompt/Finger", nullptr, "common_tap_prompt");
    Kit::Text(b, "ClickPrompt/Text", MultiGetItem::ClickPromptText);
    b.object("SkipPart", &MultiGetItem::SkipPart);
    b.image("SkipPart/SkipBtn", nullptr, "common_btn_skip");
    b.button("SkipPart/SkipBtn", &MultiGetItem::Skip);
    Kit::Text(b, "SkipPart/SkipBtn/Text", MultiGetItem::SkipText);
    b.window().GetItemSound = std::make_shared<AudioClip>("GetItems", 1.0f);
    // The prefab stays inactive.
    root.setActive(false);
}

// Constructed during static initialisation, which ties the path to its builder without a call from
// elsewhere.
const AssetRegistration g_Registration(MultiGetItem::Path, BuildMultiGetItem);

}  // namespace

// GetResultItem

bool GetResultItem::Draw() {
    // A null Item and an unknown id both end here with false, leaving the pictures and texts as
    // they were.
    const auto* row = Item ? ItemKit::FindItem(Item->ItemId) : nullptr;
    if (!row) return false;
    if (ItemPic) {
        const std::string& icon = Velmo::StrOrEmpty(row->Icon);
        // The badge test comes first, then the crystal test, and whatever matches neither is drawn
        // from ItemAtlas. The picture's own x scale is passed along.
        ItemKit::DrawIcon(*ItemPic,
                          ItemKit::IsBadge(*row)     ? BadgeAtlas
                          : ItemKit::IsCrystal(*row) ? CrystalAtlas
                                                     : ItemAtlas,
                          icon, ItemPic->transform().localScale().x);
    }
    if (ItemInfo) ItemInfo->setText(Velmo::StrOrEmpty(row->Name));
    if (ItemAmount) ItemAmount->setText(std::to_string(Item->Amount));
    // A rank below 1 means there is nothing to show, so the whole rank object is hidden rather
    // than printing 0.
    if (row->Rank < 1) {
        if (RankObj) RankObj->setActive(false);
    } else if (Rank) {
        if (RankObj) RankObj->setActive(true);
        Rank->setText(std::to_string(row->Rank));
    }
    return true;
}

// Puts the cell in the state Show ends in. Each tween is disabled before its value is written,
// because one still running would overwrite that value on its next update.
void GetResultItem::ShowAtOnce() {
    if (ItemTweenS) {
        ItemTweenS->setEnabled(false);
        ItemTweenS->setValue(Vector3::one());
    }
    for (TweenAlpha* tween : {ItemTweenA.get(), InfoTweenA.get()})
        if (tween) {
            tween->setEnabled(false);
            tween->setValue(1.0f);
        }
}

void GetResultItem::SetData(std::shared_ptr<GetItem> getItem) {
    Item = std::move(getItem);
    // A reward without a row starts no routine, so a later SkipFunc does nothing for it. The cell
    // still exists and keeps its slot in the grid.
    if (!Item || !ItemKit::FindItem(Item->ItemId)) return;
    // Hidden and shrunk to zero before drawing, so the finished cell is not seen before its
    // entrance plays.
    SetGroupAlpha(ItemTweenA.get(), 0.0f);
    SetGroupAlpha(InfoTweenA.get(), 0.0f);
    if (ItemTweenS) ItemTweenS->setValue(Vector3::zero());
    Draw();
    ShowRoutine = startRoutine(Show());
}

Routine GetResultItem::Show() {
    ItemKit::PlayTween(ItemTweenA.get(), 0.0f, 1.0f, 0.15f);
    ItemKit::PlayTween(ItemTweenS.get(), Vector3::zero(), Vector3::one(), 0.15f);
    // The texts begin 0.1 seconds in, while the icon's 0.15 second tween is still running.
    co_await WaitForSeconds{0.1f};
    ItemKit::PlayTween(InfoTweenA.get(), 0.0f, 1.0f, 0.15f);
    // Clearing the handle marks the entrance as done.
    ShowRoutine = {};
}

void GetResultItem::SkipFunc() {
    // A cell whose entrance has ended, or never began, is left alone.
    if (!ShowRoutine.isRunning()) return;
    stopRoutine(ShowRoutine);
    ShowRoutine = {};
    Draw();
    ShowAtOnce();
}

// Used by Skip for rewards the reveal had not reached: the cell appears complete, with no routine
// to stop later.
void GetResultItem::SetDataNoShow(std::shared_ptr<GetItem> getItem) {
    Item = std::move(getItem);
    Draw();
    ShowAtOnce();
}

// MultiGetItem

int MultiGetItem::Rows(size_t n) { return std::max(2, static_cast<int>((n + PerRow - 1) / PerRow)); }

// The first two rows are covered by the fixed 285, and each further row adds 145. Twelve rewards
// need 3 rows, so 1 * 145 + 285 = 430; ten or fewer stay at 285.
float MultiGetItem::AreaHeight(size_t n) { return static_cast<float>(Rows(n) - 2) * RowHeight + 285.0f; }

// Columns are 200 apart starting at -399, and rows go down by 145 starting at -13. Index 7 is
// column 2 of row 1, which gives (1, -158). The row step must stay equal to RowHeight, which the
// area's height and scrolling use.
Vector3 MultiGetItem::CellPosition(size_t i) {
    const int index = static_cast<int>(i);
    return Vector3(static_cast<float>((index % PerRow) * 200 - 399), static_cast<float>((index / PerRow) * -145 - 13),
                   0.0f);
}

void MultiGetItem::SetData(std::vector<std::shared_ptr<GetItem>> getItems, const std::string& mainTitle,
                           uint32_t titleId) {
    // An earlier reveal has to stop first, or it would go on adding cells from its old index to
    // the new list.
    if (ShowAniRoutine.isRunning()) stopRoutine(ShowAniRoutine);
    ShowAniRoutine = {};
    if (MainTitle) MainTitle->setText(mainTitle);
    GetItems = std::move(getItems);
    if (GetItemWord) GetItemWord->setText(UIHost::GetString(titleId));
    SetGroupAlpha(MultiTweenA.get(), 0.0f);
    // Flattened to zero height, so the popup can unfold vertically when Reveal plays the scale
    // tween.
    transform().setLocalScale(Vector3(1.0f, 0.0f, 0.0f));
    ResultItems.clear();
    if (GetItemPart) {
        SceneObject& area = GetItemPart->sceneObject();
        // Destruction waits until the end of the frame, so the child count and indexes hold steady
        // during this loop.
        for (size_t i = 0; i < area.childCount(); ++i) destroy(&area.child(i));
    }
    if (ClickPrompt) ClickPrompt->setActive(false);
    if (SkipPart) SkipPart->setActive(false);
    // Keeps ClickEsc from closing the popup until RevealOver turns the button on again.
    if (MultiBackgroundButton) MultiBackgroundButton->setInteractable(false);
    SetGroupAlpha(MultiTitleTweenA.get(), 0.0f);
    SetGroupAlpha(ScrollBarTweenA.get(), 0.0f);
    if (!m_Escape.Pushed()) m_Escape.Push(Kit::Bound(*this, &MultiGetItem::ClickEsc));
    if (GetItemSound)
        if (UIHost* host = UIHost::Current()) host->PlaySound(GetItemSound, false, 1.0f);
    ShowAniRoutine = startRoutine(Reveal());
}

GetResultItem* MultiGetItem::CreateCell(size_t i) {
    if (!GetResultItemTemplate || !GetItemPart) return nullptr;
    GetResultItem& cell = scene()->instantiate(*GetResultItemTemplate, &GetItemPart->sceneObject());
    // Named by position, so that each reward's cell can be told from the others.
    cell.sceneObject().setName(std::to_string(i));
    cell.transform().setLocalPosition(CellPosition(i));
    cell.sceneObject().setActive(true);
    // Cells are appended in reward order, so the size of this list is also the index of the next
    // reward without a cell. Skip depends on that.
    ResultItems.emplace_back(&cell);
    return &cell;
}

void MultiGetItem::SizeArea() {
    if (!GetItemPart) return;
    GetItemPart->setSize({1100.0f, AreaHeight(GetItems.size())});
}

Routine MultiGetItem::Reveal() {
    ItemKit::PlayTween(MultiTweenA.get(), 0.0f, 1.0f, 0.3f);
    ItemKit::PlayTween(MultiTweenS.get(), Vector3(1.0f, 0.0f, 1.0f), Vector3::one(), 0.3f);
    co_await WaitForSeconds{0.3f};
    // The stamp: the word drops from double size to slightly under full size in 0.18 seconds, then
    // settles at exactly 1 in 0.02.
    ItemKit::PlayTween(GetItemWordTweenS.get(), Vector3(2.0f, 2.0f, 1.0f), Vector3(0.95f, 0.95f, 1.0f), 0.18f);
    co_await WaitForSeconds{0.18f};
    ItemKit::PlayTween(GetItemWordTweenS.get(), Vector3(0.95f, 0.95f, 1.0f), Vector3::one(), 0.02f);
    co_await WaitForSeconds{0.02f};
    // With an empty heading word, neither the title's fade nor its pause takes place.
    if (GetItemWord && !GetItemWord->text().empty()) {
        ItemKit::PlayTween(MultiTitleTweenA.get(), 0.0f, 1.0f, 0.15f);
        co_await WaitForSeconds{0.1f};
    }
    if (SkipPart) SkipPart->setActive(true);
    SizeArea();
    if (GetItemPart) GetItemPart->setLocalPosition(Vector3::zero());
    for (size_t i = 0; i < GetItems.size(); ++i) {
        if (GetResultItem* cell = CreateCell(i)) cell->SetData(GetItems[i]);
        // The first two rows fit without scrolling. From the third on, the first cell of a row
        // moves the area up by one row: index 10 lifts it to 145 and index 15 to 290.
        if (i % PerRow == 0 && i / PerRow >= 2 && GetItemPart)
            GetItemPart->setLocalPosition(GetItemPart->localPosition() + Vector3(0.0f, RowHeight, 0.0f));
        co_await WaitForSeconds{0.1f};
    }
    // Ten rewards still make two rows and show no scroll bar; eleven make three and do.
    if (Rows(GetItems.size()) >= 3) {
        ItemKit::PlayTween(ScrollBarTweenA.get(), 0.0f, 1.0f, 0.15f);
        co_await WaitForSeconds{0.15f};
    }
    // Cleared before RevealOver, so that a later Skip finds nothing running and returns.
    ShowAniRoutine = {};
    RevealOver();
}

void MultiGetItem::RevealOver() {
    if (ClickPrompt) ClickPrompt->setActive(true);
    if (MultiBackgroundButton) MultiBackgroundButton->setInteractable(true);
    if (SkipPart) SkipPart->setActive(false);
}

void MultiGetItem::Skip() {
    if (!ShowAniRoutine.isRunning()) return;
    stopRoutine(ShowAniRoutine);
    ShowAniRoutine = {};
    for (auto& cell : ResultItems)
        if (cell) cell->SkipFunc();
    // The opening is over at once too.
    for (TweenAlpha* tween : {MultiTweenA.get(), MultiTitleTweenA.get()})
        if (tween) {
            tween->setEnabled(false);
            tween->setValue(1.0f);
        }
    for (TweenScale* tween : {MultiTweenS.get(), GetItemWordTweenS.get()})
        if (tween) {
            tween->setEnabled(false);
            tween->setValue(Vector3::one());
        }
    // The height differs when the reveal was stopped before it sized the area, or the area still
    // has the size of an earlier list. The exact float comparison works because both sides come
    // from AreaHeight.
    if (GetItemPart && GetItemPart->size().y != AreaHeight(GetItems.size())) SizeArea();
    // If 4 of 12 rewards had cells, this adds indexes 4 to 11, already fully shown.
    for (size_t i = ResultItems.size(); i < GetItems.size(); ++i)
        if (GetResultItem* cell = CreateCell(i)) cell->SetDataNoShow(GetItems[i]);
    // For 17 rewards this is 4 rows, so the area ends at y = 290, the same as after the reveal's
    // shifts at indexes 10 and 15.
    const int rows = Rows(GetItems.size());
    // The last rows in view, where the reveal would have left the area.
    if (GetItemPart) GetItemPart->setLocalPosition(Vector3(0.0f, static_cast<float>(rows - 2) * RowHeight, 0.0f));
    if (rows > 2) {
        if (ScrollBarTweenA) ScrollBarTweenA->setEnabled(false);
        SetGroupAlpha(ScrollBarTweenA.get(), 1.0f);
    }
    RevealOver();
}

void MultiGetItem::ClickEsc() {
    // The back key does not pass through the button, so the button's state has to be tested here
    // as well.
    if (MultiBackgroundButton && MultiBackgroundButton->interactable()) CloseWnd();
}

void MultiGetItem::CloseWnd() {
    // A tap and the back key in one frame close once: the owner's close action runs once.
    if (m_Closed) return;
    m_Closed = true;
    m_Escape.Remove();
    destroy(&sceneObject());
    // An owner whose next step must keep the back key off holds its own lock from here.
    if (CloseAction) CloseAction();
}

// Also covers a popup destroyed without CloseWnd. After a normal close this is the second removal.
void MultiGetItem::onDestroy() { m_Escape.Remove(); }
