// The enumerations of the stage system's game-data rows, with the XML texts their files use.
#pragma once

#include <cstdint>

#include "core/Serialization/TypeInfo.h"
#include "core/Settings/XmlConvert.h"

namespace GameCore::StageSystem {

// The numbers do not line up with AreaStageType: EVENT is 3 here but 2 there, where 3 means WEEK.
// Convert between the two by name, not by cast.
enum class StageType : int32_t {
    NONE = 0,
    MAIN = 1,
    MAIN_STORY = 2,
    EVENT = 3,
    EVENT_STORY = 4,
    FREE = 5,
    WEEK = 6,
    CHALLENGE = 7,
};
// NONE has no XML text in these lists; it is the value a StageSetting's Type holds until one is
// read.
VELMO_ENUM(StageType, "GameCore.StageSystem.StageType")
VELMO_XML_ENUM(StageType, (MAIN, "主線"), (MAIN_STORY, "主線故事"), (EVENT, "活動"), (EVENT_STORY, "活動故事"),
               (FREE, "自由"), (WEEK, "曜日"), (CHALLENGE, "挑戰"))

enum class AreaStageType : uint8_t { NONE = 0, MAIN = 1, EVENT = 2, WEEK = 3, CHALLENGE = 4 };
VELMO_ENUM(AreaStageType, "GameCore.StageSystem.AreaStageType")
VELMO_XML_ENUM(AreaStageType, (MAIN, "主線"), (EVENT, "活動"), (WEEK, "曜日"), (CHALLENGE, "挑戰"))

enum class AreaStageDegree : uint8_t { NONE = 0, NORMAL = 1, HARD = 2 };
VELMO_ENUM(AreaStageDegree, "GameCore.StageSystem.AreaStageDegree")
VELMO_XML_ENUM(AreaStageDegree, (NORMAL, "一般"), (HARD, "困難"))

}  // namespace GameCore::StageSystem
