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

// An atlas of the sprites named: the fixed names a window's rules use ("Style_1", "Rank_3"), each
// the size of the art cell it stands for.
AtlasPtr Named(std::string name, std::vector<std::string> sprites,
               Velmo::Engine::Vector2 cellSize = Velmo::Engine::Sprite::PlaceholderSize);
// An atlas of the names `collect` finds in the game data loaded when a sprite is asked for (the
// asset is built once, the tables may load later or change), plus the fixed `extra` names.
// Each atlas collects its names once per load of the game data.
AtlasPtr FromTables(std::string name, Collect collect, std::vector<std::string> extra = {});
// The game data was loaded again: the table-backed atlases collect their names anew.
void TablesLoaded();
// The item table's icon names in one folder ("Item", "Badge", "Crystal").
AtlasPtr ItemIcons(std::string name, std::string folder);
// The icons of the items that give a hero (feature GetHero), which reward cells take from a hero
// atlas.
AtlasPtr HeroItemIcons(std::string name);
// Hero pictures by the ids windows name them with: hero-book ids and the hero table's base and sub
// group ids.
AtlasPtr HeroPictures(std::string name);
// `format` with {0} replaced by each of first..last: "Rank_{0}" over 1..6.
std::vector<std::string> Numbered(std::string_view format, int first, int last);

}  // namespace Atlases
