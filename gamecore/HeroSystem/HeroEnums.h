// The enumerations of the hero system's game-data rows (heroes, hero book, exceed, favorability,
// features, voices, monsters), with the XML texts their table files use. A member without a text
// cannot be written in XML.
#pragma once

#include <cstdint>

#include "core/Serialization/TypeInfo.h"
#include "core/Settings/XmlConvert.h"

namespace GameCore::HeroSystem {

// Values rise with the rank, so comparing them compares ranks. None has no XML text; the level cap
// and duplicate-hero look-ups treat it as N.
enum class RankType : uint8_t { None = 0, N = 1, R = 2, SR = 3, SSR = 4, UR = 5 };
VELMO_ENUM(RankType, "GameCore.HeroSystem.RankType")
VELMO_XML_ENUM(RankType, (N, "N"), (R, "R"), (SR, "SR"), (SSR, "SSR"), (UR, "UR"))

enum class Feature : int32_t {
    // FeatureSetting fails a row with this value, and there is no XML text for it either.
    NONE = 0,
    ARMOR = 1,
    BLACK_FOG = 2,
    PROTOSS = 3,
    HUMANITY = 4,
    MALE = 5,
    FEMALE = 6,
    BEOLITZ = 7,
    FANTASY = 8,
    STRONG = 9,
    ANIMAL_WARCRAFT = 10,
    GAIA_SECT = 11,
    DEEP_MOON_FEDERAL = 12,
};
VELMO_ENUM(Feature, "GameCore.HeroSystem.Feature")
VELMO_XML_ENUM(Feature, (ARMOR, "裝甲"), (BLACK_FOG, "黑霧"), (PROTOSS, "神族"), (HUMANITY, "人類"), (MALE, "男性"),
               (FEMALE, "女性"), (BEOLITZ, "貝歐利茲族"), (FANTASY, "幻想種"), (STRONG, "強健"),
               (ANIMAL_WARCRAFT, "動物魔獸"), (GAIA_SECT, "蓋亞教派"), (DEEP_MOON_FEDERAL, "深月聯邦"))

enum class FeatureEffect : uint8_t { NONE = 0, DAMAGE_DEC = 1 };
// Only the reduction of damage has a text; NONE is just the initial value in FeatureSetting.
VELMO_ENUM(FeatureEffect, "GameCore.HeroSystem.FeatureEffect")
VELMO_XML_ENUM(FeatureEffect, (DAMAGE_DEC, "傷害減免"))

enum class ExceedEffect : uint8_t { NONE = 0, HP = 1, ATTACK = 2 };
// Both effects take whole-number parameters in ExceedSetting, unlike the style effects, whose
// parameter is a float.
VELMO_ENUM(ExceedEffect, "GameCore.HeroSystem.ExceedEffect")
VELMO_XML_ENUM(ExceedEffect, (HP, "HP"), (ATTACK, "攻擊力"))

enum class ExceedStyle : uint8_t { NONE = 0, A = 1, B = 2 };
VELMO_ENUM(ExceedStyle, "GameCore.HeroSystem.ExceedStyle")
VELMO_XML_ENUM(ExceedStyle, (A, "A"), (B, "B"))

enum class ExceedStyleEffect : uint8_t {
    NONE = 0,
    // Numbers do not carry over between the effect enumerations, even under equal names: ATTACK is
    // 1 here but 2 in ExceedEffect, and DAMAGE_DEC is 2 here but 1 in FeatureEffect. Convert by
    // name, never by casting.
    ATTACK = 1,
    DAMAGE_DEC = 2,
    CRIT = 3,
    CRIT_DAMAGE = 4,
    NEGATIVE_BUFF_HIT = 5,
    ANTI_NEGATIVE_BUFF = 6,
    HP_RECOVER = 7,
    INITIATIVE_SKILL_DAMAGE = 8,
};
VELMO_ENUM(ExceedStyleEffect, "GameCore.HeroSystem.ExceedStyleEffect")
VELMO_XML_ENUM(ExceedStyleEffect, (ATTACK, "攻擊倍率"), (DAMAGE_DEC, "傷害減免倍率"), (CRIT, "爆擊率"),
               (CRIT_DAMAGE, "爆傷倍率"), (NEGATIVE_BUFF_HIT, "負向狀態成功率"), (ANTI_NEGATIVE_BUFF, "負向狀態抗性"),
               (HP_RECOVER, "HP恢復量"), (INITIATIVE_SKILL_DAMAGE, "主動技能傷害倍率"))

enum class FavorabilityBuffEffect : uint8_t {
    NONE = 0,
    // The XML texts tell amounts from rates: HP and ATK are changes by a value, HP_RATE and
    // ATK_RATE changes by a multiplier.
    HP = 1,
    HP_RATE = 2,
    ATK = 3,
    ATK_RATE = 4,
    // Its XML text names a multiplier, as for ATK_RATE, although the member has no RATE in its
    // name; SPEED is again a plain amount.
    DEF = 5,
    SPEED = 6,
    CRIT = 7,
    CRIT_DAMAGE = 8,
    NEGATIVE_BUFF_HIT = 9,
    ANIT_NEGATIVE_BUFF = 10,
    // The text speaks of gaining a skill, so code that sums up statistics has to handle this
    // member apart from the others.
    SKILL_GET = 11,
};
VELMO_ENUM(FavorabilityBuffEffect, "GameCore.HeroSystem.FavorabilityBuffEffect")
VELMO_XML_ENUM(FavorabilityBuffEffect, (HP, "HP變動值"), (HP_RATE, "HP變動倍率"), (ATK, "攻擊變動值"),
               (ATK_RATE, "攻擊變動倍率"), (DEF, "防禦變動倍率"), (SPEED, "速度變動值"), (CRIT, "爆擊率變動"),
               (CRIT_DAMAGE, "爆擊傷害倍率變動"), (NEGATIVE_BUFF_HIT, "異態成功率變動"),
               (ANIT_NEGATIVE_BUFF, "異態抗性變動"), (SKILL_GET, "技能獲得"))

enum class HeroType : uint8_t { Adventurer = 0, Enemy = 1, Npc = 2 };
// There is no empty member: 0 is Adventurer, so a value that was never set cannot be told from a
// real one.
VELMO_ENUM(HeroType, "GameCore.HeroSystem.HeroType")
VELMO_XML_ENUM(HeroType, (Adventurer, "冒險者"), (Enemy, "敵方"), (Npc, "NPC"))

enum class Filter : uint8_t { LAND = 1, WATER = 2, FIRE = 3, WIND = 4, LIGHT = 5, DARK = 6, OTHER = 7 };
// Values 1 to 6 and their texts match Element, but 7 is OTHER here and DEITY there. A cast between
// the two is right only for LAND to DARK, and Element's NONE has no counterpart.
VELMO_ENUM(Filter, "GameCore.HeroSystem.Filter")
VELMO_XML_ENUM(Filter, (LAND, "地"), (WATER, "水"), (FIRE, "火"), (WIND, "風"), (LIGHT, "光"), (DARK, "暗"),
               (OTHER, "其他"))

enum class Gender : uint8_t { Man = 0, Woman = 1 };
VELMO_ENUM(Gender, "GameCore.HeroSystem.Gender")
VELMO_XML_ENUM(Gender, (Man, "男"), (Woman, "女"))

enum class OpenCondition : uint8_t { None = 0, HaveHero = 1, ByAppointMap = 2 };
// Here None does have a text, unlike the empty members of the rank and effect enumerations, so a
// table may write it.
VELMO_ENUM(OpenCondition, "GameCore.HeroSystem.OpenCondition")
VELMO_XML_ENUM(OpenCondition, (None, "無"), (HaveHero, "擁有該角色"), (ByAppointMap, "通過指定關卡"))

// Written in "monster.xml" by member name.
enum class MonsterTypeEnum : uint8_t { NORMAL = 0, BOSS = 1 };
// The member names themselves are the XML texts, so renaming one also changes what the table must
// contain.
VELMO_ENUM(MonsterTypeEnum, "GameCore.HeroSystem.MonsterTypeEnum")
VELMO_XML_ENUM_NAMES(MonsterTypeEnum, NORMAL, BOSS)

enum class SpineFaceType : uint8_t { WaitFace = 0, SpecialFace = 1, SectionFace = 2 };
VELMO_ENUM(SpineFaceType, "GameCore.HeroSystem.SpineFaceType")
VELMO_XML_ENUM(SpineFaceType, (WaitFace, "待機變臉"), (SpecialFace, "特殊變臉"), (SectionFace, "分段變臉"))

enum class VoiceShow : uint8_t { No = 0, Yes = 1 };
// Both answers have a text, and the numbers follow the usual 0 for no and 1 for yes.
VELMO_ENUM(VoiceShow, "GameCore.HeroSystem.VoiceShow")
VELMO_XML_ENUM(VoiceShow, (No, "否"), (Yes, "是"))

enum class VoiceUse : uint8_t {
    // The only member without an XML text; the other 24 can be written in a table.
    None = 0,
    Draw_Card = 1,
    Greet = 2,
    // The text means the player's birthday, not the hero's; the same holds for Birthday_Click.
    Birthday_Greet = 3,
    Date_Greet = 4,
    Back_To_MainWnd = 5,
    Click = 6,
    Birthday_Click = 7,
    Date_Click = 8,
    Edit_Team = 9,
    Exceed = 10,
    Skill_Level_Up = 11,
    // Meant for the start of each wave, so it can come up several times in one battle.
    Wave_Battle_Start = 12,
    Battle_Win = 13,
    Battle_Lose = 14,
    ChangeToStyleA = 15,
    ChangeToStyleB = 16,
    Dead = 17,
    Skill_Can_Use = 18,
    // Tells that the charge is complete, whereas Upanishad further down stands for the move
    // itself. Skill_Can_Use likewise marks a finished charge.
    Upanishad_Can_Use = 19,
    Hurt = 20,
    Shop_NPC = 21,
    Hero_Rank_Up = 22,
    Battle_Active = 23,
    Upanishad = 24,
};
// The texts are matched to members by name and not by position, but each text must stay distinct
// for a cell to point to one use.
VELMO_ENUM(VoiceUse, "GameCore.HeroSystem.VoiceUse")
VELMO_XML_ENUM(VoiceUse, (Draw_Card, "招募獲得"), (Greet, "招呼語"), (Birthday_Greet, "玩家生日招呼語"),
               (Date_Greet, "特定日期招呼語"), (Back_To_MainWnd, "返回主頁面"), (Click, "點擊人物"),
               (Birthday_Click, "玩家生日點擊人物"), (Date_Click, "特定日期點擊人物"), (Edit_Team, "隊伍編成"),
               (Exceed, "限界突破"), (Skill_Level_Up, "技能升級"), (Wave_Battle_Start, "每波戰鬥開始"),
               (Battle_Win, "關卡勝利"), (Battle_Lose, "關卡失敗"), (ChangeToStyleA, "換戰鬥風格A"),
               (ChangeToStyleB, "換戰鬥風格B"), (Dead, "戰鬥不能"), (Skill_Can_Use, "技能充能完成"),
               (Upanishad_Can_Use, "奧義充能完成"), (Hurt, "受擊"), (Shop_NPC, "商店NPC"), (Hero_Rank_Up, "英雄升階"),
               (Battle_Active, "戰鬥行動"), (Upanishad, "奧義"))

}  // namespace GameCore::HeroSystem
