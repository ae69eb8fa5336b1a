/*
 * Fills a three-column grid with award cells and shows or hides the whole panel, which can be used
 * again because Hide only deactivates it. SetData replaces the cells, resizes the area and
 * activates the panel. The back-key entry follows the active state: onEnable pushes it and
 * onDisable removes it, so each way of hiding the panel releases the key.
 */
#include "ui/Rewards/ShowAward.h"

#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/Kit/Bound.h"
#include "ui/Kit/Caption.h"

using namespace Velmo::Engine;

namespace {

void BuildShowAward(SceneObject& root) {
    WindowBuilder<ShowAward> b(root);
    b.image("Mask", nullptr, "common_mask");
    b.fill("Mask");
    b.image("Panel/Bg", nullptr, "common_popup_bg");
    b.label("Panel/Title", &ShowAward::m_TitleText);
    auto& grid = b.add<GridLayout>("Panel/Area");
    grid.constraintCount = ShowAward::PerRow;
    grid.cellSize = {ShowAward::RowHeight, ShowAward::RowHeight};
    // Three cells of 120 fill the width of 360; the height is set by SetData.
    grid.transform().setSize({360.0f, 0.0f});
    b.bind(&ShowAward::m_ObjArea, grid.transform());
    b.bindTemplate("Templates/ItemObj", BuildItemObj, &ShowAward::m_ItemObjTemplate);
    b.image("Panel/OkBtn", nullptr, "common_btn_yellow");
    b.button("Panel/OkBtn", nullptr, &ShowAward::m_OkBtn);
    Kit::Text(b, "Panel/OkBtn/Text", ShowAward::OkText);
    root.setActive(false);
}

const AssetRegistration g_Registration(ShowAward::Path, BuildShowAward);

}  // namespace

void ShowAward::start() {
    // The listener holds a Ref and tests it before use, so a click after the panel is gone does
    // nothing.
    if (m_OkBtn)
        m_OkBtn->onClick.addListener([self = Ref<ShowAward>(this)] {
            if (self) self->Hide();
        });
}

void ShowAward::SetTitle(const std::string& title) {
    if (m_TitleText) m_TitleText->setText(title);
}

void ShowAward::SetData(const std::vector<AwardTemp>& showData) {
    for (auto& cell : m_ItemObjs)
        if (cell) {
            // Out of the layout at once; the object itself goes at the end of the frame.
            cell->sceneObject().setActive(false);
            destroy(&cell->sceneObject());
        }
    m_ItemObjs.clear();
    for (const AwardTemp& award : showData) {
        const auto* row = ItemKit::FindItem(award.ItemId);
        // A skipped award leaves no gap, because the grid lays out only the cells that exist.
        if (!row || !m_ItemObjTemplate || !m_ObjArea) continue;
        ItemObj& cell = scene()->instantiate(*m_ItemObjTemplate, &m_ObjArea->sceneObject());
        cell.SetData(row, award.Amount);
        m_ItemObjs.emplace_back(&cell);
    }
    if (m_ObjArea) {
        // Rounds up, counting the cells made and not the awards passed in: 7 cells take 3 rows and
        // a height of 360, and no cells give 0.
        const size_t rows = (m_ItemObjs.size() + PerRow - 1) / PerRow;
        m_ObjArea->setSize({m_ObjArea->size().x, static_cast<float>(rows) * RowHeight});
    }
    sceneObject().setActive(true);
}

void ShowAward::Hide() { sceneObject().setActive(false); }

void ShowAward::onEnable() { m_Escape.Push(Kit::Bound(*this, &ShowAward::Hide)); }

void ShowAward::onDisable() { m_Escape.Remove(); }
