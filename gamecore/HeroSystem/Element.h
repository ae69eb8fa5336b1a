// A hero's (or a unit's) element, used by tables, records and battle. The two combined values have
// no XML text: no table file may hold them.
#pragma once

#include <cstdint>

#include "core/Serialization/TypeInfo.h"
#include "core/Settings/XmlConvert.h"

namespace GameCore::HeroSystem {

enum class Element : uint8_t {
    NONE = 0,
    LAND = 1,
    WATER = 2,
    FIRE = 3,
    WIND = 4,
    LIGHT = 5,
    DARK = 6,
    DEITY = 7,
    MONEY = 8,
    LAND_WATER_FIRE_WIND = 98,
    ALL = 99,
};
VELMO_ENUM(Element, "GameCore.HeroSystem.Element")
VELMO_XML_ENUM(Element, (NONE, "無"), (LAND, "地"), (WATER, "水"), (FIRE, "火"), (WIND, "風"), (LIGHT, "光"),
               (DARK, "暗"), (DEITY, "神性"), (MONEY, "金錢"))

}  // namespace GameCore::HeroSystem
