// The enumerations of the item system's game-data rows, with the XML texts their files use.
#pragma once

#include <cstdint>

#include "core/Serialization/TypeInfo.h"
#include "core/Settings/XmlConvert.h"

namespace GameCore::ItemSystem {

// ItemSetting starts its own type at Consumables, value 0. The numbers are the stored values, so a
// new member needs an unused number and its own text in the mapping below.
enum class ItemType : uint8_t {
    Consumables = 0,
    Badge = 1,
    MakeMaterial = 2,
    UpgradeMaterial = 3,
    Special = 4,
    Crystal = 5,
    ExceedMaterial = 6,
};
VELMO_ENUM(ItemType, "GameCore.ItemSystem.ItemType")
VELMO_XML_ENUM(ItemType, (Consumables, "消耗品"), (Badge, "徽章"), (MakeMaterial, "製作素材"),
               (UpgradeMaterial, "升級素材"), (Special, "特殊"), (Crystal, "晶體"), (ExceedMaterial, "突破素材"))

// The treasure members keep their authored spelling.
enum class ItemFeature : uint8_t {
    NormalItem = 0,
    // Together with NotRepeatTeasure and AllGetTeasure this passes ItemSetting::CanOpenTreasure,
    // provided Parameter1 is at least 1: a row with Parameter1 = 0 has no contents row and is
    // refused.
    RepeatTeasure = 1,
    NotRepeatTeasure = 2,
    // CanOpenTreasure returns false for this value whatever Parameter1 holds, because the player
    // picks the contents.
    ChoiceTeasure = 3,
    AllGetTeasure = 4,
    AP = 5,
    Exp = 6,
    StarStone = 7,
    Money = 8,
    FreePoint = 9,
    AddHeroExp = 10,
    CrusadePoint = 11,
    FavorabilityItem = 12,
    FastPassTimes = 13,
    GetHero = 14,
    // Shares its name and XML text with ItemType::ExceedMaterial but has another number, 15
    // against 6, so a value must not be cast from one enumeration to the other.
    ExceedMaterial = 15,
};
VELMO_ENUM(ItemFeature, "GameCore.ItemSystem.ItemFeature")
VELMO_XML_ENUM(ItemFeature, (NormalItem, "一般物品"), (RepeatTeasure, "重複型隨機寶箱"),
               (NotRepeatTeasure, "不重複型隨機寶箱"), (ChoiceTeasure, "選擇型寶箱"), (AllGetTeasure, "全部獲得寶箱"),
               (AP, "AP"), (Exp, "經驗值"), (StarStone, "星石"), (Money, "遊戲幣"), (FreePoint, "無償商城幣"),
               (AddHeroExp, "角色經驗"), (CrusadePoint, "討伐戰點數"), (FavorabilityItem, "好感道具"),
               (FastPassTimes, "航行次數"), (GetHero, "獲得英雄"), (ExceedMaterial, "突破素材"))

enum class StyleFit : uint8_t {
    NONE = 0,
    ATTACK = 1,
    CRIT = 2,
    HAMMER = 3,
    GUARD = 4,
    SUPPORT = 5,
    CURSE = 6,
    SPECIAL = 7
};
// NONE has no text in the mapping below, so an XML file has no listed word for it; StrengthenType
// treats its NONE the same way.
VELMO_ENUM(StyleFit, "GameCore.ItemSystem.StyleFit")
VELMO_XML_ENUM(StyleFit, (ATTACK, "攻擊風格"), (CRIT, "爆擊風格"), (HAMMER, "技擊風格"), (GUARD, "防禦風格"),
               (SUPPORT, "支援風格"), (CURSE, "咒殺風格"), (SPECIAL, "特殊風格"))

enum class StrengthenType : uint8_t { NONE = 0, Strengthen = 1, Combine = 2 };
VELMO_ENUM(StrengthenType, "GameCore.ItemSystem.StrengthenType")
VELMO_XML_ENUM(StrengthenType, (Strengthen, "強化"), (Combine, "合成"))

}  // namespace GameCore::ItemSystem
