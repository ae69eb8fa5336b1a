/*
 * Answers, from shop rows and the loaded settings, what an entry costs, which picture stands for
 * that cost and whether a tab has something on sale. Nothing is cached, so a price drawn again
 * after the account's items change can come out different. Picture lookups go through ItemRow for
 * the item's icon and HeldAmount for what the account owns, and GetDrawCoinPicAndPrice combines
 * both with GetCoinName as its last resort. Missing rows, atlases or managers lead to empty
 * results instead of errors.
 */
#include "gacha/ShopExtensions.h"

#include "app/GData.h"
#include "equipment/ItemManager.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/ItemSystem/ItemSetting.h"

using GameCore::ShopSystem::CoinType;

namespace {

bool Holds(uint32_t itemId) { return ShopExtensions::HeldAmount(itemId) != 0; }

// A missing atlas gives a null sprite, so the price can still be returned without its picture.
std::shared_ptr<Velmo::Engine::Sprite> FromAtlas(const ShopExtensions::AtlasPtr& atlas, const std::string& name) {
    return atlas ? atlas->getSprite(name) : nullptr;
}

}  // namespace

std::optional<CoinInfoParameter> ShopExtensions::GetCoinInfoParameter(const ShopItemSetting* shop) {
    if (!shop) return std::nullopt;
    CoinInfoParameter parameter;
    switch (shop->CoinType) {
    case CoinType::MONEY: parameter.CoinType = CoinInfoType::Money; break;
    case CoinType::POINT: parameter.CoinType = CoinInfoType::TotalPoint; break;
    case CoinType::CHARGE_POINT: parameter.CoinType = CoinInfoType::ChargePoint; break;
    case CoinType::ITEM:
        parameter.CoinType = CoinInfoType::Item;
        parameter.ItemId = static_cast<uint32_t>(shop->CoinParameter);
        break;
    // CRUSADE_POINT has no case above and ends here as None.
    default: parameter.CoinType = CoinInfoType::None; break;
    }
    return parameter;
}

std::optional<CoinInfoParameter> ShopExtensions::GetRedemptionCoinInfoParameter(const ShopItemSetting* shop) {
    if (!shop || shop->Parameter1 == 0) return std::nullopt;
    return CoinInfoParameter{CoinInfoType::Redemption, static_cast<uint32_t>(shop->Parameter1)};
}

std::string ShopExtensions::GetCoinName(const ShopItemSetting* shop) {
    if (!shop) return {};
    switch (shop->CoinType) {
    case CoinType::MONEY: return "MoneyIcon";
    case CoinType::POINT:
    case CoinType::CHARGE_POINT: return "PointIcon";
    case CoinType::ITEM: {
        const auto* row = ItemRow(shop->CoinParameter);
        return row ? Velmo::StrOrEmpty(row->Icon) : std::string();
    }
    default: return {};
    }
}

std::shared_ptr<Velmo::Engine::Sprite> ShopExtensions::GetDrawCoinPicAndPrice(const ShopItemSetting* shop,
                                                                              const AtlasPtr& coinAtlas,
                                                                              const AtlasPtr& itemAtlas, uint32_t& price) {
    price = 0;
    if (!shop) return nullptr;
    // The ticket goes first: for a row priced 300 whose Parameter1 names a held ticket, the price
    // becomes 1. With no such ticket held, the code falls through and gives 300.
    if (shop->Parameter1 != 0) {
        const auto* ticket = ItemRow(shop->Parameter1);
        if (ticket && Holds(ticket->Id)) {
            price = 1;
            return FromAtlas(itemAtlas, Velmo::StrOrEmpty(ticket->Icon));
        }
    }
    price = shop->Price;
    if (shop->CoinType == CoinType::ITEM) {
        const auto* item = ItemRow(shop->CoinParameter);
        if (item && Holds(item->Id)) return FromAtlas(itemAtlas, Velmo::StrOrEmpty(item->Icon));
    }
    // Also reached for an ITEM currency of which the account holds none. GetCoinName then returns
    // that item's icon name, and it is looked up in coinAtlas, not itemAtlas.
    return FromAtlas(coinAtlas, GetCoinName(shop));
}

bool ShopExtensions::IsSameCoinType(const ShopItemSetting* a, const ShopItemSetting* b) {
    // Two null entries do not count as the same. CoinParameter is compared for money and points
    // too, not just for ITEM.
    return a && b && a->CoinType == b->CoinType && a->CoinParameter == b->CoinParameter;
}

const GameCore::ItemSystem::ItemSetting* ShopExtensions::ItemRow(int64_t itemId) {
    const auto& items = GData::Settings().Item;
    // The range is checked before the cast, since 4294967297 would narrow to 1 and find another
    // item's row.
    if (!items || itemId <= 0 || itemId > UINT32_MAX) return nullptr;
    return items->Find(static_cast<uint32_t>(itemId));
}

uint32_t ShopExtensions::HeldAmount(uint32_t itemId) {
    // Without an installed ItemManager the account counts as holding nothing, so prices fall back
    // to the row's own currency.
    if (!GData::IsInstalled(StoreSlot::ItemManager)) return 0;
    const auto item = GData::Get<ItemManager>().GetItem(itemId);
    return item ? item->Amount : 0;
}

std::string ShopExtensions::BackgroundPath(const GameCore::ShopSystem::ShopSetting& shop) {
    return GData::AssetBundlePath + Velmo::StrOrEmpty(shop.BackgroundPath);
}

bool ShopExtensions::HaveIAPItemCanBuy(const GameCore::ShopSystem::ShopTabSetting& tab,
                                       GameCore::IAPSystem::Platform platform) {
    const auto& products = GData::Settings().IAP;
    if (!products) return false;
    // Read once, so the products are judged against the same moment.
    const Velmo::DateTime now = GData::ServerTime();
    for (const auto& product : *products)
        if (product && product->ShopTabId == tab.Id && product->PayPlatform == platform && product->OnSale(now))
            return true;
    return false;
}
