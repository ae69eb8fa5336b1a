// The sprite names the draw and shop atlases hold beside the shared ones of ui/Atlases: the names
// the loaded game data gives (exceed counts, shop, tab and product pictures, draw currencies) and
// the currency words of the shop sheets.
#pragma once

#include <string>
#include <vector>

#include "ui/Atlases/SpriteWords.h"

namespace GachaSprites {

// "+" and each exceed count of the exceed table.
void ExceedCounts(const GameCore::GameSettingContext& settings, std::vector<std::string>& names);
// The draw coin sheet's table names: each shop entry's promotion picture (its Parameter2) and the
// icon of each item an entry is paid with.
void DrawCoins(const GameCore::GameSettingContext& settings, std::vector<std::string>& names);
// The icon of each item an entry is paid with.
void PayingItems(const GameCore::GameSettingContext& settings, std::vector<std::string>& names);
// Each shop's button picture.
void ShopButtons(const GameCore::GameSettingContext& settings, std::vector<std::string>& names);
// Each tab's icon in both states ("_n", "_s").
void TabIcons(const GameCore::GameSettingContext& settings, std::vector<std::string>& names);
// Each store product's picture.
void ProductPictures(const GameCore::GameSettingContext& settings, std::vector<std::string>& names);

// A drawn hero's card (the reveal's and the item-to-hero window's): its card, background, frame,
// rank and element atlases.
template <class Card>
void GiveCardAtlases(Card& card) {
    card.HeroCardAtlas = Atlases::HeroIcons("HeroCardAtlas");
    card.BackgroundAtals = Atlases::Ranks("BackgroundAtals");
    card.ShowCardHeroAtlas = Atlases::FromTables("ShowCardHeroAtlas", ExceedCounts, Atlases::RankWords("Frame_{0}"));
    card.RankAtlas = Atlases::Ranks("RankAtlas");
    card.ElementAtlas = Atlases::Elements("ElementAtlas");
}

// The draw screens' coin sheet: currency icons, paying items' icons and promotion pictures.
Atlases::AtlasPtr DrawCoinSheet();

// The shop sheet's currency icons.
std::vector<std::string> ShopCoins();

}  // namespace GachaSprites
