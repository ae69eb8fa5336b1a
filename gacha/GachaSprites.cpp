/*
 * Collects sprite names from the game's setting tables, so that an atlas can be built from what
 * the tables mention. The collectors append to the caller's list without clearing it or removing
 * duplicates, and do nothing when their table is absent. DrawCoinSheet hands one of them to
 * Atlases::FromTables.
 */
#include "gacha/GachaSprites.h"

#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/ExceedSetting.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/IAPSystem/IAPSetting.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "gamecore/ShopSystem/ShopSetting.h"
#include "gamecore/ShopSystem/ShopTabSetting.h"

using GameCore::ShopSystem::CoinType;

namespace GachaSprites {

namespace {

// The range is checked before the cast, since 4294967297 would otherwise wrap to item 1. An id
// without a row adds nothing.
void AddItemIcon(const GameCore::GameSettingContext& settings, int64_t itemId, std::vector<std::string>& names) {
    if (!settings.Item || itemId <= 0 || itemId > UINT32_MAX) return;
    if (const auto* row = settings.Item->Find(static_cast<uint32_t>(itemId)))
        names.push_back(Velmo::StrOrEmpty(row->Icon));
}

}  // namespace

// A row with ExceedTimes 3 gives the name "+3".
void ExceedCounts(const GameCore::GameSettingContext& settings, std::vector<std::string>& names) {
    if (!settings.Exceed) return;
    for (const auto& row : *settings.Exceed)
        if (row) names.push_back("+" + std::to_string(row->ExceedTimes));
}

// The number in Parameter2 is itself the sprite name, and 0 means no picture. The icons of items
// used as payment are added to the same list.
void DrawCoins(const GameCore::GameSettingContext& settings, std::vector<std::string>& names) {
    if (!settings.ShopItem) return;
    for (const auto& entry : *settings.ShopItem)
        if (entry && entry->Parameter2 != 0) names.push_back(std::to_string(entry->Parameter2));
    PayingItems(settings, names);
}

void PayingItems(const GameCore::GameSettingContext& settings, std::vector<std::string>& names) {
    if (!settings.ShopItem) return;
    // CoinParameter is read as an item id just for entries paid with an item.
    for (const auto& entry : *settings.ShopItem)
        if (entry && entry->CoinType == CoinType::ITEM) AddItemIcon(settings, entry->CoinParameter, names);
}

void ShopButtons(const GameCore::GameSettingContext& settings, std::vector<std::string>& names) {
    if (!settings.Shop) return;
    for (const auto& shop : *settings.Shop)
        if (shop) names.push_back(Velmo::StrOrEmpty(shop->ButtonPic));
}

void TabIcons(const GameCore::GameSettingContext& settings, std::vector<std::string>& names) {
    if (!settings.ShopTab) return;
    for (const auto& tab : *settings.ShopTab) {
        // A null row becomes an empty name and is skipped with the rows that have no icon, so a
        // bare "_n" or "_s" is never added.
        const std::string& icon = tab ? Velmo::StrOrEmpty(tab->Icon) : std::string();
        if (icon.empty()) continue;
        // Two pictures per tab: an icon named "hero" gives "hero_n" and "hero_s".
        names.push_back(icon + "_n");
        names.push_back(icon + "_s");
    }
}

void ProductPictures(const GameCore::GameSettingContext& settings, std::vector<std::string>& names) {
    if (!settings.IAP) return;
    for (const auto& product : *settings.IAP)
        if (product) names.push_back(Velmo::StrOrEmpty(product->Pic));
}

Atlases::AtlasPtr DrawCoinSheet() {
    // DrawCoins is passed as a function, not called here; the four fixed names do not come from
    // its tables.
    return Atlases::FromTables("DrawCoinAtlas", DrawCoins, {"MoneyIcon", "PointIcon", "Money", "Point"});
}

std::vector<std::string> ShopCoins() { return {"Money_Icon", "Point_Icon", "CrusadePoint_Icon"}; }

}  // namespace GachaSprites
