// What one daily-activity chest holds, shown on a long press on the chest: an item cell per entry
// of the chest's contents, money and points by their unit.
#pragma once

#include <functional>

#include "engine/Assets/AssetRef.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ItemSystem/SpecialItemSetting.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Items/ItemObj.h"

class DailyRewardContent : public Velmo::Engine::Component {
public:
    using ItemSetting = GameCore::ItemSystem::ItemSetting;

    Velmo::Engine::AssetRef<ItemObj> ItemObjPrefab{"DailyRewardContent.ItemObjPrefab"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ItemPart{"DailyRewardContent.ItemPart"};
    std::function<void(const ItemSetting*)> LongPressAction;

    // Nothing for no row; entries without an item row or a positive amount are left out.
    void SetData(const GameCore::ItemSystem::SpecialItemSetting* row);
    void CloseWnd();
    void LongPressItemObj(ItemObj* cell);

    // The amount a cell shows: money and points count in their unit.
    static uint32_t ShownAmount(const ItemSetting& item, int32_t amount);

protected:
    void onDestroy() override;

private:
    EscapeEntry m_Escape;
};

// The popup's template.
void BuildDailyRewardContent(Velmo::Engine::SceneObject& root);
