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

void AddItemIcon(const GameCore::GameSettingContext& settings, int64_t itemId, std::vector<std::string>& names) {
    if (!settings.Item || itemId <= 0 || itemId > UINT32_MAX) return;
    if (const auto* row = settings.Item->Find(static_cast<uint32_t>(itemId)))
        names.push_back(Velmo::StrOrEmpty(row->Icon));
}

}  // namespace

std::vector<std::string> RankWords(const std::string& prefix) {
    std::vector<std::string> names;
    for (const char* word : {"N", "R", "SR", "SSR", "UR"}) names.push_back(prefix + word);
    return names;
}

std::vector<std::string> ElementWords() { return {"Land", "Water", "Fire", "Wind", "Light", "Dark", "Deity", "None"}; }

std::vector<std::string> StyleWords(const std::string& format) {
    std::vector<std::string> names;
    for (const char* word : {"Attack", "Crit", "Hammer", "Guard", "Support", "Curse", "Special"}) {
        std::string name = format;
        if (const auto at = name.find("{0}"); at != std::string::npos) name.replace(at, 3, word);
        names.push_back(std::move(name));
    }
    return names;
}

void HeroSubGroups(const GameCore::GameSettingContext& settings, std::vector<std::string>& names) {
    if (!settings.Hero) return;
    for (const auto& hero : *settings.Hero)
        if (hero) names.push_back(std::to_string(hero->SubGroupID));
}

void HeroBooks(const GameCore::GameSettingContext& settings, std::vector<std::string>& names) {
    if (!settings.HeroBook) return;
    for (const auto& book : *settings.HeroBook)
        if (book) names.push_back(std::to_string(book->Id));
}

void ExceedCounts(const GameCore::GameSettingContext& settings, std::vector<std::string>& names) {
    if (!settings.Exceed) return;
    for (const auto& row : *settings.Exceed)
        if (row) names.push_back("+" + std::to_string(row->ExceedTimes));
}

void DrawCoins(const GameCore::GameSettingContext& settings, std::vector<std::string>& names) {
    if (!settings.ShopItem) return;
    for (const auto& entry : *settings.ShopItem)
        if (entry && entry->Parameter2 != 0) names.push_back(std::to_string(entry->Parameter2));
    PayingItems(settings, names);
}

void PayingItems(const GameCore::GameSettingContext& settings, std::vector<std::string>& names) {
    if (!settings.ShopItem) return;
    for (const auto& entry : *settings.ShopItem)
        if (entry && entry->CoinType == CoinType::ITEM) AddItemIcon(settings, entry->CoinParameter, names);
}

void HeroItems(const GameCore::GameSettingContext& settings, std::vector<std::string>& names) {
    if (!settings.Item) return;
    for (const auto& row : *settings.Item)
        if (row && row->ItemFeature == GameCore::ItemSystem::ItemFeature::GetHero)
            names.push_back(Velmo::StrOrEmpty(row->Icon));
}

void ShopButtons(const GameCore::GameSettingContext& settings, std::vector<std::string>& names) {
    if (!settings.Shop) return;
    for (const auto& shop : *settings.Shop)
        if (shop) names.push_back(Velmo::StrOrEmpty(shop->ButtonPic));
}

void TabIcons(const GameCore::GameSettingContext& settings, std::vector<std::string>& names) {
    if (!settings.ShopTab) return;
    for (const auto& tab : *settings.ShopTab) {
        const std::string& icon = tab ? Velmo::StrOrEmpty(tab->Icon) : std::string();
        if (icon.empty()) continue;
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
    return Atlases::FromTables("DrawCoinAtlas", DrawCoins, {"MoneyIcon", "PointIcon", "Money", "Point"});
}

std::vector<std::string> ShopCoins() { return {"Money_Icon", "Point_Icon", "CrusadePoint_Icon"}; }

}  // namespace GachaSprites
