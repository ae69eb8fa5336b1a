// What a guild raid week's reward gave: the week and one item cell per entry received.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "app/Stores/IGuildManager.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Label.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Items/ItemObj.h"

class GuildCrusadegetRewardWnd : public Velmo::Engine::Component {
public:
    static const std::string Path;
    static constexpr uint32_t WeekTextId = 5730;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> Week{"GuildCrusadegetRewardWnd.Week"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ItemPart{"GuildCrusadegetRewardWnd.ItemPart"};
    Velmo::Engine::AssetRef<ItemObj> ItemObjTemplate{"GuildCrusadegetRewardWnd.ItemObjTemplate"};
    // The cells made from the template for the items received.
    std::vector<Velmo::Engine::Ref<ItemObj>> GetItems;
    std::function<void()> CloseAction;

    // Makes the window under `parent` and fills it; nothing when the asset is missing.
    static GuildCrusadegetRewardWnd* Open(Velmo::Engine::SceneObject& parent, int32_t week,
                                          const IGuildManager::GetItemList& items, std::function<void()> closeAction);

    // Entries without item, without amount or without an item row are left out.
    void SetData(int32_t week, const IGuildManager::GetItemList& items);
    void LongPressItem(ItemObj* cell);
    void CloseWnd();

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

private:
    EscapeEntry m_Escape;
};

void BuildGuildCrusadegetRewardWnd(Velmo::Engine::SceneObject& root);
