// The sprite atlases interface assets give their windows. Art is not part of this program: an
// atlas holds a placeholder sprite for each name the window's rules or the game data give it, so
// that a screen dump shows which picture each cell shows, and a name it lacks is reported.
#pragma once

#include "engine/Assets/SpriteAtlas.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GameCore {
class GameSettingContext;
}

namespace Atlases {

using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;
// Adds the names one game-data table gives.
using Collect = std::function<void(const GameCore::GameSettingContext&, std::vector<std::string>& names)>;

// Each factory gives back one atlas per name and contents: every cell and window of an asset that
// asks for the same atlas shares it, so an atlas's name tells which one a report means.
// (FromTables shares only when `collect` is a plain function; a lambda's atlas is its own.)

// An atlas of the sprites named: the fixed names a window's rules use ("Style_1", "Rank_3"), each
// the size of the art cell it stands for.
AtlasPtr Named(std::string name, std::vector<std::string> sprites,
               Velmo::Engine::Vector2 cellSize = Velmo::Engine::Sprite::PlaceholderSize);
// An atlas of the names `collect` finds in the game data loaded when a sprite is asked for (the
// asset is built once, the tables may load later or change), plus the fixed `extra` names.
// Each atlas collects its names once per load of the game data; its sprites are `cellSize`.
AtlasPtr FromTables(std::string name, Collect collect, std::vector<std::string> extra = {},
                    Velmo::Engine::Vector2 cellSize = Velmo::Engine::Sprite::PlaceholderSize);
// The game data was loaded again: the table-backed atlases collect their names anew.
void TablesLoaded();
// The item table's icon names in one folder ("Item", "Badge", "Crystal").
AtlasPtr ItemIcons(std::string name, std::string folder,
                   Velmo::Engine::Vector2 cellSize = Velmo::Engine::Sprite::PlaceholderSize);
// The icons of the items that give a hero (feature GetHero), which reward cells take from a hero
// atlas.
AtlasPtr HeroItemIcons(std::string name, Velmo::Engine::Vector2 cellSize = Velmo::Engine::Sprite::PlaceholderSize);
// Hero pictures by the ids windows name them with: hero-book ids and the hero table's base and sub
// group ids.
AtlasPtr HeroPictures(std::string name);

// The table columns atlases draw their names from (for FromTables): each row's value, ids in
// decimal.
namespace Columns {
// The hero table's sub-group and base-group ids, the hero-book ids, the monster table's sub-group ids.
void HeroSubGroups(const GameCore::GameSettingContext& settings, std::vector<std::string>& names);
void HeroBaseGroups(const GameCore::GameSettingContext& settings, std::vector<std::string>& names);
void HeroBooks(const GameCore::GameSettingContext& settings, std::vector<std::string>& names);
void MonsterSubGroups(const GameCore::GameSettingContext& settings, std::vector<std::string>& names);
// The buff, skill and item tables' icons; the icons of the items that give a hero (feature GetHero).
void BuffIcons(const GameCore::GameSettingContext& settings, std::vector<std::string>& names);
void SkillIcons(const GameCore::GameSettingContext& settings, std::vector<std::string>& names);
void ItemIcons(const GameCore::GameSettingContext& settings, std::vector<std::string>& names);
void HeroItemIcons(const GameCore::GameSettingContext& settings, std::vector<std::string>& names);
// The stage table's background ids.
void StageBackgrounds(const GameCore::GameSettingContext& settings, std::vector<std::string>& names);
}  // namespace Columns

// Hero pictures by the hero table's sub-group ids.
AtlasPtr HeroIcons(std::string name);
// Hero and monster pictures alike, by the two tables' sub-group ids.
AtlasPtr UnitIcons(std::string name);
// Monster pictures by the monster table's sub-group ids.
AtlasPtr MonsterIcons(std::string name);
AtlasPtr BuffIcons(std::string name);
AtlasPtr SkillIcons(std::string name);
// Every item row's icon, whatever its folder (a reward may be any item).
AtlasPtr AnyItemIcons(std::string name);
AtlasPtr StageBackgrounds(std::string name);
// `format` with {0} replaced by each of first..last: "Rank_{0}" over 1..6.
std::vector<std::string> Numbered(std::string_view format, int first, int last);

}  // namespace Atlases
