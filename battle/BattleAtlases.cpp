/*
 * Builds the lists of sprite names behind the atlases used for units, skills, items and stages.
 * Fixed sets go to Atlases::Named as finished lists, while sets that depend on game data go to
 * Atlases::FromTables as collectors that append names from the settings they are given. Column()
 * makes such a collector from one table and one naming function.
 */
#include "battle/BattleAtlases.h"

#include "core/Text/Format.h"
#include "gamecore/BattleSystem/BuffSetting.h"
#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/HeroSystem/MonsterSetting.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "heroes/HeroExtensions.h"

using GameCore::GameSettingContext;

namespace BattleAtlases {

namespace {

// Each row's value of `field` through `name`, from one table of the loaded game data.
template <class Table, class Name>
Atlases::Collect Column(Table GameSettingContext::*table, Name name) {
    // Both captures are copies, so the collector can outlive this call. The table is looked up
    // only when the collector runs; a table that is absent then adds nothing. Names are appended
    // without removing duplicates, so two rows with the same value add it twice.
    return [table, name](const GameSettingContext& s, std::vector<std::string>& names) {
        if (!(s.*table)) return;
        for (const auto& row : *(s.*table))
            if (row) names.push_back(name(*row));
    };
}

}  // namespace

AtlasPtr Elements(std::string name, std::string_view format) {
    using GameCore::HeroSystem::Element;
    std::vector<std::string> sprites;
    // The elements are listed by hand, so a new Element value needs an entry here to get its
    // sprite name. A format such as "ActionFrame_{0}" yields the names that ActionFrame::SetData()
    // asks for.
    for (Element e : {Element::NONE, Element::LAND, Element::WATER, Element::FIRE, Element::WIND, Element::LIGHT,
                      Element::DARK, Element::DEITY})
        sprites.push_back(Velmo::Text::Format(format, HeroExtensions::ElementWord(e)));
    return Atlases::Named(std::move(name), std::move(sprites));
}

AtlasPtr Ranks(std::string name) { return Atlases::Named(std::move(name), {"N", "R", "SR", "SSR", "UR"}); }

std::vector<std::string> StyleNames(const std::vector<std::string_view>& formats) {
    // The result is grouped by format: seven names for the first, then seven for the next, so two
    // formats give 14.
    std::vector<std::string> names;
    for (std::string_view format : formats)
        for (const char* word : {"Attack", "Crit", "Hammer", "Guard", "Support", "Curse", "Special"})
            names.push_back(Velmo::Text::Format(format, std::string(word)));
    return names;
}

AtlasPtr HeroIcons(std::string name) {
    return Atlases::FromTables(std::move(name), Column(&GameSettingContext::Hero,
                                                       [](const auto& row) { return std::to_string(row.SubGroupID); }));
}

AtlasPtr UnitIcons(std::string name) {
    const Atlases::Collect heroes =
        Column(&GameSettingContext::Hero, [](const auto& row) { return std::to_string(row.SubGroupID); });
    const Atlases::Collect monsters =
        Column(&GameSettingContext::Monster, [](const auto& row) { return std::to_string(row.SubGroupId); });
    // The collectors are copied into the lambda because the locals end with this function. Heroes
    // come first, and a number used in both tables appears twice.
    return Atlases::FromTables(std::move(name), [heroes, monsters](const GameSettingContext& s, auto& names) {
        heroes(s, names);
        monsters(s, names);
    });
}

AtlasPtr MonsterIcons(std::string name) {
    return Atlases::FromTables(std::move(name), Column(&GameSettingContext::Monster,
                                                       [](const auto& row) { return std::to_string(row.SubGroupId); }));
}

AtlasPtr BuffIcons(std::string name) {
    // A row without an icon still adds an empty name.
    return Atlases::FromTables(std::move(name), Column(&GameSettingContext::Buff,
                                                       [](const auto& row) { return Velmo::StrOrEmpty(row.Icon); }));
}

AtlasPtr SkillIcons(std::string name) {
    return Atlases::FromTables(std::move(name), Column(&GameSettingContext::Skill,
                                                       [](const auto& row) { return Velmo::StrOrEmpty(row.Icon); }));
}

AtlasPtr AnyItemIcons(std::string name) {
    return Atlases::FromTables(std::move(name), Column(&GameSettingContext::Item,
                                                       [](const auto& row) { return Velmo::StrOrEmpty(row.Icon); }));
}

AtlasPtr StageBackgrounds(std::string name) {
    // Stages that share a background repeat its number in the list.
    return Atlases::FromTables(std::move(name), Column(&GameSettingContext::Stage, [](const auto& row) {
                                   return std::to_string(row.BackgroundId);
                               }));
}

}  // namespace BattleAtlases
