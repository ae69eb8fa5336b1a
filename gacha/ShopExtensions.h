// What a shop entry costs, as the draw and shop screens show it: the currency kind, its picture in
// the draw coin sheet, the ticket that may pay a draw instead, and the shop's background path.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Assets/Sprite.h"
#include "engine/Assets/SpriteAtlas.h"
#include "gacha/CoinInfo.h"
#include "gamecore/IAPSystem/IAPSetting.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "gamecore/ShopSystem/ShopSetting.h"
#include "gamecore/ShopSystem/ShopTabSetting.h"

struct ShopExtensions {
    using ShopItemSetting = GameCore::ShopSystem::ShopItemSetting;
    using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;

    // Money, TotalPoint, ChargePoint, Item (with the paying item) or None; none for no entry.
    static std::optional<CoinInfoParameter> GetCoinInfoParameter(const ShopItemSetting* shop);
    // The ticket item that may pay a draw instead: Redemption with Parameter1; none when 0.
    static std::optional<CoinInfoParameter> GetRedemptionCoinInfoParameter(const ShopItemSetting* shop);
    // The currency's sprite name in the draw coin sheet; empty for crusade points or a missing item row.
    static std::string GetCoinName(const ShopItemSetting* shop);
    // The picture beside a draw price, and the price to print: a held ticket pays 1, then a held
    // paying item, else the currency's picture and the row's price.
    static std::shared_ptr<Velmo::Engine::Sprite> GetDrawCoinPicAndPrice(const ShopItemSetting* shop,
                                                                         const AtlasPtr& coinAtlas,
                                                                         const AtlasPtr& itemAtlas, uint32_t& price);
    // Same currency and same paying item; false when b is none.
    static bool IsSameCoinType(const ShopItemSetting* a, const ShopItemSetting* b);
    // The item row, none for an id outside the table's range; the amount of it the account holds.
    static const GameCore::ItemSystem::ItemSetting* ItemRow(int64_t itemId);
    static uint32_t HeldAmount(uint32_t itemId);
    static std::string BackgroundPath(const GameCore::ShopSystem::ShopSetting& shop);
    // Some store product of the tab is on sale for the platform now.
    static bool HaveIAPItemCanBuy(const GameCore::ShopSystem::ShopTabSetting& tab,
                                  GameCore::IAPSystem::Platform platform);
};
