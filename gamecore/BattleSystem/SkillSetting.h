// The skill row: every skill of heroes, monsters and badges, read from three files into one table.
// Rows with a group and a level above 0 are also filed in a process-wide index by group and level.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>

#include "core/Settings/SettingInfo.h"

namespace GameCore::BattleSystem {

class SkillSetting : public Velmo::Settings::IIndexableSettingEntry<uint32_t>, public std::enable_shared_from_this<SkillSetting> {
public:
    uint32_t Id = 0;
    uint32_t GroupId = 0;
    int32_t Level = 0;

    uint32_t Index() const override { return Id; }
    // Drops id 0; files the row under (GroupId, Level), a later row replacing an earlier one.
    bool OnLoadFinished() override;

    // The skill row of a group at a level, or none.
    static const SkillSetting* GetSetting(uint32_t group, int32_t level);
    // Group id to (level to row), shared by the whole process.
    static const std::unordered_map<uint32_t, std::map<int32_t, std::shared_ptr<const SkillSetting>>>& GroupSkills();
    // Starts the index afresh; the game-data context's clear step calls it before a reload.
    static void StaticDataClear();

    VELMO_RECORD(SkillSetting, "GameCore.BattleSystem.SkillSetting", ::Velmo::Serialization::Object, Id, GroupId, Level)
    VELMO_SETTING(SkillSetting, VELMO_FILES("skill_monster.xml", "skill_character.xml", "skill_badge.xml"), (Id, "id"),
                  (GroupId, "group_id"), (Level, "level"))
};

}  // namespace GameCore::BattleSystem
