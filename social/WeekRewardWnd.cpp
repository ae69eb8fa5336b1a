/*
 * Shows the items a raid week's reward gave, one cell for each usable entry. Open copies the
 * registered prefab, stores the close action, turns the copy on and fills it through SetData. The
 * builder at the end makes that prefab, and CloseWnd ends the window for both the close button and
 * the escape entry.
 */
#include "social/WeekRewardWnd.h"

#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Items/ItemInfoPopup.h"
#include "ui/Items/ItemKit.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"

using namespace Velmo::Engine;

const std::string GuildCrusadegetRewardWnd::Path = WindowPath::InBundles("GUI/GuildWnd/GuildCrusadegetRewardWnd");

GuildCrusadegetRewardWnd* GuildCrusadegetRewardWnd::Open(SceneObject& parent, int32_t week,
                                                         const IGuildManager::GetItemList& items,
                                                         std::function<void()> closeAction) {
    auto prefab = AssetCatalogue::instance().load<Prefab>(Path);
    const GuildCrusadegetRewardWnd* source = prefab ? prefab->component<GuildCrusadegetRewardWnd>() : nullptr;
    // On this path closeAction is never called, so a caller must check for null itself.
    if (!source) return nullptr;
    GuildCrusadegetRewardWnd& wnd = ComponentExtension::Duplicate(*source, &parent, false);
    wnd.CloseAction = std::move(closeAction);
    wnd.sceneObject().setActive(true);
    wnd.SetData(week, items);
    return &wnd;
}

void GuildCrusadegetRewardWnd::SetData(int32_t week, const IGuildManager::GetItemList& items) {
    if (Week) Week->setText(ItemKit::Format(WeekTextId, week));
    // Cells of an earlier fill go first, so a second SetData replaces the list instead of adding
    // to it.
    for (auto& cell : GetItems)
        if (cell) destroy(&cell->sceneObject());
    GetItems.clear();
    if (ItemObjTemplate && ItemPart) {
        for (const auto& item : items) {
            // Entries are not merged: amounts 3 and 2 of one item give two cells, while an entry
            // with amount 0 gives none.
            if (!item || item->ItemId == 0 || item->Amount == 0) continue;
            const auto* row = ItemKit::FindItem(item->ItemId);
            if (!row) continue;
            ItemObj& cell = ComponentExtension::Duplicate(*ItemObjTemplate, ItemPart.get(), false);
            cell.sceneObject().setActive(true);
            cell.LongPressAction = Kit::Bound(*this, &GuildCrusadegetRewardWnd::LongPressItem);
            cell.SetData(row, false);
            cell.SetAmount(item->Amount);
            GetItems.emplace_back(&cell);
        }
    }
    m_Escape.Push(Kit::Bound(*this, &GuildCrusadegetRewardWnd::CloseWnd));
}

void GuildCrusadegetRewardWnd::LongPressItem(ItemObj* cell) {
    if (cell) ItemInfoPopup::Open(cell->ItemXml);
}

void GuildCrusadegetRewardWnd::CloseWnd() {
    // The escape entry goes first, so the back key cannot reach a closing window; the close action
    // then runs before the window is destroyed.
    m_Escape.Remove();
    if (CloseAction) CloseAction();
    destroy(&sceneObject());
}

void GuildCrusadegetRewardWnd::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(Week);
    v(ItemPart);
    v(ItemObjTemplate);
    v(GetItems);
}

namespace {

// Must stay below Path's definition: statics of one source file are initialised from top to
// bottom, and this one reads Path.
const AssetRegistration g_Registration(GuildCrusadegetRewardWnd::Path, BuildGuildCrusadegetRewardWnd);

}  // namespace

void BuildGuildCrusadegetRewardWnd(SceneObject& root) {
    using W = GuildCrusadegetRewardWnd;
    WindowBuilder<W> b(root);
    Kit::Blocker(root);
    b.image("Panel/Bg", nullptr, "common_popup_bg");
    b.label("Panel/Week", &W::Week);
    b.holder("Panel/ItemPart");
    b.object("Panel/ItemPart", &W::ItemPart);
    b.bindTemplate("Templates/ItemObj", BuildItemObj, &W::ItemObjTemplate);
    b.image("Panel/CloseBtn", nullptr, "common_btn_close");
    b.button("Panel/CloseBtn", &W::CloseWnd);
    // The prefab stays off; Open turns on each copy.
    root.setActive(false);
}
