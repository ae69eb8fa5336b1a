#include "equipment/EquipmentAtlases.h"

#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"

namespace EquipmentAtlases {

Atlases::AtlasPtr HeroPortraits() {
    static const Atlases::AtlasPtr atlas =
        Atlases::FromTables("HeroAtlas", [](const GameCore::GameSettingContext& s, std::vector<std::string>& names) {
            if (!s.Hero) return;
            for (const auto& row : *s.Hero) names.push_back(std::to_string(row->BaseGroupID));
        });
    return atlas;
}

Atlases::AtlasPtr HeroMarks() {
    static const Atlases::AtlasPtr atlas =
        Atlases::FromTables("HeroMarkAtlas", [](const GameCore::GameSettingContext& s, std::vector<std::string>& names) {
            if (!s.HeroBook) return;
            for (const auto& row : *s.HeroBook) names.push_back(std::to_string(row->HeroPicId));
        });
    return atlas;
}

Atlases::AtlasPtr SkillIcons() {
    static const Atlases::AtlasPtr atlas =
        Atlases::FromTables("SkillAtlas", [](const GameCore::GameSettingContext& s, std::vector<std::string>& names) {
            if (!s.Skill) return;
            for (const auto& row : *s.Skill) names.push_back(Velmo::StrOrEmpty(row->Icon));
        });
    return atlas;
}

Atlases::AtlasPtr BadgeStyles(std::string name, std::string_view format) {
    std::vector<std::string> sprites;
    for (const char* word : {"Attack", "Crit", "Hammer", "Guard", "Support", "Curse", "Special"}) {
        std::string s(format);
        const auto at = s.find("{0}");
        if (at != std::string::npos) s.replace(at, 3, word);
        sprites.push_back(std::move(s));
    }
    return Atlases::Named(std::move(name), std::move(sprites));
}

}  // namespace EquipmentAtlases
