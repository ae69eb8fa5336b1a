/*
 * Keeps one purchase record for each product id and derives from it how many more may be bought.
 * The shorter GetCanBuyAmount overloads look up the missing record or product row and pass both to
 * the last one, where the limit rule stands alone. Lookups give null when nothing is found, and
 * that overload accepts a null record but answers 0 for a null row.
 */
#include "gamecore/ShopSystem/ShopBase/CharacterShopManagerBase.h"

#include "gamecore/GameSettingContext.h"

namespace GameCore::ShopSystem::ShopBase {

void CharacterShopManagerBase::UpdateShop(std::span<const std::shared_ptr<ShopData>> shops) {
    for (const auto& shop : shops) UpdateShop(shop);
}

void CharacterShopManagerBase::UpdateShop(std::shared_ptr<ShopData> shop) {
    if (!shop) return;
    // The id is read before the pointer is moved away; inside the call below, the move could come
    // first and leave nothing to read it from.
    const uint32_t id = shop->ShopId;
    m_Shops.Set(id, std::move(shop));
}

std::shared_ptr<ShopData> CharacterShopManagerBase::GetShop(uint32_t shopId) const {
    const auto* held = m_Shops.Find(shopId);
    return held ? *held : nullptr;
}

const ShopItemSetting* CharacterShopManagerBase::FindShopItem(uint32_t shopId) const {
    return Settings->ShopItem ? Settings->ShopItem->Find(shopId) : nullptr;
}

uint32_t CharacterShopManagerBase::GetCanBuyAmount(const ShopData* shop, Velmo::DateTime nowTime,
                                                   uint32_t buyAmount) const {
    if (!shop) return 0;
    return GetCanBuyAmount(shop, FindShopItem(shop->ShopId), nowTime, buyAmount);
}

uint32_t CharacterShopManagerBase::GetCanBuyAmount(const ShopItemSetting* shopXml, Velmo::DateTime nowTime,
                                                   uint32_t buyAmount) const {
    if (!shopXml) return 0;
    return GetCanBuyAmount(GetShop(shopXml->Id).get(), shopXml, nowTime, buyAmount);
}

uint32_t CharacterShopManagerBase::GetCanBuyAmount(uint32_t shopId, Velmo::DateTime nowTime, uint32_t buyAmount) const {
    return GetCanBuyAmount(GetShop(shopId).get(), FindShopItem(shopId), nowTime, buyAmount);
}

uint32_t CharacterShopManagerBase::GetCanBuyAmount(const ShopData* shop, const ShopItemSetting* shopXml,
                                                   Velmo::DateTime nowTime, uint32_t buyAmount) const {
    if (!shopXml) return 0;
    switch (shopXml->LimitType) {
    case ShopLimit::DAY:
    case ShopLimit::WEEK:
    case ShopLimit::MONTH:
    case ShopLimit::LIMIT: break;
    // Products without a limit give back the requested amount. The limited kinds ignore it and
    // return what is left, which may be more or less than was asked.
    default: return buyAmount;
    }
    const uint32_t used = shop ? shop->GetBuyAmount(nowTime) : 0;
    // Comparing first keeps the unsigned subtraction from wrapping: limit 5 with 2 used leaves 3,
    // while limit 3 with 5 used gives 0.
    return shopXml->LimitAmount > used ? shopXml->LimitAmount - used : 0;
}

}  // namespace GameCore::ShopSystem::ShopBase
