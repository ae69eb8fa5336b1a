// The sprite atlases the battle's interface assets give their parts: placeholder sprites named as
// the battle's rules and the loaded tables name them (element and rank words, style pictures,
// hero and monster sub-group ids, buff, skill and item icons).
#pragma once

#include <string>
#include <vector>

#include "ui/Atlases/Atlases.h"

namespace BattleAtlases {

using Atlases::AtlasPtr;

// The shader of the placeholder material the assets' particle renderers draw with.
inline constexpr const char* ParticleShader = "Particles/Additive";

// "Land" ... "Deity" and "None", with `format` around each word ("{0}").
AtlasPtr Elements(std::string name, std::string_view format = "{0}");
// "N", "R", "SR", "SSR", "UR".
AtlasPtr Ranks(std::string name);
// The style words ("Attack", "Guard", ...) through each of `formats` ("Style_{0}").
std::vector<std::string> StyleNames(const std::vector<std::string_view>& formats);
// Hero pictures by the hero table's sub-group ids in decimal.
AtlasPtr HeroIcons(std::string name);
// Hero and monster pictures alike, by the two tables' sub-group ids in decimal.
AtlasPtr UnitIcons(std::string name);
// Monster pictures by the monster table's sub-group ids in decimal.
AtlasPtr MonsterIcons(std::string name);
// The buff table's icons.
AtlasPtr BuffIcons(std::string name);
// The skill table's icons.
AtlasPtr SkillIcons(std::string name);
// Every item row's icon, whatever its folder (a reward may be any item).
AtlasPtr AnyItemIcons(std::string name);
// The stage table's background ids in decimal.
AtlasPtr StageBackgrounds(std::string name);

}  // namespace BattleAtlases
