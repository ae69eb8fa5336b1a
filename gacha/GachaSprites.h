// The sprite names the draw and shop atlases hold: the fixed words the windows' rules use and the
// names the loaded game data gives (hero card pictures by sub group, shop, tab and product
// pictures, draw currencies), for the atlases the draw and shop assets build with ui/Atlases.
#pragma once

#include <string>
#include <vector>

#include "ui/Atlases/Atlases.h"

namespace GachaSprites {

// "N", "R", "SR", "SSR", "UR" and the same behind `prefix` ("Frame_N").
std::vector<std::string> RankWords(const std::string& prefix = {});
// "Land" ... "Deity" and "None".
std::vector<std::string> ElementWords();
// The battle styles' words through `format` ("Style_{0}", "{0}_Dark").
std::vector<std::string> StyleWords(const std::string& format);

// Each hero's sub group in decimal: the card and icon pictures of the draw screens.
void HeroSubGroups(const GameCore::GameSettingContext& settings, std::vector<std::string>& names);
// Each hero-book row's id in decimal.
void HeroBooks(const GameCore::GameSettingContext& settings, std::vector<std::string>& names);
// "+" and each exceed count of the exceed table.
void ExceedCounts(const GameCore::GameSettingContext& settings, std::vector<std::string>& names);
// The draw coin sheet's table names: each shop entry's promotion picture (its Parameter2) and the
// icon of each item an entry is paid with.
void DrawCoins(const GameCore::GameSettingContext& settings, std::vector<std::string>& names);
// The icon of each item an entry is paid with.
void PayingItems(const GameCore::GameSettingContext& settings, std::vector<std::string>& names);
// The icons of the items that turn into heroes.
void HeroItems(const GameCore::GameSettingContext& settings, std::vector<std::string>& names);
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
    card.HeroCardAtlas = Atlases::FromTables("HeroCardAtlas", HeroSubGroups);
    card.BackgroundAtals = Atlases::Named("BackgroundAtals", RankWords());
    card.ShowCardHeroAtlas = Atlases::FromTables("ShowCardHeroAtlas", ExceedCounts, RankWords("Frame_"));
    card.RankAtlas = Atlases::Named("RankAtlas", RankWords());
    card.ElementAtlas = Atlases::Named("ElementAtlas", ElementWords());
}

// The draw screens' coin sheet: currency icons, paying items' icons and promotion pictures.
Atlases::AtlasPtr DrawCoinSheet();

// The shop sheet's currency icons.
std::vector<std::string> ShopCoins();

}  // namespace GachaSprites
