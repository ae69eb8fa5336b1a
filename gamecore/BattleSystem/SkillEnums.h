// The enumerations of the skill table's columns. In the XML files each member is written by its
// own name.
#pragma once

#include <cstdint>

#include "core/Serialization/TypeInfo.h"
#include "core/Settings/XmlConvert.h"

namespace GameCore::BattleSystem {

enum class SkillTypeEnum : uint8_t {
    NONE = 0,
    NORMAL = 1,
    INITIATIVE = 2,
    BUFF = 3,
    UPANISHADS = 4,
    // The spelling of this member and the next is what the XML rows contain, so a rename here must
    // go together with a change to the table files.
    TRIGGET = 5,
    LINK = 6
};
VELMO_ENUM(SkillTypeEnum, "GameCore.BattleSystem.SkillTypeEnum")
VELMO_XML_ENUM_NAMES(SkillTypeEnum, NONE, NORMAL, INITIATIVE, BUFF, UPANISHADS, TRIGGET, LINK)

// 0 to 8 equal the values of HeroSystem::Element; HeroElement stands for the attacker's own.
enum class SkillElementEnum : int32_t {
    // The negative value is why the underlying type is signed. Replace it with the attacker's
    // element before using it as a HeroSystem::Element: cast directly, -1 matches no case in
    // GetElementCounter and reads the None column.
    HeroElement = -1,
    NONE = 0,
    LAND = 1,
    WATER = 2,
    FIRE = 3,
    WIND = 4,
    LIGHT = 5,
    DARK = 6,
    DEITY = 7,
    // GetElementCounter has no case for this value, so such an attack gets the rate of the None
    // column.
    MONEY = 8,
};
VELMO_ENUM(SkillElementEnum, "GameCore.BattleSystem.SkillElementEnum")
VELMO_XML_ENUM_NAMES(SkillElementEnum, HeroElement, NONE, LAND, WATER, FIRE, WIND, LIGHT, DARK, DEITY, MONEY)

enum class SkillEffectEnum : uint8_t {
    NONE = 0,
    ATTACK = 1,
    RECOVER_HP = 2,
    RECOVER_ZOL = 3,
    ADD_BUFF = 4,
    // Also spelled this way in the XML name list below; both places and the table rows have to
    // agree.
    PROBILITY_TRIGGER_SKILL = 5,
    REMOVE_BUFF = 6,
    DEC_ZOL = 7,
    SKILL_COOLDOWN_CHANGE = 8,
    STEAL_ITEM = 9,
    STEAL_MONEY = 10,
};
// A new effect needs an entry in the enumeration and in the XML name list that follows, or table
// rows could not refer to it by name.
VELMO_ENUM(SkillEffectEnum, "GameCore.BattleSystem.SkillEffectEnum")
VELMO_XML_ENUM_NAMES(SkillEffectEnum, NONE, ATTACK, RECOVER_HP, RECOVER_ZOL, ADD_BUFF, PROBILITY_TRIGGER_SKILL,
                     REMOVE_BUFF, DEC_ZOL, SKILL_COOLDOWN_CHANGE, STEAL_ITEM, STEAL_MONEY)

enum class SkillAddEffectEnum : uint8_t { NONE = 0, ATTACK_ADD_EFFECT = 1 };
VELMO_ENUM(SkillAddEffectEnum, "GameCore.BattleSystem.SkillAddEffectEnum")
VELMO_XML_ENUM_NAMES(SkillAddEffectEnum, NONE, ATTACK_ADD_EFFECT)

enum class SkillTargetEnum : int32_t { NONE = 0, SELF = 1, MY_ONE = 2, ENEMY_ONE = 3, MY_ALL = 4, ENEMY_ALL = 5 };
VELMO_ENUM(SkillTargetEnum, "GameCore.BattleSystem.SkillTargetEnum")
VELMO_XML_ENUM_NAMES(SkillTargetEnum, NONE, SELF, MY_ONE, ENEMY_ONE, MY_ALL, ENEMY_ALL)

enum class SkillTargetJudgeEnum : int32_t {
    // SkillEffectInfo holds this value beside a SkillTargetEnum and a TargetParameter, so the
    // three have to be read together. NONE is the initial value there.
    NONE = 0,
    POSITION = 1,
    ATK_HIGHEST = 2,
    ATK_LOWEST = 3,
    ZOL_HIGHEST = 4,
    ZOL_LOWEST = 5,
    HP_HIGHEST = 6,
    HP_LOWEST = 7,
    HP_PERCENT_HIGHEST = 8,
    BUFF_EFFECT = 9,
    NOT_BUFF_EFFECT = 10,
    BUFF_GROUP_ID = 11,
    NOT_BUFF_GROUP_ID = 12,
    ELEMENT = 13,
    FEATURE = 14,
};
VELMO_ENUM(SkillTargetJudgeEnum, "GameCore.BattleSystem.SkillTargetJudgeEnum")
VELMO_XML_ENUM_NAMES(SkillTargetJudgeEnum, NONE, POSITION, ATK_HIGHEST, ATK_LOWEST, ZOL_HIGHEST, ZOL_LOWEST, HP_HIGHEST,
                     HP_LOWEST, HP_PERCENT_HIGHEST, BUFF_EFFECT, NOT_BUFF_EFFECT, BUFF_GROUP_ID, NOT_BUFF_GROUP_ID,
                     ELEMENT, FEATURE)

enum class TriggerConditionEnum : uint8_t {
    NONE = 0,
    HP_BETWEEN_PERCENT = 1,
    GET_BUFF = 2,
    BEFORE_WAVE = 3,
    BEFORE_ROUND = 4,
    AFTER_USE_SKILL = 5,
    AFTER_BE_ATTACKED = 6,
    DEATH = 7,
    CRIT = 8,
    RELEASE_BUFF = 9,
    KILL_ENEMY_AMOUNT = 10,
    HAVE_BUFF = 11,
    UNIT_AMOUNT = 12,
    SET_ELEMENT = 13,
    SET_FEATURE = 14,
    SET_MONSTER_DEAD = 15,
    CHANGE_STYLE = 16,
};
// The explicit numbers keep existing conditions stable when one is added; the XML list follows the
// same order, which makes a missing name easy to spot.
VELMO_ENUM(TriggerConditionEnum, "GameCore.BattleSystem.TriggerConditionEnum")
VELMO_XML_ENUM_NAMES(TriggerConditionEnum, NONE, HP_BETWEEN_PERCENT, GET_BUFF, BEFORE_WAVE, BEFORE_ROUND,
                     AFTER_USE_SKILL, AFTER_BE_ATTACKED, DEATH, CRIT, RELEASE_BUFF, KILL_ENEMY_AMOUNT, HAVE_BUFF,
                     UNIT_AMOUNT, SET_ELEMENT, SET_FEATURE, SET_MONSTER_DEAD, CHANGE_STYLE)

enum class TriggerReferEnum : uint8_t { NONE = 0, SELF = 1, PARTY = 2, MY_ALL = 3, ENEMY = 4 };
VELMO_ENUM(TriggerReferEnum, "GameCore.BattleSystem.TriggerReferEnum")
VELMO_XML_ENUM_NAMES(TriggerReferEnum, NONE, SELF, PARTY, MY_ALL, ENEMY)

}  // namespace GameCore::BattleSystem
