// The tutorial enumerations: main line or feature tutorial, the pointing arrow, and the feature
// tutorials (dispersion guides) whose completion is kept as bits.
#pragma once

#include <cstdint>

#include "core/Serialization/TypeInfo.h"
#include "core/Settings/XmlConvert.h"

namespace GameCore::GuideSystem {

enum class GuideType : uint8_t { Main = 0, Dispersion = 1 };
VELMO_ENUM(GuideType, "GameCore.GuideSystem.GuideType")
VELMO_XML_ENUM_NAMES(GuideType, Main, Dispersion)

enum class ArrowType : uint8_t { NoArrow = 0, UpArrow = 1, DownArrow = 2, LeftArrow = 3, RightArrow = 4 };
VELMO_ENUM(ArrowType, "GameCore.GuideSystem.ArrowType")
VELMO_XML_ENUM_NAMES(ArrowType, NoArrow, UpArrow, DownArrow, LeftArrow, RightArrow)

enum class DispersionGroup : uint32_t {
    None = 0,
    Battle = 1,
    Hero = 2,
    Badge = 3,
    Guild = 4,
    Shop = 5,
    Explore = 6,
    President = 7,
    DrawCard = 8,
    FastPass = 9,
    Quest_Shop_Jiugongge = 10,
    Badge_Strengthen = 11,
    Crystal_Combine = 12,
    Hero_Rank_Up = 13,
    Skill_Level_Up = 14,
};
VELMO_ENUM(DispersionGroup, "GameCore.GuideSystem.DispersionGroup")

}  // namespace GameCore::GuideSystem
