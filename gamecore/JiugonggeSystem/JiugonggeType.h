// The action that completes a nine-grid task.
#pragma once

#include <cstdint>

#include "core/Serialization/TypeInfo.h"
#include "core/Settings/XmlConvert.h"

namespace GameCore::JiugonggeSystem {

// Messages carry these numbers as plain uint8_t in their QuestType fields, where an unset field
// reads as NONE, so an existing number must keep its meaning. A new action takes a new number and
// also needs its name in the XML name list below.
enum class JiugonggeType : uint8_t {
    NONE = 0,
    CLICK_DAYOFWEEK_BTN = 1,
    FINISH_DAILY_QUEST = 2,
    SHOP_BUY_ITEM = 3,
    DRAW_CARD = 4,
    APPLY_FRIEND = 5,
    ENTER_GUILD = 6,
    OPEN_PRESIDER_ROOM = 7,
    SET_PERSONAL_MESSAGE = 8,
    SECOND_LOGIN_GIFT = 9,
};
VELMO_ENUM(JiugonggeType, "GameCore.JiugonggeSystem.JiugonggeType")
VELMO_XML_ENUM_NAMES(JiugonggeType, NONE, CLICK_DAYOFWEEK_BTN, FINISH_DAILY_QUEST, SHOP_BUY_ITEM, DRAW_CARD,
                     APPLY_FRIEND, ENTER_GUILD, OPEN_PRESIDER_ROOM, SET_PERSONAL_MESSAGE, SECOND_LOGIN_GIFT)

}  // namespace GameCore::JiugonggeSystem
