// The atlases the equipment windows share beside the item icons: the heroes' small portraits, the
// heroes' marks, the skill icons and the badge styles' pictures.
#pragma once

#include <string_view>

#include "ui/Atlases/Atlases.h"

namespace EquipmentAtlases {

// Named by the hero rows' base group id in decimal.
Atlases::AtlasPtr HeroPortraits();
// Named by the hero book rows' hero picture id in decimal.
Atlases::AtlasPtr HeroMarks();
// Named by the skill rows' icons.
Atlases::AtlasPtr SkillIcons();
// `format` with {0} each style's word ("Style_{0}" gives "Style_Attack" to "Style_Special").
Atlases::AtlasPtr BadgeStyles(std::string name, std::string_view format);

}  // namespace EquipmentAtlases
