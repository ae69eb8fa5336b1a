/*
 * Builds the picker's asset once and fills each loaded copy from the arguments of Create. The load
 * callback stores title, message, records and action in the window's fields, and start() turns
 * them into cells and label texts, so they must be set before start() runs. A tap travels from the
 * cell through ClickItem to the stored action and on to CloseWnd, where the close button and the
 * back key also end. Both paths test m_Closed, so the first close wins.
 */
#include "ui/Items/SelectItemWnd.h"

#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Kit/Bound.h"

using namespace Velmo::Engine;

const std::string SelectItemWnd::Path = WindowPath::InBundles("GUI/SelectItemWnd/SelectItemWnd");

namespace {

void BuildSelectItemWnd(SceneObject& root) {
    WindowBuilder<SelectItemWnd> b(root);
    b.image("Mask", nullptr, "common_mask");
    b.fill("Mask");
    b.image("Panel/Bg", nullptr, "common_popup_bg");
    b.bind(&SelectItemWnd::BackgroundParent, b.object("Panel/Bg").transform());
    b.bind(&SelectItemWnd::TitleParent, b.object("Panel/Title").transform());
    b.label("Panel/Title/Text", &SelectItemWnd::TitleText);
    b.label("Panel/Message", &SelectItemWnd::MessageText).wrap = true;
    auto& grid = b.add<GridLayout>("Panel/Items");
    grid.constraintCount = 5;
    grid.cellSize = {120.0f, 120.0f};
    b.bind(&SelectItemWnd::ItemParent, grid.transform());
    b.bindTemplate("Templates/ItemObj", BuildItemObj, &SelectItemWnd::ItemObjTemplate);
    b.image("Panel/CloseBtn", nullptr, "common_btn_close");
    b.button("Panel/CloseBtn", &SelectItemWnd::CloseWnd);
    root.setActive(false);
}

const AssetRegistration g_Registration(SelectItemWnd::Path, BuildSelectItemWnd);

// Lays the rectangle's children out now rather than in the next frame, so the picker never shows
// a frame with its cells piled up.
void Relayout(const Ref<Transform>& rect) {
    if (!rect) return;
    // A null rectangle or one without a GridLayout is left as it is.
    if (auto* grid = rect->sceneObject().getComponent<GridLayout>()) grid->arrange();
}

}  // namespace

Routine SelectItemWnd::Create(std::string title, std::string message, std::vector<std::shared_ptr<ItemData>> items,
                              SelectAction selectItemAction) {
    // The callback owns its values because the load can finish after Create's arguments are gone.
    return WindowLoader::Load<SelectItemWnd>(Path, UIHost::AlertParent(),
                                             [title = std::move(title), message = std::move(message),
                                              items = std::move(items),
                                              action = std::move(selectItemAction)](SelectItemWnd& wnd) {
                                                 wnd.Title = title;
                                                 wnd.Message = message;
                                                 wnd.Items = items;
                                                 wnd.SelectItemAction = action;
                                             });
}

void SelectItemWnd::start() {
    if (ItemObjTemplate && ItemParent)
        for (const auto& record : Items) {
            // A null record gets no cell: {A, null, B} shows two cells, not a gap.
            if (!record) continue;
            ItemObj& cell = scene()->instantiate(*ItemObjTemplate, &ItemParent->sceneObject());
            // The cell keeps a Ref and tests it, so a tap arriving after the picker is destroyed
            // does nothing.
            cell.ClickAction = [self = Ref<SelectItemWnd>(this)](ItemObj* obj) {
                if (self) self->ClickItem(obj);
            };
            cell.SetData(record);
        }
    if (TitleText) TitleText->setText(Title);
    if (MessageText) MessageText->setText(Message);
    // Has to follow the loop above, since arranging earlier would miss the new cells.
    Relayout(ItemParent);
    Relayout(BackgroundParent);
    Relayout(TitleParent);
}

void SelectItemWnd::ClickItem(ItemObj* obj) {
    // A second tap before the picker is gone must not choose twice.
    if (m_Closed) return;
    // The action runs before the window is torn down. A null cell or one without a record closes
    // the picker without a choice.
    if (SelectItemAction && obj && obj->Data) SelectItemAction(obj->Data);
    CloseWnd();
}

void SelectItemWnd::CloseWnd() {
    // The bundle reference is released once, however often the picker is asked to close.
    if (m_Closed) return;
    // Set before the release and the destruction, so a call that comes back in during them returns
    // early.
    m_Closed = true;
    UIHost::ReleaseAsset(Path);
    destroy(&sceneObject());
    UIHost::FreeUnusedAssets();
}

// The back-key entry lives only while the window is enabled; onDisable takes it away.
void SelectItemWnd::onEnable() { m_Escape.Push(Kit::Bound(*this, &SelectItemWnd::CloseWnd)); }

void SelectItemWnd::onDisable() { m_Escape.Remove(); }
