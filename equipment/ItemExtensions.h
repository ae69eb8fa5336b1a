// Rules of the item rows that windows of several features share: where an item's icon lies, which
// picture shows a badge's style, which items are treasure boxes, and the crystal selection list.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "equipment/CrystalSelectSortInfo.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"

namespace GameCore {
class GameSettingContext;
}
namespace GameCore::HeroSystem::Protocols::Structure {
class HeroData;
}
namespace GameCore::ItemSystem {
class BadgeSetting;
class CrystalSetting;
class ItemSetting;
}  // namespace GameCore::ItemSystem
namespace Velmo::Engine {
class Image;
class SpriteAtlas;
}  // namespace Velmo::Engine

struct ItemExtensions {
    // The bundle root followed by "Icon/{FolderName}/{Icon}.png"; empty (and logged) when either
    // part is not a plain name token, since both come from game data.
    static std::string IconPath(const GameCore::ItemSystem::ItemSetting& itemXml);

    // Shows the atlas sprite named by `format` with {0} the style's word ("Style_{0}" gives
    // "Style_Attack"), at its native size; a badge without a style clears the picture and leaves
    // its size. Nothing without an image or an atlas.
    static void SetStylePic(const GameCore::ItemSystem::BadgeSetting& badgeXml, Velmo::Engine::Image* image,
                            const std::shared_ptr<Velmo::Engine::SpriteAtlas>& atlas, std::string_view format);

    // Treasure boxes whose contents can be listed (the choice box is not one).
    static bool IsTreasure(const GameCore::ItemSystem::ItemSetting& itemXml);

    // 1 for a crystal that grants a skill, else 0 (also without a row).
    static int32_t GetCrystalAnotherSort(const GameCore::ItemSystem::CrystalSetting* setting);

    // The single crystals of `items` that pass the rank filter and, when asked, the equip filter
    // (worn by nobody, or by `hero` in the slots of the chosen style), in the info's order; a new
    // list for the caller. An order outside the enumeration gives an empty list.
    static std::vector<GameCore::ItemSystem::ItemBase::ItemPtr>
    GetSelectCrystal(const CrystalSelectSortInfo& info, const GameCore::GameSettingContext& settings,
                     GameCore::ItemSystem::ItemBase::ItemMap::ValuesView items, bool isStyleA,
                     const GameCore::HeroSystem::Protocols::Structure::HeroData* hero);
};
