/*
 * Shows what a stage can drop, under a copy of the tapped stage row, with the name and description
 * of the selected item. StartRoutine makes that copy once; Open then points it at a stage, fills
 * the item cells and selects the first. Cells are kept between openings and reused, and Back only
 * hides the window so that it can be opened again.
 */
#include "stages/DropItemWnd.h"

#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "stages/StageExtensions.h"
#include "ui/Extensions/ChildrenStarterWaitingExtension.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Items/ItemInfoPopup.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using GameCore::ItemSystem::ItemFeature;
using GameCore::ItemSystem::ItemSetting;

void DropItemWnd::start() { startRoutine(StartRoutine()); }

Routine DropItemWnd::StartRoutine() {
    transform().setLocalScale(Vector3::one());
    if (StagePrefab) {
        auto& copy = ComponentExtension::Duplicate(*StagePrefab, &sceneObject(), false);
        copy.sceneObject().setActive(true);
        SelectStage = &copy;
    }
    auto waiter = ChildrenStarterWaitingExtension::GetChildrenComponentsWaiter(sceneObject(), this);
    if (waiter) co_await *waiter;
    // StartShow comes after the wait, when the copied row has had its own start.
    if (SelectStage) {
        Routine show = SelectStage->StartShow(false);
        co_await std::move(show);
        SelectStage->DropItemStageSet();
    }
    m_Started = true;
}

// Keeps the order of the drop ids, skips ids without an item row and lets only the first money
// item through. Sword, money A, money B, potion gives sword, money A, potion.
std::vector<const ItemSetting*> DropItemWnd::DropRows(const StageSetting& stage) {
    std::vector<const ItemSetting*> rows;
    bool money = false;
    for (uint32_t id : StageExtensions::GetDropItem(stage)) {
        const ItemSetting* row = ItemKit::FindItem(id);
        if (!row) continue;
        if (row->ItemFeature == ItemFeature::Money) {
            if (money) continue;
            money = true;
        }
        rows.push_back(row);
    }
    return rows;
}

// A missing stage or setting closes the window through Back, so BackAction still runs.
void DropItemWnd::Open(Stage* stage) {
    StageXml = stage ? stage->Setting : nullptr;
    if (!StageXml) {
        Back();
        return;
    }
    sceneObject().setActive(true);
    m_Escape.Push([this] { Back(); });
    if (SelectStage) {
        const Vector3 at = stage->transform().position();
        Transform& copy = SelectStage->transform();
        // Puts the copy exactly over the tapped row in x and y but keeps its own depth.
        copy.setPosition({at.x, at.y, copy.position().z});
        SelectStage->Setting = StageXml;
        SelectStage->UpdateInfo();
        SelectStage->CloseFastPassBtn();
    }

    // The mark is cleared before the cells are refilled, since the cell that carried it may now
    // show another item.
    if (SelectItemObj) SelectItemObj->SetChoice(false);
    SelectItemObj = nullptr;

    const auto rows = DropRows(*StageXml);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Cells are made only when the pool is too small. With three cells and five drops, cells 3
        // and 4 are added; if the next stage has two drops, cells 2 to 4 are hidden below.
        if (i >= ItemObjs.size()) {
            if (!ItemObjPrefab) break;
            auto& cell =
                ComponentExtension::Duplicate(*ItemObjPrefab, ItemParent ? ItemParent.get() : &sceneObject(), false);
            cell.ClickAction = [this](ItemObj* item) { ClickItem(item); };
            cell.LongPressAction = [this](ItemObj* item) { LongPressItem(item); };
            ItemObjs.emplace_back(&cell);
        }
        ItemObj* cell = ItemObjs[i].get();
        if (!cell) continue;
        cell->sceneObject().setActive(true);
        cell->SetData(rows[i], false);
        if (i == 0) {
            SelectItemObj = cell;
            cell->SetChoice(true);
        }
    }
    for (std::size_t i = rows.size(); i < ItemObjs.size(); ++i)
        if (ItemObjs[i]) ItemObjs[i]->sceneObject().setActive(false);
    UpdateItemInfo();
}

// Without a selection, as for a stage with no drops, both texts are emptied.
void DropItemWnd::UpdateItemInfo() {
    const ItemSetting* row = SelectItemObj ? SelectItemObj->ItemXml : nullptr;
    if (ItemName) ItemName->setText(row ? Velmo::StrOrEmpty(row->Name) : std::string());
    if (ItemComment) ItemComment->setText(row ? Velmo::StrOrEmpty(row->Comment) : std::string());
}

// The old choice is cleared before the new one is set, so tapping the selected cell again leaves
// it selected.
void DropItemWnd::ClickItem(ItemObj* item) {
    if (!item) return;
    if (SelectItemObj) SelectItemObj->SetChoice(false);
    SelectItemObj = item;
    item->SetChoice(true);
    UpdateItemInfo();
}

void DropItemWnd::LongPressItem(ItemObj* item) { ItemInfoPopup::Open(item ? item->ItemXml : nullptr); }

// Serves the mask, the back button and the escape entry alike.
void DropItemWnd::Back() {
    if (BackAction) BackAction();
    m_Escape.Remove();
    sceneObject().setActive(false);
}

// Called by BuildAreaStageWnd to fill its drop list template, so this window is not registered as
// an asset of its own here.
void BuildDropItemWnd(SceneObject& root) {
    using W = DropItemWnd;
    WindowBuilder<W> b(root);
    b.image("Mask", nullptr, "common_mask").color = Color(0.0f, 0.0f, 0.0f, 0.5f);
    b.button("Mask", &W::Back);
    b.fill("Mask");
    b.object("Items", &W::ItemParent);
    b.label("Info/ItemName", &W::ItemName);
    b.label("Info/ItemComment", &W::ItemComment);
    b.image("BackBtn", nullptr, "common_back_btn");
    b.button("BackBtn", &W::Back);
    SceneObject& templates = b.object("Templates");
    templates.setActive(false);
    SceneObject& cell = templates.createChild("ItemObj");
    BuildItemObj(cell);
    b.bind(&W::ItemObjPrefab, *cell.getComponent<ItemObj>());
    SceneObject& row = templates.createChild("Stage");
    BuildStage(row);
    b.bind(&W::StagePrefab, *row.getComponent<Stage>());
}
