/*
 * Supplies the equipment windows' sprite atlases. The portraits, marks and skill icons are each
 * created on the first call and kept in a function static, so later calls return the same pointer,
 * while the badge style atlas is requested anew with the caller's name and format.
 */
#include "equipment/EquipmentAtlases.h"

#include "ui/Atlases/SpriteWords.h"

#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"

namespace EquipmentAtlases {

Atlases::AtlasPtr HeroPortraits() {
    static const Atlases::AtlasPtr atlas = Atlases::FromTables("HeroAtlas", Atlases::Columns::HeroBaseGroups);
    return atlas;
}

Atlases::AtlasPtr HeroMarks() {
    static const Atlases::AtlasPtr atlas =
        Atlases::FromTables("HeroMarkAtlas", [](const GameCore::GameSettingContext& s, std::vector<std::string>& names) {
            // Without a hero book table no names are added.
            if (!s.HeroBook) return;
            for (const auto& row : *s.HeroBook) names.push_back(std::to_string(row->HeroPicId));
        });
    return atlas;
}

Atlases::AtlasPtr SkillIcons() {
    static const Atlases::AtlasPtr atlas = Atlases::SkillIcons("SkillAtlas");
    return atlas;
}

Atlases::AtlasPtr BadgeStyles(std::string name, std::string_view format) {
    return Atlases::Named(std::move(name), Atlases::StyleWords(format));
}

}  // namespace EquipmentAtlases
