// The yes/no column type of game-data rows. Its XML texts are "否" and "是"; the member names are
// read as well, since some tables (the story dialog rows) are authored with them.
#pragma once

#include <cstdint>

#include "core/Serialization/TypeInfo.h"
#include "core/Settings/XmlConvert.h"

namespace GameCore {

enum class Solution : uint8_t { NO = 0, YES = 1 };
VELMO_ENUM(Solution, "GameCore.Solution")
VELMO_XML_ENUM(Solution, (NO, "否"), (YES, "是"), (NO, "NO"), (YES, "YES"))

}  // namespace GameCore
