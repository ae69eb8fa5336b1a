// The enumerations of the buff table's columns. In the XML files each member is written by its
// own name.
#pragma once

#include <cstdint>

#include "core/Serialization/TypeInfo.h"
#include "core/Settings/XmlConvert.h"

namespace GameCore::BattleSystem {

// NEGATIVE buffs are resisted by their target; RESIDENT ones never expire and survive death.
enum class BuffType : uint8_t { POSITIVE = 0, NEGATIVE = 1, RESIDENT = 2 };
VELMO_ENUM(BuffType, "GameCore.BattleSystem.BuffType")
VELMO_XML_ENUM_NAMES(BuffType, POSITIVE, NEGATIVE, RESIDENT)

// The event at which a buff uses up one of its times.
enum class CostTimingPoint : uint8_t {
    NONE = 0,
    DEFENSE = 1,
    ATTACK = 2,
    ATK_OR_DEF = 3,
    NEG_BUFF_DEF = 4,
    NEG_BUFF_ATK = 5,
    NEG_BUFF_DEF_FAIL = 6,
    TRIGGER_SUCCESS = 7,
};
VELMO_ENUM(CostTimingPoint, "GameCore.BattleSystem.CostTimingPoint")
VELMO_XML_ENUM_NAMES(CostTimingPoint, NONE, DEFENSE, ATTACK, ATK_OR_DEF, NEG_BUFF_DEF, NEG_BUFF_ATK, NEG_BUFF_DEF_FAIL,
                     TRIGGER_SUCCESS)

// What a buff does; POSITIVE, NEGATIVE and ALL only select buffs (by type, or every buff).
enum class BuffEffect : int32_t {
    NONE = 0,
    ATK_ADD = 1,
    ATK_DEC = 2,
    DEF_ADD = 3,
    DEF_DEC = 4,
    SPEED_ADD = 5,
    SPEED_DEC = 6,
    CRIT_ADD = 7,
    CRIT_DEC = 8,
    CRIT_DAMAGE_ADD = 9,
    UPANISHADS_DAMAGE_ADD = 10,
    UPANISHADS_DAMAGE_DEC = 11,
    ZOL_RECOVER_ADD = 12,
    ZOL_RECOVER_DEC = 13,
    FROZEN = 14,
    PETROCHEMICAL = 15,
    SLEEP = 16,
    PARALYSIS = 17,
    POISON = 18,
    VICIOUS = 19,
    COMBUSTION = 20,
    SOUL_EROSION = 21,
    DONT_ADD_POWER = 22,
    CURSE = 23,
    DEATH_DECLARATION = 24,
    SEAL_SKILL = 25,
    BLIND = 26,
    BUFF_IMMUNOLOGY = 27,
    ANTI_BUFF_ADD = 28,
    ANTI_BUFF_DEC = 29,
    FEATURE_DAMAGE_ADD = 30,
    FEATURE_DEF_ADD = 31,
    ELEMENT_DAMAGE_ADD = 32,
    ELEMENT_DAMAGE_DEC = 33,
    ANTI_ELEMENT_ADD = 34,
    ANTI_ELEMENT_DEC = 35,
    PROVOCATIVE = 36,
    RIDICULE = 37,
    FLEE = 38,
    DAMAGE_NO_EFFECT = 39,
    HIT = 40,
    HP_RECOVER = 41,
    ZOL_RECOVER = 42,
    DEATH_EXEMPTION = 43,
    VIOLENT = 44,
    WEAK_BODY = 45,
    MONEY = 46,
    CHARACTER_EXP = 47,
    DAMAGE_DEC = 48,
    ADD_BUFF = 49,
    HATE_ADD = 50,
    HATE_DEC = 51,
    POSITIVE = 997,
    NEGATIVE = 998,
    ALL = 999,
};
VELMO_ENUM(BuffEffect, "GameCore.BattleSystem.BuffEffect")
VELMO_XML_ENUM_NAMES(BuffEffect, NONE, ATK_ADD, ATK_DEC, DEF_ADD, DEF_DEC, SPEED_ADD, SPEED_DEC, CRIT_ADD, CRIT_DEC,
                     CRIT_DAMAGE_ADD, UPANISHADS_DAMAGE_ADD, UPANISHADS_DAMAGE_DEC, ZOL_RECOVER_ADD, ZOL_RECOVER_DEC,
                     FROZEN, PETROCHEMICAL, SLEEP, PARALYSIS, POISON, VICIOUS, COMBUSTION, SOUL_EROSION, DONT_ADD_POWER,
                     CURSE, DEATH_DECLARATION, SEAL_SKILL, BLIND, BUFF_IMMUNOLOGY, ANTI_BUFF_ADD, ANTI_BUFF_DEC,
                     FEATURE_DAMAGE_ADD, FEATURE_DEF_ADD, ELEMENT_DAMAGE_ADD, ELEMENT_DAMAGE_DEC, ANTI_ELEMENT_ADD,
                     ANTI_ELEMENT_DEC, PROVOCATIVE, RIDICULE, FLEE, DAMAGE_NO_EFFECT, HIT, HP_RECOVER, ZOL_RECOVER,
                     DEATH_EXEMPTION, VIOLENT, WEAK_BODY, MONEY, CHARACTER_EXP, DAMAGE_DEC, ADD_BUFF, HATE_ADD,
                     HATE_DEC, POSITIVE, NEGATIVE, ALL)

}  // namespace GameCore::BattleSystem
