/*
 * Gathers what a player can pay a refill with and turns the chosen use into a network message.
 * Choices puts the owned items first and the points entry last; Request gives null without a
 * model, which makes Send in the header do nothing.
 */
#include "stages/FatigueRefill.h"

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "equipment/ItemManager.h"
#include "equipment/UseItemInfo.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"

using GameCore::GameSettingContextExtensions;

std::vector<FatigueRefill::ItemPtr> FatigueRefill::Choices(GameCore::ItemSystem::ItemFeature feature,
                                                           GameCore::ParameterDefine shopId) {
    std::vector<ItemPtr> items;
    if (auto* store = dynamic_cast<ItemManager*>(GData::Find(StoreSlot::ItemManager)))
        for (const auto& item : store->GetItems(feature)) items.push_back(item);
    const auto& settings = GData::Settings();
    const int32_t id = GameSettingContextExtensions::GetIntParameter(settings, shopId, 0);
    // An absent table, an id of 0 or less and an unknown row all leave shop null, and the cast to
    // unsigned is reached just for positive ids.
    const auto* shop = settings.ShopItem && id > 0 ? settings.ShopItem->Find(static_cast<uint32_t>(id)) : nullptr;
    const auto* point = settings.Item ? settings.Item->Find(PointItemId) : nullptr;
    // The points choice is not an owned stack but an ItemData made here, with default Guids and
    // the id of the points row. Points equal to the price are enough.
    if (shop && point && GData::CoinManager().TotalPoint() >= shop->Price)
        items.push_back(std::make_shared<GameCore::ItemSystem::Protocols::Structure::ItemData>(
            Velmo::Guid(), Velmo::Guid(), point->Id, 0));
    return items;
}

std::shared_ptr<Velmo::Network::Protocols::ProtocolBase> FatigueRefill::Request(const UseItemInfo* info) {
    return info ? info->GetProtocol() : nullptr;
}
