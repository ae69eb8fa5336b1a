// The words rank, element and style pictures are named by, and the lists of them an atlas holds:
// "SSR", "Frame_SSR", "Land", "Style_Attack". Every window names these pictures the same way, so
// an atlas and the code that asks it agree by construction.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "gamecore/BattleSystem/BattleStyleSetting.h"
#include "gamecore/HeroSystem/Element.h"
#include "gamecore/HeroSystem/HeroEnums.h"
#include "ui/Atlases/Atlases.h"

namespace Atlases {

// "N" ... "UR" (the rank's own table text) for the five ranks, `other` for any other value
// ("NoHeroBg" where a cell without a hero shows its own background).
std::string_view RankWord(GameCore::HeroSystem::RankType rank, std::string_view other = "N");
// "Land" ... "Deity" for the elements 1 to 7, `other` for any other value.
std::string_view ElementWord(GameCore::HeroSystem::Element element, std::string_view other = "None");
// "Attack" ... "Special" for the styles 1 to 7, empty for any other value (no picture).
std::string_view StyleWord(GameCore::BattleSystem::StyleType style);

// `format` with {0} replaced by each word: "N" ... "UR", or "Frame_N" ... for "Frame_{0}".
std::vector<std::string> RankWords(std::string_view format = "{0}");
// "Land" ... "Deity" through `format`.
std::vector<std::string> ElementWords(std::string_view format = "{0}");
// "None", then "Land" ... "Deity", through `format`: for pictures that show any element value.
std::vector<std::string> ElementWordsAndNone(std::string_view format = "{0}");
// "Attack" ... "Special" through `format`.
std::vector<std::string> StyleWords(std::string_view format = "{0}");
// The lists one after the other: {{"NoHeroBg"}, RankWords()}.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> lists);

// An atlas of ElementWordsAndNone(format), one of RankWords(format).
AtlasPtr Elements(std::string name, std::string_view format = "{0}");
AtlasPtr Ranks(std::string name, std::string_view format = "{0}");

}  // namespace Atlases
