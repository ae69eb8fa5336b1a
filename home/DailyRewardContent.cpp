/*
 * Builds the popup of a chest's contents and fills it from one row. SetData pairs the row's item
 * ids with its amounts, copies the cell template for each usable pair and hooks the back key to
 * CloseWnd. A long press on a cell comes back through LongPressItemObj and goes out through
 * LongPressAction.
 */
#include "home/DailyRewardContent.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/UI/WindowBuilder.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Items/ItemKit.h"
#include "ui/Kit/Bound.h"

using namespace Velmo::Engine;
using GameCore::ItemSystem::ItemFeature;

void BuildDailyRewardContent(SceneObject& root) {
    using W = DailyRewardContent;
    WindowBuilder<W> b(root);
    b.button("Background", &W::CloseWnd);
    b.fill("Background");
    b.object("Panel/ItemPart", &W::ItemPart);
    b.button("Panel/CloseBtn", &W::CloseWnd);
    b.bindTemplate("Templates/ItemObj", BuildItemObj, &W::ItemObjPrefab);
}

uint32_t DailyRewardContent::ShownAmount(const ItemSetting& item, int32_t amount) {
    const bool unit = item.ItemFeature == ItemFeature::Money || item.ItemFeature == ItemFeature::FreePoint ||
                      item.ItemFeature == ItemFeature::CrusadePoint;
    // Widened to 64 bits before the product, so 2000000000 times 3 gives 6000000000 instead of
    // overflowing; the return then caps it at 4294967295, and a negative result shows as 0.
    const int64_t shown = unit ? int64_t{amount} * item.Parameter1 : int64_t{amount};
    return shown < 0 ? 0u : static_cast<uint32_t>(std::min<int64_t>(shown, UINT32_MAX));
}

void DailyRewardContent::SetData(const GameCore::ItemSystem::SpecialItemSetting* row) {
    if (!row) return;
    // The two arrays are read in parallel and the shorter one ends the loop; ItemProbs holds the
    // amounts here.
    for (size_t i = 0; i < row->ItemXids.size() && i < row->ItemProbs.size(); ++i) {
        const uint32_t itemId = row->ItemXids[i];
        const int32_t amount = row->ItemProbs[i];
        const ItemSetting* item = itemId != 0 && amount > 0 ? ItemKit::FindItem(itemId) : nullptr;
        if (!item || !ItemObjPrefab || !ItemPart) continue;
        ItemObj& cell = ComponentExtension::Duplicate(*ItemObjPrefab, ItemPart.get(), false);
        cell.sceneObject().setName("Item" + std::to_string(itemId));
        cell.sceneObject().setActive(true);
        cell.LongPressAction = Kit::Bound(*this, &DailyRewardContent::LongPressItemObj);
        cell.SetData(item, true);
        cell.SetAmount(ShownAmount(*item, amount));
    }
    m_Escape.Push(Kit::Bound(*this, &DailyRewardContent::CloseWnd));
}

void DailyRewardContent::CloseWnd() {
    // Taken off before the object goes; onDestroy repeats it for a destruction that did not come
    // through here.
    m_Escape.Remove();
    destroy(&sceneObject());
}

void DailyRewardContent::LongPressItemObj(ItemObj* cell) {
    if (cell && cell->ItemXml && LongPressAction) LongPressAction(cell->ItemXml);
}

void DailyRewardContent::onDestroy() { m_Escape.Remove(); }
